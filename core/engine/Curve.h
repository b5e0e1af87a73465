// A part's curves: the evaluation of one catalogue entry swept over the
// application voltage, from a hundredth of its rated voltage to the rated
// voltage, with the application voltages at which the maker's rules stop
// accepting it. Every point is EvaluatePart's own result at its voltage.
#pragma once

#include "core/catalogue/Series.h"
#include "core/catalogue/untKonstanty.h"
#include "core/engine/ApplicationData.h"
#include "core/engine/PartNoInfo.h"
#include "core/record/Expected.h"
#include "core/record/PartNoRecord.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace dorvanta {

inline constexpr std::size_t kDefaultCurvePoints = 101;
inline constexpr std::size_t kMinimumCurvePoints = 2;
inline constexpr std::size_t kMaximumCurvePoints = 100000;

// One value per temperature caption index (-55, 25, 40, 85, 105, 125, 175),
// as the search's exports write them: the part's top-temperature value under
// its own top temperature; nothing under a temperature the part has no value
// for, nor where the derating is too small for KMD and KYD values there.
using TCurveValues = std::array<std::optional<Real>, kTemperatureCount>;

struct TCurvePoint {
    Real Va = 0;              // V
    bool Recommended = false; // meets the voltage-derating and surge rules
    Real Derating = 0;        // %
    Real AppSurge = 0;        // A
    TCurveValues FIT;         // failures per 10^9 hours
    TCurveValues FailureRate; // % per 1000 hours
    TCurveValues MTBF;        // years
    TCurveValues DCL;         // µA, typical
};

// The application voltages where the rules stop accepting the part; none
// where a rule never rejects it in the sweep's sense.
struct TCurveLimits {
    // The largest Va that the voltage-derating rule accepts (82.5 % of Vr).
    std::optional<Real> DeratingVa;
    // The largest Va that the surge rule accepts: where min(Va / ESR, Imax)
    // reaches the test surge; none when Imax does not exceed the test surge.
    std::optional<Real> SurgeVa;
    // The same for the closest match, 15 % above the test surge.
    std::optional<Real> ClosestMatchVa;
};

struct TPartCurve {
    TTypVyrobku Series = tvAll;
    Real RatedVoltage = 0; // V
    Real ESR = 0;          // milliohm
    Real TestSurge = 0;    // A
    TCurveLimits Limits;
    std::vector<TCurvePoint> Points; // by rising Va
};

// The catalogue entry of a candidate, as the curves of a listed part sweep
// it: the part number (Windows-1252) and the candidate's catalogue values. Its
// evaluation gives the candidate's values at every voltage.
[[nodiscard]] TPartNoRecord CandidateRecord(std::string_view partNumber,
                                            const TPartNoInfo& candidate);

// The voltage at point `i` of `count` evenly spaced points from Vr / 100 to
// Vr, the last exactly Vr.
[[nodiscard]] Real CurveVoltage(Real ratedVoltage, std::size_t i, std::size_t count) noexcept;

// `entry` evaluated for `circuit` (its Va is not used) at `points` voltages
// (kMinimumCurvePoints to kMaximumCurvePoints). Fails with the reason when
// the circuit or the entry cannot be evaluated: a circuit value that is
// negative or not finite, a supply current not above 0, or an entry whose
// evaluation fails at every voltage. A voltage whose evaluation fails alone
// is left out. Every value of the curve is finite.
[[nodiscard]] Expected<TPartCurve> SweepPart(const TPartNoRecord& entry, const TCircuit& circuit,
                                             std::size_t points = kDefaultCurvePoints);

} // namespace dorvanta
