/*
 * Decodes the one UTF-8 sequence at a byte offset, checking the lead byte, each continuation byte
 * and the final code point. It returns Length 0 for anything malformed, so callers can handle that
 * byte on its own.
 */
#include "core/record/Utf8.h"

namespace dorvanta {

namespace {

bool IsContinuation(unsigned char byte) noexcept {
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

TUtf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at) noexcept {
    // at must be below text.size(), because the lead byte is read without a check.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // This is the smallest code point each length may carry. A smaller one is an overlong form: C0
    // 80 decodes to 0, under 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte)) {
            return {};
        }
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return {};
    }
    return {length, codePoint};
}

} // namespace dorvanta
