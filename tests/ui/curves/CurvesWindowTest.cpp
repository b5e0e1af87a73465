// The curves window: opened from the results tree (menu and Ctrl+G) and from
// the compare window, its lines per temperature, the marks, the tooltip's
// value, Copy Data, Save Image, Print, Escape and what a screen reader reads.
#include "tests/support/PdfText.h"
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/ResultsFixture.h"

#include "charts/CurveCharts.h"
#include "core/display/NumberText.h"
#include "core/engine/Curve.h"
#include "ui/curves/CurvesWindow.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>

namespace dorvanta {
namespace {

// The first part of the 6.3 V group after a search for Rs 0.1, Rl 0.01,
// Imax 10, Va 5 and "> 0.1", and two more of the same group.
const QString kKELC107 = QStringLiteral("KELC107*006#0140");
const QString kKELD157 = QStringLiteral("KELD157*006#0087");
// From the 16 V group: a KMD part, whose top-temperature values need 80 %.
const QString kKMDA336 = QStringLiteral("KMDA336M016#1800");

// Every test starts from the same search and reaches the curves window through the tree or the
// compare window; the helpers below return null-checked windows, look up charts by their view's
// object name and index the line series by their legend names.
class CurvesWindowTest : public ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        // The entered Imax and Va; SweptCurve repeats these values, together with Rs 0.1 and Rl
        // 0.01, so that its sweep matches what the window draws.
        Search(QStringLiteral("10"), QStringLiteral("5"));
        // An ASSERT inside SetUp stops the test before its body runs, so no test goes on from the
        // wrong page.
        ASSERT_EQ(PageIndex(), 1);
    }

    [[nodiscard]] TCurvesWindow* CurvesWindow() const {
        return Form->findChild<TCurvesWindow*>(QStringLiteral("formCurves"));
    }

    // The curves of `partNumber`, opened through the tree's menu command.
    TCurvesWindow* ShowCurves(const QString& partNumber) const {
        // The curves follow the selected part, so the selection has to be made before the action
        // is triggered.
        Select(PartNode(partNumber));
        Find<QAction>("actionShowCurves")->trigger();
        Idle();
        TCurvesWindow* window = CurvesWindow();
        // Throwing instead of ASSERT_NE, because gtest's ASSERT macros can only be used in
        // functions that return void.
        if (window == nullptr) {
            throw MissingControl("no curves window");
        }
        return window;
    }

    // The part's curve as the core sweeps it from the search's own line.
    [[nodiscard]] TPartCurve SweptCurve(const QString& partNumber) const {
        // Sweeps the part again from its line in the searched list, independently of the window,
        // so that tests can compare the chart's points with the core's.
        const TResultList list = SearchedList();
        for (const TResultLine& line : list) {
            if (line.PartNumber() == partNumber.toStdString()) {
                const auto curve =
                    SweepPart(CandidateRecord(line.PartNumber(), CandidateInfo(line)),
                              {.Rs = 0.1L, .Rl = 0.01L, .Imax = 10, .Va = 5});
                EXPECT_TRUE(curve);
                // On a failed sweep or, below, on a part that is not listed, the test is marked
                // failed and an empty curve comes back, so callers still run but their checks
                // against Points or Limits then fail.
                return curve ? *curve : TPartCurve{};
            }
        }
        ADD_FAILURE() << "not listed: " << partNumber.toStdString();
        return {};
    }

    // Three parts compared at 85 °C, then "Curves..." in the compare window.
    void OpenComparedCurves() const {
        Select(PartNode(kKELC107));
        // The Select flag adds to the current selection instead of replacing it, so all three
        // parts end up selected for the compare.
        Tree()->selectionModel()->select(PartNode(kKELD157), QItemSelectionModel::Select);
        Tree()->selectionModel()->select(PartNode(kKMDA336), QItemSelectionModel::Select);
        Idle();
        Find<QAction>("actionCompareParts")->trigger();
        Idle();
        auto* compare = Find<QWidget>("formCompare");
        // The chosen radio button sets the temperature that the compare window hands to its curves
        // window; a later test expects "85 °C" in the chart title.
        FindIn<QRadioButton>(*compare, "radiobutton85stupnu")->click();
        QTest::mouseClick(FindIn<QPushButton>(*compare, "buttonCurves"), Qt::LeftButton);
        Idle();
    }

    [[nodiscard]] static QChart* Chart(const TCurvesWindow* window, const char* view) {
        return FindIn<QChartView>(*window, view)->chart();
    }

    // The line series of a chart by name.
    [[nodiscard]] static std::map<QString, QLineSeries*> Lines(const QChart* chart) {
        std::map<QString, QLineSeries*> lines;
        for (QAbstractSeries* series : chart->series()) {
            // Area series such as the shaded range are skipped. With duplicate names the last
            // series wins, so a count of 1 shows that a name is present, not that it is unique.
            if (auto* line = qobject_cast<QLineSeries*>(series)) {
                lines[line->name()] = line;
            }
        }
        return lines;
    }
};

TEST_F(CurvesWindowTest, OpensFromTheTreeWithALinePerTemperature) {
    const TCurvesWindow* window = ShowCurves(kKELC107);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(kKELC107));
    const TPartCurve curve = SweptCurve(kKELC107);
    for (const char* view : {"chartviewFit", "chartviewDcl"}) {
        SCOPED_TRACE(view);
        const auto lines = Lines(Chart(window, view));
        for (const QString& temperature :
             {QStringLiteral("-55 °C"), QStringLiteral("25 °C"), QStringLiteral("40 °C"),
              QStringLiteral("85 °C"), QStringLiteral("125 °C")}) {
            // count on a map is 0 or 1, so this checks that each of the five temperature lines
            // exists in both charts.
            EXPECT_EQ(lines.count(temperature), 1U) << temperature.toStdString();
        }
        // The entered Va as a vertical line, and the derating limit.
        ASSERT_EQ(lines.count(QStringLiteral("Va 5 V")), 1U);
        const QLineSeries* va = lines.at(QStringLiteral("Va 5 V"));
        // A vertical line needs exactly two points that share the x value of the entered Va.
        ASSERT_EQ(va->count(), 2);
        EXPECT_EQ(va->at(0).x(), 5);
        EXPECT_EQ(va->at(1).x(), 5);
        EXPECT_EQ(lines.count(QStringLiteral("Derating limit 5.198 V")), 1U);
    }
    // The 25 °C FIT line is the sweep's: every point, each value.
    const QLineSeries* fit25 = Lines(Chart(window, "chartviewFit")).at(QStringLiteral("25 °C"));
    // The sizes must match before the loop indexes Points with the series' indices.
    ASSERT_EQ(static_cast<std::size_t>(fit25->count()), curve.Points.size());
    for (int i = 0; i < fit25->count(); ++i) {
        const TCurvePoint& point = curve.Points[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(fit25->at(i).x(), static_cast<double>(point.Va));
        // FIT[1] is the value that the test pairs with the 25 °C line; the optional is
        // dereferenced without a check, so each swept point must carry it.
        EXPECT_DOUBLE_EQ(fit25->at(i).y(), static_cast<double>(*point.FIT[1]));
    }
    // The recommended range is shaded.
    const QList<QAbstractSeries*> series = Chart(window, "chartviewFit")->series();
    const auto areas = std::count_if(series.begin(), series.end(), [](const QAbstractSeries* s) {
        return s->type() == QAbstractSeries::SeriesTypeArea;
    });
    // Exactly one area series is expected: one shaded range, not one per temperature.
    EXPECT_EQ(areas, 1);
}

TEST_F(CurvesWindowTest, CtrlGInTheTreeAndEscapeCloses) {
    Select(PartNode(kKMDA336));
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_G, Qt::ControlModifier);
    Idle();
    QPointer<TCurvesWindow> window = CurvesWindow();
    // QPointer becomes null when the window is deleted, which the check after Escape relies on.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().contains(kKMDA336));
    // A KMD part: at its 68.75 % derating no top-temperature values, so the
    // 125 °C line stops where the derating falls below 80 %.
    const QLineSeries* top = Lines(Chart(window, "chartviewFit")).at(QStringLiteral("125 °C"));
    ASSERT_GT(top->count(), 0);
    // The 68.75 % derating comes from 1 − 5/16 for Va 5 on the 16 V part, and 80 % derating is
    // reached at 0.2 × 16 = 3.2 V; 1e-9 absorbs the rounding in 16 * 0.2.
    EXPECT_LE(top->at(top->count() - 1).x(), 16 * 0.2 + 1e-9);
    QTest::keyClick(window, Qt::Key_Escape);
    Idle();
    // deleteLater only queues the deletion, so the posted DeferredDelete events are flushed before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(CurvesWindowTest, ToolTipCopyDataAndAccessibleTexts) {
    TCurvesWindow* window = ShowCurves(kKELC107);
    // Only the label prefix and the unit suffix are fixed here; the number between them comes from
    // the DCL line at 6.3 V and is left unchecked.
    const QString tip =
        window->ValueText(Chart(window, "chartviewDcl"), QStringLiteral("25 °C"), 6.3);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("25 °C: "))) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(QStringLiteral(" µA at Va 6.3 V"))) << tip.toStdString();

    QTest::mouseClick(FindIn<QPushButton>(*window, "buttonCopyData"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, window->DataText());
    // SkipEmptyParts drops the empty piece after a trailing newline; with a header and 101 points
    // that leaves 102 rows.
    const QStringList rows = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 102);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("part_number\tesr_max\tva\trecommended\t")));
    // The first data row carries the ESR 140 from the part number's tail and the lowest Va, 0.063
    // V, which is one hundredth of the group's 6.3 V.
    EXPECT_TRUE(rows[1].startsWith(kKELC107 + QStringLiteral("\t140\t0.063\ttrue\t")))
        << rows[1].toStdString();

    for (const char* view : {"chartviewFit", "chartviewDcl"}) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(FindIn<QChartView>(*window, view));
        ASSERT_NE(face, nullptr);
        // A screen reader reads the chart's title as the view's name and the series' texts as its
        // description.
        EXPECT_EQ(face->text(QAccessible::Name), Chart(window, view)->title());
        const QString description = face->text(QAccessible::Description);
        for (const QString& part :
             {QStringLiteral("-55 °C: "), QStringLiteral("125 °C: "),
              QStringLiteral(" at 0.063 V to "), QStringLiteral(" at 6.3 V"),
              QStringLiteral("Va 5 V"), QStringLiteral("Derating limit 5.198 V"),
              QStringLiteral("Recommended from 0.063 V")}) {
            // The view name is printed with the failure so that it is clear which of the two
            // charts lacks the text.
            EXPECT_TRUE(description.contains(part)) << view << ": " << description.toStdString();
        }
    }
    const QString buttons[] = {QStringLiteral("Copy Data"), QStringLiteral("Save Image..."),
                               QStringLiteral("Print..."), QStringLiteral("Close")};
    const char* names[] = {"buttonCopyData", "buttonSaveImage", "buttonPrint", "buttonClose"};
    // buttons and names are parallel arrays: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(FindIn<QPushButton>(*window, names[i]))
                      ->text(QAccessible::Name),
                  buttons[i]);
    }
}

TEST_F(CurvesWindowTest, SaveImageWritesPngAndSvg) {
    TCurvesWindow* window = ShowCurves(kKELC107);
    auto* save = FindIn<QPushButton>(*window, "buttonSaveImage");
    const QString png = Directory.filePath(QStringLiteral("curves.png"));
    const QString svg = Directory.filePath(QStringLiteral("curves.svg"));
    // An empty returned text is what this test expects from a save that succeeds; the file's type
    // follows the extension given in the dialog.
    EXPECT_EQ(SaveThroughDialog([save] { QTest::mouseClick(save, Qt::LeftButton); }, png),
              QString());
    EXPECT_EQ(SaveThroughDialog([save] { QTest::mouseClick(save, Qt::LeftButton); }, svg),
              QString());
    QFile pngFile(png);
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    // The check compares the start of the file with the standard PNG file signature.
    EXPECT_TRUE(pngFile.readAll().startsWith("\x89PNG\r\n\x1a\n"));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray drawing = svgFile.readAll();
    EXPECT_TRUE(drawing.contains("<svg"));
    // The chart title must appear as text inside the SVG drawing.
    EXPECT_TRUE(drawing.contains("FIT against Va"));
    // A file that cannot be written says so, and the window stays.
    const QString bad = Directory.filePath(QStringLiteral("missing/curves.png"));
    const QString message =
        SaveThroughDialog([save] { QTest::mouseClick(save, Qt::LeftButton); }, bad, false);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dorvanta: The image could not be saved to ")))
        << message.toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CurvesWindowTest, PrintPutsTheChartsOnOnePage) {
    const TCurvesWindow* window = ShowCurves(kKELC107);
    const QString file = Directory.filePath(QStringLiteral("curves.pdf"));
    // Rejecting first matters: the file's absence then shows that a cancelled print writes
    // nothing, which could not be seen once an accepted run had created it.
    for (const bool accept : {false, true}) {
        // The returned value is kept for the whole iteration, across the click that opens the
        // print dialog.
        const auto answering = WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(printers, nullptr);
            ASSERT_NE(name, nullptr);
            // Picks the last entry in the printer list and names the output file that the later
            // checks read.
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
            accept ? dialog->accept() : dialog->reject();
        });
        QTest::mouseClick(FindIn<QPushButton>(*window, "buttonPrint"), Qt::LeftButton);
        EXPECT_EQ(QFile::exists(file), accept);
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QStringList pages = testing_report::PdfPages(pdf.readAll());
    // Both charts must share a single page, with both titles on it.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("FIT against Va"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Typical DCL against Va")));
}

TEST_F(CurvesWindowTest, FromTheCompareWindowOneLinePerPart) {
    OpenComparedCurves();
    const TCurvesWindow* window = CurvesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Opened from the compare window, only the FIT chart is shown.
    EXPECT_FALSE(FindIn<QChartView>(*window, "chartviewDcl")->isVisible());
    const QChart* chart = Chart(window, "chartviewFit");
    EXPECT_TRUE(chart->title().contains(QStringLiteral("85 °C")));
    const auto lines = Lines(chart);
    for (const QString& part : {kKELC107, kKELD157, kKMDA336}) {
        ASSERT_EQ(lines.count(part), 1U) << part.toStdString();
        const QLineSeries* line = lines.at(part);
        ASSERT_GT(line->count(), 0);
        // Each line ends at its part's own derating limit; the KMD part's
        // 85 °C values end where its derating falls below 50 %.
        const auto limit = SweptCurve(part).Limits.DeratingVa;
        ASSERT_TRUE(limit);
        // At 85 °C the KMD part's values end at 50 % derating, which is 0.5 × 16 = 8 V; every
        // other part ends at its own swept limit. The two checks below put the last point within
        // the top 2 % of that end.
        const double end = part == kKMDA336 ? 16 * 0.5 : static_cast<double>(*limit);
        EXPECT_LE(line->at(line->count() - 1).x(), end);
        EXPECT_GT(line->at(line->count() - 1).x(), end * 0.98);
    }
    // Copy Data holds every part's points.
    EXPECT_EQ(window->DataText().count(QLatin1Char('\n')), 1 + 3 * 101);
    // The main window closes it.
    QPointer<const TCurvesWindow> guard = window;
    // Closing the main window must also remove the curves window, which the guard then shows after
    // deferred deletions are flushed.
    Form->close();
    Idle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// Not a check: the pictures of the documentation, written by
// scripts/screenshots.sh into DORVANTA_SCREENSHOT_DIR.
using CurvesScreenshot = CurvesWindowTest;

// The DISABLED_ prefix makes gtest skip this test unless disabled tests are requested explicitly.
TEST_F(CurvesScreenshot, DISABLED_PartCurves) {
    const QString folder = qEnvironmentVariable("DORVANTA_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "DORVANTA_SCREENSHOT_DIR names the output folder";
    TCurvesWindow* window = ShowCurves(kKMDA336);
    Idle();
    // QPixmap::save chooses the image format from the file's extension.
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("curves-window.png"))));
}

TEST_F(CurvesScreenshot, DISABLED_ComparedCurves) {
    const QString folder = qEnvironmentVariable("DORVANTA_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "DORVANTA_SCREENSHOT_DIR names the output folder";
    OpenComparedCurves();
    TCurvesWindow* window = CurvesWindow();
    ASSERT_NE(window, nullptr);
    // The window is cut to half its height plus 60 pixels before the grab, since only the FIT
    // chart shows when it comes from the compare window.
    window->resize(window->width(), window->height() / 2 + 60);
    Idle();
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("curves-compare.png"))));
}

// Every point a chart holds is finite, whatever the part's values: a rated
// voltage beyond a double's range leaves lines, marks and shade off.
TEST(CurveCharts, ValuesBeyondADoubleStayOffTheCharts) {
    // A minimal catalogue record in which only the rated voltage and ESR change; each is parsed
    // from text so that values outside a double's range can be given.
    const auto entry = [](const char* voltage, const char* esr) {
        TPartNoRecord r;
        r.PartNumber.assign("KELD106*035#");
        r.CaseSize.assign("D");
        r.Capacitance = TExtended::from(10);
        r.RatedVoltage = TExtended::from(*ParseGeneral(voltage));
        r.DCLmax = TExtended::from(3.5L);
        r.DF = TExtended::from(6);
        r.ESRmax = TExtended::from(*ParseGeneral(esr));
        return r;
    };
    // The four cases are a rated voltage too large for a double, an ESR too small for one, a rated
    // voltage too small for one, and an ordinary 35 V and 300 as the baseline.
    for (const auto& [voltage, esr] : {std::pair("1E4000", "300"), std::pair("35", "1E-4000"),
                                       std::pair("1E-4000", "300"), std::pair("35", "300")}) {
        // The fields are set by position in the order Rs, Rl, Imax, Va; Imax is far beyond a
        // double, Va is 0, and the sweep asks for 11 points.
        const auto curve = SweepPart(entry(voltage, esr), {0.1L, 0.01L, 1E4000L, 0}, 11);
        ASSERT_TRUE(curve) << voltage;
        const TCurveSet set{"KELD106*035#", "KELD106*035#", *curve};
        for (const auto quantity : {TCurveQuantity::Fit, TCurveQuantity::Leakage}) {
            const TCurveChart chart = PartChart(set, quantity, 1E4000L, QStringLiteral("."));
            for (const QAbstractSeries* series : chart.Chart->series()) {
                if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
                    for (const QPointF& p : line->points()) {
                        // Each chart point is a double in QPointF, so any value that does not
                        // survive the conversion shows up here as inf or nan.
                        EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()))
                            << voltage << " " << esr << " " << line->name().toStdString();
                    }
                }
            }
            // The accessible description must not print non-finite values either; the match
            // ignores case, so "NaN" and "Inf" also fail.
            EXPECT_FALSE(chart.Description.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            EXPECT_FALSE(chart.Description.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        }
    }
}

} // namespace
} // namespace dorvanta
