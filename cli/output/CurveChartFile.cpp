// The curves' chart images, drawn by the charts shared with the window.
#include "cli/output/CurveChartFile.h"

#include "charts/ChartImage.h"
#include "charts/CurveCharts.h"
#include "cli/output/ReportPage.h"
#include "platform/SafeFileWriter.h"

#include <QApplication>

#include <memory>

namespace dorvanta::cli {

namespace {

// Qt Charts draws through widgets' styles: a widgets application, offscreen.
std::unique_ptr<QApplication> OffscreenWidgetsApplication() {
    // An application that already exists is reused. The null result then leaves it alone when the
    // caller's pointer goes out of scope.
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    const TApplicationArguments arguments = OffscreenArguments();
    // The created application lives only as long as the returned pointer, which the caller holds
    // until the image is written.
    return std::make_unique<QApplication>(arguments.Argc, arguments.Argv);
}

} // namespace

void RequireChartDrawing(std::string_view /*format*/) {
}

Expected<void> WriteCurveChartFile(std::span<const TCurveSet> sets,
                                   const TCurveApplication& application, TOutputFormat format,
                                   const std::string& output, std::ostream& out) {
    // Held for the whole function: the charts are drawn into the image while it is alive.
    const auto app = OffscreenWidgetsApplication();
    std::vector<TCurveChart> charts;
    const QString separator = QStringLiteral(".");
    // Each set gives two charts, FIT and leakage, in that order. Two sets therefore make four
    // charts and the message "FILE: 4 charts".
    for (const TCurveSet& set : sets) {
        charts.push_back(PartChart(set, TCurveQuantity::Fit, application.Va, separator));
        charts.push_back(PartChart(set, TCurveQuantity::Leakage, application.Va, separator));
    }
    // Counted before the charts are moved into the image function.
    const std::size_t count = charts.size();
    const QByteArray image =
        ChartsImage(std::move(charts),
                    format == TOutputFormat::Svg ? TChartImageFormat::Svg : TChartImageFormat::Png);
    // An empty image means the drawing failed, and nothing is written.
    if (image.isEmpty()) {
        return Unexpected(output + ": the charts could not be drawn");
    }
    // The image bytes go to the writer as a view, with their count taken from the byte array.
    if (const auto written = WriteFileSafely(
            output, std::string_view(image.constData(), static_cast<std::size_t>(image.size())));
        !written) {
        return Unexpected(output + ": " + written.error());
    }
    out << output << ": " << count << " charts\n";
    return {};
}

} // namespace dorvanta::cli
