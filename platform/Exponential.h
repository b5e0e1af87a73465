// e^x for the evaluation's extended reals, the same bits on every system.
// Linux takes glibc's expl. MinGW-w64's expl differs from it in the last
// bit for some arguments (both within one unit), which would change the
// last digit of an output, so Windows computes e^x as glibc does on x86-64:
// 2^(x log2 e) with x log2 e carried in extra precision, through the x87
// unit's f2xm1 and fscale.
#pragma once

namespace dorvanta::platform {

[[nodiscard]] long double Exponential(long double x) noexcept;

} // namespace dorvanta::platform
