// A part's curves as data: JSON, comma-separated values and the
// tab-separated text that the curves window copies. Every output writes the
// same points; the column names are those of the search's CSV.
#pragma once

#include "core/engine/Curve.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>

namespace dorvanta {

// One curve set: the part number as asked for, the catalogue entry's and its
// curves.
struct TCurveSet {
    std::string Part;          // UTF-8, as written
    std::string CataloguePart; // UTF-8
    TPartCurve Curve;
};

// The circuit the curves were swept for, and the application voltage marked
// on the charts, when one was given.
struct TCurveApplication {
    Real Rs = 0;
    Real Rl = 0;
    Real Imax = 0;
    std::optional<Real> Va;
};

// {"part", "catalogue_part", "esr", "application": {"rs", "rl", "imax", "va"},
// "limits": {"derating_va", "surge_va", "closest_match_va"}, "points": [{"va",
// "recommended", "derating", "app_surge", "fit", "failure_rate", "mtbf",
// "dcl"}]}, each temperature array in the seven slots of the search's JSON,
// null where there is no value (and for a limit or Va that there is not).
[[nodiscard]] nlohmann::ordered_json CurveJson(const TCurveSet& set,
                                               const TCurveApplication& application);

// One set as its object, several as an array of their objects; ends with a
// line break.
[[nodiscard]] std::string CurvesJsonText(std::span<const TCurveSet> sets,
                                         const TCurveApplication& application);

// The column names: part_number, esr_max, va, recommended, derating,
// app_surge, then fit, failure_rate, mtbf and dcl each by temperature
// (fit_-55 ... fit_175).
[[nodiscard]] std::string CurvesCsvHeader();

// The header and one row per point of every set, "." as the decimal
// separator and an empty cell where there is no value; rows end with "\n".
[[nodiscard]] std::string CurvesCsv(std::span<const TCurveSet> sets);

// The same table with tabs between the cells, for a spreadsheet's paste,
// numbers with `separator` as the decimal separator.
[[nodiscard]] std::string CurvesTabText(std::span<const TCurveSet> sets,
                                        std::string_view separator);

} // namespace dorvanta
