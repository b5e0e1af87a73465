/*
 * Lays out curve charts stacked top to bottom in a graphics scene and renders them through a
 * painter, either onto a caller's page or into in-memory SVG or PNG bytes. PaintCharts gives the
 * charts to Arrange, which moves their ownership into a scene local to PaintCharts, so the charts
 * are destroyed when it returns. ChartsImage sizes its target as one column of equal cells and
 * calls PaintCharts.
 */
#include "charts/ChartImage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace dorvanta {

namespace {

// A scene that holds `charts` one under another, each `each` big; it owns
// them.
void Arrange(QGraphicsScene& scene, std::vector<TCurveChart>& charts, QSizeF each) {
    qreal y = 0;
    for (TCurveChart& chart : charts) {
        // The scene takes over the released chart and deletes it with itself; after the loop the
        // vector holds only empty pointers.
        QChart* item = chart.Chart.release();
        scene.addItem(item);
        item->setGeometry(QRectF(QPointF(0, y), each));
        if (item->layout() != nullptr) {
            item->layout()->activate();
        }
        y += each.height();
    }
    // The scene rect spans exactly the stacked cells, e.g. three 900×450 charts give 0,0 to
    // 900,1350, and render maps that rect onto the target area.
    scene.setSceneRect(QRectF(0, 0, each.width(), y));
    // The charts lay out their axes and series on posted events.
    QCoreApplication::processEvents();
}

} // namespace

QSize ChartImageSize() noexcept {
    return {900, 450};
}

void PaintCharts(QPainter& painter, std::vector<TCurveChart> charts, const QRectF& area,
                 QSize each) {
    if (charts.empty()) {
        return;
    }
    QGraphicsScene scene;
    Arrange(scene, charts, QSizeF(each));
    scene.render(&painter, area, scene.sceneRect());
}

QByteArray ChartsImage(std::vector<TCurveChart> charts, TChartImageFormat format, QSize each) {
    // The target is one column of cells, e.g. three 900×450 charts make 900×1350; with no charts
    // the height is zero and PaintCharts draws nothing.
    const QSize whole(each.width(), each.height() * static_cast<int>(charts.size()));
    const QRectF area(QPointF(0, 0), QSizeF(whole));
    QByteArray bytes;
    if (format == TChartImageFormat::Svg) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(whole);
        svg.setViewBox(area);
        svg.setTitle(QStringLiteral("Dorvanta curves"));
        QPainter painter(&svg);
        PaintCharts(painter, std::move(charts), area, each);
        // Ending the painter completes the SVG document in the buffer before bytes is returned.
        painter.end();
        return bytes;
    }
    QImage image(whole, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintCharts(painter, std::move(charts), area, each);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace dorvanta
