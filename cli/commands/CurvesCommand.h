// dorvanta-cli curves: a part's failure rate and leakage against the
// application voltage, with the voltages where the maker's rules stop
// accepting it.
#pragma once

#include "cli/commands/Commands.h"

namespace dorvanta::cli {

[[nodiscard]] TCommand CurvesCommand() noexcept;

} // namespace dorvanta::cli
