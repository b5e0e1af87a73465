/*
 * Sweeps the part of each result line for a circuit into curve sets, then builds charts from those
 * sets: a FIT and a leakage chart for one part, or a single comparison chart when a compared
 * temperature is set. ShowPart and ShowComparison both run Sweep, which replaces Sets and
 * Application, and then ShowCharts. The views, the saved image, the printout and the copied data
 * therefore all come from the same Sets. ComparedTemperature picks the chart layout in
 * BuildCharts, so it must be set or reset before ShowCharts runs.
 */
#include "ui/curves/CurvesWindow.h"

#include "charts/ChartImage.h"
#include "charts/CurveCharts.h"
#include "core/display/NumberText.h"
#include "core/engine/Curve.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/dialogs/ReportPrinting.h"
#include "ui/dialogs/SaveAsCsv.h"
#include "ui/widgets/Controls.h"

#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace dorvanta {

namespace {

QChartView* CreateChartView(QWidget* parent, const char* name) {
    auto* view = new QChartView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::StrongFocus);
    // Half the image size as the minimum lets the two stacked views shrink on a small screen;
    // strong focus lets the tab order reach them.
    view->setMinimumSize(ChartImageSize() / 2);
    return view;
}

QString Separator() {
    return ToQString(LocaleDecimalSeparator());
}

// "Rs 0.1 ohm, Rl 0.01 ohm, Imax 10 A, Va 5 V" in the locale's numbers.
QString CircuitText(const TCurveApplication& application) {
    const std::string separator = LocaleDecimalSeparator();
    const auto number = [&separator](Real value) {
        return ToQString(FormatGeneral(value, separator));
    };
    QString text =
        QStringLiteral("Rs %1 ohm, Rl %2 ohm, Imax %3 A")
            .arg(number(application.Rs), number(application.Rl), number(application.Imax));
    // Va is optional, so it appears in the caption only when one was set.
    if (application.Va) {
        text += QStringLiteral(", Va %1 V").arg(number(*application.Va));
    }
    return text;
}

} // namespace

TCurvesWindow::TCurvesWindow(QWidget* mainWindow)
    : TToolWindow(mainWindow, QStringLiteral("formCurves"), QStringLiteral("Curves")) {
    labelCurvesPart = new QLabel(this);
    labelCurvesPart->setObjectName(QStringLiteral("labelCurvesPart"));
    labelCurvesPart->setWordWrap(true);
    chartviewFit = CreateChartView(this, "chartviewFit");
    chartviewDcl = CreateChartView(this, "chartviewDcl");
    CreateButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelCurvesPart);
    layout->addWidget(chartviewFit, 1);
    layout->addWidget(chartviewDcl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonCopyData);
    buttons->addWidget(buttonSaveImage);
    buttons->addWidget(buttonPrint);
    buttons->addStretch(1);
    buttons->addWidget(buttonClose);
    layout->addLayout(buttons);

    setTabOrder(chartviewFit, chartviewDcl);
    setTabOrder(chartviewDcl, buttonCopyData);
    setTabOrder(buttonCopyData, buttonSaveImage);
    setTabOrder(buttonSaveImage, buttonPrint);
    setTabOrder(buttonPrint, buttonClose);
    // Both charts at the size of their image where the screen has room.
    const QSize chart = ChartImageSize();
    // Twice the chart height, because the two views are stacked, with some room added for the rest
    // of the window.
    FitToContent(QSize(chart.width() + 24, chart.height() * 2 + 100));
}

void TCurvesWindow::CreateButtons() {
    buttonCopyData = CreateButton(this, "buttonCopyData", QStringLiteral("&Copy Data"));
    buttonSaveImage = CreateButton(this, "buttonSaveImage", QStringLiteral("&Save Image..."));
    buttonPrint = CreateButton(this, "buttonPrint", QStringLiteral("&Print..."));
    buttonClose = CreateButton(this, "buttonClose", QStringLiteral("Close"));
    connect(buttonCopyData, &QPushButton::clicked, this, &TCurvesWindow::buttonCopyDataClick);
    connect(buttonSaveImage, &QPushButton::clicked, this, &TCurvesWindow::buttonSaveImageClick);
    connect(buttonPrint, &QPushButton::clicked, this, &TCurvesWindow::buttonPrintClick);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

void TCurvesWindow::Sweep(const std::vector<const TResultLine*>& lines, const TCircuit& circuit) {
    // Each sweep replaces the former sets, so a part that fails leaves no stale curves behind.
    Sets.clear();
    Application = {circuit.Rs, circuit.Rl, circuit.Imax, std::nullopt};
    // A Va of zero or below is taken as none entered, and no Va is marked.
    if (circuit.Va > 0) {
        Application.Va = circuit.Va;
    }
    QStringList failures;
    for (const TResultLine* line : lines) {
        const std::string partNumber(line->PartNumber());
        const TPartNoRecord entry = CandidateRecord(partNumber, CandidateInfo(*line));
        auto curve = SweepPart(entry, circuit);
        // A failed part is named in the caption and skipped, so Sets may hold fewer entries than
        // `lines`, or none at all.
        if (!curve) {
            failures << ToQString(partNumber) + QStringLiteral(": ") + ToQString(curve.error());
            continue;
        }
        Sets.push_back({partNumber, partNumber, std::move(*curve)});
    }
    QString caption = CircuitText(Application);
    if (!failures.isEmpty()) {
        caption += QStringLiteral("\n") + failures.join(QStringLiteral("\n"));
    }
    labelCurvesPart->setText(caption);
}

void TCurvesWindow::ShowPart(const TResultLine& line, const TCircuit& circuit) {
    // Reset before sweeping so that BuildCharts makes the two per-part charts instead of a
    // comparison chart.
    ComparedTemperature.reset();
    Sweep({&line}, circuit);
    setWindowTitle(QStringLiteral("Curves - ") + ToQString(line.PartNumber()));
    ShowCharts();
}

void TCurvesWindow::ShowComparison(const TResultList& parts, int temperatureIndex,
                                   const TCircuit& circuit) {
    ComparedTemperature = temperatureIndex;
    std::vector<const TResultLine*> lines;
    // These pointers are used only during Sweep, which keeps copies of the part numbers and
    // curves, so `parts` need not outlive this call.
    for (const TResultLine& line : parts) {
        lines.push_back(&line);
    }
    Sweep(lines, circuit);
    setWindowTitle(QStringLiteral("Curves - Compared Parts"));
    ShowCharts();
}

std::vector<TCurveChart> TCurvesWindow::BuildCharts() const {
    std::vector<TCurveChart> charts;
    const QString separator = Separator();
    // Comparison mode always gives exactly one chart, even when no part could be swept; ShowCharts
    // then hides the leakage view.
    if (ComparedTemperature) {
        charts.push_back(ComparisonChart(Sets, *ComparedTemperature, Application.Va, separator));
        return charts;
    }
    // With no set, for example because the single part failed, there are no charts and both views
    // are hidden.
    if (!Sets.empty()) {
        charts.push_back(PartChart(Sets.front(), TCurveQuantity::Fit, Application.Va, separator));
        charts.push_back(
            PartChart(Sets.front(), TCurveQuantity::Leakage, Application.Va, separator));
    }
    return charts;
}

void TCurvesWindow::ShowCharts() {
    std::vector<TCurveChart> charts = BuildCharts();
    QChartView* views[] = {chartviewFit, chartviewDcl};
    for (std::size_t i = 0; i < std::size(views); ++i) {
        // A view with no chart of its own is hidden. For example, one comparison chart shows
        // chartviewFit and hides chartviewDcl.
        views[i]->setVisible(i < charts.size());
        if (i < charts.size()) {
            ShowChart(views[i], std::move(charts[i]));
        }
    }
}

void TCurvesWindow::ShowChart(QChartView* view, TCurveChart chart) {
    view->setAccessibleName(chart.Name);
    view->setAccessibleDescription(chart.Description);
    // The view owns the chart it shows and hands the former one back.
    const std::unique_ptr<QChart> former(view->chart());
    QChart* shown = chart.Chart.release();
    view->setChart(shown);
    // Tooltips are connected for each new chart; the connections to the former chart's series go
    // away with it.
    ConnectToolTips(shown);
}

void TCurvesWindow::ConnectToolTips(QChart* chart) {
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (line == nullptr) {
            continue;
        }
        connect(line, &QLineSeries::hovered, this,
                [this, chart, line](const QPointF& point, bool state) {
                    if (state) {
                        QToolTip::showText(QCursor::pos(),
                                           ValueText(chart, line->name(), point.x()));
                    } else {
                        QToolTip::hideText();
                    }
                });
    }
}

QString TCurvesWindow::ValueText(const QChart* chart, const QString& seriesName, double va) const {
    const std::string separator = LocaleDecimalSeparator();
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        // Only the hovered line is searched, found by name; an empty series has no point to
        // report.
        if (line == nullptr || line->name() != seriesName || line->count() == 0) {
            continue;
        }
        QPointF nearest = line->at(0);
        for (const QPointF& p : line->points()) {
            // The strict comparison keeps the earlier point on a tie. For example, with points at
            // Va 4 and 6 and the pointer at 5, the value at 4 is shown.
            if (std::abs(p.x() - va) < std::abs(nearest.x() - va)) {
                nearest = p;
            }
        }
        // Only the leakage chart gets a unit; a FIT value is shown bare.
        const QString unit = chart == chartviewDcl->chart() ? QStringLiteral(" µA") : QString();
        return QStringLiteral("%1: %2%3 at Va %4 V")
            .arg(seriesName,
                 ToQString(FormatPattern(nearest.y(), TNumberPattern::ThreeDecimals, separator)),
                 unit,
                 ToQString(FormatPattern(nearest.x(), TNumberPattern::ThreeDecimals, separator)));
    }
    // No line of that name with points gives an empty tooltip.
    return {};
}

QString TCurvesWindow::DataText() const {
    return ToQString(CurvesTabText(Sets, LocaleDecimalSeparator()));
}

void TCurvesWindow::buttonCopyDataClick() {
    QGuiApplication::clipboard()->setText(DataText());
}

void TCurvesWindow::buttonSaveImageClick() {
    const QString file = ChooseFileToSave(
        this, QStringLiteral("Save Image"), "dialogSaveImage", QStringLiteral("curves.png"),
        {{QStringLiteral("PNG images (*.png)"), QStringLiteral("png")},
         {QStringLiteral("SVG drawings (*.svg)"), QStringLiteral("svg")}});
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) {
        return;
    }
    // The suffix picks the format, in any letter case; anything other than svg is written as PNG.
    const bool svg = QFileInfo(file).suffix().compare(u"svg", Qt::CaseInsensitive) == 0;
    const QByteArray image =
        ChartsImage(BuildCharts(), svg ? TChartImageFormat::Svg : TChartImageFormat::Png);
    WriteChosenFile(this, file, QStringLiteral("image"),
                    [&image](std::ostream& out) { out.write(image.constData(), image.size()); });
}

void TCurvesWindow::buttonPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    // Only a failed print raises a message; a cancelled one says nothing.
    SayIfNotPrinted(this, PrintCharts(this, BuildCharts(), printer), QStringLiteral("curves"));
}

} // namespace dorvanta
