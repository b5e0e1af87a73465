// UTF-8 decoding shared by the parts-list reader and the visible-text
// escaping: one place that says which byte sequences are well formed.
#pragma once

#include <cstddef>
#include <string_view>

namespace dorvanta {

// A well-formed UTF-8 sequence: its length in bytes and its code point.
struct TUtf8Sequence {
    std::size_t Length = 0;
    char32_t CodePoint = 0;
};

// The sequence that starts at `at` (which must be inside `text`); Length 0
// where the byte there starts none: a stray continuation byte, an overlong
// form, a surrogate, a code point beyond U+10FFFF, a sequence cut short.
[[nodiscard]] TUtf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at) noexcept;

} // namespace dorvanta
