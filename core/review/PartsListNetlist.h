// KiCad's generic netlist, the XML file its BOM dialog hands to a plugin
// (`<export version="E">`), as parts-list records: a header row of
// "Reference", "Value", "Footprint", every field name the components carry,
// and "Do Not Populate"; then one row per `<comp>`, its line that of the
// element in the file. A component with the property "dnp" or
// "exclude_from_bom" has "yes" under "Do Not Populate".
#pragma once

#include "core/record/Expected.h"
#include "core/review/PartsListRecord.h"

#include <string_view>
#include <vector>

namespace dorvanta {

// Whether UTF-8 `text` is XML rather than separated values.
[[nodiscard]] bool IsXmlText(std::string_view text) noexcept;

// The header record first, then the components. Fails with "not a KiCad
// netlist" when the root is not `<export>`, and with the line and the parser's
// description when the XML is not well formed.
[[nodiscard]] Expected<std::vector<TPartsListRecord>> ReadNetlistRecords(std::string_view text);

} // namespace dorvanta
