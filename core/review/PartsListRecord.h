// A row of a parts list as its reader finds it, before the columns are known:
// what the CSV, workbook and netlist readers hand to the one place that finds
// the header, the tables and the columns.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dorvanta {

struct TPartsListRecord {
    std::size_t Line = 0;            // 1-based: the record's first line, or the sheet's row
    std::vector<std::string> Fields; // UTF-8, white space around removed
    std::string Error;               // empty, or why the row could not be read
};

} // namespace dorvanta
