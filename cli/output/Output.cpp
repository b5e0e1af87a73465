/*
 * Writes the command line's results to a stream. The search is written as a text table, CSV or
 * JSON, and the listed values as text or JSON. AddFormatOption builds a --format option that
 * accepts only the formats a command allows. The text table uses fixed columns at 25 °C and fixed
 * widths, so each part is written as soon as it is formatted, without first measuring all rows.
 */
#include "cli/output/Output.h"

#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "core/export/ResultFields.h"
#include "core/export/ResultsCsv.h"

#include <algorithm>
#include <array>
#include <optional>

namespace dorvanta::cli {

namespace {

using Json = nlohmann::ordered_json;

// The order here sets the order of the names in a --format placeholder, whatever order a command
// lists its allowed formats in.
constexpr std::array<std::pair<std::string_view, TOutputFormat>, 6> kFormats = {{
    {"text", TOutputFormat::Text},
    {"csv", TOutputFormat::Csv},
    {"json", TOutputFormat::Json},
    {"pdf", TOutputFormat::Pdf},
    {"svg", TOutputFormat::Svg},
    {"png", TOutputFormat::Png},
}};

std::vector<std::string> ReasonNames(const TRejectReasons& reasons) {
    std::vector<std::string> names;
    // Reasons are named in a fixed order: the voltage reason first, then the surge reason.
    for (const TRejectReason reason : {rrVoltage, rrSurge}) {
        if (reasons.Contains(reason)) {
            names.emplace_back(RejectReasonName(reason));
        }
    }
    return names;
}

Json JsonValue(const TResultField& field, const TResultRow& row) {
    switch (field.Kind) {
    case TResultFieldKind::Text:
        return field.Text(row);
    case TResultFieldKind::Number:
        return JsonReal(FieldNumber(field, row));
    // Array fields leave the switch and are built below as one value per temperature.
    case TResultFieldKind::Array:
        break;
    }
    Json values = Json::array();
    for (std::size_t t = 0; t < kTemperatureCount; ++t) {
        const auto value = FieldAt(field, row, t);
        // A temperature without a value becomes JSON null, so every array keeps kTemperatureCount
        // entries.
        values.push_back(value ? JsonReal(*value) : Json(nullptr));
    }
    return values;
}

Json JsonPart(const TResultLine& line) {
    const TResultRow row(line);
    Json part = Json::object();
    // Every result field becomes one key, in the order of ResultFields, because the ordered JSON
    // keeps insertion order.
    for (const TResultField& field : ResultFields) {
        part[std::string(field.Name)] = JsonValue(field, row);
    }
    return part;
}

// {"catalogue": ..., "closest_match": ..., "reasons": [...], "parts": [
// one part a line, then "]}".
void WriteSearchJson(std::ostream& out, const TSearchListing& o) {
    const Json catalogue = {{"note", o.Catalogue.Note}, {"entries", o.Catalogue.Entries.size()}};
    out << "{\"catalogue\":" << JsonText(catalogue)
        << ",\n\"closest_match\":" << (o.ClosestMatch ? "true" : "false")
        << ",\n\"reasons\":" << JsonText(ReasonNames(o.Reasons)) << ",\n\"parts\":[";
    // The first part follows "[" on a new line. Every later part is preceded by ",\n", so no
    // separator trails the last one.
    const char* separator = "\n";
    for (const TResultLine& line : o.Parts) {
        // Once the stream has failed, the remaining parts are not formatted.
        if (!out) {
            return;
        }
        out << separator << JsonText(JsonPart(line));
        separator = ",\n";
    }
    out << "]}\n";
}

// A column of the text table: a shown field at one temperature index.
struct TTextColumn {
    TField Field;
    std::size_t Temperature;
};

constexpr std::array<TTextColumn, 10> kTextColumns = {{
    {TField::CaseSize, kTemperature25},
    {TField::Capacitance, kTemperature25},
    {TField::RatedVoltage, kTemperature25},
    {TField::ESRmax, kTemperature25},
    {TField::Derating, kTemperature25},
    {TField::TestSurge, kTemperature25},
    {TField::AppSurge, kTemperature25},
    {TField::Irms, kTemperature25},
    {TField::DCLtypical, kTemperature25},
    {TField::FIT, kTemperature25},
}};

constexpr std::string_view kPartNumberHeading = "part_number";
// The part number column is as wide as the longest part number can be, so no part is cut short and
// no part shifts the columns.
constexpr std::size_t kPartNumberWidth = kPartNumberCapacity; // the longest part number

// The export name (with the temperature for a temperature row) and the
// shown unit: "irms_25 [mA]".
std::string Heading(const TTextColumn& column) {
    const TFieldDisplay& display = FieldDisplay(column.Field);
    std::string heading(display.Name);
    if (display.ByTemperature) {
        // Only a field shown by temperature gets the temperature suffix. A field without a unit
        // gets no brackets.
        heading += "_" + std::string(TemperatureCaptions[column.Temperature]);
    }
    if (!display.Unit.empty()) {
        heading += " [" + std::string(display.Unit) + "]";
    }
    return heading;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the first byte of each
        // character is counted: "°C" is three bytes and two characters.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// One row of cells, each padded to its column's width and two blanks.
void WriteRow(std::ostream& out, const std::vector<std::string>& cells,
              const std::vector<std::size_t>& widths) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        out << cells[c];
        if (c + 1 < cells.size()) {
            // The pad brings the cell to its column's width plus two blanks. A width-11 column
            // holding "4.7" gets 10 blanks. A cell longer than its column still gets two blanks,
            // and the last cell is never padded.
            out << std::string(widths[c] + 2 - std::min(Width(cells[c]), widths[c]), ' ');
        }
    }
    out << "\n";
}

void WriteNothingFound(std::ostream& out, const TSearchListing& o) {
    out << "No parts found.";
    const auto reasons = ReasonNames(o.Reasons);
    if (!reasons.empty()) {
        out << " Rejected by:";
        for (const auto& reason : reasons) {
            out << " " << reason;
        }
        // The hint appears only when the surge rule rejected parts and the closest-match search
        // was not already used.
        if (o.Reasons.Contains(rrSurge) && !o.ClosestMatch) {
            out << " (--closest-match admits up to 15 % over the test surge)";
        }
    }
    out << "\n";
}

// The values an engineer reads first, as the details panel shows them at
// 25 °C; the columns are as wide as their headings (the part number as the
// longest part number), so each part is written as it comes.
void WriteSearchText(std::ostream& out, const TSearchListing& o) {
    if (o.Parts.empty()) {
        WriteNothingFound(out, o);
        return;
    }
    std::vector<std::string> cells{std::string(kPartNumberHeading)};
    // Each remaining column is as wide as its heading, measured in characters.
    std::vector<std::size_t> widths{kPartNumberWidth};
    for (const TTextColumn& column : kTextColumns) {
        cells.push_back(Heading(column));
        widths.push_back(Width(cells.back()));
    }
    WriteRow(out, cells, widths);
    for (const TResultLine& line : o.Parts) {
        if (!out) {
            return;
        }
        const TResultRow row(line);
        // The vector is reused for each row, restarting with the part number.
        cells.assign(1, std::string(line.PartNumber()));
        for (const TTextColumn& column : kTextColumns) {
            cells.push_back(FieldText(column.Field, row.Part, row.Series, column.Temperature));
        }
        WriteRow(out, cells, widths);
    }
    // Singular for exactly one: "1 part", "12 parts", with " (closest match)" added when that
    // search was used.
    out << o.Parts.size() << (o.Parts.size() == 1 ? " part" : " parts")
        << (o.ClosestMatch ? " (closest match)" : "") << "\n";
}

void WriteListsText(std::ostream& out, const TListedValues& lists) {
    const std::pair<std::string_view, const TValueList*> rows[] = {
        {"case sizes", &lists.CaseSizes},
        {"capacitances", &lists.Capacitances},
        {"voltages", &lists.Voltages},
    };
    // Each list is written on one line, for example "voltages: 6.3 10 16".
    for (const auto& [caption, list] : rows) {
        out << caption << ":";
        for (const auto& text : *list) {
            out << " " << text;
        }
        out << "\n";
    }
}

} // namespace

CLI::Option* AddFormatOption(CLI::App& command, TOutputFormat& target,
                             std::initializer_list<TOutputFormat> allowed, TOutputFormat standard) {
    std::vector<std::pair<std::string, TOutputFormat>> names;
    std::string placeholder;
    std::string standardName;
    for (const auto& [name, format] : kFormats) {
        // Only the allowed formats become accepted names and enter the placeholder. For csv, json,
        // svg and png it reads "csv|json|svg|png".
        if (std::find(allowed.begin(), allowed.end(), format) != allowed.end()) {
            names.emplace_back(name, format);
            placeholder += (placeholder.empty() ? "" : "|") + std::string(name);
        }
        if (format == standard) {
            standardName = name;
        }
    }
    // The default is set before parsing, so an absent --format leaves the command's default
    // format.
    target = standard;
    // The format that a text names, if it is allowed.
    const auto find = [names](const std::string& text) -> std::optional<TOutputFormat> {
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&text](const auto& entry) { return entry.first == text; });
        return found == names.end() ? std::nullopt : std::optional(found->second);
    };
    const CLI::Validator known(
        [find](const std::string& text) {
            // A name outside the allowed list is refused with the text as given, for example
            // "unknown format 'xml'".
            return find(text) ? std::string() : "unknown format '" + text + "'";
        },
        "", "format");
    return command
        .add_option_function<std::string>(
            "--format",
            [&target, find, standard](const std::string& text) {
                target = find(text).value_or(standard);
            },
            "output format (default " + standardName + ")")
        ->check(known)
        ->type_name(placeholder);
}

void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& value) {
    out << JsonText(value) << "\n";
}

void WriteSearch(std::ostream& out, const TSearchListing& outcome, TOutputFormat format) {
    switch (format) {
    case TOutputFormat::Text:
        WriteSearchText(out, outcome);
        break;
    case TOutputFormat::Csv:
        WriteResultsCsv(out, outcome.Parts);
        break;
    case TOutputFormat::Json:
        WriteSearchJson(out, outcome);
        break;
    // These formats are written by their own commands, so the search writes nothing for them.
    case TOutputFormat::Pdf: // not one of the search's formats
    case TOutputFormat::Svg:
    case TOutputFormat::Png:
        break;
    }
}

void WriteLists(std::ostream& out, const TListedValues& lists, TOutputFormat format) {
    // Any format other than JSON gets the text lines.
    if (format != TOutputFormat::Json) {
        WriteListsText(out, lists);
        return;
    }
    WriteJsonLine(out, Json{{"case_sizes", lists.CaseSizes},
                            {"capacitances", lists.Capacitances},
                            {"voltages", lists.Voltages}});
}

} // namespace dorvanta::cli
