/*
 * Turns a KiCad netlist into the same rows the CSV reader yields, using pugixml. A line index
 * built from the raw text maps byte offsets, both a component's and the parser's error position,
 * to 1-based line numbers. The extra field names are gathered across all components before any row
 * is built, so every row lines up with one header of the same width: the three fixed columns,
 * those names, then the not-fitted flag.
 */
#include "core/review/PartsListNetlist.h"

#include "core/record/TextCase.h"
#include "core/review/PartsListText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace dorvanta {

namespace {

constexpr std::string_view kNotFittedColumn = "Do Not Populate";
// The columns every component has; a field of the same name repeats them.
constexpr std::array<std::string_view, 3> kFixedColumns = {"Reference", "Value", "Footprint"};

// The match ignores case, so a field named "value" or "REFERENCE" is dropped as a repeat of a
// fixed column.
bool IsFixedColumn(std::string_view name) noexcept {
    return std::any_of(kFixedColumns.begin(), kFixedColumns.end(),
                       [name](std::string_view fixed) { return EqualsIgnoringCase(name, fixed); });
}

// The line of each byte offset, from the offsets where lines start.
class TLineIndex {
public:
    explicit TLineIndex(std::string_view text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                starts_.push_back(i + 1);
            }
        }
    }

    [[nodiscard]] std::size_t LineOf(std::ptrdiff_t offset) const {
        const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
        return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) -
                                        starts_.begin());
    }

private:
    std::vector<std::size_t> starts_;
};

std::string Trimmed(const char* text) {
    return std::string(TrimWhiteSpace(text));
}

// Only the presence of a "dnp" or "exclude_from_bom" property counts; its value is never read.
bool IsNotFitted(const pugi::xml_node& component) {
    for (const pugi::xml_node& property : component.children("property")) {
        const std::string_view name = property.attribute("name").value();
        if (name == "dnp" || name == "exclude_from_bom") {
            return true;
        }
    }
    return false;
}

// The field names of every component, each once, in the order first met.
std::vector<std::string> FieldNames(const pugi::xml_node& components) {
    std::vector<std::string> names;
    for (const pugi::xml_node& component : components.children("comp")) {
        for (const pugi::xml_node& field : component.child("fields").children("field")) {
            const std::string name = Trimmed(field.attribute("name").value());
            if (!name.empty() && !IsFixedColumn(name) &&
                std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

// A component without one of the gathered fields gets an empty string in that column, so every row
// has as many fields as the header.
TPartsListRecord ComponentRecord(const pugi::xml_node& component,
                                 const std::vector<std::string>& fieldNames,
                                 const TLineIndex& lines) {
    TPartsListRecord record;
    record.Line = lines.LineOf(component.offset_debug());
    record.Fields = {Trimmed(component.attribute("ref").value()),
                     Trimmed(component.child_value("value")),
                     Trimmed(component.child_value("footprint"))};
    const pugi::xml_node fields = component.child("fields");
    for (const std::string& name : fieldNames) {
        record.Fields.push_back(
            Trimmed(fields.find_child_by_attribute("field", "name", name.c_str()).child_value()));
    }
    record.Fields.emplace_back(IsNotFitted(component) ? "yes" : "");
    return record;
}

} // namespace

bool IsXmlText(std::string_view text) noexcept {
    text = TrimWhiteSpace(text);
    return text.starts_with("<?xml") || text.starts_with("<export");
}

// The line index is built before parsing so that a parse failure can be reported by line rather
// than by offset.
Expected<std::vector<TPartsListRecord>> ReadNetlistRecords(std::string_view text) {
    const TLineIndex lines(text);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return Unexpected("line " + std::to_string(lines.LineOf(parsed.offset)) +
                          ": the netlist is not well-formed XML: " + parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "export") {
        return Unexpected("not a KiCad netlist");
    }
    const pugi::xml_node components = root.child("components");
    TPartsListRecord header;
    // Without `<components>`, the header takes the root's line and no component rows follow.
    header.Line = lines.LineOf(components ? components.offset_debug() : root.offset_debug());
    header.Fields.assign(kFixedColumns.begin(), kFixedColumns.end());
    const std::vector<std::string> fieldNames = FieldNames(components);
    header.Fields.insert(header.Fields.end(), fieldNames.begin(), fieldNames.end());
    header.Fields.emplace_back(kNotFittedColumn);
    std::vector<TPartsListRecord> records{std::move(header)};
    for (const pugi::xml_node& component : components.children("comp")) {
        records.push_back(ComponentRecord(component, fieldNames, lines));
    }
    return records;
}

} // namespace dorvanta
