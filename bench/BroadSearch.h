// The application of the benchmarks' broad search.
#pragma once

#include "core/engine/ApplicationData.h"

namespace dorvanta {

// Rs 0.1 + Rl 0.01 ohm, Imax 10 A, Va 5 V, capacitance "> 0.1" in any case:
// 1357 of the 2072 built-in parts.
inline TVstupniUdaje BroadSearchApplication() {
    TVstupniUdaje data;
    data.Resistance = 0.1L + 0.01L;
    data.Imax = 10;
    data.Va = 5;
    data.Parametry1.Operator = coGreater;
    data.Parametry1.Capacitance = {0, 0.1L, 0};
    data.Parametry1.CaseSize = "all";
    return data;
}

} // namespace dorvanta
