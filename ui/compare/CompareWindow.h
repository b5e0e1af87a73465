// The compare window: the parts chosen in the results tree side by side, one
// column per part, with the rows of the details table at one of the five
// temperatures and the best value of each row marked. A tool window of the
// main window.
#pragma once

#include "core/display/PartComparison.h"
#include "core/engine/ResultList.h"
#include "report/qrptDorvanta.h"

#include "ui/widgets/ToolWindow.h"

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dorvanta {

class TTemperatureChoice;

class TCompareWindow : public TToolWindow {
    Q_OBJECT

public:
    explicit TCompareWindow(QWidget* mainWindow);

    // Shows `parts` (in their order) at `temperatureIndex`, in place of the
    // parts shown before. `currentNoteShown`: the printed report carries the
    // results' note of a closest match; `conditions`: the search's, which the
    // printed report states.
    void ShowParts(TResultList parts, int temperatureIndex, bool currentNoteShown,
                   TReportConditions conditions);

    // The table as tab-separated text for a spreadsheet: a header row with
    // the part numbers, then a row per value, its caption and unit first.
    [[nodiscard]] QString TableText() const;

    // The parts shown, in their order, and the chosen temperature index.
    [[nodiscard]] const TResultList& ShownParts() const noexcept { return Parts; }
    [[nodiscard]] int TemperatureIndex() const;

signals:
    // "Curves...": the FIT of these parts against Va at the chosen temperature.
    void CurvesRequested();

private:
    void CreateTable();
    void CreateButtons();
    // The temperature button of `temperatureIndex` became checked.
    void radiobutton25stupnuClick(int temperatureIndex);
    // The table's captions and values at the chosen temperature.
    void FillTable();
    // The series of the parts shown, in their order.
    [[nodiscard]] std::vector<TTypVyrobku> ShownSeries() const;
    void FitToTable();

    void buttonCopyClick();
    void buttonSaveCsvClick();
    void buttonPrintClick();

    TResultList Parts;
    std::vector<TComparedPart> Compared; // the candidates of Parts, in order
    bool CurrentNoteShown = false;
    TReportConditions Conditions;

    TTemperatureChoice* groupboxTemperature = nullptr;
    QTableWidget* tableCompare = nullptr;
    QLabel* labelPoznamkaDerating = nullptr;
    QPushButton* buttonCopy = nullptr;
    QPushButton* buttonSaveCsv = nullptr;
    QPushButton* buttonPrint = nullptr;
    QPushButton* buttonCurves = nullptr;
    QPushButton* buttonClose = nullptr;
};

} // namespace dorvanta
