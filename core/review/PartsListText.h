// The texts of a parts list: the bytes of a file as UTF-8, cells trimmed of
// every Unicode white space, control characters found and shown in messages
// without ever writing one raw.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dorvanta {

// UTF-8 from a text file's bytes: a UTF-8 byte-order mark dropped, UTF-16 LE
// or BE with its byte-order mark converted (an unpaired surrogate becomes
// U+FFFD), valid UTF-8 kept, anything else read as Windows-1252, the code
// page spreadsheets on Windows save in.
[[nodiscard]] std::string DecodeText(std::string_view bytes);

[[nodiscard]] bool IsValidUtf8(std::string_view text) noexcept;

// The code point at `index` of UTF-8 `text`, `index` moved past it; an
// invalid byte reads as U+FFFD and moves one byte.
[[nodiscard]] char32_t NextCodePoint(std::string_view text, std::size_t& index) noexcept;

void AppendCodePoint(std::string& out, char32_t codePoint);

// Unicode's white space (U+0009 to U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000) and the
// byte-order mark U+FEFF.
[[nodiscard]] bool IsWhiteSpace(char32_t codePoint) noexcept;

// C0 (U+0000 to U+001F), DEL and C1 (U+0080 to U+009F).
[[nodiscard]] bool IsControl(char32_t codePoint) noexcept;

// `text` without the white space at either end.
[[nodiscard]] std::string_view TrimWhiteSpace(std::string_view text) noexcept;

// The first control character of `text`; with `blanksAllowed`, those that are
// white space (tab, line ends) are passed over.
[[nodiscard]] std::optional<char32_t> FirstControl(std::string_view text,
                                                   bool blanksAllowed) noexcept;

// "U+001B".
[[nodiscard]] std::string CodePointName(char32_t codePoint);

// `text` for a message: \t, \n and \r for those controls, "U+001B" for the
// others, cut after `limit` characters with "...".
[[nodiscard]] std::string PrintableText(std::string_view text, std::size_t limit);

// Whether UTF-8 `text` is rather binary data than text: a NUL, or many
// control characters, in its first 64 KiB.
[[nodiscard]] bool LooksBinary(std::string_view text) noexcept;

// Whether a tenth or more of the first 64 KiB are NULs: a program, an image,
// UTF-16 without its byte-order mark; never a text with a stray NUL.
[[nodiscard]] bool IsNulHeavy(std::string_view bytes) noexcept;

} // namespace dorvanta
