// The curves' chart images in a build without Qt: there are none.
#include "cli/output/CurveChartFile.h"

namespace dorvanta::cli {

bool CurveChartsAvailable() noexcept {
    return false;
}

Expected<void> WriteCurveChartFile(std::span<const TCurveSet> /*sets*/,
                                   const TCurveApplication& /*application*/,
                                   TOutputFormat /*format*/, const std::string& /*output*/,
                                   std::ostream& /*out*/) {
    return Unexpected("this dorvanta-cli is built without Qt and draws no charts");
}

} // namespace dorvanta::cli
