/*
 * Tests the ASCII-only case folding of equality, three-way ordering and substring search: only A–Z
 * and a–z meet their partners, and other bytes compare as unsigned values.
 */
#include "core/record/TextCase.h"

#include <gtest/gtest.h>

#include <string_view>

namespace dorvanta {
namespace {

TEST(TextCaseTest, OnlyAsciiLettersHaveACasePartner) {
    EXPECT_TRUE(EqualsIgnoringCase("kelc107*006#0140", "KELC107*006#0140"));
    EXPECT_FALSE(EqualsIgnoringCase("KELC", "KELC1"));
    EXPECT_FALSE(EqualsIgnoringCase("\xC3\xA1", "\xC3\x81")); // á and Á stay apart
    EXPECT_LT(CompareIgnoringCase("kel", "KELC"), 0);         // a prefix first
    EXPECT_LT(CompareIgnoringCase("K1", "ka"), 0);            // digits before letters
    EXPECT_EQ(CompareIgnoringCase("Kmd", "kMD"), 0);
    // The literal is split so that "0" is not read into the \xB1 escape; '+' is 0x2B against a
    // first byte of 0xC2, and that comparison would reverse if chars compared as signed.
    EXPECT_LT(CompareIgnoringCase("+0.2", "\xC2\xB1"
                                          "0.2"),
              0); // unsigned: + before ±
}

TEST(TextCaseTest, ContainsIgnoringCase) {
    struct TCase {
        std::string_view Text;
        std::string_view Needle;
        bool Contained;
    };
    const TCase cases[] = {
        {"KELC107*006#0140", "c107", true},
        {"KELC107*006#0140", "#0140", true},
        {"KEL Low ESR Tantalum", "low esr", true},
        {"KELC107*006#0140", "", true},
        {"", "", true},
        {"KEL", "KELC", false},
        {"KELC107", "c108", false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ContainsIgnoringCase(c.Text, c.Needle), c.Contained)
            << c.Text << " / " << c.Needle;
    }
}

} // namespace
} // namespace dorvanta
