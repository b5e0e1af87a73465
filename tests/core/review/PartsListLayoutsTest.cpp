// The layouts of the parts lists engineers have, one small sample each under
// samples/, written after each writer's documented layout: what the reader
// must find in them, line by line.
#include "core/display/NumberText.h"
#include "core/review/PartsList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dorvanta {
namespace {

using Strings = std::vector<std::string>;

// One line the reader must return. Line is where its record starts in the sample (for the
// workbook, the sheet row), designators are as expanded, part is the chosen column's cell, and the
// quantity and not-fitted mark follow. Every expected line also carries an empty Error.
struct ExpectedLine {
    std::size_t line;
    Strings designators;
    std::string part;
    std::size_t quantity;
    bool notFitted;
};

// What one sample must give as a whole: the header taken as the part column, whether it was only a
// last resort, the TableNote (empty unless a grouped table was kept over a repeated one), and the
// lines in the order read.
struct Layout {
    std::string_view file;
    std::string_view partColumn;
    bool lastResort;
    std::string_view tableNote;
    std::vector<ExpectedLine> lines;
};

// DORVANTA_PARTS_LIST_SAMPLES is a directory given at build time, so the sample is found from any
// working directory.
std::filesystem::path Sample(std::string_view name) {
    return std::filesystem::path(DORVANTA_PARTS_LIST_SAMPLES) / name;
}

// A Value or Comment part column always comes with lastResort true, a maker-number header with
// false. The UTF-16 samples must read exactly like decimal-comma.csv. Lines without designators,
// as in the distributor upload and the workbook's row 8, take their count from a quantity column.
TEST(PartsListLayouts, EachWritersLayout) {
    const std::vector<Layout> layouts = {
        {"kicad8-cli-bom.csv", // kicad-cli sch export bom, default fields
         "Value",
         true,
         "",
         {{2, {"C1", "C2", "C3", "C5"}, "KRBB476K006R", 4, false},
          {3, {"C4"}, "KELD107K006R0100", 1, true},
          {4, {"R1"}, "10k", 1, false}}},
        {"kicad-grouped-by-value.csv", // the components one by one, then grouped
         "MPN",
         false,
         "lines 20 to 22",
         {{20, {"C1", "C2"}, "KRBB476K006R", 2, false},
          {21, {"C3"}, "KELD107K006R0100", 1, false},
          {22, {"R1"}, "RC0603FR-0710KL", 1, false}}},
        {"kicad-sorted-by-ref.csv",
         "Value",
         true,
         "",
         {{7, {"C1"}, "KRBB476K006R", 1, false},
          {8, {"C2"}, "10u DNP", 1, true},
          {9, {"R1"}, "10k", 1, false}}},
        {"altium-bom.csv",
         "Comment",
         true,
         "",
         {{2, {"C1", "C2"}, "KRBB476K006R", 2, false}, {3, {"R1"}, "10k", 1, false}}},
        {"jlcpcb-bom.csv", // the assembly template: LCSC's code is no maker's number
         "Comment",
         true,
         "",
         {{2, {"C1", "C2"}, "47uF", 2, false}, {3, {"C3"}, "KELD107K006R0100", 1, false}}},
        {"distributor-upload.csv",
         "Mfr. Part #",
         false,
         "",
         {{2, {"C1", "C2"}, "KRBB476K006R", 2, false}, {3, {}, "KELD107K006R0100", 5, false}}},
        {"decimal-comma.csv",
         "MPN",
         false,
         "",
         {{2, {"C1"}, "KRBB476K006R", 1, false}, {3, {"C2"}, "KELD107K006R0100", 1, false}}},
        {"tab-separated.txt",
         "MPN",
         false,
         "",
         {{2, {"C1", "C2"}, "KRBB476K006R", 2, false}, {3, {"C3"}, "KELD107K006R0100", 1, true}}},
        {"windows-1252.csv",
         "Value",
         true,
         "",
         {{2,
           {"C1"},
           "47 \xC2\xB5"
           "F",
           1,
           false},
          {3,
           {"C2"},
           "100 \xC2\xB5"
           "F",
           1,
           false}}},
        {"utf16-le.csv",
         "MPN",
         false,
         "",
         {{2, {"C1"}, "KRBB476K006R", 1, false}, {3, {"C2"}, "KELD107K006R0100", 1, false}}},
        {"utf16-be.csv",
         "MPN",
         false,
         "",
         {{2, {"C1"}, "KRBB476K006R", 1, false}, {3, {"C2"}, "KELD107K006R0100", 1, false}}},
        {"multi-line-quoted.csv", // a record's line is that of its first line
         "MPN",
         false,
         "",
         {{2, {"C1", "C2"}, "KRBB476K006R", 2, false}, {4, {"C3"}, "KELD107K006R0100", 1, false}}},
        {"kicad-netlist.xml", // components of one part grouped, at the first one's line
         "MPN",
         false,
         "",
         {{9, {"C1", "C2", "C4"}, "KRBB476K006R", 3, false},
          {30, {"C3"}, "KELD107K006R0100", 1, true},
          {39, {"R1"}, "", 1, true}}},
        {"workbook.xlsx", // the sheet's row numbers
         "MPN",
         false,
         "",
         {{4, {"C1", "C2"}, "KRBB476K006R", 2, false},
          {7, {"C3"}, "KELD107K006R0100", 1, false},
          {8, {}, "KRBB476K006R", 3, false}}},
    };
    // SCOPED_TRACE names the file in any failure, so one table of cases still says which sample
    // broke.
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.file);
        const auto list = ReadPartsListFile(Sample(layout.file));
        ASSERT_TRUE(list) << list.error();
        EXPECT_EQ(list->PartColumn, layout.partColumn);
        EXPECT_EQ(list->PartColumnIsLastResort, layout.lastResort);
        EXPECT_EQ(list->TableNote, layout.tableNote);
        // ASSERT, not EXPECT: the loop below indexes both vectors, and a short list would be read
        // past its end.
        ASSERT_EQ(list->Lines.size(), layout.lines.size());
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const TPartsListLine& line = list->Lines[i];
            const ExpectedLine& expected = layout.lines[i];
            EXPECT_EQ(line.Line, expected.line);
            EXPECT_EQ(line.Designators, expected.designators);
            EXPECT_EQ(line.PartNumber, expected.part);
            EXPECT_EQ(line.Quantity, expected.quantity);
            EXPECT_EQ(line.NotFitted, expected.notFitted);
            EXPECT_EQ(line.Error, "");
        }
    }
}

// Parses with "." as the decimal separator. A failed parse gives -1, which no read value matches.
Real Number(std::string_view text) {
    return ParseGeneral(text, ".").value_or(-1);
}

// Decimal commas and units give the very bits of the plain decimal text.
TEST(PartsListLayouts, CircuitValuesOfASpreadsheetExport) {
    const auto list = ReadPartsListFile(Sample("decimal-comma.csv"));
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->Lines.size(), 2U);
    // The sample's cells use decimal commas and units, yet each value must equal the parse of the
    // plain decimal text exactly.
    const TLineApplication& first = list->Lines[0].Application;
    EXPECT_EQ(first.Va, Number("4.5"));
    EXPECT_EQ(first.Imax, Number("0.5"));
    EXPECT_EQ(first.Rs, Number("0.1"));
    const TLineApplication& second = list->Lines[1].Application;
    EXPECT_EQ(second.Va, Number("3.3"));
    EXPECT_EQ(second.Imax, Number("0.5"));
    EXPECT_EQ(second.Rs, Number("0.1"));
}

// Headers are the sheet's header row, in column order. The second line's Va must equal the parse
// of "1E-5", so a numeric cell is read in its general form.
TEST(PartsListLayouts, WorkbookNumbersInTheirGeneralForm) {
    const auto list = ReadPartsListFile(Sample("workbook.xlsx"));
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->Lines.size(), 3U);
    EXPECT_EQ(list->Headers, (Strings{"Designator", "MPN", "Va", "Qty"}));
    EXPECT_EQ(list->Lines[0].Application.Va, Number("4.5"));
    EXPECT_EQ(list->Lines[1].Application.Va, Number("1E-5"));
}

// The netlist's header: its fixed columns, its fields, its fitting column.
TEST(PartsListLayouts, NetlistColumns) {
    // The whole vector is compared, so the fixed columns must come first, then the fields, then
    // the fitting column.
    const auto list = ReadPartsListFile(Sample("kicad-netlist.xml"));
    ASSERT_TRUE(list) << list.error();
    EXPECT_EQ(list->Headers,
              (Strings{"Reference", "Value", "Footprint", "MPN", "Do Not Populate"}));
}

} // namespace
} // namespace dorvanta
