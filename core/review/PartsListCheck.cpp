/*
 * Checks each line of a read parts list against the catalogue and gives it a verdict, a message
 * and, where it fails, replacement candidates. CheckPartsList builds one part index and one
 * replacement finder for the whole list, then runs CheckLine on each line in order. CheckLine
 * fills in the line's circuit from the defaults, evaluates every catalogue match through
 * CheckEntry and Judge, and evaluates near matches when a maker's number has no exact match.
 * Conclude then sets the line's verdict. The finder caches its searches across lines, and
 * Summarise runs last over the checked lines to count verdicts and sum the FIT of fitted
 * capacitors.
 */
#include "core/review/PartsListCheck.h"

#include "core/display/FieldDisplay.h"
#include "core/engine/ApplicationData.h"
#include "core/engine/DeratingRule.h"
#include "core/engine/Evaluation.h"
#include "core/engine/ResultList.h"
#include "core/engine/Search.h"
#include "core/engine/SearchRun.h"
#include "core/record/Text1252.h"
#include "core/record/TextCase.h"
#include "core/review/PartMatching.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace dorvanta {

namespace {

// A verdict's machine code and its readable text, as VerdictCode and VerdictText return them.
struct TVerdictName {
    std::string_view Code;
    std::string_view Text;
};

// Indexed by TVerdict.
constexpr std::array<TVerdictName, kVerdictCount> kVerdictNames = {{
    {"recommended", "recommended"},
    {"closest_match", "accepted only as closest match (surge \u2264 115 % of test surge)"},
    {"surge", "surge current above test surge"},
    {"voltage", "voltage derating below 17.5 %"},
    {"cannot_evaluate", "cannot be evaluated"},
    {"not_orderable", "not orderable as written"},
    {"not_in_catalogue", "not in catalogue"},
    {"not_fitted", "not fitted"},
    {"bad_line", "bad line"},
}};

// Each value the line leaves empty takes the default's, given in the order Rs, Rl, Imax, Va; a
// line that gives only Va = 16 keeps the default Rs, Rl and Imax.
TCircuit LineCircuit(const TLineApplication& line, const TCircuit& defaults) {
    return {line.Rs.value_or(defaults.Rs), line.Rl.value_or(defaults.Rl),
            line.Imax.value_or(defaults.Imax), line.Va.value_or(defaults.Va)};
}

// The application data of a line: its circuit, and a part-number criterion
// that lets every part through, so that AcceptPart applies the maker's two
// rules alone.
TVstupniUdaje ApplicationOf(const TCircuit& circuit) {
    TVstupniUdaje data;
    SetCircuit(data, circuit);
    data.ByPartNumber = true;
    data.Parametry2 = {tvAll, std::string(kAll), std::string(kAll), std::string(kAll)};
    return data;
}

// The verdict of an evaluated candidate by the maker's rules.
TVerdict Judge(std::string_view partNumber, const TPartNoInfo& info, const TVstupniUdaje& data) {
    // The first call, its last argument false, applies the maker's rules strictly; a pass there is
    // the only way to Recommended.
    TRejectReasons reasons;
    if (AcceptPart(partNumber, info, data, reasons, false)) {
        return TVerdict::Recommended;
    }
    // A voltage rejection is reported before the second pass, so a part that fails on voltage is
    // never shown as closest match or surge.
    if (reasons.Contains(rrVoltage)) {
        return TVerdict::Voltage;
    }
    // The second call, its last argument true, decides whether the part is accepted as closest
    // match (the surge limit in kVerdictNames); otherwise the surge rule failed.
    return AcceptPart(partNumber, info, data, reasons, true) ? TVerdict::ClosestMatch
                                                             : TVerdict::Surge;
}

// Fills the note and the message of a part whose verdict and values are set.
void Describe(TCheckedPart& part, int temperatureIndex) {
    // The note is set only for an evaluated part whose series has no derating values at this
    // temperature; a part without Info never gets it.
    part.DeratingNote = part.Info && !HasTemperatureValues(part.Series, temperatureIndex,
                                                           part.Info->Pocitane.Derating);
    // Only a recommended part with the note shows the note text instead of "recommended"; every
    // other verdict shows its own text.
    part.Message = part.Verdict == TVerdict::Recommended && part.DeratingNote
                       ? DeratingNoteText(part.Series, temperatureIndex)
                       : std::string(VerdictText(part.Verdict));
}

// The catalogue's number is Windows-1252 and is turned into UTF-8 for display; when evaluation is
// skipped or fails, Info stays empty and Verdict is left as the part's default.
TCheckedPart CheckEntry(const TPartNoRecord& entry, const TVstupniUdaje& data,
                        int temperatureIndex) {
    TCheckedPart part;
    const std::string_view number = entry.PartNumber.view();
    part.PartNumber = Windows1252ToUtf8(number);
    part.Series = SeriesOf(number);
    TPartNoInfo info;
    // As in every search run, a circuit without a positive Imax and Va is not
    // evaluated.
    if (data.Imax > 0 && data.Va > 0 && EvaluatePart(entry, info, data)) {
        part.Verdict = Judge(number, info, data);
        part.Info = std::move(info);
    }
    Describe(part, temperatureIndex);
    return part;
}

// "tolerance M and ESR suffix 0890": what the catalogue's number fixes
// where the written one differs.
std::string DifferenceText(std::string_view catalogue, const TPartNumberDifference& difference) {
    // Positions in the catalogue number: in "KMDT107M006#0890" index 7 is the tolerance 'M', index
    // 11 the packaging '#', and the ESR suffix "0890" starts at 12. A '*' or '#' at those
    // positions is named generically rather than quoted.
    constexpr std::size_t kTolerance = 7;
    constexpr std::size_t kPackaging = 11;
    constexpr std::size_t kSuffix = 12;
    std::vector<std::string> parts;
    if (difference.Tolerance) {
        parts.push_back(catalogue[kTolerance] == '*'
                            ? std::string("a tolerance letter")
                            : "tolerance " + std::string(1, catalogue[kTolerance]));
    }
    if (difference.Packaging) {
        parts.push_back(catalogue[kPackaging] == '#'
                            ? std::string("a packaging character")
                            : "packaging " + std::string(1, catalogue[kPackaging]));
    }
    if (difference.Esr) {
        parts.push_back(catalogue.size() > kSuffix
                            ? "ESR suffix " + std::string(catalogue.substr(kSuffix))
                            : std::string("no ESR suffix"));
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // No separator before the first item, " and " before the last, ", " otherwise: three items
        // give "tolerance M, a packaging character and ESR suffix 0890".
        text += i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

// A near match evaluated as any match, its message naming what differs: "the
// catalogue has KMDT107M006#0890, tolerance M only: surge current above test
// surge".
TCheckedPart CheckNearMatch(const TPartNoRecord& entry, const TPartNumberDifference& difference,
                            const TVstupniUdaje& data, int temperatureIndex) {
    // The near match gets a full evaluation first, and its verdict message is then prefixed with
    // what the catalogue fixes.
    TCheckedPart part = CheckEntry(entry, data, temperatureIndex);
    part.Message = "the catalogue has " + part.PartNumber + ", " +
                   DifferenceText(part.PartNumber, difference) + " only: " + part.Message;
    return part;
}

// What the replacements of a line depend on.
struct TReplacementKey {
    // The search inputs that replacements depend on. The key is ordered field by field through
    // std::tie so that it can key the std::map cache.
    Real Resistance;
    Real Imax;
    Real Va;
    Real Capacitance;
    friend bool operator<(const TReplacementKey& a, const TReplacementKey& b) {
        return std::tie(a.Resistance, a.Imax, a.Va, a.Capacitance) <
               std::tie(b.Resistance, b.Imax, b.Va, b.Capacitance);
    }
};

// The recommended parts of one capacitance for one circuit, by lowest rated
// voltage, then lowest ESR. Lists are kept per key, since a parts list often
// holds the same part, or the same circuit and capacitance, on many lines.
class TReplacementFinder {
public:
    TReplacementFinder(std::span<const TPartNoRecord> catalogue, int temperatureIndex)
        : catalogue_(catalogue), temperatureIndex_(temperatureIndex) {}

    // Each key is searched at most once. The returned reference stays valid after later keys are
    // added, since std::map does not move its existing nodes on insert.
    const std::vector<TCheckedPart>& Candidates(const TReplacementKey& key) {
        auto found = cache_.find(key);
        if (found == cache_.end()) {
            found = cache_.emplace(key, Search(key)).first;
        }
        return found->second;
    }

private:
    // Searches for parts of exactly this capacitance in any case size for the key's circuit. Every
    // part the search returns is marked Recommended directly, without going through Judge.
    std::vector<TCheckedPart> Search(const TReplacementKey& key) const {
        TVstupniUdaje data;
        data.Resistance = key.Resistance;
        data.Imax = key.Imax;
        data.Va = key.Va;
        data.Parametry1.Operator = coEqual;
        data.Parametry1.Capacitance[1] = key.Capacitance;
        data.Parametry1.CaseSize = std::string(kAll);
        const TSearchOutcome outcome = SearchCatalogue(catalogue_, data, false);
        std::vector<TCheckedPart> parts;
        parts.reserve(outcome.Parts.size());
        for (const TResultLine& line : outcome.Parts) {
            TCheckedPart part;
            part.PartNumber = std::string(line.PartNumber());
            part.Series = SeriesOf(part.PartNumber);
            part.Verdict = TVerdict::Recommended;
            part.Info = CandidateInfo(line);
            Describe(part, temperatureIndex_);
            parts.push_back(std::move(part));
        }
        return ByVoltageThenEsr(std::move(parts));
    }

    // The search orders by rated voltage; the ESR decides among equal
    // voltages. Sorted through indices, so that no part is moved twice.
    static std::vector<TCheckedPart> ByVoltageThenEsr(std::vector<TCheckedPart> parts) {
        // Indices are sorted by the (rated voltage, ESR) pair, and the parts are then moved once
        // into the new order. stable_sort keeps the search's order among parts whose pairs are
        // equal.
        std::vector<std::size_t> order(parts.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto rank = [&parts](std::size_t i) {
            return std::make_pair(parts[i].Info->RatedVoltage, parts[i].Info->ESRmax);
        };
        std::stable_sort(order.begin(), order.end(),
                         [&rank](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
        std::vector<TCheckedPart> sorted;
        sorted.reserve(parts.size());
        for (const std::size_t i : order) {
            sorted.push_back(std::move(parts[i]));
        }
        return sorted;
    }

    // A view only: the catalogue must outlive the finder, as it does within CheckPartsList.
    std::span<const TPartNoRecord> catalogue_;
    int temperatureIndex_;
    std::map<TReplacementKey, std::vector<TCheckedPart>> cache_;
};

// Part numbers are compared without regard to letter case, so "kmdt…" names the same part as
// "KMDT…".
bool Names(const std::vector<TCheckedPart>& parts, std::string_view partNumber) {
    return std::any_of(parts.begin(), parts.end(), [&](const TCheckedPart& m) {
        return EqualsIgnoringCase(m.PartNumber, partNumber);
    });
}

bool IsMatched(const TCheckedLine& line, std::string_view partNumber) {
    return Names(line.Matches, partNumber) || Names(line.NearMatches, partNumber);
}

// What a failing line's replacements are sought for.
struct TReplaced {
    Real Capacitance = 0;
    std::string CaseSize; // UTF-8
};

// The first failing match, else the first near match, else the codes of the
// written number.
std::optional<TReplaced> ReplacedPart(const TCheckedLine& line,
                                      std::span<const TPartNoRecord> catalogue,
                                      const std::vector<std::size_t>& matches,
                                      const std::vector<TNearMatch>& near,
                                      std::string_view written) {
    const auto of = [&catalogue](std::size_t i) {
        return TReplaced{catalogue[i].Capacitance.value(),
                         Windows1252ToUtf8(catalogue[i].CaseSize.view())};
    };
    const auto failing =
        std::find_if(line.Matches.begin(), line.Matches.end(),
                     [](const TCheckedPart& m) { return m.Verdict != TVerdict::Recommended; });
    if (failing != line.Matches.end()) {
        // line.Matches was filled from matches one entry at a time and in the same order, so the
        // failing match's position is also its catalogue index in matches.
        return of(matches[static_cast<std::size_t>(failing - line.Matches.begin())]);
    }
    if (!near.empty()) {
        return of(near.front().Entry);
    }
    // With no catalogue entry to copy from, the capacitance and case are read from the written
    // number's codes. If no capacitance can be read there, no replacements are sought.
    if (const auto capacitance = CapacitanceOfCode(written)) {
        return TReplaced{*capacitance, CaseOfCode(written)};
    }
    return std::nullopt;
}

// Up to kMaxReplacements candidates that the line does not already name:
// those of the replaced part's case first, then those of any other case.
void AddReplacements(TCheckedLine& line, const TReplaced& replaced, const TVstupniUdaje& data,
                     TReplacementFinder& finder) {
    // Two passes over the same cached list: candidates in the replaced part's case first, then
    // those in any other case. Each candidate belongs to exactly one pass, and any already listed
    // as a match or near match is skipped.
    const std::vector<TCheckedPart>& candidates =
        finder.Candidates({data.Resistance, data.Imax, data.Va, replaced.Capacitance});
    const std::string& caseSize = replaced.CaseSize;
    for (const bool sameCase : {true, false}) {
        for (const TCheckedPart& candidate : candidates) {
            if (line.Replacements.size() == kMaxReplacements) {
                return;
            }
            if ((candidate.Info->CaseSize == caseSize) == sameCase &&
                !IsMatched(line, candidate.PartNumber)) {
                line.Replacements.push_back(candidate);
            }
        }
    }
}

// The line takes the worst verdict of its matches, and the message of the
// first match that has it. Without a match, a maker's part number is not
// orderable as written; any other is not in the catalogue.
void Conclude(TCheckedLine& line, std::string_view written) {
    // SeriesOf returning something other than tvAll marks a maker's number, which is reported as
    // not orderable rather than not in catalogue.
    if (line.Matches.empty()) {
        line.Verdict =
            SeriesOf(written) != tvAll ? TVerdict::NotOrderable : TVerdict::NotInCatalogue;
        line.Message = std::string(VerdictText(line.Verdict));
        return;
    }
    // Verdicts are ordered from Recommended up to BadLine, so the largest is the worst.
    // max_element returns the first of several equal largest, whose message the line takes.
    const auto worst = std::max_element(
        line.Matches.begin(), line.Matches.end(),
        [](const TCheckedPart& a, const TCheckedPart& b) { return a.Verdict < b.Verdict; });
    line.Verdict = worst->Verdict;
    line.Message = worst->Message;
}

TCheckedLine CheckLine(const TPartsListLine& listed, std::span<const TPartNoRecord> catalogue,
                       const TPartIndex& index, const TCheckOptions& options,
                       TReplacementFinder& finder) {
    TCheckedLine line;
    line.Line = listed.Line;
    line.Designators = listed.Designators;
    line.PartNumber = listed.PartNumber;
    line.Quantity = listed.Quantity;
    line.Application = LineCircuit(listed.Application, options.Defaults);
    // A bad line keeps its circuit but is never matched, and the reader's error becomes its
    // message.
    if (!listed.Error.empty()) {
        line.Verdict = TVerdict::BadLine;
        line.Message = "bad line: " + listed.Error;
        return line;
    }
    // The index and the catalogue hold Windows-1252 text, so the written number is converted
    // before any matching.
    const std::string written = Utf8ToWindows1252(listed.PartNumber);
    const TVstupniUdaje data = ApplicationOf(line.Application);
    const std::vector<std::size_t> matches = index.Match(written);
    for (const std::size_t i : matches) {
        line.Matches.push_back(CheckEntry(catalogue[i], data, options.TemperatureIndex));
    }
    std::vector<TNearMatch> near;
    // Near matches are sought only when nothing matches exactly and the number looks like a
    // maker's.
    if (matches.empty() && SeriesOf(written) != tvAll) {
        near = NearMatches(catalogue, written);
        for (const TNearMatch& n : near) {
            line.NearMatches.push_back(
                CheckNearMatch(catalogue[n.Entry], n.Difference, data, options.TemperatureIndex));
        }
    }
    Conclude(line, written);
    // Not fitted overrides the verdict after the matches have been evaluated, so they are still
    // shown. Such a line gets no replacements and is left out of the FIT sum.
    if (listed.NotFitted) {
        line.Verdict = TVerdict::NotFitted;
        line.Message = std::string(VerdictText(line.Verdict));
        return line;
    }
    // IsFailing is given false here whatever the options say, so a closest-match line is offered
    // replacements too. The same holds for not-orderable lines, which are replaced from their
    // first near match or their written codes.
    if (IsFailing(line.Verdict, false)) {
        if (const auto replaced = ReplacedPart(line, catalogue, matches, near, written)) {
            AddReplacements(line, *replaced, data, finder);
        }
    }
    return line;
}

// The FIT of a fitted line's catalogue part at the temperature: the higher
// of a doubled part number's entries; empty when one of them has no value
// there.
std::optional<Real> LineFit(const TCheckedLine& line, int temperatureIndex) {
    // For a part number that matches two entries with FIT 2.0 and 3.5, the line's FIT is 3.5. A
    // single match without Info or with a derating note leaves the whole line out.
    Real fit = 0;
    for (const TCheckedPart& match : line.Matches) {
        if (!match.Info || match.DeratingNote) {
            return std::nullopt;
        }
        fit = std::max(fit, match.Info->Pocitane.FIT[static_cast<std::size_t>(temperatureIndex)]);
    }
    return fit;
}

// Lines without a match and not-fitted lines are skipped altogether. A line whose FIT is unknown
// adds its Quantity to FitLeftOut; four capacitors at FIT 3.5 add 4 to FitCapacitors and 14 to
// FitTotal.
void SumReliability(TCheckSummary& summary, const std::vector<TCheckedLine>& lines,
                    int temperatureIndex) {
    summary.TemperatureIndex = temperatureIndex;
    for (const TCheckedLine& line : lines) {
        if (line.Matches.empty() || line.Verdict == TVerdict::NotFitted) {
            continue;
        }
        const std::optional<Real> fit = LineFit(line, temperatureIndex);
        if (!fit) {
            summary.FitLeftOut += line.Quantity;
            continue;
        }
        summary.FitCapacitors += line.Quantity;
        summary.FitTotal += *fit * static_cast<Real>(line.Quantity);
        // FitDoubled counts lines, not capacitors.
        summary.FitDoubled += line.Matches.size() > 1 ? 1 : 0;
    }
    // MTBF is computed only from a positive total, so a list whose FIT values are all zero has no
    // MTBF.
    if (summary.FitCapacitors > 0 && summary.FitTotal > 0) {
        summary.MtbfYears = MtbfOfFit(summary.FitTotal);
    }
}

// Returns the counter itself so the caller can increment it. A closest match is counted as
// recommended or not recommended according to the option.
std::size_t& CountOf(TCheckSummary& summary, TVerdict verdict, bool closestMatchPasses) {
    switch (verdict) {
    case TVerdict::NotOrderable:
        return summary.NotOrderable;
    case TVerdict::NotInCatalogue:
        return summary.NotInCatalogue;
    case TVerdict::NotFitted:
        return summary.NotFitted;
    case TVerdict::BadLine:
        return summary.Bad;
    default:
        return IsPassing(verdict, closestMatchPasses) ? summary.Recommended
                                                      : summary.NotRecommended;
    }
}

TCheckSummary Summarise(const std::vector<TCheckedLine>& lines, const TPartsList& list,
                        const TCheckOptions& options) {
    TCheckSummary summary;
    summary.Lines = lines.size();
    summary.PartColumn = list.PartColumn;
    summary.PartColumnIsLastResort = list.PartColumnIsLastResort;
    summary.TableNote = list.TableNote;
    for (const TCheckedLine& line : lines) {
        // Counts are indexed by verdict, alongside the grouped counters that CountOf chooses.
        ++summary.Counts[static_cast<std::size_t>(line.Verdict)];
        ++CountOf(summary, line.Verdict, options.ClosestMatchPasses);
        // A line counts as checked when it has at least one catalogue match, whatever its verdict.
        summary.Checked += line.Matches.empty() ? 0 : 1;
    }
    SumReliability(summary, lines, options.TemperatureIndex);
    return summary;
}

} // namespace

// The verdict's enum value indexes kVerdictNames directly, so the array's order must follow
// TVerdict's.
std::string_view VerdictCode(TVerdict verdict) noexcept {
    return kVerdictNames[static_cast<std::size_t>(verdict)].Code;
}

std::string_view VerdictText(TVerdict verdict) noexcept {
    return kVerdictNames[static_cast<std::size_t>(verdict)].Text;
}

bool IsPassing(TVerdict verdict, bool closestMatchPasses) noexcept {
    return verdict == TVerdict::Recommended ||
           (closestMatchPasses && verdict == TVerdict::ClosestMatch);
}

// Not in catalogue and not fitted are neither passing nor failing. Every other verdict that does
// not pass, bad line included, fails.
bool IsFailing(TVerdict verdict, bool closestMatchPasses) noexcept {
    return !IsPassing(verdict, closestMatchPasses) && verdict != TVerdict::NotInCatalogue &&
           verdict != TVerdict::NotFitted;
}

std::string DeratingNoteText(TTypVyrobku series, int temperatureIndex) {
    return "KMD/KYD derating note at " + TemperatureText(temperatureIndex, series);
}

// CaptionIndexOf maps the series and the temperature index onto the shared caption table.
std::string TemperatureText(int temperatureIndex, TTypVyrobku series) {
    const std::size_t index = CaptionIndexOf(series, static_cast<std::size_t>(temperatureIndex));
    return std::string(TemperatureCaptions[index]) + " \u00B0C";
}

// The index and the replacement finder are built once and shared by every line, so repeated parts
// and circuits are searched only once.
TPartsListReview CheckPartsList(const TPartsList& list, std::span<const TPartNoRecord> catalogue,
                                const TCheckOptions& options) {
    TPartsListReview review;
    review.Options = options;
    const TPartIndex index(catalogue);
    TReplacementFinder finder(catalogue, options.TemperatureIndex);
    review.Lines.reserve(list.Lines.size());
    for (const TPartsListLine& listed : list.Lines) {
        review.Lines.push_back(CheckLine(listed, catalogue, index, options, finder));
    }
    review.Summary = Summarise(review.Lines, list, options);
    return review;
}

// A list fails on any not-recommended, not-orderable or bad line. Lines that are only not in
// catalogue or not fitted do not fail it, but can leave nothing checked.
int ReviewExitStatus(const TPartsListReview& review) noexcept {
    const TCheckSummary& s = review.Summary;
    if (s.NotRecommended + s.NotOrderable + s.Bad > 0) {
        return kReviewFails;
    }
    return s.NothingChecked() ? kReviewNothingChecked : 0;
}

} // namespace dorvanta
