/*
 * Sweeps one catalogue entry's evaluation over evenly spaced application voltages and finds where
 * the derating and surge rules stop accepting it. SweepPart checks the point count and the
 * circuit, then uses one TSweep for every curve point and for the surge limit searches. LimitNear
 * moves a formula's estimate one representable voltage at a time against the rule's own test, so
 * each limit agrees with what the rule accepts.
 */
#include "core/engine/Curve.h"

#include "core/display/FieldDisplay.h"
#include "core/engine/DeratingRule.h"
#include "core/engine/Evaluation.h"
#include "core/engine/PartNoInfo.h"
#include "core/engine/Search.h"
#include "core/record/Text1252.h"

#include <cmath>
#include <limits>

namespace dorvanta {

namespace {

// How far a limit found by its formula is moved, one representable voltage
// at a time, until the rule's own test accepts it and rejects the next one
// above: the formula's rounding is a step or two at most.
constexpr int kLimitSteps = 16;

bool Finite(Real x) noexcept {
    return std::isfinite(x);
}

// The evaluation of one voltage; empty when it fails.
class TSweep {
public:
    // At overwrites only Va, so every other input set here stays the same for each call.
    TSweep(const TPartNoRecord& entry, const TCircuit& circuit) : entry_(entry) {
        SetCircuit(data_, circuit);
    }

    // The pointer refers to candidate_, which the next call overwrites; read what is needed before
    // calling again.
    [[nodiscard]] const TPartNoInfo* At(Real va) {
        data_.Va = va;
        return EvaluatePart(entry_, candidate_, data_) ? &candidate_ : nullptr;
    }

    [[nodiscard]] Real Imax() const noexcept { return data_.Imax; }

private:
    const TPartNoRecord& entry_;
    TVstupniUdaje data_;
    TPartNoInfo candidate_;
};

Real Up(Real x) noexcept {
    return std::nextafter(x, std::numeric_limits<Real>::infinity());
}
Real Down(Real x) noexcept {
    return std::nextafter(x, -std::numeric_limits<Real>::infinity());
}

// The largest voltage near `estimate` that `accepts` holds for, with the next
// one above rejected; empty when none is found within a few steps.
template <typename Accepts> std::optional<Real> LimitNear(Real estimate, Accepts accepts) {
    if (!Finite(estimate)) {
        return std::nullopt;
    }
    Real va = estimate;
    // Steps down until the voltage is accepted, then up while the next voltage is still accepted;
    // an estimate two steps above the limit takes two Down steps and no Up step.
    for (int i = 0; i < kLimitSteps && !accepts(va); ++i) {
        va = Down(va);
    }
    for (int i = 0; i < kLimitSteps && accepts(Up(va)); ++i) {
        va = Up(va);
    }
    // Either loop may run out of steps, so both ends are checked again; a limit not bracketed
    // within the steps gives nothing.
    if (!accepts(va) || accepts(Up(va))) {
        return std::nullopt;
    }
    return va;
}

std::optional<Real> DeratingLimit(Real ratedVoltage) {
    // The estimate is 82.5 % of Vr: Vr = 10 V starts the search at 8.25 V.
    return LimitNear(ratedVoltage * 0.825L, [ratedVoltage](Real va) {
        return MeetsVoltageRule(ratedVoltage, MinimumRatedVoltage(va));
    });
}

// Where the application surge, min(Va / ESR, Imax), reaches the surge rule's
// limit; none when the supply cannot drive that much.
std::optional<Real> SurgeLimit(TSweep& sweep, Real testSurge, Real esr, bool closestMatch) {
    // The closest match asks 15 % more than the test surge: 20 A becomes 23 A.
    const Real current = closestMatch ? 1.15L * testSurge : testSurge;
    // If Imax does not exceed that current, min(Va / ESR, Imax) never reaches it; the negated
    // comparison also gives none for NaN.
    if (!(sweep.Imax() > current)) {
        return std::nullopt;
    }
    // The ESR is in milliohm: 23 A × 100 mΩ estimates 2.3 V. A voltage whose evaluation fails
    // counts as rejected.
    return LimitNear(current * esr * 0.001L, [&sweep, testSurge, closestMatch](Real va) {
        const TPartNoInfo* part = sweep.At(va);
        return part != nullptr && MeetsSurgeRule(part->Pocitane.AppSurge, testSurge, closestMatch);
    });
}

// The values of `array` by caption index, as the exports show them.
TCurveValues ByCaption(const TTemperatureValues& array, TTypVyrobku series, Real derating) {
    TCurveValues values;
    for (std::size_t caption = 0; caption < kTemperatureCount; ++caption) {
        const std::size_t t = ValueIndexAt(series, caption);
        // A caption without a value index, or a temperature without values at this derating,
        // leaves its value empty.
        if (t < kTemperatureCount && HasTemperatureValues(series, static_cast<int>(t), derating)) {
            values[caption] = array[t];
        }
    }
    return values;
}

TCurvePoint PointOf(Real va, const TPartNoInfo& part, TTypVyrobku series) {
    const TPocitaneInfo& p = part.Pocitane;
    TCurvePoint point;
    point.Va = va;
    // Recommended uses the strict surge rule and the part's own test surge.
    point.Recommended = MeetsVoltageRule(part.RatedVoltage, MinimumRatedVoltage(va)) &&
                        MeetsSurgeRule(p.AppSurge, p.TestSurge, false);
    point.Derating = p.Derating;
    point.AppSurge = p.AppSurge;
    point.FIT = ByCaption(p.FIT, series, p.Derating);
    point.FailureRate = ByCaption(p.FailureRate, series, p.Derating);
    point.MTBF = ByCaption(p.MTBF, series, p.Derating);
    point.DCL = ByCaption(p.DCL, series, p.Derating);
    return point;
}

std::optional<std::string> CircuitFault(const TCircuit& circuit) {
    if (!Finite(circuit.Rs) || !Finite(circuit.Rl) || circuit.Rs < 0 || circuit.Rl < 0) {
        return "the resistances must be finite and not negative";
    }
    if (!Finite(circuit.Imax) || !(circuit.Imax > 0)) {
        return "the maximum surge current must be finite and above 0";
    }
    // Two finite resistances can still overflow when added.
    if (!Finite(circuit.Rs + circuit.Rl)) {
        return "the resistances are too large";
    }
    return std::nullopt;
}

} // namespace

TPartNoRecord CandidateRecord(std::string_view partNumber, const TPartNoInfo& candidate) {
    TPartNoRecord entry;
    entry.PartNumber.assign(partNumber);
    // The candidate's case size is UTF-8; the record holds it in Windows-1252.
    entry.CaseSize.assign(Utf8ToWindows1252(candidate.CaseSize));
    entry.Capacitance = TExtended::from(candidate.Capacitance);
    entry.RatedVoltage = TExtended::from(candidate.RatedVoltage);
    entry.DCLmax = TExtended::from(candidate.DCLmax);
    entry.DF = TExtended::from(candidate.DF);
    entry.ESRmax = TExtended::from(candidate.ESRmax);
    return entry;
}

Real CurveVoltage(Real ratedVoltage, std::size_t i, std::size_t count) noexcept {
    // The last point is Vr itself, with no rounding. With Vr = 10 and count 101: first 0.1, step
    // 0.099, and i = 50 gives 5.05.
    if (count < 2 || i + 1 >= count) {
        return ratedVoltage;
    }
    const Real first = ratedVoltage / 100;
    const Real step = (ratedVoltage - first) / static_cast<Real>(count - 1);
    return first + step * static_cast<Real>(i);
}

Expected<TPartCurve> SweepPart(const TPartNoRecord& entry, const TCircuit& circuit,
                               std::size_t points) {
    if (points < kMinimumCurvePoints || points > kMaximumCurvePoints) {
        return Unexpected("the number of points must be from " +
                          std::to_string(kMinimumCurvePoints) + " to " +
                          std::to_string(kMaximumCurvePoints));
    }
    if (const auto fault = CircuitFault(circuit)) {
        return Unexpected(*fault);
    }
    TPartCurve curve;
    curve.Series = SeriesOf(entry.PartNumber.view());
    curve.RatedVoltage = entry.RatedVoltage.value();
    curve.ESR = entry.ESRmax.value();
    // The negated comparison also rejects NaN.
    if (!Finite(curve.RatedVoltage) || !(curve.RatedVoltage > 0)) {
        return Unexpected("the part's rated voltage cannot be swept");
    }
    TSweep sweep(entry, circuit);
    curve.Points.reserve(points);
    for (std::size_t i = 0; i < points; ++i) {
        const Real va = CurveVoltage(curve.RatedVoltage, i, points);
        // A failing voltage is skipped. The test surge depends only on Vr, ESR and the series, so
        // any successful point's value serves.
        if (const TPartNoInfo* part = sweep.At(va)) {
            curve.TestSurge = part->Pocitane.TestSurge;
            curve.Points.push_back(PointOf(va, *part, curve.Series));
        }
    }
    // With no successful point there is no test surge for the limits either.
    if (curve.Points.empty()) {
        return Unexpected("the part cannot be evaluated for this circuit");
    }
    curve.Limits.DeratingVa = DeratingLimit(curve.RatedVoltage);
    // The limits come after the points because they need the test surge. They reuse the sweep and
    // change its Va.
    curve.Limits.SurgeVa = SurgeLimit(sweep, curve.TestSurge, curve.ESR, false);
    curve.Limits.ClosestMatchVa = SurgeLimit(sweep, curve.TestSurge, curve.ESR, true);
    return curve;
}

} // namespace dorvanta
