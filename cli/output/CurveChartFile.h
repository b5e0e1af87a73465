// The curves as chart images, for `curves --format svg|png`. Drawn with Qt
// Charts in CurveChartFile.cpp; a build without Qt answers the two formats
// as a usage error (cli/commands/WithoutQt.cpp).
#pragma once

#include "cli/output/Output.h"
#include "core/export/CurveTable.h"
#include "core/record/Expected.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace dorvanta::cli {

// Throws a usage error (CLI::ValidationError) naming `format` where the
// build draws no charts.
void RequireChartDrawing(std::string_view format);

// Draws the charts of `sets` (the FIT and the leakage chart of each set, one
// under the other) as `format` (Svg or Png) into `output` through the safe
// writer, then says "FILE: N charts" on `out`.
[[nodiscard]] Expected<void> WriteCurveChartFile(std::span<const TCurveSet> sets,
                                                 const TCurveApplication& application,
                                                 TOutputFormat format, const std::string& output,
                                                 std::ostream& out);

} // namespace dorvanta::cli
