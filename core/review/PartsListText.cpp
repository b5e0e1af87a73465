/*
 * Decodes the bytes of a parts list into UTF-8 and offers the code-point helpers the readers
 * share. DecodeText chooses UTF-16 by byte-order mark, keeps valid UTF-8, and otherwise reads
 * Windows-1252. NextCodePoint walks UTF-8 and turns each undecodable byte into a single U+FFFD.
 * Trimming, control search, printable text and the binary sniffing all build on that walk, so
 * malformed input never stops them.
 */
#include "core/review/PartsListText.h"

#include "core/record/Text1252.h"
#include "core/record/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dorvanta {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// The part of a file looked at to tell text from binary data.
constexpr std::size_t kSniffBytes = 65536;

bool IsContinuation(unsigned char byte) noexcept {
    return (byte & 0xC0U) == 0x80U;
}

// A high surrogate joins the next unit only when that unit is a low surrogate. For example, 0xD83D
// with 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate left unpaired becomes
// U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t{first} << 8U) | second : (char32_t{second} << 8U) | first;
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t codePoint = unit(i);
        // The check that i + 3 is in range ensures both bytes of the following unit exist before
        // they are read.
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10U) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendCodePoint(out, codePoint >= 0xD800 && codePoint <= 0xDFFF ? kReplacement : codePoint);
    }
    if (i < bytes.size()) {
        AppendCodePoint(out, kReplacement); // an odd byte at the end
    }
    return out;
}

} // namespace

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LeMark)) {
        return Utf16ToUtf8(bytes.substr(kUtf16LeMark.size()), false);
    } else if (bytes.starts_with(kUtf16BeMark)) {
        return Utf16ToUtf8(bytes.substr(kUtf16BeMark.size()), true);
    }
    // A UTF-8 mark is only removed, and the rest must still pass validation. Text with no mark
    // that fails validation is read as Windows-1252 as a whole.
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

// On an undecodable byte, only that byte is skipped, so decoding resumes at the next byte.
char32_t NextCodePoint(std::string_view text, std::size_t& index) noexcept {
    const TUtf8Sequence sequence = Utf8SequenceAt(text, index);
    if (sequence.Length == 0) {
        ++index;
        return kReplacement;
    }
    index += sequence.Length;
    return sequence.CodePoint;
}

bool IsValidUtf8(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80U) {
            ++i;
            continue;
        }
        const std::size_t before = i;
        const char32_t codePoint = NextCodePoint(text, i);
        // A genuine U+FFFD takes three bytes; a replaced byte one.
        if (codePoint == kReplacement && i - before != 3) {
            return false;
        }
    }
    return true;
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0U | (codePoint >> 6U));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0U | (codePoint >> 12U));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (codePoint >> 18U));
        out += static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    }
}

// U+FEFF is counted as white space, so a byte-order mark left inside a field is trimmed with the
// blanks.
bool IsWhiteSpace(char32_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsControl(char32_t c) noexcept {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string_view TrimWhiteSpace(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!IsWhiteSpace(NextCodePoint(text, next))) {
            break;
        }
        begin = next;
    }
    text.remove_prefix(begin);
    // From the end: step back over continuation bytes to each character's lead.
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t lead = end - 1;
        while (lead > 0 && IsContinuation(static_cast<unsigned char>(text[lead]))) {
            --lead;
        }
        std::size_t next = lead;
        // When the lead byte found by stepping back does not decode to a sequence ending exactly
        // at `end`, as with a stray continuation byte, trimming stops there. For "a" followed by
        // U+00A0, the lead is at 1, the sequence ends at 3, and `end` becomes 1.
        if (!IsWhiteSpace(NextCodePoint(text, next)) || next != end) {
            break;
        }
        end = lead;
    }
    return text.substr(0, end);
}

std::optional<char32_t> FirstControl(std::string_view text, bool blanksAllowed) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = NextCodePoint(text, i);
        if (IsControl(c) && !(blanksAllowed && IsWhiteSpace(c))) {
            return c;
        }
    }
    return std::nullopt;
}

// At least four hex digits are written: 0x7 gives "U+0007", 0x1F600 gives "U+1F600", and 0 gives
// "U+0000".
std::string CodePointName(char32_t codePoint) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    for (char32_t rest = codePoint; rest != 0 || digits.size() < 4; rest >>= 4U) {
        digits.insert(digits.begin(), kDigits[rest & 0xFU]);
    }
    return "U+" + digits;
}

// `limit` counts code points, not output bytes, and an escape counts as one. With limit 3, "abcd"
// gives "abc..." while "abc" is returned unchanged.
std::string PrintableText(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (count++ == limit) {
            return out + "...";
        }
        const char32_t c = NextCodePoint(text, i);
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (IsControl(c)) {
            out += CodePointName(c);
        } else {
            AppendCodePoint(out, c);
        }
    }
    return out;
}

// Only the first 64 KiB are examined, and a single NUL there is enough. For example, 17 other
// controls among 300 characters give 340 > 300, so the text is treated as binary; the same 17
// among 400 characters are not.
bool LooksBinary(std::string_view text) noexcept {
    text = text.substr(0, kSniffBytes);
    std::size_t characters = 0;
    std::size_t controls = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = NextCodePoint(text, i);
        if (c == 0) {
            return true;
        }
        ++characters;
        controls += IsControl(c) && !IsWhiteSpace(c) ? 1 : 0;
    }
    // A stray escape or two in a header is text with a fault; data with a
    // control in every few characters is not text.
    constexpr std::size_t kFewControls = 16;
    return controls > kFewControls && controls * 20 > characters;
}

// Raw bytes are counted, not code points. The result needs at least two NULs making up a tenth of
// the sample or more: 10 NULs in 100 bytes is enough.
bool IsNulHeavy(std::string_view bytes) noexcept {
    bytes = bytes.substr(0, kSniffBytes);
    const auto nuls = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    return nuls > 1 && nuls * 10 >= bytes.size();
}

} // namespace dorvanta
