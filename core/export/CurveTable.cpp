/*
 * Turns curve sets into JSON objects and into delimited tables, so the curves window, the CSV
 * export and the JSON export all read the same points. kArrays fixes the order of the four
 * temperature arrays, and that order is used by the JSON points, the header and every table row.
 * The JSON keys and the column names both come from FieldDisplay names, so the two outputs name
 * their fields alike. Table starts from CurvesCsvHeader and then appends one row per point of each
 * set, each cell in the same order as the header's columns.
 */
#include "core/export/CurveTable.h"

#include "core/display/FieldDisplay.h"
#include "core/display/NumberText.h"
#include "core/export/JsonText.h"
#include "core/export/ResultsCsv.h"

#include <array>
#include <utility>

namespace dorvanta {

namespace {

using Json = nlohmann::ordered_json;

using TCurveArray = TCurveValues TCurvePoint::*;

// The temperature arrays of a point, by their shown field.
constexpr std::array<std::pair<TField, TCurveArray>, 4> kArrays = {{
    {TField::FIT, &TCurvePoint::FIT},
    {TField::FailureRate, &TCurvePoint::FailureRate},
    {TField::MTBF, &TCurvePoint::MTBF},
    {TField::DCLtypical, &TCurvePoint::DCL},
}};

// An absent value becomes JSON null rather than being dropped, so each array keeps one slot per
// temperature.
Json OptionalReal(const std::optional<Real>& value) {
    return value ? JsonReal(*value) : Json(nullptr);
}

Json ArrayJson(const TCurveValues& values) {
    Json array = Json::array();
    for (const auto& value : values) {
        array.push_back(OptionalReal(value));
    }
    return array;
}

// ordered_json keeps insertion order, so the four scalar keys come first and the arrays follow in
// kArrays order.
Json PointJson(const TCurvePoint& point) {
    Json json = {{"va", JsonReal(point.Va)},
                 {"recommended", point.Recommended},
                 {FieldDisplay(TField::Derating).Name, JsonReal(point.Derating)},
                 {FieldDisplay(TField::AppSurge).Name, JsonReal(point.AppSurge)}};
    for (const auto& [field, member] : kArrays) {
        json[std::string(FieldDisplay(field).Name)] = ArrayJson(point.*member);
    }
    return json;
}

// A table row by row: the cells of each row joined by `delimiter`, each text
// cell passed through `textCell`.
template <typename TextCell>
std::string Table(std::span<const TCurveSet> sets, char delimiter, std::string_view separator,
                  TextCell textCell) {
    std::string table = CurvesCsvHeader();
    // The header is built with commas, so for another delimiter every comma in it is swapped; this
    // keeps header and rows split the same way.
    if (delimiter != ',') {
        for (char& c : table) {
            c = c == ',' ? delimiter : c;
        }
    }
    for (const TCurveSet& set : sets) {
        // The part text goes through textCell once per set, because it repeats at the start of
        // every point's row.
        const std::string part = textCell(set.CataloguePart);
        for (const TCurvePoint& point : set.Curve.Points) {
            table += part;
            // Each number writes its delimiter first, so every cell after the part number is
            // preceded by exactly one delimiter.
            const auto number = [&](Real value) {
                table += delimiter;
                AppendGeneral(table, value, separator);
            };
            number(set.Curve.ESR);
            number(point.Va);
            table += delimiter;
            table += point.Recommended ? "true" : "false";
            number(point.Derating);
            number(point.AppSurge);
            // Each slot gives a cell even when it has no value; the empty cell keeps the later
            // columns under their headers.
            for (const auto& entry : kArrays) {
                for (const auto& value : point.*entry.second) {
                    table += delimiter;
                    if (value) {
                        AppendGeneral(table, *value, separator);
                    }
                }
            }
            table += '\n';
        }
    }
    return table;
}

} // namespace

Json CurveJson(const TCurveSet& set, const TCurveApplication& application) {
    const TCurveLimits& limits = set.Curve.Limits;
    Json points = Json::array();
    for (const TCurvePoint& point : set.Curve.Points) {
        points.push_back(PointJson(point));
    }
    // A Va or limit that was not given appears as null through OptionalReal, so the keys are
    // always present.
    return {{"part", set.Part},
            {"catalogue_part", set.CataloguePart},
            {"esr", JsonReal(set.Curve.ESR)},
            {"application",
             {{"rs", JsonReal(application.Rs)},
              {"rl", JsonReal(application.Rl)},
              {"imax", JsonReal(application.Imax)},
              {"va", OptionalReal(application.Va)}}},
            {"limits",
             {{"derating_va", OptionalReal(limits.DeratingVa)},
              {"surge_va", OptionalReal(limits.SurgeVa)},
              {"closest_match_va", OptionalReal(limits.ClosestMatchVa)}}},
            {"points", std::move(points)}};
}

std::string CurvesJsonText(std::span<const TCurveSet> sets, const TCurveApplication& application) {
    // One set is written as its own object rather than as a one-element array.
    if (sets.size() == 1) {
        return JsonText(CurveJson(sets.front(), application)) + "\n";
    }
    Json array = Json::array();
    for (const TCurveSet& set : sets) {
        array.push_back(CurveJson(set, application));
    }
    return JsonText(array) + "\n";
}

std::string CurvesCsvHeader() {
    std::string header = "part_number,";
    header += FieldDisplay(TField::ESRmax).Name;
    header += ",va,recommended,";
    header += FieldDisplay(TField::Derating).Name;
    header += ',';
    header += FieldDisplay(TField::AppSurge).Name;
    // The loops run in the same order as Table's cells: for each array, one column per temperature
    // caption, such as fit_-55.
    for (const auto& entry : kArrays) {
        for (const std::string_view caption : TemperatureCaptions) {
            header += ',';
            header += FieldDisplay(entry.first).Name;
            header += '_';
            header += caption;
        }
    }
    header += '\n';
    return header;
}

std::string CurvesCsv(std::span<const TCurveSet> sets) {
    // The CSV always uses "." as the decimal separator; the tab text takes the caller's separator
    // and leaves text cells unquoted.
    return Table(sets, ',', ".", [](std::string_view text) { return CsvField(text); });
}

std::string CurvesTabText(std::span<const TCurveSet> sets, std::string_view separator) {
    return Table(sets, '\t', separator, [](std::string_view text) { return std::string(text); });
}

} // namespace dorvanta
