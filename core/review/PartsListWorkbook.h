// The first worksheet of an Excel workbook (.xlsx) as parts-list records:
// the zip read by libzip, its XML by pugixml. Shared and inline strings are
// kept as written; numbers are written in the general number format, so a
// cell holding 4.5 reads "4.5" and one holding 0.00001 reads "1E-5".
#pragma once

#include "core/record/Expected.h"
#include "core/review/PartsListRecord.h"

#include <string_view>
#include <vector>

namespace dorvanta {

// Whether `bytes` begin with a zip archive's signature.
[[nodiscard]] bool IsZipArchive(std::string_view bytes) noexcept;

// One record per sheet row that holds a cell; its line is the row's number.
// Fails when the archive cannot be opened or holds no worksheet ("not a
// workbook"), or when a part is damaged or too large.
[[nodiscard]] Expected<std::vector<TPartsListRecord>> ReadWorkbookRecords(std::string_view bytes);

} // namespace dorvanta
