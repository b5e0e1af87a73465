// How the printed reports draw: their fonts, text from the core's UTF-8,
// and rectangles and one-line texts placed in millimetres on a report
// canvas.
#pragma once

#include "report/ReportEngine.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <string_view>

namespace dorvanta {

// The text of UTF-8 `text`, as every Qt layer of the program converts it.
[[nodiscard]] inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The reports' fonts, requested by the names the layout was made for; on
// Linux fontconfig maps them to the metric-compatible Liberation fonts.
[[nodiscard]] QFont ReportFont(int pointSize, bool bold = false);
[[nodiscard]] QFont TitleFont();

// A rectangle given in millimetres, in the canvas's device units.
[[nodiscard]] QRectF MmRect(const TReportCanvas& canvas, const QRectF& mm);

// Draws `text` into the rectangle `mm` with Qt's alignment and wrapping
// `flags`.
void BoxText(TReportCanvas& canvas, const QRectF& mm, int flags, const QString& text);

enum class TOverflow { Clip, Elide };

// A text on one line, vertically centred in the rectangle `mm`; a text
// wider than the rectangle is clipped, or elided on the right.
void LineText(TReportCanvas& canvas, const QRectF& mm, const QString& text,
              Qt::Alignment align = Qt::AlignLeft, TOverflow overflow = TOverflow::Clip);

} // namespace dorvanta
