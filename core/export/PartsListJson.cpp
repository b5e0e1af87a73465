/*
 * Writes the parts-list review as JSON: one object per checked line, then a summary object. Every
 * figure is read at the review's single temperature index through FiguresAt. A line's matches,
 * near matches and replacements are built the same way by PartJson. WriteReviewJson writes the
 * outer object by hand and dumps each line separately, so each line object sits on its own text
 * line.
 */
#include "core/export/PartsListJson.h"

#include "core/catalogue/Series.h"
#include "core/catalogue/untKonstanty.h"
#include "core/export/JsonText.h"
#include "core/export/PartsListOutput.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace dorvanta {

namespace {

using Json = nlohmann::ordered_json;

// A missing figure becomes null, so every figure key appears on every part.
Json Optional(const std::optional<Real>& value) {
    return value ? JsonReal(*value) : Json(nullptr);
}

// The figures are computed once for the chosen temperature; "note" is present only when
// DeratingNote is set, so readers must treat it as optional.
Json PartJson(const TCheckedPart& part, int temperatureIndex) {
    const TPartFigures figures = FiguresAt(part, temperatureIndex);
    Json json{{"part_number", part.PartNumber},
              {"series", std::string(SeriesValueName(part.Series))},
              {"verdict", std::string(VerdictCode(part.Verdict))},
              {"message", part.Message}};
    if (part.DeratingNote) {
        json["note"] = DeratingNoteText(part.Series, temperatureIndex);
    }
    // ordered_json keeps insertion order, so any note comes before the figures.
    json["derating"] = Optional(figures.Derating);
    json["app_surge"] = Optional(figures.AppSurge);
    json["test_surge"] = Optional(figures.TestSurge);
    json["surge_margin"] = Optional(figures.SurgeMargin);
    json["irms"] = Optional(figures.Irms);
    json["vrms"] = Optional(figures.Vrms);
    json["dcl"] = Optional(figures.DCL);
    json["failure_rate"] = Optional(figures.FailureRate);
    json["fit"] = Optional(figures.FIT);
    json["mtbf"] = Optional(figures.MTBF);
    return json;
}

Json PartsJson(const std::vector<TCheckedPart>& parts, int temperatureIndex) {
    Json json = Json::array();
    for (const TCheckedPart& part : parts) {
        json.push_back(PartJson(part, temperatureIndex));
    }
    return json;
}

Json LineJson(const TCheckedLine& line, int temperatureIndex) {
    return {{"line", line.Line},
            {"designators", line.Designators},
            {"part_number", line.PartNumber},
            {"quantity", line.Quantity},
            {"verdict", std::string(VerdictCode(line.Verdict))},
            {"message", line.Message},
            {"application",
             {{"rs", JsonReal(line.Application.Rs)},
              {"rl", JsonReal(line.Application.Rl)},
              {"imax", JsonReal(line.Application.Imax)},
              {"va", JsonReal(line.Application.Va)}}},
            {"matches", PartsJson(line.Matches, temperatureIndex)},
            {"near_matches", PartsJson(line.NearMatches, temperatureIndex)},
            {"replacements", PartsJson(line.Replacements, temperatureIndex)}};
}

Json SummaryJson(const TCheckSummary& s) {
    Json counts = Json::object();
    // Every verdict gets a key, zero counts included, keyed by its code.
    for (std::size_t v = 0; v < kVerdictCount; ++v) {
        counts[std::string(VerdictCode(static_cast<TVerdict>(v)))] = s.Counts[v];
    }
    // As the companion's --temperature names it.
    const std::string temperature =
        s.TemperatureIndex == kTemperatureTop
            ? std::string("top")
            : std::string(TemperatureCaptions[static_cast<std::size_t>(s.TemperatureIndex)]);
    return {{"lines", s.Lines},
            {"recommended", s.Recommended},
            {"not_recommended", s.NotRecommended},
            {"not_orderable", s.NotOrderable},
            {"not_in_catalogue", s.NotInCatalogue},
            {"not_fitted", s.NotFitted},
            {"bad", s.Bad},
            {"verdicts", counts},
            {"checked", s.Checked},
            {"nothing_checked", s.NothingChecked()},
            {"part_column", s.PartColumn},
            {"part_column_is_last_resort", s.PartColumnIsLastResort},
            {"table_note", s.TableNote.empty() ? Json(nullptr) : Json(s.TableNote)},
            {"temperature", temperature},
            {"fit_capacitors", s.FitCapacitors},
            {"fit_total", JsonReal(s.FitTotal)},
            {"mtbf_years", Optional(s.MtbfYears)},
            {"fit_left_out", s.FitLeftOut},
            {"fit_doubled", s.FitDoubled}};
}

} // namespace

void WriteReviewJson(std::ostream& out, const TPartsListReview& review) {
    out << "{\"lines\":[";
    bool first = true;
    // The first line is preceded by a bare line break and each later one by ",\n"; with no lines
    // the array is written as "[\n]".
    for (const TCheckedLine& line : review.Lines) {
        out << (first ? "\n" : ",\n") << JsonText(LineJson(line, review.Options.TemperatureIndex));
        first = false;
    }
    out << "\n],\"summary\":" << JsonText(SummaryJson(review.Summary)) << "}\n";
}

} // namespace dorvanta
