#include "core/display/VisibleText.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorvanta {

namespace {

constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHex[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

bool IsContinuation(unsigned char c) noexcept {
    return (c & 0xC0U) == 0x80U;
}

// The length of the well-formed UTF-8 sequence at `at` and its code point;
// length 0 for a byte that starts none (a stray continuation byte, an
// overlong form, a surrogate, beyond U+10FFFF, cut short).
struct TSequence {
    std::size_t Length = 0;
    std::uint32_t CodePoint = 0;
};

TSequence SequenceAt(std::string_view text, std::size_t at) noexcept {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80U) {
        return {1, lead};
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        code = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        code = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        code = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(c)) {
            return {};
        }
        code = (code << 6U) | (c & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < minimum || code > 0x10FFFF || surrogate) {
        return {};
    }
    return {length, code};
}

bool IsControl(std::uint32_t code) noexcept {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
}

} // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const TSequence sequence = SequenceAt(text, at);
        if (sequence.Length == 0) {
            AppendHex(out, "\\x", static_cast<unsigned char>(text[at]), 2);
            ++at;
        } else if (IsControl(sequence.CodePoint)) {
            AppendHex(out, sequence.CodePoint < 0x80 ? "\\x" : "\\u", sequence.CodePoint,
                      sequence.CodePoint < 0x80 ? 2 : 4);
            at += sequence.Length;
        } else {
            out.append(text.substr(at, sequence.Length));
            at += sequence.Length;
        }
    }
    return out;
}

} // namespace dorvanta
