// The review of a parts list: every line's part number matched to the
// catalogue, each matched entry evaluated for the line's circuit and judged by
// the maker's acceptance rules, and drop-in replacements proposed for the
// lines that are not recommended. The result is plain data for the text, CSV,
// JSON and printed outputs and the review window.
#pragma once

#include "core/catalogue/Series.h"
#include "core/catalogue/untKonstanty.h"
#include "core/engine/ApplicationData.h"
#include "core/engine/PartNoInfo.h"
#include "core/record/Extended.h"
#include "core/record/PartNoRecord.h"
#include "core/review/PartsList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvanta {

// The verdicts, from best to worst for a catalogue part, then those of a
// line that names no catalogue part of its own. A recommended part whose
// series gives no values at the chosen temperature (the KMD/KYD derating
// note) stays Recommended, with TCheckedPart::DeratingNote set and the note
// as its message: the part meets the maker's rules, the note only limits the
// figures shown.
enum class TVerdict : std::uint8_t {
    Recommended,    // "recommended"
    ClosestMatch,   // "closest_match": surge above the test surge, within 115 % of it
    Surge,          // "surge"
    Voltage,        // "voltage": derating below 17.5 %
    CannotEvaluate, // "cannot_evaluate": the evaluation fails
    NotOrderable,   // "not_orderable": a maker's part number that names no entry
    NotInCatalogue, // "not_in_catalogue": not a maker's part number
    NotFitted,      // "not_fitted": marked not to be fitted; evaluated, neither passes nor fails
    BadLine,        // "bad_line"
};
inline constexpr std::size_t kVerdictCount = 9;

// The code of a verdict for machine-readable outputs: "recommended",
// "closest_match", "surge", "voltage", "cannot_evaluate", "not_orderable",
// "not_in_catalogue", "not_fitted", "bad_line".
[[nodiscard]] std::string_view VerdictCode(TVerdict verdict) noexcept;

// The text of a verdict: "recommended", "voltage derating below 17.5 %",
// "not orderable as written", "not fitted", ...; for BadLine without its
// reason, "bad line".
[[nodiscard]] std::string_view VerdictText(TVerdict verdict) noexcept;

// Whether a line of this verdict lets the list pass: Recommended, and
// ClosestMatch when `closestMatchPasses`. NotInCatalogue and NotFitted
// neither pass nor fail.
[[nodiscard]] bool IsPassing(TVerdict verdict, bool closestMatchPasses) noexcept;

// Whether a line of this verdict fails the list: a catalogue part that does
// not pass, a maker's part number that is not orderable as written, and a bad
// line, since what cannot be read cannot be vouched for.
[[nodiscard]] bool IsFailing(TVerdict verdict, bool closestMatchPasses) noexcept;

struct TCheckOptions {
    TCircuit Defaults; // for every value a line does not give itself
    bool ClosestMatchPasses = false;
    int TemperatureIndex = kTemperature85; // 0, 1, 2, 3 or kTemperatureTop
};

// One catalogue part of a line: a matched entry or a replacement.
struct TCheckedPart {
    std::string PartNumber; // the catalogue's, UTF-8
    TTypVyrobku Series = tvAll;
    TVerdict Verdict = TVerdict::CannotEvaluate;
    std::string Message;             // the verdict text, or the derating note
    bool DeratingNote = false;       // KMD/KYD: no values at the chosen temperature
    std::optional<TPartNoInfo> Info; // the evaluated values; empty when the evaluation failed
};

struct TCheckedLine {
    std::size_t Line = 0; // in the file
    std::vector<std::string> Designators;
    std::string PartNumber; // as written
    std::size_t Quantity = 1;
    TCircuit Application;
    // The worst of the matches; NotOrderable or NotInCatalogue without a
    // match; NotFitted for a line marked so, whatever its matches' verdicts.
    TVerdict Verdict = TVerdict::NotInCatalogue;
    std::string Message;
    std::vector<TCheckedPart> Matches; // catalogue order
    // A not-orderable line's entries that differ only in the tolerance letter,
    // the packaging character or the ESR suffix, each with its own verdict and
    // a message that names the difference; catalogue order.
    std::vector<TCheckedPart> NearMatches;
    std::vector<TCheckedPart> Replacements; // at most kMaxReplacements, best first
};

inline constexpr std::size_t kMaxReplacements = 3;

struct TCheckSummary {
    std::array<std::size_t, kVerdictCount> Counts{}; // by verdict
    std::size_t Lines = 0;
    std::size_t Recommended = 0;    // lines that pass (closest match included when it passes)
    std::size_t NotRecommended = 0; // catalogue lines that do not pass
    std::size_t NotOrderable = 0;
    std::size_t NotInCatalogue = 0;
    std::size_t NotFitted = 0;
    std::size_t Bad = 0;
    std::size_t Checked = 0; // lines with at least one catalogue entry, not fitted ones included

    // Where the part numbers were read: the list's column, whether it was
    // only the last resort ("Value", "Comment"), and which table.
    std::string PartColumn;
    bool PartColumnIsLastResort = false;
    std::string TableNote;

    // The reliability of the fitted capacitors at the chosen temperature: the
    // FIT of every fitted line's catalogue part times its quantity, summed; a
    // doubled part number counts with the higher FIT of its entries.
    int TemperatureIndex = kTemperature85;
    std::size_t FitCapacitors = 0; // in the sum, quantities included
    Real FitTotal = 0;             // failures per 10^9 hours
    std::optional<Real> MtbfYears; // of FitTotal; empty when nothing was summed
    std::size_t FitLeftOut = 0;    // capacitors without values at the temperature
    std::size_t FitDoubled = 0;    // lines counted with the worse of several entries

    [[nodiscard]] bool NothingChecked() const noexcept { return Checked == 0; }

    [[nodiscard]] std::size_t Count(TVerdict verdict) const noexcept {
        return Counts[static_cast<std::size_t>(verdict)];
    }
};

struct TPartsListReview {
    std::vector<TCheckedLine> Lines; // in list order
    TCheckSummary Summary;
    TCheckOptions Options;
};

// Reviews every line of `list` against `catalogue`.
[[nodiscard]] TPartsListReview CheckPartsList(const TPartsList& list,
                                              std::span<const TPartNoRecord> catalogue,
                                              const TCheckOptions& options);

// The status a build gate reads: 3 when a line fails (a catalogue part that
// is not recommended, a maker's part number that is not orderable as written,
// a bad line); else 4 when nothing was checked (no line names a catalogue
// entry: the part numbers were likely read from the wrong column); else 0.
// A failing line outweighs nothing checked: a bad line is a failure even when
// no other line matched. Lines not in the catalogue and lines not fitted
// neither pass nor fail.
inline constexpr int kReviewFails = 3;
inline constexpr int kReviewNothingChecked = 4;
[[nodiscard]] int ReviewExitStatus(const TPartsListReview& review) noexcept;

// "85 °C", or the top temperature of `series` for kTemperatureTop.
[[nodiscard]] std::string TemperatureText(int temperatureIndex, TTypVyrobku series);

// "KMD/KYD derating note at 125 °C": the message of a recommended part whose
// series gives no values at the temperature.
[[nodiscard]] std::string DeratingNoteText(TTypVyrobku series, int temperatureIndex);

} // namespace dorvanta
