// The circuit values a parts-list line gives in its own columns, as people
// write them: "4.5", "4,5", "4.5 V", "500 mA", "100 mΩ", "0.1 ohm", "2k".
#pragma once

#include "core/record/Expected.h"
#include "core/record/Extended.h"

#include <string_view>

namespace dorvanta {

enum class TCircuitUnit { Volt, Ampere, Ohm };

// The value of `cell` in volt, ampere or ohm. A decimal point or comma; an
// optional SI prefix (p, n, u, µ, m, k, M) before the unit (V; A; Ω, ohm,
// ohms, R), the unit's letters in any case; for resistances the prefix alone
// ("2k"). The number goes through ParseGeneral with the prefix folded into
// its exponent, so "500 mA" gives the bits of "0.5". Fails with what is wrong:
// "is not a number" or "is in A, not V".
[[nodiscard]] Expected<Real> ParseCircuitValue(std::string_view cell, TCircuitUnit unit);

} // namespace dorvanta
