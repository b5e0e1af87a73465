// The curves window: a part's FIT and typical leakage against the
// application voltage, one line per temperature, with the entered voltage,
// the derating and surge limits and the range where the part is recommended;
// or, from the compare window, the FIT of the compared parts at one
// temperature. A tool window of the main window.
#pragma once

#include "core/engine/ApplicationData.h"
#include "core/engine/ResultList.h"
#include "core/export/CurveTable.h"
#include "ui/widgets/ToolWindow.h"

#include <optional>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QPushButton;

namespace dorvanta {

struct TCurveChart;

class TCurvesWindow : public TToolWindow {
    Q_OBJECT

public:
    explicit TCurvesWindow(QWidget* mainWindow);

    // The two charts of the part of `line` in `circuit`, its Va marked.
    void ShowPart(const TResultLine& line, const TCircuit& circuit);

    // One chart: the FIT of each of `parts` at `temperatureIndex`, each line
    // up to the part's own derating limit; `circuit`'s Va marked.
    void ShowComparison(const TResultList& parts, int temperatureIndex, const TCircuit& circuit);

    // The points of every curve set as tab-separated text, as "Copy Data"
    // puts it on the clipboard.
    [[nodiscard]] QString DataText() const;

    // What the tooltip says of the line `seriesName` near Va `va`: its value
    // at the nearest point.
    [[nodiscard]] QString ValueText(const QChart* chart, const QString& seriesName,
                                    double va) const;

private:
    void CreateButtons();
    // Sweeps `lines` for the circuit; a part that cannot be swept is named
    // in the caption.
    void Sweep(const std::vector<const TResultLine*>& lines, const TCircuit& circuit);
    // Fresh charts of the sets shown, for the views, the image and the page.
    [[nodiscard]] std::vector<TCurveChart> BuildCharts() const;
    void ShowCharts();
    void ShowChart(QChartView* view, TCurveChart chart);
    void ConnectToolTips(QChart* chart);

    void buttonCopyDataClick();
    void buttonSaveImageClick();
    void buttonPrintClick();

    std::vector<TCurveSet> Sets;
    TCurveApplication Application;
    std::optional<int> ComparedTemperature; // set for the compare window's chart

    QLabel* labelCurvesPart = nullptr;
    QChartView* chartviewFit = nullptr;
    QChartView* chartviewDcl = nullptr;
    QPushButton* buttonCopyData = nullptr;
    QPushButton* buttonSaveImage = nullptr;
    QPushButton* buttonPrint = nullptr;
    QPushButton* buttonClose = nullptr;
};

} // namespace dorvanta
