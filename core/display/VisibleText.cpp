/*
 * Walks the text one UTF-8 sequence at a time and builds a copy in which each byte that starts no
 * well-formed sequence, and each control code point, becomes a hex escape; every other sequence is
 * copied byte for byte.
 */
#include "core/display/VisibleText.h"

#include "core/record/Utf8.h"

#include <array>
#include <cstddef>

namespace dorvanta {

namespace {

constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// Writes `digits` hex digits of `value`, most significant first: 0x9B with 4 digits uses shifts
// 12, 8, 4 and 0 and appends "009B".
void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHex[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

bool IsControl(char32_t code) noexcept {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
}

} // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const TUtf8Sequence sequence = Utf8SequenceAt(text, at);
        if (sequence.Length == 0) {
            // A byte that starts no well-formed sequence is escaped alone, and the scan resumes at
            // the next byte, so later text is still decoded.
            AppendHex(out, "\\x", static_cast<unsigned char>(text[at]), 2);
            ++at;
        } else if (IsControl(sequence.CodePoint)) {
            AppendHex(out, sequence.CodePoint < 0x80 ? "\\x" : "\\u",
                      static_cast<unsigned>(sequence.CodePoint), sequence.CodePoint < 0x80 ? 2 : 4);
            at += sequence.Length;
        } else {
            out.append(text.substr(at, sequence.Length));
            at += sequence.Length;
        }
    }
    return out;
}

} // namespace dorvanta
