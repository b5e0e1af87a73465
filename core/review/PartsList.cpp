/*
 * Turns the bytes of a parts list into TPartsList lines, first reading an .xlsx workbook, a KiCad
 * netlist or delimited text into uniform records. ReadRecords takes as the header the first of up
 * to 20 non-blank, error-free rows that names a part-number column, and maps the other columns by
 * usual names or user overrides. It then splits the rows into tables wherever the header repeats,
 * drops a table whose designators another covers, picks the part column naming the most catalogue
 * parts, and reads each row with ReadRow. Netlist records, one per component, are then grouped
 * into BOM lines. SetPartsListColumn fills the overrides from KEY=NAME text.
 */
#include "core/review/PartsList.h"

#include "core/display/NumberText.h"
#include "core/record/TextCase.h"
#include "core/review/CircuitValueText.h"
#include "core/review/PartsListCsv.h"
#include "core/review/PartsListNetlist.h"
#include "core/review/PartsListRecord.h"
#include "core/review/PartsListText.h"
#include "core/review/PartsListWorkbook.h"
#include "platform/SafeFileWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace dorvanta {

namespace {

// Rows searched for the header; schematic tools may write a few lines of
// preamble (source, date, tool) above it.
constexpr std::size_t kHeaderSearchRows = 20;

// The longest designator range expanded.
constexpr long kMaxRange = 10000;

// Beyond this many tables the tables are all read: comparing them is for the
// two or three tables a BOM generator writes.
constexpr std::size_t kMaxComparedTables = 16;

// How much of a header or a cell a message shows.
constexpr std::size_t kShownCharacters = 40;
// The number of header names an error message lists; JoinQuoted sums up the rest as "and N more".
constexpr std::size_t kShownHeaders = 20;

constexpr std::string_view kFormats =
    "CSV, tab-separated text, KiCad netlist XML or an .xlsx workbook";

// Matched after NormalizedName, so "Ref Des" and "RefDes" are one name and a header "REF_DES"
// still counts. Where several columns match, FindAnyHeader takes the earliest name in this list,
// then the leftmost column.
constexpr std::array<std::string_view, 13> kDesignatorNames = {"Reference",
                                                               "References",
                                                               "Reference(s)",
                                                               "Designator",
                                                               "Designators",
                                                               "RefDes",
                                                               "Ref Des",
                                                               "Ref",
                                                               "Refs",
                                                               "Reference Designator",
                                                               "Reference Designator(s)",
                                                               "Reference Designators",
                                                               "Part Reference"};
// In order of preference.
constexpr std::array<std::string_view, 8> kPartNames = {"MPN",
                                                        "Manufacturer Part Number",
                                                        "Mfr Part Number",
                                                        "Mfr. Part #",
                                                        "Manufacturer_Part_Number",
                                                        "Part Number",
                                                        "Part No",
                                                        "PN"};
// Only where none of the others is present, or where they name no catalogue part.
constexpr std::array<std::string_view, 2> kLastResortNames = {"Value", "Comment"};
// Consulted only for rows that list no designators.
constexpr std::array<std::string_view, 3> kQuantityNames = {"Qty", "Quantity", "Qnty"};
// A cell that is not empty, "0", "no" or "false" marks the line not fitted.
constexpr std::array<std::string_view, 4> kNotFittedNames = {"DNP", "Do Not Populate",
                                                             "Do Not Place", "DNF"};
// A cell of one of kNotFittedValues marks the line not fitted.
constexpr std::array<std::string_view, 4> kFittedNames = {"Populate", "Fitted", "Installed",
                                                          "Mount"};
// Compared ignoring case, so "No", "nu" and "False" count too.
constexpr std::array<std::string_view, 6> kNotFittedValues = {"no",  "NU", "DNP",
                                                              "DNF", "0",  "false"};
// Cells of a DNP-type column that still mean fitted, compared ignoring case.
constexpr std::array<std::string_view, 3> kFittedValues = {"0", "no", "false"};

std::string_view Trim(std::string_view text) noexcept {
    return TrimWhiteSpace(text);
}

// A header name as compared: letters (in lower case) and digits only, so that
// "Mfr. Part #", "mfr_part" and "MFR PART" are one name.
std::string NormalizedName(std::string_view name) {
    std::string normalized;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept unchanged, so names outside ASCII still compare. Spaces,
        // punctuation and underscores drop out: "Mfr. Part #" becomes "mfrpart".
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || byte >= 0x80U) {
            normalized += c;
        } else if (c >= 'A' && c <= 'Z') {
            normalized += AsciiLower(c);
        }
    }
    return normalized;
}

std::string Quoted(std::string_view text) {
    // PrintableText receives kShownCharacters as its limit, which keeps long cells short in
    // messages.
    return "\"" + PrintableText(text, kShownCharacters) + "\"";
}

// The header row for a message: each name shown safely, the list cut short.
std::string JoinQuoted(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kShownHeaders; ++i) {
        text += text.empty() ? "" : ", ";
        text += Quoted(names[i]);
    }
    if (names.size() > kShownHeaders) {
        // 25 headers give the first 20 quoted, then " and 5 more".
        text += " and " + std::to_string(names.size() - kShownHeaders) + " more";
    }
    return text;
}

// "MPN, ..., Value or Comment": the names a part-number column is found by.
std::string UsualPartNames() {
    std::vector<std::string_view> names(kPartNames.begin(), kPartNames.end());
    names.insert(names.end(), kLastResortNames.begin(), kLastResortNames.end());
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Nothing goes before the first name, " or " before the last and ", " elsewhere, giving
        // "MPN, ..., Value or Comment".
        text += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

using TColumn = std::optional<std::size_t>;

// The columns of `headers` that bear one of `names`, in the order of `names`.
template <std::size_t N>
std::vector<std::size_t> FindHeaders(const std::vector<std::string>& headers,
                                     const std::array<std::string_view, N>& names) {
    // Headers are normalized once, not once for each wanted name.
    std::vector<std::string> normalized;
    normalized.reserve(headers.size());
    for (const std::string& header : headers) {
        normalized.push_back(NormalizedName(header));
    }
    std::vector<std::size_t> found;
    // The outer loop over names keeps the preference order. Within one name, columns come left to
    // right, and a column found through an earlier name is not listed again.
    for (const std::string_view name : names) {
        const std::string wanted = NormalizedName(name);
        for (std::size_t i = 0; i < normalized.size(); ++i) {
            if (normalized[i] == wanted &&
                std::find(found.begin(), found.end(), i) == found.end()) {
                found.push_back(i);
            }
        }
    }
    return found;
}

template <std::size_t N>
TColumn FindAnyHeader(const std::vector<std::string>& headers,
                      const std::array<std::string_view, N>& names) {
    const std::vector<std::size_t> found = FindHeaders(headers, names);
    // The front is the most preferred name's leftmost column; the result is empty when no name
    // matches.
    return found.empty() ? TColumn() : TColumn(found.front());
}

TColumn FindHeader(const std::vector<std::string>& headers, std::string_view name) {
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // An exact match ignoring case wins. Only then does the normalized comparison run, so an
        // override "mfr part" still finds a header "Mfr_Part".
        if (EqualsIgnoringCase(headers[i], name)) {
            return i;
        }
    }
    return FindAnyHeader(headers, std::array{name});
}

// A column named by the user must exist; otherwise the usual names are tried.
template <std::size_t N>
Expected<TColumn> ResolveColumn(const std::vector<std::string>& headers,
                                const std::string& override,
                                const std::array<std::string_view, N>& names) {
    if (override.empty()) {
        // Without an override, a missing column is not an error; the result is simply empty.
        return FindAnyHeader(headers, names);
    }
    if (const TColumn column = FindHeader(headers, override)) {
        return column;
    }
    return Unexpected("no column named " + Quoted(override) + "; the header row holds " +
                      JoinQuoted(headers));
}

// The candidates for the part number, best first: the user's column, or the
// makers' part-number columns, then the last resorts.
std::vector<std::size_t> PartCandidates(const std::vector<std::string>& headers,
                                        const TPartsListColumns& names) {
    if (!names.Part.empty()) {
        const TColumn column = FindHeader(headers, names.Part);
        // A named but absent column gives no candidates, so HasPartColumn rejects this row and
        // FindHeaderRow keeps looking.
        return column ? std::vector<std::size_t>{*column} : std::vector<std::size_t>{};
    }
    std::vector<std::size_t> candidates = FindHeaders(headers, kPartNames);
    // Last resorts go after every maker's part-number column, so on a tie in ChoosePartColumn a
    // part-number column wins.
    for (const std::size_t column : FindHeaders(headers, kLastResortNames)) {
        candidates.push_back(column);
    }
    return candidates;
}

// A row with no fields counts as empty too.
bool IsEmptyRow(const std::vector<std::string>& fields) noexcept {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

std::string_view Cell(const std::vector<std::string>& fields, TColumn column) noexcept {
    // Empty for a column the header lacks or for a row too short to reach it; the view points into
    // `fields`, which must outlive it.
    return column && *column < fields.size() ? std::string_view(fields[*column])
                                             : std::string_view();
}

// The columns of one list, by index into a row.
struct TColumnMap {
    TColumn Designator;
    // Left empty by MapColumns; ReadRecords sets it once the part column is chosen.
    TColumn Part;
    // Va, Rs, Rl and Imax are found only by their own name or by the user's override.
    TColumn Va;
    TColumn Rs;
    TColumn Rl;
    TColumn Imax;
    TColumn Quantity;
    std::vector<std::size_t> NotFitted; // "DNP": any mark but no
    std::vector<std::size_t> Fitted;    // "Populate": marked no
    std::vector<std::size_t> Values;    // "Value", "Comment": ending in DNP
};

Expected<TColumnMap> MapColumns(const std::vector<std::string>& headers,
                                const TPartsListColumns& names) {
    TColumnMap map;
    // Slot holds references, so assigning slot.Target writes into `map`.
    struct Slot {
        TColumn& Target;
        const std::string& Override;
        std::string_view Usual;
    };
    for (const Slot& slot : {Slot{map.Va, names.Va, "Va"}, Slot{map.Rs, names.Rs, "Rs"},
                             Slot{map.Rl, names.Rl, "Rl"}, Slot{map.Imax, names.Imax, "Imax"}}) {
        // The first circuit column that an override names but the header lacks ends the mapping
        // with its error.
        auto column = ResolveColumn(headers, slot.Override, std::array{slot.Usual});
        if (!column) {
            return Unexpected(column.error());
        }
        slot.Target = *column;
    }
    // The designator column may be absent; rows then take their quantity from the quantity column.
    auto designator = ResolveColumn(headers, names.Designator, kDesignatorNames);
    if (!designator) {
        return Unexpected(designator.error());
    }
    map.Designator = *designator;
    if (!names.Part.empty() && !FindHeader(headers, names.Part)) {
        // The message is taken from ResolveColumn, so it reads like the other override errors.
        return Unexpected(ResolveColumn(headers, names.Part, kPartNames).error());
    }
    map.Quantity = FindAnyHeader(headers, kQuantityNames);
    // Every matching column is kept, not only the first, so a mark in any of them counts.
    map.NotFitted = FindHeaders(headers, kNotFittedNames);
    map.Fitted = FindHeaders(headers, kFittedNames);
    map.Values = FindHeaders(headers, kLastResortNames);
    return map;
}

template <std::size_t N>
bool IsOneOf(std::string_view cell, const std::array<std::string_view, N>& values) noexcept {
    return std::any_of(values.begin(), values.end(),
                       [cell](std::string_view value) { return EqualsIgnoringCase(cell, value); });
}

// "10uF DNP": a value that is, or ends in, DNP or DNF as a word of its own.
bool EndsInNotFitted(std::string_view cell) noexcept {
    for (const std::string_view mark : {std::string_view("DNP"), std::string_view("DNF")}) {
        // The tail is compared ignoring case, so "10uF dnp" qualifies.
        if (cell.size() < mark.size() ||
            !EqualsIgnoringCase(cell.substr(cell.size() - mark.size()), mark)) {
            continue;
        }
        if (cell.size() == mark.size()) {
            return true;
        }
        // The mark must stand as a word: "10uF DNP" and "10uF-DNF" count, while "CDNP" does not,
        // since 'C' is a letter.
        const char before = cell[cell.size() - mark.size() - 1];
        const bool letterOrDigit = (before >= '0' && before <= '9') ||
                                   (before >= 'a' && before <= 'z') ||
                                   (before >= 'A' && before <= 'Z');
        if (!letterOrDigit) {
            return true;
        }
    }
    return false;
}

bool IsNotFitted(const std::vector<std::string>& fields, const TColumnMap& map) noexcept {
    const auto any = [&fields](const std::vector<std::size_t>& columns, auto&& marks) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](std::size_t column) { return marks(Cell(fields, column)); });
    };
    // Three independent tests apply. A DNP-type cell counts when it is non-empty and not 0, no or
    // false, so "x" or "yes" mean not fitted. A Populate-type cell counts when it reads no, NU,
    // DNP, DNF, 0 or false. A Value or Comment cell counts when it ends in DNP or DNF. An empty
    // Populate cell leaves the line fitted.
    return any(map.NotFitted,
               [](std::string_view cell) {
                   return !cell.empty() && !IsOneOf(cell, kFittedValues);
               }) ||
           any(map.Fitted, [](std::string_view cell) { return IsOneOf(cell, kNotFittedValues); }) ||
           any(map.Values, EndsInNotFitted);
}

// A circuit value of a row: empty cell, a number of the column's unit within
// its range, or an error naming the column.
Expected<std::optional<Real>> ReadCircuitValue(std::string_view cell, std::string_view name,
                                               TCircuitUnit unit, bool zeroAllowed) {
    // An empty cell means no value, not an error.
    if (cell.empty()) {
        return std::optional<Real>();
    }
    const auto value = ParseCircuitValue(cell, unit);
    if (!value) {
        // The message leads with the column's name, then gives the parser's reason and the quoted
        // cell.
        return Unexpected(std::string(name) + " " + value.error() + ": " + Quoted(cell));
    }
    // Resistances may be 0; voltage and current must be above 0.
    if (zeroAllowed ? *value < 0 : *value <= 0) {
        return Unexpected(std::string(name) +
                          (zeroAllowed ? " is negative: " : " is not above 0: ") + Quoted(cell));
    }
    return std::optional<Real>(*value);
}

// Fills the circuit values of `line` from a row; the first bad value ends it.
Expected<void> ReadApplication(const std::vector<std::string>& fields, const TColumnMap& map,
                               TLineApplication& application) {
    struct Slot {
        TColumn Source;
        std::string_view Name;
        TCircuitUnit Unit;
        bool ZeroAllowed;
        std::optional<Real>& Target;
    };
    // The order of these slots fixes which error is reported when several cells are bad.
    for (const Slot& slot :
         {Slot{map.Va, "Va", TCircuitUnit::Volt, false, application.Va},
          Slot{map.Rs, "Rs", TCircuitUnit::Ohm, true, application.Rs},
          Slot{map.Rl, "Rl", TCircuitUnit::Ohm, true, application.Rl},
          Slot{map.Imax, "Imax", TCircuitUnit::Ampere, false, application.Imax}}) {
        auto value =
            ReadCircuitValue(Cell(fields, slot.Source), slot.Name, slot.Unit, slot.ZeroAllowed);
        if (!value) {
            return Unexpected(value.error());
        }
        // Targets are references into `application`, so values read before a bad cell stay filled
        // and later ones stay unset.
        slot.Target = *value;
    }
    return {};
}

// The quantity a row gives in its column; nothing unless a whole number.
std::optional<std::size_t> QuantityOf(std::string_view cell) {
    const auto value = ParseGeneral(cell, ".");
    constexpr Real kMaxQuantity = 1e9L;
    // The range test comes before the casts, so no out-of-range value is converted. The round trip
    // then rejects fractions: "2.5" gives nothing, "3" gives 3.
    if (!value || *value < 0 || *value > kMaxQuantity ||
        *value != static_cast<Real>(static_cast<std::size_t>(*value))) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*value);
}

// Why a cell cannot be read: a control character, named.
std::string ControlError(std::string_view cell, bool isDesignators) {
    const std::optional<char32_t> control = FirstControl(cell, isDesignators);
    if (!control) {
        return {};
    }
    return "control character " + CodePointName(*control) + " in the " +
           (isDesignators ? "designators" : "part number");
}

// A cell that holds a control character is kept in its printable form, so
// that no raw control ever reaches an output.
std::string SafeCell(std::string_view cell, bool isDesignators) {
    // FirstControl runs on the raw cell; PrintableText is given the cell's own length as its
    // limit.
    return FirstControl(cell, isDesignators) ? PrintableText(cell, cell.size()) : std::string(cell);
}

TPartsListLine ReadRow(const TPartsListRecord& record, const TColumnMap& map) {
    TPartsListLine line;
    line.Line = record.Line;
    const std::vector<std::string>& fields = record.Fields;
    const std::string_view designators = Cell(fields, map.Designator);
    const std::string_view part = Cell(fields, map.Part);
    line.Designators = ExpandDesignators(SafeCell(designators, true));
    line.PartNumber = SafeCell(part, false);
    // Designators decide the quantity: "C1-C3" gives 3 whatever the quantity column says. The
    // column, and failing it 1, serve only rows without designators.
    line.Quantity = line.Designators.size();
    if (line.Designators.empty()) {
        line.Quantity = QuantityOf(Cell(fields, map.Quantity)).value_or(1);
    }
    line.NotFitted = IsNotFitted(fields, map);
    // A line keeps one error, in this precedence: the record's own, a control character in the
    // part number, one in the designators, then a bad circuit value.
    line.Error = record.Error;
    if (line.Error.empty()) {
        // The raw cells are checked here, not their SafeCell forms.
        line.Error = ControlError(part, false);
    }
    if (line.Error.empty()) {
        line.Error = ControlError(designators, true);
    }
    // ReadApplication runs even on a line that already has an error, so its circuit values are
    // filled as far as they read.
    if (auto application = ReadApplication(fields, map, line.Application);
        !application && line.Error.empty()) {
        line.Error = application.error();
    }
    return line;
}

bool HasPartColumn(const std::vector<std::string>& headers, const TPartsListColumns& names) {
    return !PartCandidates(headers, names).empty();
}

// The index of the header among `records`: the first of the leading rows
// that names a part-number column.
Expected<std::size_t> FindHeaderRow(const std::vector<TPartsListRecord>& records,
                                    const TPartsListColumns& names) {
    std::optional<std::size_t> first;
    std::size_t searched = 0;
    // Only error-free, non-blank rows count toward the 20 searched, so a blank preamble does not
    // use up the search.
    for (std::size_t i = 0; i < records.size() && searched < kHeaderSearchRows; ++i) {
        if (!records[i].Error.empty() || IsEmptyRow(records[i].Fields)) {
            continue;
        }
        ++searched;
        if (HasPartColumn(records[i].Fields, names)) {
            return i;
        }
        // Remembers the first such row for the error message.
        first = first.value_or(i);
    }
    if (!first) {
        return Unexpected("the parts list is empty");
    }
    const std::string wanted = names.Part.empty() ? UsualPartNames() : Quoted(names.Part);
    return Unexpected("line " + std::to_string(records[*first].Line) + ": no part-number column (" +
                      wanted + "); the header row holds " + JoinQuoted(records[*first].Fields) +
                      "; name the column with --column part=NAME");
}

// The data rows below the header, one table each time a row repeats the header.
std::vector<std::vector<const TPartsListRecord*>>
SplitTables(const std::vector<TPartsListRecord>& records, std::size_t header) {
    // Starts with one table, so the rows under a header that never repeats form table 0.
    std::vector<std::vector<const TPartsListRecord*>> tables(1);
    for (std::size_t i = header + 1; i < records.size(); ++i) {
        // A row equal field for field to the header starts a new table. Blank rows are dropped,
        // and rows with a read error are kept so that ReadRow can report them.
        if (records[i].Error.empty() && records[i].Fields == records[header].Fields) {
            tables.emplace_back();
        } else if (!records[i].Error.empty() || !IsEmptyRow(records[i].Fields)) {
            tables.back().push_back(&records[i]);
        }
    }
    return tables;
}

struct TTableSummary {
    std::unordered_set<std::string> Designators;
    std::size_t Lines = 0; // rows that list designators
    std::size_t First = 0;
    std::size_t Last = 0;
};

TTableSummary Summarise(const std::vector<const TPartsListRecord*>& table, TColumn designator) {
    TTableSummary summary;
    for (const TPartsListRecord* record : table) {
        const std::vector<std::string> designators =
            ExpandDesignators(Cell(record->Fields, designator));
        // Rows without designators, such as titles or totals, do not count as lines.
        if (designators.empty()) {
            continue;
        }
        summary.Designators.insert(designators.begin(), designators.end());
        // Post-increment: First is set only from the first row with designators.
        summary.First = summary.Lines++ == 0 ? record->Line : summary.First;
        summary.Last = record->Line;
    }
    return summary;
}

bool IsSubset(const std::unordered_set<std::string>& part,
              const std::unordered_set<std::string>& whole) {
    return std::all_of(part.begin(), part.end(),
                       [&whole](const std::string& item) { return whole.contains(item); });
}

struct TChosenTables {
    std::vector<bool> Kept;
    std::string Note; // empty when every table is read
};

// Where every designator of one table stands in another, the one with more
// lines (the list one by one) gives way to the one with fewer (grouped).
TChosenTables ChooseTables(const std::vector<std::vector<const TPartsListRecord*>>& tables,
                           TColumn designator) {
    TChosenTables chosen{std::vector<bool>(tables.size(), true), {}};
    // No comparison is made with one table, with more than 16, or without a designator column.
    if (tables.size() < 2 || tables.size() > kMaxComparedTables || !designator) {
        return chosen;
    }
    std::vector<TTableSummary> summaries;
    summaries.reserve(tables.size());
    for (const auto& table : tables) {
        summaries.push_back(Summarise(table, designator));
    }
    bool dropped = false;
    for (std::size_t a = 0; a < tables.size(); ++a) {
        for (std::size_t b = 0; b < tables.size(); ++b) {
            const TTableSummary& sa = summaries[a];
            const TTableSummary& sb = summaries[b];
            // Tables already dropped take no further part. An empty designator set, a subset of
            // everything, never drops another table.
            if (a == b || !chosen.Kept[a] || !chosen.Kept[b] || sa.Designators.empty() ||
                !IsSubset(sa.Designators, sb.Designators)) {
                continue;
            }
            // The later table gives way on a tie.
            const bool dropA = sa.Lines > sb.Lines || (sa.Lines == sb.Lines && a > b);
            chosen.Kept[dropA ? a : b] = false;
            dropped = true;
        }
    }
    if (!dropped) {
        return chosen;
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (chosen.Kept[i] && summaries[i].Lines > 0) {
            chosen.Note += chosen.Note.empty() ? "lines " : " and ";
            chosen.Note +=
                std::to_string(summaries[i].First) + " to " + std::to_string(summaries[i].Last);
        }
    }
    return chosen;
}

// Of several candidates, the column with the most cells that name a catalogue
// part; the first on a tie.
std::size_t ChoosePartColumn(const std::vector<std::size_t>& candidates,
                             const std::vector<const TPartsListRecord*>& rows,
                             const TCataloguePartTest& isCataloguePart) {
    // The front exists because the header row was chosen for having a part-number candidate.
    std::size_t best = candidates.front();
    if (candidates.size() < 2 || !isCataloguePart) {
        return best;
    }
    std::size_t bestCount = 0;
    for (const std::size_t column : candidates) {
        const auto count = static_cast<std::size_t>(
            std::count_if(rows.begin(), rows.end(), [&](const TPartsListRecord* row) {
                const std::string_view cell = Cell(row->Fields, column);
                return !cell.empty() && isCataloguePart(cell);
            }));
        // The comparison is strictly greater, so the first candidate wins a tie, including a tie
        // at zero. With MPN at 0 hits and Value at 12, Value is taken.
        if (count > bestCount) {
            best = column;
            bestCount = count;
        }
    }
    return best;
}

bool SameApplication(const TLineApplication& a, const TLineApplication& b) noexcept {
    // Two absent values compare equal; an absent and a present one do not.
    return a.Va == b.Va && a.Rs == b.Rs && a.Rl == b.Rl && a.Imax == b.Imax;
}

// A netlist's components as a BOM's lines: those of one part number, circuit
// and fitting become one line, at the place and line of the first.
std::vector<TPartsListLine> GroupComponents(std::vector<TPartsListLine> components) {
    std::vector<TPartsListLine> lines;
    std::unordered_map<std::string, std::vector<std::size_t>> byPart;
    for (TPartsListLine& component : components) {
        // A component with an error is never merged and stays a line of its own.
        if (component.Error.empty()) {
            // Keyed by the exact part number, so components whose numbers differ only in case stay
            // apart. Each key lists the indices of lines already started for that number.
            std::vector<std::size_t>& sameNumber = byPart[component.PartNumber];
            const auto group =
                std::find_if(sameNumber.begin(), sameNumber.end(), [&](std::size_t i) {
                    // R1 and R2 with the same part number, fitting and four circuit values become
                    // one line, R1, R2, with quantity 2, while a DNP R3 starts its own line.
                    return lines[i].NotFitted == component.NotFitted &&
                           SameApplication(lines[i].Application, component.Application);
                });
            if (group != sameNumber.end()) {
                TPartsListLine& line = lines[*group];
                line.Designators.insert(line.Designators.end(), component.Designators.begin(),
                                        component.Designators.end());
                line.Quantity = line.Designators.size();
                continue;
            }
            // Records the index the new line gets from the push below.
            sameNumber.push_back(lines.size());
        }
        lines.push_back(std::move(component));
    }
    return lines;
}

struct TRecordSource {
    std::vector<TPartsListRecord> Records;
    bool GroupComponents = false; // a netlist: one record per component
};

Expected<TPartsList> ReadRecords(const TRecordSource& source, const TPartsListColumns& columns,
                                 const TCataloguePartTest& isCataloguePart) {
    const std::vector<TPartsListRecord>& records = source.Records;
    const auto header = FindHeaderRow(records, columns);
    if (!header) {
        return Unexpected(header.error());
    }
    const TPartsListRecord& headerRow = records[*header];
    const std::string headerLine = "line " + std::to_string(headerRow.Line);
    auto map = MapColumns(headerRow.Fields, columns);
    if (!map) {
        return Unexpected(headerLine + ": " + map.error());
    }
    // Splitting comes after the header is found, so rows above the header and repeated headers
    // never become lines.
    const auto tables = SplitTables(records, *header);
    const TChosenTables chosen = ChooseTables(tables, map->Designator);
    std::vector<const TPartsListRecord*> rows;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (chosen.Kept[i]) {
            rows.insert(rows.end(), tables[i].begin(), tables[i].end());
        }
    }
    // The part column is chosen by its hits on the kept rows only.
    const std::vector<std::size_t> candidates = PartCandidates(headerRow.Fields, columns);
    map->Part = ChoosePartColumn(candidates, rows, isCataloguePart);
    TPartsList list;
    list.Headers = headerRow.Fields;
    list.PartColumn = headerRow.Fields[*map->Part];
    // True only without a user override, and only when the chosen column's header normalizes to
    // Value or Comment.
    list.PartColumnIsLastResort =
        columns.Part.empty() &&
        FindAnyHeader(std::vector<std::string>{list.PartColumn}, kLastResortNames).has_value();
    list.TableNote = chosen.Note;
    for (const TPartsListRecord* row : rows) {
        TPartsListLine line = ReadRow(*row, *map);
        if (line.Error.empty() && line.PartNumber.empty() && line.Designators.empty()) {
            continue; // a row of empty cells, or a title between tables
        }
        list.Lines.push_back(std::move(line));
    }
    if (source.GroupComponents) {
        // Grouping follows row reading, so each component is read, checked and marked like a BOM
        // row first.
        list.Lines = GroupComponents(std::move(list.Lines));
    }
    if (list.Lines.empty()) {
        return Unexpected("the parts list holds no lines below its header row (" + headerLine +
                          ")");
    }
    return list;
}

// The separator of a text list: the one with which a header row is found,
// splitting it into the most fields; else the commonest in the first line.
char DetectSeparator(std::string_view text, const TPartsListColumns& columns) {
    char best = 0;
    std::size_t bestFields = 0;
    // The header is near the top: a separator that would open a quote to the
    // end of a long file is judged on its first part alone.
    constexpr std::size_t kDetectionBytes = 65536;
    const std::string_view top = text.substr(0, kDetectionBytes);
    for (const char separator : kPartsListSeparators) {
        // The record limit is twice the header search depth, because FindHeaderRow skips blank and
        // erroneous rows that still take up records.
        const std::vector<TPartsListRecord> records =
            ReadCsvRecords(top, separator, 2 * kHeaderSearchRows);
        const auto header = FindHeaderRow(records, columns);
        // Strictly more fields is required, so on a tie the separator listed first stays. A header
        // "Ref;MPN;Qty" split on ',' is one field naming no part column, while ';' gives three.
        if (header && records[*header].Fields.size() > bestFields) {
            best = separator;
            bestFields = records[*header].Fields.size();
        }
    }
    // When no separator yields a header, the whole text decides, not just its top.
    return best != 0 ? best : MostFrequentSeparator(text);
}

std::string NotAPartsList(std::string_view name) {
    return std::string(name) + " is not a parts list: " + std::string(kFormats);
}

// Reads the bytes of a list whose name (for messages) is `name`.
Expected<TPartsList> ReadNamed(std::string_view bytes, std::string_view name,
                               const TPartsListColumns& columns,
                               const TCataloguePartTest& isCataloguePart) {
    // Tests run in this order: a zip archive is read as a workbook; otherwise the bytes are
    // decoded, text heavy with NULs is rejected, XML goes to the netlist reader, and anything else
    // is read as delimited text.
    if (IsZipArchive(bytes)) {
        auto records = ReadWorkbookRecords(bytes);
        if (!records) {
            // The reader's generic refusal becomes a message naming the input; any other workbook
            // error passes through unchanged.
            return Unexpected(records.error() == "not a workbook" ? NotAPartsList(name)
                                                                  : records.error());
        }
        return ReadRecords({std::move(*records), false}, columns, isCataloguePart);
    }
    const std::string text = DecodeText(bytes);
    if (IsNulHeavy(text)) {
        return Unexpected(NotAPartsList(name));
    }
    if (IsXmlText(text)) {
        auto records = ReadNetlistRecords(text);
        if (!records) {
            return Unexpected(records.error() == "not a KiCad netlist" ? NotAPartsList(name)
                                                                       : records.error());
        }
        // true: netlist records are one per component and are grouped into lines.
        return ReadRecords({std::move(*records), true}, columns, isCataloguePart);
    }
    const char separator = DetectSeparator(text, columns);
    auto list = ReadRecords({ReadCsvRecords(text, separator), false}, columns, isCataloguePart);
    // A failed read of text that looks binary is reported as not a parts list in place of a header
    // error; a successful read stands.
    if (!list && LooksBinary(text)) {
        return Unexpected(NotAPartsList(name));
    }
    return list;
}

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

// Blanks next to a '-' are dropped, so that "C1 - C3" reads as one range.
std::string JoinRanges(std::string_view cell) {
    std::string joined;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (IsBlank(cell[i])) {
            const std::size_t next = cell.find_first_not_of(" \t", i);
            const bool beforeDash = next != std::string_view::npos && cell[next] == '-';
            // Blanks after a '-' are caught through the last kept character, so "C1 -  C3" and
            // "C1- C3" both give "C1-C3"; "C1 C3" keeps its blank.
            const bool afterDash = !joined.empty() && joined.back() == '-';
            if (beforeDash || afterDash) {
                continue;
            }
        }
        joined += cell[i];
    }
    return joined;
}

struct TDesignator {
    std::string_view Prefix;
    long Number;
};

// "C12" as prefix "C" and number 12; nothing when it does not end in digits.
std::optional<TDesignator> SplitDesignator(std::string_view text) noexcept {
    std::size_t digits = text.size();
    // Only trailing digits are taken: "C12" gives prefix "C" and 12, "12" gives an empty prefix,
    // and "C" or "12A" give nothing.
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') {
        --digits;
    }
    long number = 0;
    const auto [end, error] =
        std::from_chars(text.data() + digits, text.data() + text.size(), number);
    // from_chars fails on a digit run too long for long, so such a designator cannot end a range
    // and is kept as written.
    if (digits == text.size() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return TDesignator{text.substr(0, digits), number};
}

void AppendDesignator(std::vector<std::string>& out, std::string_view token) {
    // Only the first '-' is read as a range mark.
    const std::size_t dash = token.find('-');
    if (dash != std::string_view::npos) {
        const auto from = SplitDesignator(token.substr(0, dash));
        const auto to = SplitDesignator(token.substr(dash + 1));
        // A range needs one prefix, ascending numbers and fewer than 10000 steps; "C4-C1" or
        // "C1-R3" stays a single designator as written.
        if (from && to && from->Prefix == to->Prefix && from->Number <= to->Number &&
            to->Number - from->Number < kMaxRange) {
            for (long n = from->Number; n <= to->Number; ++n) {
                // Numbers are written without leading zeros: "C01-C03" gives C1, C2, C3.
                out.push_back(std::string(from->Prefix) + std::to_string(n));
            }
            return;
        }
    }
    out.emplace_back(token);
}

std::string SystemFailure(const std::filesystem::path& file, int error) {
    return file.string() + ": " + SystemErrorText(error);
}

} // namespace

Expected<void> SetPartsListColumn(TPartsListColumns& columns, std::string_view assignment) {
    // The split is at the first '=', so a column name may itself contain '='; "part = MPN" sets
    // Part to "MPN".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        return Unexpected("a column is named as KEY=NAME, not " + Quoted(assignment));
    }
    const std::string_view key = Trim(assignment.substr(0, equals));
    const std::string_view name = Trim(assignment.substr(equals + 1));
    if (name.empty()) {
        return Unexpected("the column name for " + Quoted(key) + " is empty");
    }
    const std::array<std::pair<std::string_view, std::string*>, 6> slots = {{
        {"designator", &columns.Designator},
        {"part", &columns.Part},
        {"va", &columns.Va},
        {"rs", &columns.Rs},
        {"rl", &columns.Rl},
        {"imax", &columns.Imax},
    }};
    for (const auto& [slotKey, target] : slots) {
        // Keys compare ignoring case; a repeated key overwrites the earlier name.
        if (EqualsIgnoringCase(key, slotKey)) {
            *target = std::string(name);
            return {};
        }
    }
    return Unexpected("unknown column key " + Quoted(key) +
                      " (designator, part, va, rs, rl or imax)");
}

std::vector<std::string> ExpandDesignators(std::string_view cell) {
    // Any white space (a no-break space, a line break in a spreadsheet cell)
    // separates designators like a blank.
    std::string blanked;
    blanked.reserve(cell.size());
    // Walks code points: NextCodePoint advances i past each one, and anything that is not white
    // space is copied as its original bytes.
    for (std::size_t i = 0; i < cell.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(cell, i);
        if (IsWhiteSpace(c)) {
            blanked += ' ';
        } else {
            blanked.append(cell.substr(start, i - start));
        }
    }
    const std::string joined = JoinRanges(blanked);
    std::vector<std::string> designators;
    std::size_t i = 0;
    while (i < joined.size()) {
        // Commas, semicolons, blanks and tabs separate designators, and runs of them count as one:
        // "C1, C3 - C5" gives C1, C3, C4, C5.
        const std::size_t start = joined.find_first_not_of(", ;\t", i);
        if (start == std::string::npos) {
            break;
        }
        std::size_t end = joined.find_first_of(", ;\t", start);
        if (end == std::string::npos) {
            end = joined.size();
        }
        AppendDesignator(designators, std::string_view(joined).substr(start, end - start));
        i = end;
    }
    return designators;
}

Expected<TPartsList> ReadPartsList(std::string_view text, const TPartsListColumns& columns,
                                   const TCataloguePartTest& isCataloguePart) {
    return ReadNamed(text, "the input", columns, isCataloguePart);
}

Expected<TPartsList> ReadPartsListFile(const std::filesystem::path& file,
                                       const TPartsListColumns& columns,
                                       const TCataloguePartTest& isCataloguePart) {
    // errno is cleared so that a failed open reports its own cause, not a stale one.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Unexpected(SystemFailure(file, errno));
    }
    std::string text;
    std::array<char, 65536> block{};
    // Reading stops once the text passes the limit, so at most one block beyond it is read before
    // the size error.
    while (text.size() <= kMaxPartsListBytes && in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    // bad() marks a failed read; reaching the end of the file sets only eof and fail.
    if (in.bad()) {
        return Unexpected(SystemFailure(file, errno));
    }
    if (text.size() > kMaxPartsListBytes) {
        return Unexpected(file.string() + ": the parts list is larger than " +
                          std::to_string(kMaxPartsListBytes / (1024U * 1024U)) + " MiB");
    }
    return ReadNamed(text, file.string(), columns, isCataloguePart);
}

} // namespace dorvanta
