// The results table window: every part of the last search in one sortable,
// filterable table at one of the five temperatures, its current row kept
// in step with the results tree. A tool window of the main window, which
// gives it a copy of the search's parts, so that it never points into a
// list that a new search frees.
#pragma once

#include "core/engine/ResultList.h"
#include "ui/resultstable/ResultsTableModel.h"
#include "ui/widgets/ToolWindow.h"

#include <array>
#include <cstddef>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dorvanta {

class TTemperatureChoice;

class TResultsTableWindow : public TToolWindow {
    Q_OBJECT

public:
    explicit TResultsTableWindow(QWidget* mainWindow);

    // Shows `parts` (the tree's lines, in its order) at `temperatureIndex`,
    // unsorted and unfiltered, in place of what the window showed; the row
    // of line `currentLine` current.
    void ShowResults(TResultList parts, int temperatureIndex, std::size_t currentLine);

    // The row of line `line` current, where the filter shows it; the others
    // unselected. Announces nothing.
    void SelectLine(std::size_t line);

    // The selected rows' parts, in the shown order.
    [[nodiscard]] TResultList SelectedParts() const;
    [[nodiscard]] int TemperatureIndex() const;
    [[nodiscard]] const TResultsTableModel& Model() const { return *model_; }

signals:
    // The user made the row of `line` current.
    void CurrentLineChanged(std::size_t line);
    // "Compare Selected" with two rows or more selected.
    void CompareSelectedRequested();

private:
    void CreateFilters();
    void CreateLimits(QWidget* panel);
    void CreateTable();
    void CreateButtons();
    void FitTextColumns();
    void FitToTable();
    void radiobutton25stupnuClick(int temperatureIndex);
    // Reads the filter controls into the model.
    void FilterChange();
    void tableResultsCurrentChange(const QModelIndex& current);
    // The count, the note and the buttons after the rows changed.
    void UpdateShown();
    void buttonCompareSelectedUpdate();
    // Keeps the current and the selected lines over a change of the rows.
    void KeepSelection(const std::function<void()>& change);

    void buttonCompareSelectedClick();
    void buttonCopyClick();
    void buttonSaveCsvClick();

    TResultsTableModel* model_ = nullptr;
    bool selecting_ = false; // the current row is set from outside

    TTemperatureChoice* groupboxTemperature = nullptr;
    QLineEdit* editFilterText = nullptr;
    QComboBox* comboFilterSeries = nullptr;
    QComboBox* comboFilterCase = nullptr;
    std::array<QLineEdit*, kNumericColumnCount> editsMinimum{};
    std::array<QLineEdit*, kNumericColumnCount> editsMaximum{};
    QLabel* labelCount = nullptr;
    QTableView* tableResults = nullptr;
    QLabel* labelPoznamkaDerating = nullptr;
    QPushButton* buttonCompareSelected = nullptr;
    QPushButton* buttonCopy = nullptr;
    QPushButton* buttonSaveCsv = nullptr;
    QPushButton* buttonClose = nullptr;
};

} // namespace dorvanta
