// Plain outputs of a parts-list review: the figures of a part at the chosen
// temperature, the summary's texts, a text table for a terminal and CSV with
// every figure. Every text from the list passes VisibleText on its way into
// the text and CSV outputs: no control character reaches them raw.
#pragma once

#include "core/display/NumberText.h"
#include "core/review/PartsListCheck.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dorvanta {

// The figures of one evaluated part at one temperature. The temperature
// values are empty when the part's series gives none there (the KMD/KYD
// derating note); everything is empty for a part that could not be evaluated.
struct TPartFigures {
    std::optional<Real> Derating;    // %
    std::optional<Real> AppSurge;    // A
    std::optional<Real> TestSurge;   // A
    std::optional<Real> SurgeMargin; // % of the test surge left; negative above it
    std::optional<Real> Irms;        // mA
    std::optional<Real> Vrms;        // mV
    std::optional<Real> DCL;         // µA
    std::optional<Real> FailureRate; // % per 1000 hours
    std::optional<Real> FIT;         // per 10^9 hours
    std::optional<Real> MTBF;        // years
};

[[nodiscard]] TPartFigures FiguresAt(const TCheckedPart& part, int temperatureIndex);

// The number pattern of each figure.
struct TFigurePatterns {
    TNumberPattern Derating;
    TNumberPattern AppSurge;
    TNumberPattern TestSurge;
    TNumberPattern SurgeMargin;
    TNumberPattern Irms;
    TNumberPattern Vrms;
    TNumberPattern DCL;
    TNumberPattern FailureRate;
    TNumberPattern FIT;
    TNumberPattern MTBF;
};

// The companion's text output: a machine output, kept as it is.
inline constexpr TFigurePatterns kOutputFigurePatterns{
    .Derating = TNumberPattern::OneDecimal,
    .AppSurge = TNumberPattern::TwoDecimals,
    .TestSurge = TNumberPattern::TwoDecimals,
    .SurgeMargin = TNumberPattern::OneDecimal,
    .Irms = TNumberPattern::OneDecimal,
    .Vrms = TNumberPattern::OneDecimal,
    .DCL = TNumberPattern::ThreeDecimals,
    .FailureRate = TNumberPattern::Scientific,
    .FIT = TNumberPattern::TwoDecimals,
    .MTBF = TNumberPattern::Integer,
};

// What a person reads (the review window, the printed review): each figure
// as the details table shows its field; the surge margin, a percentage
// without a field, as the derating.
[[nodiscard]] TFigurePatterns ShownFigurePatterns() noexcept;

// The texts one after another with `separator` between them: designators
// "C1, C4", a part's values.
[[nodiscard]] std::string Joined(const std::vector<std::string>& texts, std::string_view separator);

// "Va 5 V, Imax 10 A, Rs 0.1 ohm, Rl 0.01 ohm"
[[nodiscard]] std::string CircuitText(const TCircuit& circuit);

// The catalogue values of an evaluated part: "220 µF", "6.3 V", "case D",
// "ESR 0.23 ohm"; none for a part that could not be evaluated.
[[nodiscard]] std::vector<std::string> PartValueTexts(const TCheckedPart& part);

// The figures of a part at the temperature on one line: "derating 37.0 %,
// surge 45.45 A of test surge ... MTBF 1234 years".
[[nodiscard]] std::string FiguresText(const TCheckedPart& part, int temperatureIndex,
                                      const TFigurePatterns& patterns = kOutputFigurePatterns);

// "N lines: R recommended, F not recommended, O not orderable, U not in
// catalogue, X not fitted, B bad".
[[nodiscard]] std::string ReviewSummaryText(const TCheckSummary& summary);

// "part numbers from column \"MPN\"", then the table note when there is one
// (", lines 14 to 20") and " (no part-number column found)" for a last
// resort. As read from the list: not made visible.
[[nodiscard]] std::string PartColumnText(const TCheckSummary& summary);

// "12 Moltren capacitors: 1640 FIT at 85 °C, MTBF 70 years", then, each on
// its own, how many were left out for want of values at the temperature and
// how many doubled part numbers count with their worse entry. The numbers as
// the details panel shows FIT and MTBF.
[[nodiscard]] std::vector<std::string> ReliabilityTexts(const TCheckSummary& summary);

// The reliability texts on one line, joined by "; ".
[[nodiscard]] std::string ReliabilityText(const TCheckSummary& summary);

// "nothing checked: no part number from column \"Comment\" names a
// catalogue entry; --column part=NAME reads them from another column". As
// read from the list: not made visible.
[[nodiscard]] std::string NothingCheckedText(const TCheckSummary& summary);

// The summary's lines: the counts, the column the part numbers came from,
// then the reliability texts, or that nothing was checked.
[[nodiscard]] std::vector<std::string> ReviewSummaryLines(const TCheckSummary& summary);

// One block per list line: the line number, designators, the part number as
// written and the verdict, then each matched catalogue part with its
// figures, the near matches of a part number that is not orderable, then the
// replacements indented under it; the summary last.
void WriteReviewText(std::ostream& out, const TPartsListReview& review);

// A header row, then one row per matched part, near match and replacement (a
// line without any gets one row with the part columns empty). Numbers in the
// general number format with ".", texts UTF-8.
void WriteReviewCsv(std::ostream& out, const TPartsListReview& review);

} // namespace dorvanta
