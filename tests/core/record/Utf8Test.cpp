#include "core/record/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace dorvanta {
namespace {

struct TCase {
    std::string_view Bytes;
    std::size_t Length;
    char32_t CodePoint;
};

TEST(Utf8Test, WellFormedSequencesAndEveryIllFormedKind) {
    const TCase cases[] = {
        {"A", 1, U'A'},
        {"\x7F", 1, 0x7F},
        {"\xC2\xB5", 2, 0xB5},             // MICRO SIGN
        {"\xE2\x84\xA6", 3, 0x2126},       // OHM SIGN
        {"\xEF\xBF\xBD", 3, 0xFFFD},       // a genuine replacement character
        {"\xF0\x9F\x98\x80", 4, 0x1F600},  // beyond the basic plane
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF}, // the last code point
        {"\x80", 0, 0},                    // a stray continuation byte
        {"\xC0\x9B", 0, 0},                // an overlong ESC
        {"\xE0\x80\xAF", 0, 0},            // an overlong slash
        {"\xED\xA0\x80", 0, 0},            // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},        // beyond U+10FFFF
        {"\xE2\x84", 0, 0},                // cut short by the end
        {"\xE2\x41\xA6", 0, 0},            // cut short by an ASCII byte
        {"\xF8\x88\x80\x80\x80", 0, 0},    // a five-byte form
    };
    for (const TCase& c : cases) {
        const TUtf8Sequence sequence = Utf8SequenceAt(c.Bytes, 0);
        EXPECT_EQ(sequence.Length, c.Length) << testing::PrintToString(c.Bytes);
        EXPECT_EQ(sequence.CodePoint, c.CodePoint) << testing::PrintToString(c.Bytes);
    }
}

TEST(Utf8Test, ReadsTheSequenceAtItsOffset) {
    const std::string_view text = "x\xC2\xB5y";
    EXPECT_EQ(Utf8SequenceAt(text, 1).Length, 2U);
    EXPECT_EQ(Utf8SequenceAt(text, 1).CodePoint, 0xB5U);
    EXPECT_EQ(Utf8SequenceAt(text, 2).Length, 0U); // inside the sequence
    EXPECT_EQ(Utf8SequenceAt(text, 3).CodePoint, U'y');
}

} // namespace
} // namespace dorvanta
