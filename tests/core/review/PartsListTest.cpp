/*
 * Checks the parts-list reader on small texts held in the tests, on files written to a temporary
 * directory, and on the role=header column settings and the designator expansion. The text tests
 * go through Read, so a failed read becomes a test failure plus an empty list, and the next size
 * assertion then stops the test. The cases cover separators and quoting, header names and which
 * column gives the part number, circuit values with units, per-line errors that leave the other
 * lines readable, whole-file errors and their wording, control characters and very large inputs.
 */
#include "core/review/PartsList.h"

#include "core/display/NumberText.h"

#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dorvanta {
namespace {

using Strings = std::vector<std::string>;

// Columns default to none named by the user. On failure the EXPECT records the reader's message
// and an empty TPartsList is returned, so a caller's ASSERT_EQ on Lines.size() fails cleanly
// instead of reading a missing value.
TPartsList Read(std::string_view text, const TPartsListColumns& columns = {}) {
    auto list = ReadPartsList(text, columns);
    EXPECT_TRUE(list.has_value()) << (list ? "" : list.error());
    return list ? *list : TPartsList{};
}

// A BOM as KiCad's grouped-by-value generator writes it: a preamble above
// the header, every field quoted.
constexpr std::string_view kKiCadBom =
    "\"Source:\",\"/home/user/psu/psu.kicad_sch\"\n"
    "\"Date:\",\"Thu 10 Dec 2026 05:00:00 UTC\"\n"
    "\"Tool:\",\"Eeschema 7.0.10\"\n"
    "\"Generator:\",\"bom_csv_grouped_by_value.py\"\n"
    "\"Component Count:\",\"5\"\n"
    "\"Ref\",\"Qnty\",\"Value\",\"Cmp name\",\"Footprint\",\"Description\",\"MPN\"\n"
    "\"C1 C2 \",\"2\",\"10u\",\"C_Polarized\",\"Capacitor_Tantalum_SMD:CP_EIA-7343-31_Kemet-D\","
    "\"Polarized capacitor\",\"KELD106K035R0300\"\n"
    "\"R1 "
    "\",\"1\",\"10k\",\"R\",\"Resistor_SMD:R_0603_1608Metric\",\"Resistor\",\"RC0603FR-0710KL\"\n";

TEST(PartsListReading, KiCadExportWithPreamble) {
    const TPartsList list = Read(kKiCadBom);
    EXPECT_EQ(list.Headers.size(), 7U);
    ASSERT_EQ(list.Lines.size(), 2U);
    EXPECT_EQ(list.Lines[0].Line, 7U);
    EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1", "C2"}));
    EXPECT_EQ(list.Lines[0].PartNumber, "KELD106K035R0300");
    EXPECT_EQ(list.Lines[1].Designators, (Strings{"R1"}));
    EXPECT_EQ(list.Lines[1].PartNumber, "RC0603FR-0710KL");
    EXPECT_TRUE(list.Lines[0].Error.empty());
}

// The same two rows in every dialect: the fields and line numbers must come
// out the same.
TEST(PartsListReading, Dialects) {
    // Each dialect carries the same header and two rows. The byte-order-mark case has no final
    // newline. The last case shows that an empty line and a row holding only a separator give no
    // line.
    struct Case {
        std::string_view name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"comma, LF", "Reference,MPN\nC1,KELD106K035R0300\nC2,KRBA106K006R\n"},
        {"semicolon", "Reference;MPN\nC1;KELD106K035R0300\nC2;KRBA106K006R\n"},
        {"CRLF", "Reference,MPN\r\nC1,KELD106K035R0300\r\nC2,KRBA106K006R\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFReference,MPN\nC1,KELD106K035R0300\nC2,KRBA106K006R"},
        {"quoted", "\"Reference\",\"MPN\"\n\"C1\",\"KELD106K035R0300\"\n\"C2\",\"KRBA106K006R\"\n"},
        {"semicolon with commas in quotes",
         "Reference;MPN;Note\nC1;KELD106K035R0300;\"a, b, c\"\nC2;KRBA106K006R;\"x, y\"\n"},
        {"blank and empty rows", "Reference,MPN\n\nC1,KELD106K035R0300\n,\nC2,KRBA106K006R\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPartsList list = Read(c.text);
        ASSERT_EQ(list.Lines.size(), 2U);
        EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1"}));
        EXPECT_EQ(list.Lines[0].PartNumber, "KELD106K035R0300");
        EXPECT_EQ(list.Lines[1].Designators, (Strings{"C2"}));
        EXPECT_EQ(list.Lines[1].PartNumber, "KRBA106K006R");
    }
}

// A doubled quote inside quotes stands for one quote, and a comma inside quotes does not split the
// cell. The one cell "C1, C4" still yields two designators.
TEST(PartsListReading, DoubledQuotesAndSeparatorsInsideQuotes) {
    const TPartsList list =
        Read("Designator,Description,MPN\n\"C1, C4\",\"Tantalum \"\"low ESR\"\", 10 uF\",X\n");
    ASSERT_EQ(list.Lines.size(), 1U);
    EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1", "C4"}));
    EXPECT_EQ(list.Lines[0].PartNumber, "X");
    EXPECT_TRUE(list.Lines[0].Error.empty());
}

// The row C1,V,M lets the expected letter show which column won. M means any maker-number header,
// whatever its case: "mpn", "Manufacturer Part Number", "part number" or "pn". V means only Value
// was there to fall back on.
TEST(PartsListReading, HeaderNamesIgnoreCaseAndPreferTheMakersNumber) {
    struct Case {
        std::string_view header;
        std::string_view part;
    };
    const std::vector<Case> cases = {
        {"ref,value,mpn", "M"},
        {"REFDES,Value,Manufacturer Part Number", "M"},
        {"References,Value,part number", "M"},
        {"Ref,Value,pn", "M"},
        {"RefDes,VALUE,Footprint", "V"}, // Value only as the last resort
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const TPartsList list = Read(std::string(c.header) + "\nC1,V,M\n");
        ASSERT_EQ(list.Lines.size(), 1U);
        EXPECT_EQ(list.Lines[0].PartNumber, c.part);
        EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1"}));
    }
}

// The role name ignores case ("PART") and spaces around "=" are trimmed. The user's part column
// beats the header MPN, so "ignored" is never read, and Va comes from the column the user called
// Rail.
TEST(PartsListReading, ColumnsNamedByTheUser) {
    TPartsListColumns columns;
    ASSERT_TRUE(SetPartsListColumn(columns, "designator=Pos"));
    ASSERT_TRUE(SetPartsListColumn(columns, "PART = Order code"));
    ASSERT_TRUE(SetPartsListColumn(columns, "va=Rail"));
    const TPartsList list = Read("Pos,MPN,Order code,Rail\nC9,ignored,KRBA106K006R,3.3\n", columns);
    ASSERT_EQ(list.Lines.size(), 1U);
    EXPECT_EQ(list.Lines[0].Designators, (Strings{"C9"}));
    EXPECT_EQ(list.Lines[0].PartNumber, "KRBA106K006R");
    EXPECT_EQ(list.Lines[0].Application.Va, 3.3L);

    // Refused: a role that is not known, an empty header name, and text with no "=".
    EXPECT_FALSE(SetPartsListColumn(columns, "colour=Red"));
    EXPECT_FALSE(SetPartsListColumn(columns, "part="));
    EXPECT_FALSE(SetPartsListColumn(columns, "part"));

    // A column the user named but the header lacks fails the whole read, and the message quotes
    // the missing name.
    TPartsListColumns missing;
    ASSERT_TRUE(SetPartsListColumn(missing, "rs=Source"));
    const auto failed = ReadPartsList("Ref,MPN\nC1,X\n", missing);
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().find("\"Source\""), std::string::npos) << failed.error();
}

// Empty cells leave each value unset, so the second Application tests false throughout. "1.5e1"
// reads as 15, and " 0 " is trimmed and accepted as 0 for Rs. Zero is refused for Va in the next
// test.
TEST(PartsListReading, CircuitValuesPerLine) {
    const TPartsList list = Read("Ref;MPN;Va;Rs;Rl;Imax\n"
                                 "C1;A;12;0.5;0.02;3\n"
                                 "C2;B;;;;\n"
                                 "C3;C;1.5e1; 0 ;;\n");
    ASSERT_EQ(list.Lines.size(), 3U);
    const TLineApplication& first = list.Lines[0].Application;
    EXPECT_EQ(first.Va, 12.0L);
    EXPECT_EQ(first.Rs, 0.5L);
    EXPECT_EQ(first.Rl, 0.02L);
    EXPECT_EQ(first.Imax, 3.0L);
    const TLineApplication& second = list.Lines[1].Application;
    EXPECT_FALSE(second.Va || second.Rs || second.Rl || second.Imax);
    EXPECT_EQ(list.Lines[2].Application.Va, 15.0L);
    EXPECT_EQ(list.Lines[2].Application.Rs, 0.0L);
}

TEST(PartsListReading, BadLinesSayWhyAndTheOthersAreStillRead) {
    const TPartsList list = Read("Ref,MPN,Va,Imax\n"
                                 "C1,A,5,\n"
                                 "C2,B,5 A,\n" // another column's unit
                                 "C3,C,5V,\n"
                                 "C4,D,\"5,0\",\n" // decimal comma
                                 "C5,E,0,\n"
                                 "C6,F,,-1\n"
                                 "C7,G,6,2\n"
                                 "C8,\"H,5,\n" // quote never closed: read on after its line
                                 "C9,I,five,\n");
    ASSERT_EQ(list.Lines.size(), 9U);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {2, ""}, {3, "Va is in A, not V: \"5 A\""}, {4, ""},
        {5, ""}, {6, "Va is not above 0: \"0\""},   {7, "Imax is not above 0: \"-1\""},
        {8, ""}, {9, "unbalanced quote"},           {10, "Va is not a number: \"five\""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.Lines[i].Line, expected[i].first);
        EXPECT_EQ(list.Lines[i].Error, expected[i].second);
    }
    // Lines[2] is "5V", with a unit that fits Va, and Lines[3] is the quoted decimal comma "5,0".
    // Both give 5. C8 keeps its designator despite the unbalanced quote.
    EXPECT_EQ(list.Lines[2].Application.Va, 5.0L);
    EXPECT_EQ(list.Lines[3].Application.Va, 5.0L);
    EXPECT_EQ(list.Lines[6].PartNumber, "G");
    EXPECT_EQ(list.Lines[3].Designators, (Strings{"C4"}));
    EXPECT_EQ(list.Lines[7].Designators, (Strings{"C8"}));
}

// With no part column, the message gives the header's line and lists every header found, each
// quoted and separated by ", ".
TEST(PartsListReading, WholeFileFailuresNameWhatWasFound) {
    const auto noPart = ReadPartsList("Ref,Qty,Footprint\nC1,1,0805\n");
    ASSERT_FALSE(noPart);
    EXPECT_NE(noPart.error().find("line 1"), std::string::npos) << noPart.error();
    EXPECT_NE(noPart.error().find("\"Ref\", \"Qty\", \"Footprint\""), std::string::npos)
        << noPart.error();

    const auto noLines = ReadPartsList("\r\nRef,MPN\r\n\r\n,\r\n");
    ASSERT_FALSE(noLines);
    EXPECT_NE(noLines.error().find("no lines"), std::string::npos) << noLines.error();
    EXPECT_NE(noLines.error().find("line 2"), std::string::npos) << noLines.error();

    // Empty text and a lone byte-order mark both fail as a whole.
    EXPECT_FALSE(ReadPartsList(""));
    EXPECT_FALSE(ReadPartsList("\xEF\xBB\xBF"));
}

// Malformed bytes never stop the reading: each input either fails as a whole
// or gives lines, bad ones marked.
TEST(PartsListReading, MalformedBytes) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL bytes in the fourth input; a plain literal would end the
    // std::string at the first NUL. The 100000-character runs stress quotes, separators and an
    // oversized designator cell.
    const std::vector<std::string> inputs = {
        "Ref,MPN\n\"\n",
        "Ref,MPN\nC1,\"\"\"\n",
        "Ref,MPN\r\r\nC1,A\r",
        "Ref,MPN\nC1\0,A\0B\n"s,
        "Ref,MPN\n\xFF\xFE,\xC3\n",
        "\"Ref\"x,\"MPN\"y\nC1,A\n",
        "Ref;MPN,Value\nC1;A,B\n",
        std::string(100000, '"'),
        std::string(100000, ','),
        "Ref,MPN\n" + std::string(100000, 'C') + ",A\n",
        // Every line's quote left open to the end: read once, not once a line.
        [] {
            // Header first, then 50000 rows, each with a quote that opens and is never closed as a
            // cell.
            std::string text = "Ref,MPN\n";
            for (int i = 0; i < 50000; ++i) {
                text += "C1,\"A\"B\n";
            }
            return text;
        }(),
    };
    // Only the outcome is checked: either at least one line, or a non-empty message.
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 40));
        const auto list = ReadPartsList(input);
        if (list) {
            EXPECT_FALSE(list->Lines.empty());
        } else {
            EXPECT_FALSE(list.error().empty());
        }
    }
    // A lone quote under the header does not fail the file. It gives one line marked "unbalanced
    // quote".
    const auto open = ReadPartsList("Ref,MPN\n\"\n");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Lines.at(0).Error, "unbalanced quote");
}

// The missing file's message names the file, and a directory is refused. The big file is padded
// with spaces to one byte over kMaxPartsListBytes and is refused with a message containing
// "larger".
TEST(PartsListReading, Files) {
    const TemporaryDirectory directory;
    const auto file = directory.path() / "bom.csv";
    WriteBytes(file, "Ref,MPN\nC1,KRBA106K006R\n");
    const auto list = ReadPartsListFile(file);
    ASSERT_TRUE(list) << list.error();
    EXPECT_EQ(list->Lines.size(), 1U);

    const auto missing = ReadPartsListFile(directory.path() / "none.csv");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("none.csv"), std::string::npos) << missing.error();

    EXPECT_FALSE(ReadPartsListFile(directory.path())); // a directory is no list

    const auto big = directory.path() / "big.csv";
    std::string text = "Ref,MPN\nC1,KRBA106K006R\n";
    text.resize(kMaxPartsListBytes + 1, ' ');
    WriteBytes(big, text);
    const auto refused = ReadPartsListFile(big);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("larger"), std::string::npos) << refused.error();
}

// Designators split on commas, semicolons and spaces. A range like C9-C11 expands inclusively when
// both ends share a prefix and ascend, and spaces around the hyphen are allowed. Descending
// ranges, mixed prefixes, a missing number and a range too long to spell out are each kept as one
// designator. An empty cell gives no designators.
TEST(Designators, ListsAndRanges) {
    struct Case {
        std::string_view cell;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"C1, C4, C7", {"C1", "C4", "C7"}},
        {"C1-C3", {"C1", "C2", "C3"}},
        {"C1 - C3, C10", {"C1", "C2", "C3", "C10"}},
        {"C8;C9 C12", {"C8", "C9", "C12"}},
        {"C9-C11", {"C9", "C10", "C11"}},
        {"C3-C1", {"C3-C1"}}, // descending: kept as written
        {"C1-R3", {"C1-R3"}}, // different prefixes
        {"C1-C", {"C1-C"}},
        {"TP-1", {"TP-1"}},
        {"C1-C100000", {"C1-C100000"}}, // too long to spell out
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ExpandDesignators(c.cell), c.expected);
    }
}

// Under a DNP-like header (DNP, DNF, Do Not Populate, do_not_place), "DNP", "x", "yes" and "1"
// mark a line not fitted, while empty, "0", "No" and "FALSE" do not. Populate, Fitted, Installed
// and Mount read the other way: "no", "NU", "dnf", "0" and "false" mean not fitted. In Value or
// Comment only DNP or dnf as a word of its own counts, and Description is never read for it. The
// part is "A" every time, so the marking column is never taken as the part column.
TEST(PartsListReading, NotFittedMarks) {
    struct Case {
        std::string_view text;
        bool notFitted;
    };
    const std::vector<Case> cases = {
        {"Ref,MPN,DNP\nC1,A,DNP\n", true},
        {"Ref,MPN,DNP\nC1,A,x\n", true},
        {"Ref,MPN,DNP\nC1,A,\n", false},
        {"Ref,MPN,DNP\nC1,A,0\n", false},
        {"Ref,MPN,dnp\nC1,A,No\n", false},
        {"Ref,MPN,DNF\nC1,A,FALSE\n", false},
        {"Ref,MPN,Do Not Populate\nC1,A,yes\n", true},
        {"Ref,MPN,do_not_place\nC1,A,1\n", true},
        {"Ref,MPN,Populate\nC1,A,no\n", true},
        {"Ref,MPN,Populate\nC1,A,yes\n", false},
        {"Ref,MPN,Fitted\nC1,A,NU\n", true},
        {"Ref,MPN,Installed\nC1,A,dnf\n", true},
        {"Ref,MPN,Mount\nC1,A,0\n", true},
        {"Ref,MPN,Mount\nC1,A,false\n", true},
        {"Ref,MPN,Mount\nC1,A,1\n", false},
        {"Ref,MPN,Value\nC1,A,DNP\n", true},
        {"Ref,MPN,Value\nC1,A,10uF DNP\n", true},
        {"Ref,MPN,Comment\nC1,A,10uF/dnf\n", true},
        {"Ref,MPN,Value\nC1,A,10uFDNP\n", false}, // not a word of its own
        {"Ref,MPN,Value\nC1,A,DNPX\n", false},
        {"Ref,MPN,Description\nC1,A,DNP\n", false}, // no column that marks fitting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TPartsList list = Read(c.text);
        ASSERT_EQ(list.Lines.size(), 1U);
        EXPECT_EQ(list.Lines[0].NotFitted, c.notFitted);
        EXPECT_EQ(list.Lines[0].PartNumber, "A");
    }
}

// A control character in a part number or designators makes the line bad,
// named; what is kept of the cell shows the character, never holds it raw.
TEST(PartsListReading, ControlCharacters) {
    using namespace std::string_literals;
    // The error names the code point as U+XXXX and the field it was in. The kept text spells the
    // character out as "U+XXXX", except a tab, which becomes a backslash and t.
    struct Case {
        std::string text;
        std::string error;
        std::string part;
    };
    // The two-byte control character shows the check works on decoded characters, not single
    // bytes.
    const std::vector<Case> cases = {
        {"Ref,MPN\nC1,KRBB\0"
         "476\n"s,
         "control character U+0000 in the part number", "KRBBU+0000476"},
        {"Ref,MPN\nC1,A\x1B[0m\n", "control character U+001B in the part number", "AU+001B[0m"},
        {"Ref,MPN\nC1,A\x7F\n", "control character U+007F in the part number", "AU+007F"},
        {"Ref,MPN\nC1,\"A\tB\"\n", "control character U+0009 in the part number", "A\\tB"},
        {"Ref,MPN\nC1,A\xC2\x85"
         "B\n",
         "control character U+0085 in the part number", "AU+0085B"},
        {"Ref,MPN\nC\x01"
         "1,A\n",
         "control character U+0001 in the designators", "A"},
        {"Ref,MPN\n\"C1\nC2\",A\n", "", "A"}, // a line break separates designators
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const TPartsList list = Read(c.text);
        ASSERT_EQ(list.Lines.size(), 1U);
        EXPECT_EQ(list.Lines[0].Error, c.error);
        EXPECT_EQ(list.Lines[0].PartNumber, c.part);
        // Whatever the error, no designator may still hold a raw \x01 or line break.
        for (const std::string& designator : list.Lines[0].Designators) {
            EXPECT_EQ(designator.find_first_of("\x01\n"), std::string::npos);
        }
    }
    // The designator with a control character is kept as one designator, with the character
    // spelled out.
    EXPECT_EQ(Read("Ref,MPN\nC\x01"
                   "1,A\n")
                  .Lines[0]
                  .Designators,
              (Strings{"CU+00011"}));
    EXPECT_EQ(Read("Ref,MPN\n\"C1\nC2\",A\n").Lines[0].Designators, (Strings{"C1", "C2"}));
}

// Every Unicode space around a cell goes, and separates designators.
TEST(PartsListReading, UnicodeWhiteSpace) {
    // The escaped byte runs are Unicode spaces before, between and after cells. They are trimmed
    // from cell ends, and between C1 and C2 they split designators just as a plain space does.
    const TPartsList list = Read("Ref,MPN\n"
                                 "\xC2\xA0"
                                 "C1\xC2\xA0"
                                 "C2\xE2\x80\x89,\xE3\x80\x80KRBB476K006R\xE2\x80\xAF\n"
                                 "\xE2\x80\x82"
                                 "C3 ,\t KELD107K006R0100\xC2\xA0\xC2\xA0\n");
    ASSERT_EQ(list.Lines.size(), 2U);
    EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1", "C2"}));
    EXPECT_EQ(list.Lines[0].PartNumber, "KRBB476K006R");
    EXPECT_EQ(list.Lines[1].Designators, (Strings{"C3"}));
    EXPECT_EQ(list.Lines[1].PartNumber, "KELD107K006R0100");
}

// PartColumn reports the header exactly as written, not a normalised form.
TEST(PartsListReading, HeaderNamesOfEveryWriter) {
    struct Case {
        std::string_view header;
        std::string_view partColumn;
    };
    const std::vector<Case> cases = {
        {"Refs,Mfr. Part #", "Mfr. Part #"},
        {"Reference(s),Mfr Part Number", "Mfr Part Number"},
        {"Reference Designator(s),Manufacturer_Part_Number", "Manufacturer_Part_Number"},
        {"reference designator,PART NO", "PART NO"},
        {"Designators,part_number", "part_number"},
        {"Part Reference,M.P.N.", "M.P.N."},
        {"Ref Des,Comment", "Comment"},
        {"REF-DES,Value", "Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const TPartsList list = Read(std::string(c.header) + "\nC1,P\n");
        ASSERT_EQ(list.Lines.size(), 1U);
        EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1"}));
        EXPECT_EQ(list.Lines[0].PartNumber, "P");
        EXPECT_EQ(list.PartColumn, c.partColumn);
    }
}

// Of several part-number columns the one naming the most catalogue parts.
TEST(PartsListReading, PartColumnWithTheMostCatalogueParts) {
    // The test calls a cell a catalogue part by its prefix. Comment has two such cells, and MPN
    // and Value have none, so Comment is chosen and flagged as last resort.
    const std::string text = "Ref,Value,Comment,MPN\n"
                             "C1,10u,KRBB476K006R,GRM188R61A106KE69D\n"
                             "C2,22u,KELD107K006R0100,\n";
    const TCataloguePartTest isCatalogue = [](std::string_view cell) {
        return cell.starts_with("KRB") || cell.starts_with("KEL");
    };
    const auto chosen = ReadPartsList(text, {}, isCatalogue);
    ASSERT_TRUE(chosen) << chosen.error();
    EXPECT_EQ(chosen->PartColumn, "Comment");
    EXPECT_TRUE(chosen->PartColumnIsLastResort);
    EXPECT_EQ(chosen->Lines[1].PartNumber, "KELD107K006R0100");

    // Without the test the maker's-number header wins over Comment and Value.
    const auto preferred = ReadPartsList(text); // no test: the maker's number first
    ASSERT_TRUE(preferred);
    EXPECT_EQ(preferred->PartColumn, "MPN");
    EXPECT_FALSE(preferred->PartColumnIsLastResort);

    // The user's "part=value" beats the test's choice. PartColumn comes back as the header's own
    // spelling, "Value", and the part is read from it.
    TPartsListColumns columns; // the user's choice stands
    ASSERT_TRUE(SetPartsListColumn(columns, "part=value"));
    const auto named = ReadPartsList(text, columns, isCatalogue);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->PartColumn, "Value");
    EXPECT_EQ(named->Lines[0].PartNumber, "10u");
}

// Semicolons separate columns, so "C1,C2,C3" is one cell giving three designators, and that count
// of 3 wins over Qty 1. With no designators Qty is used. An empty or non-numeric Qty gives 1.
TEST(PartsListReading, Quantities) {
    const TPartsList list = Read("Ref;MPN;Qty\n"
                                 "C1,C2,C3;A;1\n" // the designators count
                                 ";B;4\n"
                                 ";C;\n"
                                 ";D;two\n");
    ASSERT_EQ(list.Lines.size(), 4U);
    EXPECT_EQ(list.Lines[0].Quantity, 3U);
    EXPECT_EQ(list.Lines[1].Quantity, 4U);
    EXPECT_EQ(list.Lines[2].Quantity, 1U);
    EXPECT_EQ(list.Lines[3].Quantity, 1U);
}

// Semicolons separate columns, so decimal-comma cells stay whole. A passing case compares the
// value with ParseGeneral of the plain text, so the result must match that parse exactly, e.g.
// "500 mA" must equal the parse of "0.5". A bare "k" works for resistance ("2k" gives 2000) but
// not for voltage, where "5k" is "not a number". "R" reads as ohm, and "1,000.5" is refused.
TEST(PartsListReading, CircuitValuesWithUnits) {
    struct Case {
        std::string_view column;
        std::string_view cell;
        std::string_view same; // the plain text of the same value, or the error
        bool fails;
    };
    const std::vector<Case> cases = {
        {"Va", "4,5", "4.5", false},
        {"Va", "4.5 V", "4.5", false},
        {"Va", "4.5v", "4.5", false},
        {"Va", "3,3 V", "3.3", false},
        {"Va", "1e1 V", "10", false},
        {"Va", "5 A", "Va is in A, not V: \"5 A\"", true},
        {"Va", "5 mV", "0.005", false},
        {"Va", "5k", "Va is not a number: \"5k\"", true},
        {"Imax", "10A", "10", false},
        {"Imax", "500 mA", "0.5", false},
        {"Imax",
         "500 \xC2\xB5"
         "A",
         "0.0005", false},
        {"Imax", "2 ohm", "Imax is in ohm, not A: \"2 ohm\"", true},
        {"Rs", "100 m\xCE\xA9", "0.1", false},
        {"Rs", "100 m\xE2\x84\xA6", "0.1", false},
        {"Rs", "0.1 ohm", "0.1", false},
        {"Rs", "0.1 Ohms", "0.1", false},
        {"Rs", "100mohm", "0.1", false},
        {"Rs", "2 k\xCE\xA9", "2000", false},
        {"Rs", "2k", "2000", false},
        {"Rl", "0,02", "0.02", false},
        {"Rl", "0.1R", "0.1", false},
        {"Rl", "0.1 V", "Rl is in V, not ohm: \"0.1 V\"", true},
        {"Rl", "1.2.3", "Rl is not a number: \"1.2.3\"", true},
        {"Rl", "1,000.5", "Rl is not a number: \"1,000.5\"", true},
        {"Rl", "-2 m\xCE\xA9", "Rl is negative: \"-2 m\xCE\xA9\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::string(c.cell));
        const TPartsList list =
            Read("Ref;MPN;" + std::string(c.column) + "\nC1;A;" + std::string(c.cell) + "\n");
        ASSERT_EQ(list.Lines.size(), 1U);
        const TLineApplication& a = list.Lines[0].Application;
        // Picks the optional that the case's column fills. Any column other than Va, Imax or Rs
        // falls to Rl.
        const std::optional<Real> value = c.column == "Va"     ? a.Va
                                          : c.column == "Imax" ? a.Imax
                                          : c.column == "Rs"   ? a.Rs
                                                               : a.Rl;
        if (c.fails) {
            EXPECT_EQ(list.Lines[0].Error, c.same);
        } else {
            EXPECT_EQ(list.Lines[0].Error, "");
            EXPECT_EQ(value, ParseGeneral(c.same, "."));
        }
    }
}

// The tables under a repeated header: the grouped one stands in for the one
// listing every component; tables of different components are all read.
TEST(PartsListReading, RepeatedTables) {
    // The first table groups C1 and C2, and the second lists each component once. The grouped
    // table is the one kept, and TableNote gives the lines it was read from.
    const TPartsList grouped = Read("Ref,MPN\n"
                                    "C1 C2,A\n"
                                    "C3,B\n"
                                    "Ref,MPN\n"
                                    "C1,A\n"
                                    "C2,A\n"
                                    "C3,B\n");
    ASSERT_EQ(grouped.Lines.size(), 2U);
    EXPECT_EQ(grouped.TableNote, "lines 2 to 3");
    EXPECT_EQ(grouped.Lines[0].Designators, (Strings{"C1", "C2"}));

    const TPartsList twoBoards = Read("Ref,MPN\n"
                                      "C1,A\n"
                                      "Ref,MPN\n"
                                      "C2,A\n");
    ASSERT_EQ(twoBoards.Lines.size(), 2U);
    EXPECT_EQ(twoBoards.TableNote, "");
    EXPECT_EQ(twoBoards.Lines[1].Line, 4U);
}

// The separator is judged on the header row alone. Tabs or semicolons leave the commas inside
// cells alone, and a preamble full of semicolons does not outvote a comma-separated header.
TEST(PartsListReading, SeparatorFromTheHeaderRow) {
    struct Case {
        std::string_view name;
        std::string_view text;
    };
    const std::vector<Case> cases = {
        {"tab, commas in cells", "Ref\tMPN\tNote\nC1, C2\tKRBB476K006R\ta, b, c\n"},
        {"semicolon, commas in cells", "Ref;MPN;Note\nC1, C2;KRBB476K006R;a, b, c\n"},
        {"comma, preamble with semicolons",
         "Title;of;the;board\nRef,MPN\n\"C1, C2\",KRBB476K006R\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPartsList list = Read(c.text);
        ASSERT_EQ(list.Lines.size(), 1U);
        EXPECT_EQ(list.Lines[0].Designators, (Strings{"C1", "C2"}));
        EXPECT_EQ(list.Lines[0].PartNumber, "KRBB476K006R");
    }
}

// The whole-file messages say what was found and what to do, and never hold
// a raw control character.
TEST(PartsListReading, MessagesSayWhatToDo) {
    // Header cells are shown with ESC spelled out as U+001B and the tab as a backslash and t. The
    // message also names the option for choosing the part column.
    const auto noPart = ReadPartsList("Ref\x1B[1m,Qty\t(pcs),Footprint\nC1,1,0805\n");
    ASSERT_FALSE(noPart);
    EXPECT_NE(noPart.error().find("\"RefU+001B[1m\", \"Qty\\t(pcs)\""), std::string::npos)
        << noPart.error();
    EXPECT_NE(noPart.error().find("--column part=NAME"), std::string::npos) << noPart.error();

    // 51 headers in all; "and 31 more" means 20 are spelled out, which keeps the message under
    // 1500 characters.
    std::string wide = "Ref";
    for (int i = 0; i < 50; ++i) {
        wide += "," + std::string(100, 'x');
    }
    const auto tooWide = ReadPartsList(wide + "\nC1\n");
    ASSERT_FALSE(tooWide);
    EXPECT_LT(tooWide.error().size(), 1500U);
    EXPECT_NE(tooWide.error().find("and 31 more"), std::string::npos) << tooWide.error();

    const TemporaryDirectory directory;
    struct Case {
        std::string_view name;
        std::string bytes;
    };
    // Binary bytes padded with zeros to 4096. The UTF-16 case gives its length of 16 because the
    // literal holds NULs. Each of these files must fail with the same message, which begins with
    // the full path.
    std::string elf = "\x7F"
                      "ELF\x02\x01\x01";
    elf.resize(4096, '\0');
    const std::vector<Case> notLists = {
        {"program.bin", elf},
        {"utf16-no-mark.csv", std::string("R\0e\0f\0,\0M\0P\0N\0\n\0", 16)},
        {"page.xml", "<?xml version=\"1.0\"?>\n<html><body/></html>\n"},
        {"archive.xlsx", "PK\x03\x04 not really a zip"},
    };
    for (const Case& c : notLists) {
        SCOPED_TRACE(c.name);
        const auto file = directory.path() / c.name;
        WriteBytes(file, c.bytes);
        const auto list = ReadPartsListFile(file);
        ASSERT_FALSE(list);
        EXPECT_EQ(list.error(), file.string() +
                                    " is not a parts list: CSV, tab-separated text, KiCad "
                                    "netlist XML or an .xlsx workbook");
    }
    const auto zip = ReadPartsListFile(std::filesystem::path(DORVANTA_PARTS_LIST_SAMPLES) /
                                       "not-a-workbook.zip");
    ASSERT_FALSE(zip);
    EXPECT_NE(zip.error().find("not-a-workbook.zip is not a parts list"), std::string::npos)
        << zip.error();

    // An XML document cut off mid-element fails as "not well-formed XML", not as an empty list.
    const auto broken = ReadPartsList("<?xml version=\"1.0\"?>\n<export>\n<components>\n");
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().find("not well-formed XML"), std::string::npos) << broken.error();
}

} // namespace
} // namespace dorvanta
