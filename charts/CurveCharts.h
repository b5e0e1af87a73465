// The curves' charts: a part's FIT (logarithmic) and typical leakage against
// the application voltage, one line per temperature, and the FIT of several
// parts at one temperature. Each chart marks the entered application voltage,
// the derating and surge limits as captioned vertical lines and shades the
// range where the part is recommended. The window shows them, the companion
// and "Save Image..." draw them, and their descriptions tell a screen reader
// what they show.
#pragma once

#include "core/export/CurveTable.h"

#include <QChart>
#include <QString>

#include <memory>
#include <optional>
#include <span>

namespace dorvanta {

struct TCurveChart {
    std::unique_ptr<QChart> Chart;
    QString Name;        // the chart's title, its accessible name
    QString Description; // each line's first and last value, and the limits
};

enum class TCurveQuantity {
    Fit,     // failures per 10^9 hours, on a logarithmic axis
    Leakage, // typical DCL in µA
};

// One line per temperature of `set` (-55, 25, 40, 85 °C and the series' top
// temperature), over the points that have a value there. `va` is marked when
// given; numbers use `separator`.
[[nodiscard]] TCurveChart PartChart(const TCurveSet& set, TCurveQuantity quantity,
                                    std::optional<Real> va, const QString& separator);

// The FIT at temperature index `temperatureIndex` (5: each part's top
// temperature) of every set, one line per set up to its own derating limit,
// named by its part number (and its ESR where part numbers repeat).
[[nodiscard]] TCurveChart ComparisonChart(std::span<const TCurveSet> sets, int temperatureIndex,
                                          std::optional<Real> va, const QString& separator);

// "85": the text of a temperature caption index.
[[nodiscard]] QString CaptionText(std::size_t caption);

// "85 °C": the caption of a temperature caption index.
[[nodiscard]] QString TemperatureText(std::size_t caption);

} // namespace dorvanta
