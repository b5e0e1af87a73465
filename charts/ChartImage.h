// The charts painted one under another on a printer's page, as an SVG
// drawing or as a PNG image.
#pragma once

#include "charts/CurveCharts.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <vector>

class QPainter;
class QApplication;

namespace dorvanta {

enum class TChartImageFormat { Png, Svg };

// The size of each chart in an image: 900 × 450.
[[nodiscard]] QSize ChartImageSize() noexcept;

// Paints `charts` one under another into `area` of `painter`: laid out
// each `each` big, then scaled to the area, keeping their proportions.
void PaintCharts(QPainter& painter, std::vector<TCurveChart> charts, const QRectF& area,
                 QSize each = ChartImageSize());

// The charts, each `each` big, as a file's bytes.
[[nodiscard]] QByteArray ChartsImage(std::vector<TCurveChart> charts, TChartImageFormat format,
                                     QSize each = ChartImageSize());

} // namespace dorvanta
