/*
 * Reads the first worksheet of an .xlsx workbook into parts-list records. ReadWorkbookRecords
 * opens a zip archive over the caller's bytes and takes the first sheet's path from workbook.xml
 * and its relationships. It then loads the shared strings, parses the sheet and turns each row's
 * cells into a record's fields, placed by column letter. Every part passes through
 * TZipArchive::Read, which caps the unpacked size, and ParsePart, which tells a missing part from
 * a damaged one. Element names are compared without their namespace prefix, so prefixed XML reads
 * the same.
 */
#include "core/review/PartsListWorkbook.h"

#include "core/display/NumberText.h"
#include "core/review/PartsList.h"
#include "core/review/PartsListText.h"

#include <pugixml.hpp>
#include <zip.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace dorvanta {

namespace {

// The local file header signature that opens a zip archive; only these four bytes are checked.
constexpr std::string_view kZipSignature = "PK\x03\x04";

// A workbook part is unpacked up to this size: a parts list's sheet is far
// smaller, a zip bomb far bigger.
constexpr std::size_t kMaxPartBytes = 4 * kMaxPartsListBytes;

// Cells right of this column are not read: no parts list is that wide, and a
// damaged reference must not make every row that long.
constexpr std::size_t kMaxColumns = 1024;

// Returned both when the archive cannot be opened and when a required part is absent.
const std::string kNotWorkbook = "not a workbook";

// An open archive over bytes the caller keeps.
class TZipArchive {
public:
    // The buffer source is made with freep 0, so libzip never frees the caller's bytes, and those
    // bytes must outlive this object. On a failed open the source is freed here, since no archive
    // took it; on success the archive owns it. archive_ stays null on any failure, which IsOpen
    // reports.
    explicit TZipArchive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source != nullptr) {
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (archive_ == nullptr) {
                zip_source_free(source);
            }
        }
        zip_error_fini(&error);
    }
    // Neither copied nor moved, so exactly one object discards each archive.
    TZipArchive(const TZipArchive&) = delete;
    TZipArchive& operator=(const TZipArchive&) = delete;
    TZipArchive(TZipArchive&&) = delete;
    TZipArchive& operator=(TZipArchive&&) = delete;
    // zip_discard closes without writing anything back; the archive was opened read-only.
    ~TZipArchive() {
        if (archive_ != nullptr) {
            zip_discard(archive_);
        }
    }

    [[nodiscard]] bool IsOpen() const noexcept { return archive_ != nullptr; }

    // The bytes of entry `name`; nothing when there is none; fails when it
    // cannot be unpacked or is too large.
    Expected<std::optional<std::string>> Read(const std::string& name) {
        // A null file is read as "no such entry", so ParsePart can treat the part as absent.
        zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
        if (file == nullptr) {
            return std::optional<std::string>();
        }
        std::string bytes;
        std::array<char, 65536> block{};
        zip_int64_t count = 0;
        // The size is checked after each block is appended, so reading stops once the cap is
        // passed, and memory stays under kMaxPartBytes plus one 64 KiB block. When the loop ends
        // this way count is still positive, so the error check below is skipped.
        while ((count = zip_fread(file, block.data(), block.size())) > 0 &&
               bytes.size() <= kMaxPartBytes) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        zip_fclose(file);
        // zip_fread returns a negative count on a read or decompression error and 0 at the entry's
        // end.
        if (count < 0) {
            return Unexpected("the workbook's " + name + " cannot be unpacked");
        }
        if (bytes.size() > kMaxPartBytes) {
            return Unexpected("the workbook's " + name + " is too large");
        }
        return std::optional<std::string>(std::move(bytes));
    }

private:
    zip_t* archive_ = nullptr;
};

// Element names without their namespace prefix ("x:row" is "row").
std::string_view LocalName(const pugi::xml_node& node) noexcept {
    // For example "x:row" gives "row"; a name without a colon is returned whole.
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Gives the first child with that local name, or pugixml's empty node, whose text and children are
// empty, so chained calls on a missing element yield "".
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    for (const pugi::xml_node& child : node.children()) {
        if (LocalName(child) == name) {
            return child;
        }
    }
    return {};
}

// The text of a string item: its <t>, or the <t> of each run, phonetic runs left out.
std::string StringItemText(const pugi::xml_node& item) {
    // Rich text keeps each run's text in the <t> of an <r>; other children, such as phonetic runs,
    // are skipped.
    std::string text;
    for (const pugi::xml_node& child : item.children()) {
        if (LocalName(child) == "t") {
            text += child.text().get();
        } else if (LocalName(child) == "r") {
            text += Child(child, "t").text().get();
        }
    }
    return text;
}

// A read failure is passed on. An absent part is an error only when `required`; otherwise an empty
// document is returned, whose root has no children, so callers find nothing to read.
Expected<pugi::xml_document> ParsePart(TZipArchive& archive, const std::string& name,
                                       bool required) {
    auto bytes = archive.Read(name);
    if (!bytes) {
        return Unexpected(bytes.error());
    }
    pugi::xml_document document;
    if (!bytes->has_value()) {
        if (required) {
            return Unexpected(kNotWorkbook);
        }
        return document;
    }
    const pugi::xml_parse_result parsed =
        document.load_buffer((*bytes)->data(), (*bytes)->size(), pugi::parse_default);
    if (!parsed) {
        return Unexpected("the workbook's " + name + " is damaged: " + parsed.description());
    }
    return document;
}

// The path of the first worksheet, from the workbook and its relationships.
Expected<std::string> FirstSheetPath(TZipArchive& archive) {
    // workbook.xml is required: a zip without it is reported as not a workbook.
    auto workbook = ParsePart(archive, "xl/workbook.xml", true);
    if (!workbook) {
        return Unexpected(workbook.error());
    }
    // Only the first <sheet> under <sheets> is taken; if either is missing, `sheet` is empty and
    // `id` stays empty.
    const pugi::xml_node sheet = Child(Child(workbook->document_element(), "sheets"), "sheet");
    std::string id;
    // The relationship id is written as "r:id" with a prefix that can vary; "sheetId" matches
    // neither test. If several match, the last one wins.
    for (const pugi::xml_attribute& attribute : sheet.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id" || name.ends_with(":id")) {
            id = attribute.value();
        }
    }
    auto relationships = ParsePart(archive, "xl/_rels/workbook.xml.rels", false);
    if (!relationships) {
        return Unexpected(relationships.error());
    }
    for (const pugi::xml_node& relationship : relationships->document_element().children()) {
        // An empty id is never compared, so a relationship without an Id cannot be picked by
        // accident.
        if (!id.empty() && id == relationship.attribute("Id").value()) {
            const std::string target = relationship.attribute("Target").value();
            // "/xl/worksheets/a.xml" loses its slash; "worksheets/a.xml" is relative to xl/, where
            // workbook.xml lies, and becomes "xl/worksheets/a.xml".
            return target.starts_with('/') ? target.substr(1) : "xl/" + target;
        }
    }
    // Used when the sheet, its id, the relationships or a matching target are missing; if this
    // part is absent as well, the required parse of the sheet fails as not a workbook.
    return std::string("xl/worksheets/sheet1.xml");
}

// The part is optional, since a workbook with no shared strings need not have it. Vector index i
// is the i-th <si>, the number an "s" cell holds.
Expected<std::vector<std::string>> SharedStrings(TZipArchive& archive) {
    auto document = ParsePart(archive, "xl/sharedStrings.xml", false);
    if (!document) {
        return Unexpected(document.error());
    }
    std::vector<std::string> strings;
    for (const pugi::xml_node& item : document->document_element().children()) {
        if (LocalName(item) == "si") {
            strings.push_back(StringItemText(item));
        }
    }
    return strings;
}

// "C12" as column index 2; nothing when the reference has no letters.
std::optional<std::size_t> ColumnOf(std::string_view reference) noexcept {
    // The letters are read in base 26 without a zero digit, and a lower-case letter counts as its
    // capital. "C12" gives C=3 and stops at '1', so the index is 2; "AB7" gives 1*26+2=28, so 27.
    // At most three letters are read, and the largest, "ZZZ", is 18278.
    std::size_t column = 0;
    std::size_t letters = 0;
    for (const char c : reference) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper < 'A' || upper > 'Z') {
            break;
        }
        column = column * 26 + static_cast<std::size_t>(upper - 'A' + 1);
        // A fourth letter makes the reference unusable, so the cell falls back to the next column.
        if (++letters > 3) {
            return std::nullopt;
        }
    }
    return letters == 0 ? std::nullopt : std::optional<std::size_t>(column - 1);
}

std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& strings) {
    const std::string_view type = cell.attribute("t").value();
    const std::string_view value = Child(cell, "v").text().get();
    if (type == "s") {
        // A missing or unreadable index defaults to strings.size(), which is out of range, so such
        // a cell reads as empty text, as does any index past the end.
        const unsigned long long index = Child(cell, "v").text().as_ullong(strings.size());
        return index < strings.size() ? strings[index] : std::string();
    }
    if (type == "inlineStr") {
        return StringItemText(Child(cell, "is"));
    }
    if (type == "b") {
        // Any value other than "1", an empty one included, reads FALSE.
        return value == "1" ? "TRUE" : "FALSE";
    }
    // Only numeric cells are reformatted; a value that does not parse, and every other type, such
    // as formula strings and errors, is kept as written.
    if (type.empty() || type == "n") {
        if (const auto number = ParseGeneral(value, ".")) {
            return FormatGeneral(*number, ".");
        }
    }
    return std::string(value);
}

// Cells without a usable reference go one column right of the previous cell. For example, cells
// r="B3", none, r="E3" fill indices 1, 2 and 4, leaving 0 and 3 as empty strings. A later cell
// with the same column overwrites an earlier one.
TPartsListRecord RowRecord(const pugi::xml_node& row, std::size_t number,
                           const std::vector<std::string>& strings) {
    TPartsListRecord record;
    record.Line = number;
    std::size_t next = 0;
    for (const pugi::xml_node& cell : row.children()) {
        if (LocalName(cell) != "c") {
            continue;
        }
        const std::optional<std::size_t> column = ColumnOf(cell.attribute("r").value());
        const std::size_t index = column.value_or(next);
        // `next` advances even past kMaxColumns, so unreferenced cells after a too-wide one are
        // skipped as well.
        next = index + 1;
        if (index >= kMaxColumns) {
            continue;
        }
        if (record.Fields.size() <= index) {
            record.Fields.resize(index + 1);
        }
        record.Fields[index] = std::string(TrimWhiteSpace(CellText(cell, strings)));
    }
    return record;
}

} // namespace

bool IsZipArchive(std::string_view bytes) noexcept {
    return bytes.starts_with(kZipSignature);
}

// The steps run in this order, and the first failure is returned as it is.
Expected<std::vector<TPartsListRecord>> ReadWorkbookRecords(std::string_view bytes) {
    TZipArchive archive(bytes);
    if (!archive.IsOpen()) {
        return Unexpected(kNotWorkbook);
    }
    const auto path = FirstSheetPath(archive);
    if (!path) {
        return Unexpected(path.error());
    }
    const auto strings = SharedStrings(archive);
    if (!strings) {
        return Unexpected(strings.error());
    }
    auto sheet = ParsePart(archive, *path, true);
    if (!sheet) {
        return Unexpected(sheet.error());
    }
    std::vector<TPartsListRecord> records;
    std::size_t number = 0;
    // A sheet without sheetData gives an empty node and so an empty list, which is not a failure.
    for (const pugi::xml_node& row : Child(sheet->document_element(), "sheetData").children()) {
        if (LocalName(row) != "row") {
            continue;
        }
        // Rows come in ascending order; a damaged number does not undo that.
        const std::size_t given = row.attribute("r").as_ullong(0);
        // Numbers strictly rise: row numbers 2, 5, none, 3 become 2, 5, 6 and 7.
        number = given > number ? given : number + 1;
        TPartsListRecord record = RowRecord(row, number, *strings);
        // A row with no cells within the column limit still takes a number but yields no record.
        if (!record.Fields.empty()) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

} // namespace dorvanta
