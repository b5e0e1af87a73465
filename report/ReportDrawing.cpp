/*
 * Converts rectangles given in millimetres into device units through the canvas. It draws boxed or
 * single-line text with the painter's current font and pen. The fonts carry a style hint, so a
 * family of the same kind is used when the named one is missing.
 */
#include "report/ReportDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

namespace dorvanta {

QFont ReportFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont TitleFont() {
    QFont font(QStringLiteral("Times New Roman"), 16, QFont::Bold, true);
    font.setStyleHint(QFont::Serif);
    return font;
}

QRectF MmRect(const TReportCanvas& canvas, const QRectF& mm) {
    return {canvas.Mm(mm.x()), canvas.Mm(mm.y()), canvas.Mm(mm.width()), canvas.Mm(mm.height())};
}

void BoxText(TReportCanvas& canvas, const QRectF& mm, int flags, const QString& text) {
    canvas.Painter().drawText(MmRect(canvas, mm), flags, text);
}

void LineText(TReportCanvas& canvas, const QRectF& mm, const QString& text, Qt::Alignment align,
              TOverflow overflow) {
    // Vertical centring is always added to the caller's horizontal alignment.
    const int flags = static_cast<int>(align | Qt::AlignVCenter);
    if (overflow == TOverflow::Clip) {
        BoxText(canvas, mm, flags, text);
        return;
    }
    QPainter& painter = canvas.Painter();
    const QRectF box = MmRect(canvas, mm);
    // The metrics use the painter's font on its own device, so the measured width is in the same
    // device units as box.width(). ElideRight replaces the cut tail with an ellipsis.
    const QString shown = QFontMetricsF(painter.font(), painter.device())
                              .elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, flags, shown);
}

} // namespace dorvanta
