// A parts list (bill of materials) as schematic tools, assembly houses and
// spreadsheets write it: comma-, semicolon- or tab-separated text (RFC 4180
// quoting, UTF-8 with or without a byte-order mark, UTF-16 with one, or
// Windows-1252), KiCad's generic netlist XML, or the first sheet of an .xlsx
// workbook. Columns are found by their header names; every text in the result
// is UTF-8.
#pragma once

#include "core/record/Expected.h"
#include "core/record/Extended.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvanta {

// The largest parts list read; a bigger file is refused as a whole.
inline constexpr std::size_t kMaxPartsListBytes = 16U * 1024U * 1024U;

// Header names that replace the recognised ones; an empty name means "find
// the column by its usual names".
struct TPartsListColumns {
    std::string Designator;
    std::string Part;
    std::string Va;
    std::string Rs;
    std::string Rl;
    std::string Imax;
};

// Sets one column from "KEY=NAME", KEY one of designator, part, va, rs, rl,
// imax (any letter case). Fails on another key or an empty name.
[[nodiscard]] Expected<void> SetPartsListColumn(TPartsListColumns& columns,
                                                std::string_view assignment);

// The circuit values a line gives for itself; empty where the line leaves the
// default. Va and Imax are above 0, Rs and Rl at least 0.
struct TLineApplication {
    std::optional<Real> Rs;   // ohm
    std::optional<Real> Rl;   // ohm
    std::optional<Real> Imax; // A
    std::optional<Real> Va;   // V
};

// One data row of the list.
struct TPartsListLine {
    std::size_t Line = 0; // 1-based: the record's first line, the sheet's row, the <comp>'s line
    std::vector<std::string> Designators;
    std::string PartNumber; // as written, white space around removed
    TLineApplication Application;
    std::string Error;        // empty, or why the row could not be read ("bad line")
    std::size_t Quantity = 1; // the designators' count where they are listed, else the column's
    bool NotFitted = false; // marked do-not-populate: evaluated and shown, neither passes nor fails
};

struct TPartsList {
    std::vector<std::string> Headers; // the header row as found
    std::vector<TPartsListLine> Lines;
    std::string PartColumn;              // the header of the column the part numbers come from
    bool PartColumnIsLastResort = false; // "Value" or "Comment": may hold no part numbers at all
    std::string TableNote; // empty, or which of several tables was reviewed ("lines 14 to 20")
};

// Whether a cell names a catalogue part (a part number or ordering code that
// matches an entry, or one of a maker's series); chooses among several
// part-number columns.
using TCataloguePartTest = std::function<bool(std::string_view)>;

// Reads a whole list from the bytes of a file. The header row is the first of
// the leading rows that names a part-number column; a row equal to it starts
// another table, and where every designator of one table stands in another
// (KiCad's grouped BOM lists the components one by one, then grouped) only the
// table with fewer lines is read, TableNote naming its lines. Of several
// part-number columns the one with the most cells that `isCataloguePart`
// accepts is used, the usual names' order deciding a tie. A netlist's
// components of the same part number, circuit values and fitting are grouped
// into one line, as a BOM does, with the line of the first. Fails, with a
// message naming the line where there is one, when the data is no parts list,
// when no header row with a part-number column is found or when the list holds
// no data rows. A row that cannot be read (an unbalanced quote, a control
// character in its part number or designators, a circuit value that is not a
// number of the column's unit) becomes a line with its Error set; the other
// rows are read on.
[[nodiscard]] Expected<TPartsList> ReadPartsList(std::string_view text,
                                                 const TPartsListColumns& columns = {},
                                                 const TCataloguePartTest& isCataloguePart = {});

// ReadPartsList over a file of at most kMaxPartsListBytes; fails with the
// system's text when the file cannot be read, and with "FILE is not a parts
// list: ..." when it holds no text, netlist or workbook.
[[nodiscard]] Expected<TPartsList>
ReadPartsListFile(const std::filesystem::path& file, const TPartsListColumns& columns = {},
                  const TCataloguePartTest& isCataloguePart = {});

// The designators of one cell: separated by commas, semicolons or white space;
// "C1-C3" (same prefix, ascending numbers) stands for C1, C2, C3. A range that
// is not of that form, or spans more than 10000 numbers, is kept as written.
[[nodiscard]] std::vector<std::string> ExpandDesignators(std::string_view cell);

} // namespace dorvanta
