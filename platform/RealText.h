// The C library's reading of a decimal text as an extended real, correctly
// rounded. The C++ library's std::from_chars does it with glibc; MinGW-w64's
// reads a long double through a double (53 bits, not 64), so Windows reads
// it with the C library's strtold, which MinGW-w64 implements for the 80-bit
// format. The core's number reading takes its slow path through here.
#pragma once

#include <optional>
#include <string_view>

namespace dorvanta::platform {

// The nearest long double to `text`, which is in the C form: an optional
// "-", digits with at most one ".", an optional exponent ("e", an optional
// sign, digits). None for any other text and for a value beyond the range
// of long double, too large or too small.
[[nodiscard]] std::optional<long double> NearestLongDouble(std::string_view text);

} // namespace dorvanta::platform
