/*
 * Computes e^x on POSIX systems straight from the C++ library's long double exp.
 */
#include "platform/Exponential.h"

#include <cmath>

namespace dorvanta::platform {

long double Exponential(long double x) noexcept {
    return std::exp(x);
}

} // namespace dorvanta::platform
