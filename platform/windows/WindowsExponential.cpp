// e^x = 2^(x log2 e) on the x87 unit. x log2 e is rounded to an integer i;
// its remainder f = x log2 e - i is formed in extra precision, with log2 e
// split into c0 (its first 16 bits, so that c0 xi is exact for the integer
// part xi of x) and c1 (the rest): f = (c0 xi - i) + c0 (x - xi) + c1 x.
// Then e^x = 2^f scaled by 2^i. This gives glibc's expl bit for bit (checked
// against it over millions of arguments from -12000 to 12000, tiny ones
// included; the Windows tests pin a table of its results).
#include "platform/Exponential.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace dorvanta::platform {

namespace {

// The ten bytes of an extended real, least significant first.
long double FromBytes(const std::uint8_t (&bytes)[10]) noexcept {
    long double value = 0;
    std::memcpy(&value, bytes, sizeof bytes);
    return value;
}

// log2 e = c0 + c1: c0 = 0xB8AA × 2^-15, c1 the remainder to 64 bits.
const long double kLog2eHigh = FromBytes({0, 0, 0, 0, 0, 0, 0xAA, 0xB8, 0xFF, 0x3F});
const long double kLog2eLow =
    FromBytes({0x20, 0xFA, 0xEE, 0xC2, 0x5F, 0x70, 0xA5, 0xEC, 0xED, 0x3F});

} // namespace

long double Exponential(long double x) noexcept {
    if (!std::isfinite(x)) {
        return std::exp(x); // e^inf = inf, e^-inf = 0, NaN stays
    }
    long double result = 0;
    // The x87 stack, top first, after each step.
    __asm__("fldl2e\n\t"              // log2e, x
            "fmul %%st(1), %%st\n\t"  // x log2e, x
            "frndint\n\t"             // i, x
            "fld %%st(1)\n\t"         // x, i, x
            "frndint\n\t"             // xi, i, x
            "fld %%st(1)\n\t"         // i, xi, i, x
            "fldt %2\n\t"             // c0, i, xi, i, x
            "fld %%st(2)\n\t"         // xi, c0, i, xi, i, x
            "fmul %%st(1), %%st\n\t"  // c0 xi, c0, i, xi, i, x
            "fsubp %%st, %%st(2)\n\t" // c0, c0 xi - i, xi, i, x
            "fld %%st(4)\n\t"         // x, c0, f, xi, i, x
            "fsub %%st(3), %%st\n\t"  // x - xi, c0, f, xi, i, x
            "fmulp %%st, %%st(1)\n\t" // c0 (x - xi), f, xi, i, x
            "faddp %%st, %%st(1)\n\t" // f, xi, i, x
            "fldt %3\n\t"             // c1, f, xi, i, x
            "fmul %%st(4), %%st\n\t"  // c1 x, f, xi, i, x
            "faddp %%st, %%st(1)\n\t" // f, xi, i, x
            "f2xm1\n\t"               // 2^f - 1, xi, i, x
            "fld1\n\t"                // 1, 2^f - 1, xi, i, x
            "faddp\n\t"               // 2^f, xi, i, x
            "fstp %%st(1)\n\t"        // 2^f, i, x
            "fscale\n\t"              // e^x, i, x
            "fstp %%st(1)\n\t"        // e^x, x
            "fstp %%st(1)\n\t"        // e^x
            : "=t"(result)
            : "0"(x), "m"(kLog2eHigh), "m"(kLog2eLow));
    return result;
}

} // namespace dorvanta::platform
