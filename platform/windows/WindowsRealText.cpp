// strtold reads with the C locale's "." as long as the program never sets
// another locale, which the companion does not.
#include "platform/RealText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace dorvanta::platform {

// MinGW-w64's long double is the x87 extended format of the catalogue file:
// 64 significant bits, 15 exponent bits, stored in 16 bytes.
static_assert(std::numeric_limits<long double>::digits == 64);
static_assert(std::numeric_limits<long double>::max_exponent == 16384);
static_assert(sizeof(long double) == 16);

std::optional<long double> NearestLongDouble(std::string_view text) {
    const std::string terminated(text);
    if (terminated.empty() || terminated.front() == ' ' || terminated.front() == '+') {
        return std::nullopt; // strtold would pass blanks and a "+" over
    }
    char* end = nullptr;
    errno = 0;
    const long double value = std::strtold(terminated.c_str(), &end);
    if (errno == ERANGE || end != terminated.c_str() + terminated.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace dorvanta::platform
