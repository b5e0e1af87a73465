#include "core/display/VisibleText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace dorvanta {
namespace {

TEST(VisibleText, WritesOutEveryControlCharacter) {
    struct Case {
        std::string_view text;
        std::string_view visible;
    };
    using namespace std::string_view_literals;
    // The NUL case needs the sv literal so that the view's length covers the embedded zero; a
    // plain literal would end the view at it.
    const std::vector<Case> cases = {
        {"KRBB476K006R", "KRBB476K006R"},
        {"22 \u00B5F at 85 \u00B0C \u2264 \U0001F600",
         "22 \u00B5F at 85 \u00B0C \u2264 \U0001F600"},
        {"a\x1B[31mb", "a\\x1B[31mb"},
        {"\r\n\t", "\\x0D\\x0A\\x09"},
        {"nul\0end"sv, "nul\\x00end"},
        {"del\x7F", "del\\x7F"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\u009B2J"},                           // C1 control as UTF-8
        {"nel\xC2\x85", "nel\\u0085"},              // the last C1 before U+00A0
        {"nbsp\xC2\xA0", "nbsp\xC2\xA0"},           // not a control
        {"lone\x9B", "lone\\x9B"},                  // a stray continuation byte
        {"cut\xE2\x82", "cut\\xE2\\x82"},           // a sequence cut short
        {"overlong\xC0\x9B", "overlong\\xC0\\x9B"}, // an overlong ESC
        {"surrogate\xED\xA0\x80", "surrogate\\xED\\xA0\\x80"},
        {"latin1 \xB5", "latin1 \\xB5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.visible));
        EXPECT_EQ(VisibleText(c.text), c.visible);
        // The escapes are printable ASCII and a backslash is not itself escaped (the first case's
        // output passes through unchanged), so a second pass must give the same string.
        EXPECT_EQ(VisibleText(VisibleText(c.text)), VisibleText(c.text));
    }
}

} // namespace
} // namespace dorvanta
