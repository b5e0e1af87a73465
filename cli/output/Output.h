// The companion's output formats for the search and the value lists. Every
// format is written part by part as it goes.
#pragma once

#include "cli/options/CatalogueChoice.h"
#include "core/catalogue/ValueLists.h"
#include "core/engine/ResultList.h"
#include "core/engine/Search.h"
#include "core/export/JsonText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <ostream>
#include <string>

namespace dorvanta::cli {

enum class TOutputFormat { Text, Csv, Json, Pdf, Svg, Png };

// Declares --format with the formats `allowed` ("text", "csv", "json", "pdf",
// "svg", "png"); the default is `standard` (text unless said), another text is
// a usage error.
CLI::Option* AddFormatOption(CLI::App& command, TOutputFormat& target,
                             std::initializer_list<TOutputFormat> allowed,
                             TOutputFormat standard = TOutputFormat::Text);

// Writes `value` as one line of JSON (JsonText); texts that are not UTF-8
// have their bad bytes replaced.
void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& value);

struct TSearchListing {
    const TCatalogueChoice& Catalogue;
    bool ClosestMatch;
    TRejectReasons Reasons;
    const TResultList& Parts; // sorted
};

void WriteSearch(std::ostream& out, const TSearchListing& outcome, TOutputFormat format);

struct TListedValues {
    TValueList CaseSizes;
    TValueList Capacitances;
    TValueList Voltages;
};

void WriteLists(std::ostream& out, const TListedValues& lists, TOutputFormat format);

} // namespace dorvanta::cli
