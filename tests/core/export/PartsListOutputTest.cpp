/*
 * Tests how a parts-list review is reported. CheckPartsList matches each list line against a small
 * catalogue under default circuit options. FiguresAt, the summary and reliability text helpers,
 * and the text, CSV and JSON writers then render that review. The tests cover per-temperature
 * figures, the layout of rows and lines, summary and reliability wording, escaping of control
 * characters, a JSON round trip, and the documented sample list's verdicts and FIT total.
 */
#include "core/export/PartsListOutput.h"

#include "core/catalogue/Catalogue.h"
#include "core/export/PartsListJson.h"
#include "tests/support/CatalogueFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace dorvanta {
namespace {

using testing::Entry;
using testing::FiveDigits;

TCheckOptions Options(int temperature = kTemperature85) {
    TCheckOptions options;
    // Rs 0.1 ohm, Rl 0.01 ohm, Imax 10 A and Va 5 V, used for any line that leaves a cell empty;
    // the text output prints them back in that role.
    options.Defaults = {0.1L, 0.01L, 10, 5};
    options.TemperatureIndex = temperature;
    return options;
}

TPartsList ReadOrFail(std::string_view text) {
    auto list = ReadPartsList(text);
    // A list that fails to read logs its reason and yields an empty list, so the rest of the test
    // still runs.
    EXPECT_TRUE(list) << (list ? "" : list.error());
    return list ? *list : TPartsList{};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Stripping CR lets CSV rows ending in CR LF be compared like text lines ending in LF; a
        // last line without a break is kept as well.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<TPartNoRecord> Catalogue() {
    // Only the 6.3 V KRBB476 entry fails the surge rule at the defaults; the 10 V one is the
    // replacement the outputs offer for it.
    return {
        Entry("KELD106*035#0300", "D", "10", "35", "3.5", "6", "300"),
        Entry("KRBB476*006#", "B", "47", "6.3", "3", "6", "500"), // surge
        Entry("KRBB476*010#", "B", "47", "10", "4.7", "6", "300"),
        Entry("KMDB157M010#0500", "B", "150", "10", "15", "30", "500"),
    };
}

// A surge line with its replacement, another maker's part and a bad line,
// written by `write`.
std::string ThreeLineOutput(void (*write)(std::ostream&, const TPartsListReview&)) {
    const std::vector<TPartNoRecord> catalogue = Catalogue();
    const TPartsListReview review = CheckPartsList(
        ReadOrFail("Ref,MPN,Va\n\"C1,C2\",KRBB476K006R,\nR1,RC0603FR-0710KL,\nC3,X,5W\n"),
        catalogue, Options());
    std::ostringstream out;
    write(out, review);
    return out.str();
}

TEST(PartsListFigures, AtTheChosenTemperature) {
    const std::vector<TPartNoRecord> catalogue = Catalogue();
    const TPartsListReview review = CheckPartsList(
        ReadOrFail("Ref,MPN,Va,Imax\nC1,KELD106K035R0300,20,\nC2,KMDB157M010R0500,,1\n"), catalogue,
        Options());
    // Derating is 1 - 20/35 = 42.857 %. The surge margin is 1 - 10/51.333 = 80.519 %. FIT is the
    // failure rate times 10000 (0.015330 → 153.30). MTBF is 1e9 / 153.30 / 8760 ≈ 744.67 years.
    const TPartFigures keld = FiguresAt(review.Lines.at(0).Matches.at(0), kTemperature85);
    // the worked example at 0.11 ohm, 10 A, 20 V
    EXPECT_NEAR(*keld.Derating, 42.857L, FiveDigits(42.857L));
    // The application surge equals the default Imax of 10 A, since C1's Imax cell is empty.
    EXPECT_EQ(*keld.AppSurge, 10);
    EXPECT_NEAR(*keld.TestSurge, 51.333L, FiveDigits(51.333L));
    EXPECT_NEAR(*keld.SurgeMargin, 80.519L, FiveDigits(80.519L)); // 1 - 10 / 51.333
    EXPECT_NEAR(*keld.Irms, 636.40L, FiveDigits(636.40L));
    EXPECT_NEAR(*keld.Vrms, 190.92L, FiveDigits(190.92L));
    EXPECT_NEAR(*keld.DCL, 12.6875L, FiveDigits(12.6875L));
    EXPECT_NEAR(*keld.FailureRate, 0.015330L, FiveDigits(0.015330L));
    EXPECT_NEAR(*keld.FIT, 153.30L, FiveDigits(153.30L));
    EXPECT_NEAR(*keld.MTBF, 744.67L, FiveDigits(744.67L));
    const TPartFigures top = FiguresAt(review.Lines.at(0).Matches.at(0), kTemperatureTop);
    EXPECT_NEAR(*top.FIT, 3832.4L, FiveDigits(3832.4L));

    // KMD at derating 50 %: values at 85 °C, none at the top temperature
    const TCheckedPart& kmd = review.Lines.at(1).Matches.at(0);
    // KMD at 10 V rated and 5 V applied is at 50 % derating: high enough for the 85 °C values,
    // below the 80 % needed at the top temperature. Derating and test surge are still given there.
    EXPECT_TRUE(FiguresAt(kmd, kTemperature85).Irms.has_value());
    const TPartFigures kmdTop = FiguresAt(kmd, kTemperatureTop);
    EXPECT_FALSE(kmdTop.Irms || kmdTop.Vrms || kmdTop.DCL || kmdTop.FailureRate || kmdTop.FIT ||
                 kmdTop.MTBF);
    EXPECT_TRUE(kmdTop.Derating && kmdTop.TestSurge);

    // A default-constructed part has no figures at all.
    EXPECT_FALSE(FiguresAt(TCheckedPart{}, kTemperature85).Derating.has_value());
}

TEST(PartsListText, OneRowPerLineWithPartsAndReplacementsUnderIt) {
    const std::string out = ThreeLineOutput(WriteReviewText);
    const std::vector<std::string> lines = Lines(out);
    // The match and its figures, the replacement and the circuit line sit under the surge row;
    // then come the R1 row, the bad line and three summary lines.
    ASSERT_EQ(lines.size(), 11U) << out;
    EXPECT_EQ(lines[0].rfind("2     C1, C2", 0), 0U) << lines[0];
    EXPECT_NE(lines[0].find("KRBB476K006R"), std::string::npos);
    EXPECT_NE(lines[0].find("surge current above test surge"), std::string::npos);
    EXPECT_NE(lines[1].find("Va 5 V, Imax 10 A, Rs 0.1 ohm, Rl 0.01 ohm"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("      catalogue   KRBB476*006#", 0), 0U) << lines[2];
    EXPECT_NE(lines[3].find("at 85 \u00B0C: Irms"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[4].rfind("      replacement KRBB476*010#", 0), 0U) << lines[4];
    EXPECT_NE(lines[4].find("recommended"), std::string::npos);
    EXPECT_EQ(lines[6].rfind("3     R1", 0), 0U) << lines[6];
    EXPECT_NE(lines[6].find("not in catalogue"), std::string::npos);
    EXPECT_NE(lines[7].find("bad line: Va is not a number: \"5W\""), std::string::npos);
    // The surge line counts as not recommended, R1 as not in the catalogue and the 5W line as bad.
    EXPECT_EQ(lines[8], "3 lines: 0 recommended, 1 not recommended, 0 not orderable, 1 not in "
                        "catalogue, 0 not fitted, 1 bad");
    EXPECT_EQ(lines[9].rfind("part numbers from column \"", 0), 0U) << lines[9];
    EXPECT_NE(lines[10].find(" FIT at 85 \u00B0C, MTBF "), std::string::npos) << lines[10];
}

TEST(PartsListText, Summary) {
    TCheckSummary summary;
    summary.Lines = 14;
    summary.Recommended = 4;
    summary.NotRecommended = 3;
    summary.NotOrderable = 1;
    summary.NotInCatalogue = 6;
    summary.NotFitted = 2;
    summary.Bad = 1;
    EXPECT_EQ(ReviewSummaryText(summary), "14 lines: 4 recommended, 3 not recommended, 1 not "
                                          "orderable, 6 not in catalogue, 2 not fitted, 1 bad");
    summary.Lines = 1;
    // A count of one takes the singular "line".
    EXPECT_EQ(ReviewSummaryText(summary).rfind("1 line: ", 0), 0U);
}

// Where the part numbers came from, and what to do when none matched.
TEST(PartsListText, ColumnAndNothingChecked) {
    TCheckSummary summary;
    summary.PartColumn = "Comment";
    EXPECT_EQ(PartColumnText(summary), "part numbers from column \"Comment\"");
    // The table note is appended to the column text, and a last-resort column adds the remark in
    // parentheses.
    summary.TableNote = "lines 14 to 20";
    summary.PartColumnIsLastResort = true;
    EXPECT_EQ(PartColumnText(summary), "part numbers from column \"Comment\", lines 14 to 20 (no "
                                       "part-number column found)");
    EXPECT_EQ(NothingCheckedText(summary),
              "nothing checked: no part number from column \"Comment\", lines 14 to 20 names a "
              "catalogue entry; --column part=NAME reads them from another column");
    // With Checked still 0, the last summary line is the nothing-checked advice.
    EXPECT_EQ(ReviewSummaryLines(summary).back(), NothingCheckedText(summary));
    // Once a part is checked, the summary has four lines, and the last two are the reliability
    // text split at "; ".
    summary.Checked = 1;
    summary.FitLeftOut = 1;
    const std::vector<std::string> lines = ReviewSummaryLines(summary);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[2] + "; " + lines[3], ReliabilityText(summary));
}

// FIT with two decimals and MTBF in whole years, as the details show them.
TEST(PartsListText, Reliability) {
    struct Case {
        std::size_t capacitors;
        Real fit;
        std::optional<Real> mtbf;
        std::size_t leftOut;
        std::size_t doubled;
        int temperature;
        std::string_view text;
    };
    // FIT keeps two decimals only where it has them: 16.594 gives 16.59, and 1640 stays 1640. MTBF
    // is rounded to whole years: 69.6 gives 70, 1.34 gives 1, still with "years". With no
    // capacitors and no MTBF, the text says there is no FIT to sum.
    const std::vector<Case> cases = {
        {14, 1640, 69.6L, 0, 0, kTemperature85,
         "14 Moltren capacitors: 1640 FIT at 85 \u00B0C, MTBF 70 years"},
        {1, 16.594L, 6880.4L, 0, 0, kTemperature25,
         "1 Moltren capacitor: 16.59 FIT at 25 \u00B0C, MTBF 6880 years"},
        {11, 85096.13L, 1.34L, 1, 1, kTemperature85,
         "11 Moltren capacitors: 85096.13 FIT at 85 \u00B0C, MTBF 1 years; 1 Moltren capacitor "
         "left out of the total: no values at 85 \u00B0C; 1 doubled part number counted with the "
         "worse of its catalogue entries"},
        {0, 0, std::nullopt, 2, 0, kTemperatureTop,
         "0 Moltren capacitors: no FIT to sum at the top temperature of each series; 2 Moltren "
         "capacitors left out of the total: no values at the top temperature of each series"},
    };
    for (const Case& c : cases) {
        TCheckSummary summary;
        summary.FitCapacitors = c.capacitors;
        summary.FitTotal = c.fit;
        summary.MtbfYears = c.mtbf;
        summary.FitLeftOut = c.leftOut;
        summary.FitDoubled = c.doubled;
        summary.TemperatureIndex = c.temperature;
        EXPECT_EQ(ReliabilityText(summary), c.text);
    }
}

// Control characters in a list's cells and in a bad line's reason reach the
// text and CSV outputs written out, never raw.
TEST(PartsListText, ControlCharactersAreWrittenOut) {
    TPartsList list;
    TPartsListLine line;
    line.Line = 2;
    line.Designators = {"C1\r", "C2"};
    line.PartNumber = "KRBB476K006R\x1B[2J";
    TPartsListLine bad;
    bad.Line = 3;
    bad.PartNumber = "X\x07";
    bad.Error = "unbalanced quote in \"\x1B]0;t\x07\"";
    list.Lines = {line, bad};
    list.PartColumn = "MPN\x1B";
    const std::vector<TPartNoRecord> catalogue = Catalogue();
    const TPartsListReview review = CheckPartsList(list, catalogue, Options());
    for (const auto write : {WriteReviewText, WriteReviewCsv}) {
        std::ostringstream out;
        write(out, review);
        const std::string text = out.str();
        // Any byte below 0x20 other than LF or CR, or DEL, counts as raw; CR is allowed because
        // CSV rows end in CR LF.
        const auto raw = std::find_if(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\n' && c != '\r') || u == 0x7F;
        });
        EXPECT_EQ(raw, text.end()) << text;
        EXPECT_NE(text.find("KRBB476K006R\\x1B[2J"), std::string::npos) << text;
        EXPECT_NE(text.find("C1\\x0D"), std::string::npos) << text;
        EXPECT_NE(text.find("\\x1B]0;t\\x07"), std::string::npos) << text;
        // CSV rows end in CR LF, text lines in LF; no other line break
        const std::size_t breaks =
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(breaks, Lines(text).size());
    }
    std::ostringstream out;
    WriteReviewText(out, review);
    // The part column's name is escaped inside the quoted column text as well.
    EXPECT_NE(out.str().find("column \"MPN\\x1B\""), std::string::npos) << out.str();
}

// The JSON output read back: lines with their matches, near matches and
// replacements, and the summary with its counts and reliability total.
TEST(PartsListJson, ParsesBackWithEveryPart) {
    const std::vector<TPartNoRecord> catalogue = {
        Entry("KELD106*035#0300", "D", "10", "35", "3.5", "6", "300"),
        Entry("KRBB476*006#0500", "B", "47", "6.3", "3", "6", "500"), // surge
        Entry("KRBB476*010#", "B", "47", "10", "4.7", "6", "300"),
    };
    TPartsList list =
        ReadOrFail("Ref,MPN\n\"C1,C2\",KELD106K035R0300\nC3,KRBB476K006R\nR1,RC0603\n");
    // A quantity of 2 on the one matched line is what makes fit_capacitors 2.
    list.Lines[0].Quantity = 2;
    list.PartColumn = "MPN";
    const TPartsListReview review = CheckPartsList(list, catalogue, Options());
    std::ostringstream out;
    WriteReviewJson(out, review);
    const auto json = nlohmann::json::parse(out.str());
    const auto& lines = json.at("lines");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].at("verdict"), "recommended");
    EXPECT_EQ(lines[0].at("quantity"), 2);
    EXPECT_EQ(lines[0].at("designators"), nlohmann::json::array({"C1", "C2"}));
    EXPECT_EQ(lines[0].at("matches").at(0).at("part_number"), "KELD106*035#0300");
    const auto& notOrderable = lines[1];
    // The catalogue holds KRBB476 at 6.3 V only with ESR suffix 0500, so the line as written has
    // no match. It gets that entry as a near match with its own surge verdict, plus the 10 V
    // replacement.
    EXPECT_EQ(notOrderable.at("verdict"), "not_orderable");
    EXPECT_EQ(notOrderable.at("message"), "not orderable as written");
    EXPECT_TRUE(notOrderable.at("matches").empty());
    ASSERT_EQ(notOrderable.at("near_matches").size(), 1U);
    EXPECT_EQ(notOrderable.at("near_matches")[0].at("part_number"), "KRBB476*006#0500");
    EXPECT_EQ(notOrderable.at("near_matches")[0].at("verdict"), "surge");
    EXPECT_EQ(notOrderable.at("near_matches")[0].at("message"),
              "the catalogue has KRBB476*006#0500, ESR suffix 0500 only: surge current above "
              "test surge");
    EXPECT_EQ(notOrderable.at("replacements").at(0).at("part_number"), "KRBB476*010#");
    EXPECT_EQ(lines[2].at("verdict"), "not_in_catalogue");

    const auto& summary = json.at("summary");
    EXPECT_EQ(summary.at("not_orderable"), 1);
    EXPECT_EQ(summary.at("not_fitted"), 0);
    EXPECT_EQ(summary.at("verdicts").at("not_orderable"), 1);
    // Only the KELD line counts as checked; the not-orderable and not-in-catalogue lines do not.
    EXPECT_EQ(summary.at("checked"), 1);
    EXPECT_EQ(summary.at("nothing_checked"), false);
    EXPECT_EQ(summary.at("part_column"), "MPN");
    EXPECT_TRUE(summary.at("table_note").is_null());
    EXPECT_EQ(summary.at("temperature"), "85");
    EXPECT_EQ(summary.at("fit_capacitors"), 2);
    const double fit = summary.at("fit_total").get<double>();
    EXPECT_DOUBLE_EQ(fit, static_cast<double>(review.Summary.FitTotal));
    EXPECT_GT(fit, 0);
    // MTBF in years is 1e9 hours per FIT divided by the total and by 8760 hours a year.
    EXPECT_NEAR(summary.at("mtbf_years").get<double>(), 1e9 / fit / 8760, 1e-9);
}

TEST(PartsListCsv, RowsPerPartAndQuoting) {
    const std::string out = ThreeLineOutput(WriteReviewCsv);
    const std::vector<std::string> rows = Lines(out);
    // Header, the surge line's match row and replacement row, the R1 row and the bad line's row.
    ASSERT_EQ(rows.size(), 5U) << out;
    EXPECT_EQ(rows[0].rfind("line,designators,part_number,verdict,message,rs,rl,imax,va,role,"
                            "catalogue_part_number,part_verdict,",
                            0),
              0U)
        << rows[0];
    // In CSV the designators are joined by a space, and the circuit values are repeated on each
    // row.
    EXPECT_EQ(rows[1].rfind("2,C1 C2,KRBB476K006R,surge,surge current above test surge,0.1,0.01,"
                            "10,5,match,KRBB476*006#,surge,",
                            0),
              0U)
        << rows[1];
    EXPECT_NE(rows[2].find(",replacement,KRBB476*010#,recommended,"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3].rfind("3,R1,RC0603FR-0710KL,not_in_catalogue,not in catalogue,", 0), 0U);
    // The reason holds quotes, so the field is quoted and its inner quotes are doubled.
    EXPECT_NE(rows[4].find(",bad_line,\"bad line: Va is not a number: \"\"5W\"\"\","),
              std::string::npos)
        << rows[4];
    // every row has the header's number of fields (no field holds a comma here)
    const auto fields = [](const std::string& row) {
        return std::count(row.begin(), row.end(), ',') + 1;
    };
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(fields(rows[i]), fields(rows[0])) << rows[i];
    }
}

// The sample list of the documentation gives the review its README shows.
TEST(PartsListExample, PowerSupplySample) {
    auto list = ReadPartsListFile(DORVANTA_EXAMPLES_DIR "/psu-parts-list.csv");
    ASSERT_TRUE(list) << list.error();
    // Each line's quantity is its designators' count, as the list's Qty says.
    for (TPartsListLine& line : list->Lines) {
        // Quantities come from the designator counts, so the FIT total weighs each line by its
        // number of parts.
        line.Quantity = line.Designators.size();
    }
    const TPartsListReview review = CheckPartsList(*list, BuiltInCatalogue(), Options());
    std::vector<std::string> verdicts;
    for (const TCheckedLine& line : review.Lines) {
        verdicts.emplace_back(VerdictCode(line.Verdict));
        // A line whose verdict counts as failing must offer at least one replacement.
        if (IsFailing(line.Verdict, false)) {
            EXPECT_FALSE(line.Replacements.empty()) << line.PartNumber;
        }
    }
    EXPECT_EQ(verdicts, (std::vector<std::string>{
                            "recommended", "surge", "recommended", "closest_match", "surge",
                            "voltage", "recommended", "recommended", "not_in_catalogue",
                            "not_in_catalogue", "not_in_catalogue", "not_in_catalogue",
                            "not_in_catalogue", "not_in_catalogue", "not_orderable"}));
    // The fifteenth line is the one not orderable as written; its near match differs only in
    // tolerance.
    const TCheckedLine& notOrderable = review.Lines.at(14);
    EXPECT_EQ(notOrderable.PartNumber, "KMDT107K006R0890");
    ASSERT_EQ(notOrderable.NearMatches.size(), 1U);
    EXPECT_EQ(notOrderable.NearMatches[0].Message,
              "the catalogue has KMDT107M006#0890, tolerance M only: surge current above test "
              "surge");
    EXPECT_EQ(ReviewSummaryText(review.Summary),
              "15 lines: 4 recommended, 4 not recommended, 1 not orderable, 6 not in catalogue, 0 "
              "not fitted, 0 bad");
    // The FIT at 85 °C of the README's details, times the quantities:
    // C1, C2 2 × 16.59; C3 to C5 3 × 1331.97 (the worse of KRBD227*006#'s
    // two entries); C6 1331.97; C7, C9 2 × 1331.97; C10 76891.08; C11 11.34;
    // C12 168.71; C8 (KMD, no values at 85 °C) left out.
    EXPECT_NEAR(review.Summary.FitTotal, 85096.13L, 0.1L);
    EXPECT_EQ(review.Summary.FitCapacitors, 11U);
    EXPECT_EQ(review.Summary.FitLeftOut, 1U);
    EXPECT_EQ(review.Summary.FitDoubled, 1U);
    // The MTBF is 1e9 / 85096.13 / 8760 ≈ 1.3415 years.
    EXPECT_NEAR(*review.Summary.MtbfYears, 1.3415L, 0.0001L);
    EXPECT_EQ(ReviewExitStatus(review), 3);
}

} // namespace
} // namespace dorvanta
