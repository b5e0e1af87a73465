/*
 * Reads decimal text as a long double through std::from_chars.
 */
#include "platform/RealText.h"

#include <charconv>
#include <system_error>

namespace dorvanta::platform {

std::optional<long double> NearestLongDouble(std::string_view text) {
    long double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse error, an out-of-range value, or any characters left over, as in "1.5x", give none.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace dorvanta::platform
