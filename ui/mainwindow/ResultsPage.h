// The results page ("Tabulka") of the main window: the tree of recommended
// parts, the temperature choice, the two notes and the details table.
#pragma once

#include "core/catalogue/Series.h"
#include "core/engine/ResultList.h"
#include "core/record/PartNoRecord.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QModelIndex;
class QTreeView;

namespace dorvanta {

class TDetailsPanel;
class TResultsTreeModel;
class TTemperatureChoice;

class TResultsPage : public QWidget {
    Q_OBJECT

public:
    explicit TResultsPage(QWidget* parent = nullptr);

    // The catalogue the results come from: the tree's part-number column is
    // made wide enough for its longest part number.
    void SetCatalogue(std::span<const TPartNoRecord> catalogue);

    // A group node per rated voltage of the sorted `list`, a part node per
    // line; the list must outlive the nodes (until ClearTree or the next
    // BuildTree).
    void BuildTree(const TResultList& list);
    // Drops the nodes before the lines they point into are freed.
    void ClearTree();
    // The first group expanded, its first part selected (which shows its
    // details) and the keyboard focus in the tree.
    void SelectFirstPart();

    // The part of that number selected and its group expanded, as a click
    // on it does; false, with the selection left alone, when the tree has none.
    bool SelectPart(const QString& partNumber);

    // The grey note of a closest-match result; hidden at start.
    void ShowCurrentNote(bool show);
    [[nodiscard]] bool CurrentNoteShown() const;

    // The part node of line `line` of the tree's list current and selected
    // alone, its group expanded; false where the list has no such line.
    bool SelectLine(std::size_t line);
    // The line of the current part node; none for a group node.
    [[nodiscard]] std::optional<std::size_t> CurrentLineIndex() const;

    // The selected parts, in tree order.
    [[nodiscard]] TResultList SelectedParts() const;
    // The part the details show; null when a group or nothing is current.
    [[nodiscard]] const TResultLine* CurrentPart() const;
    // The temperature index the details show.
    [[nodiscard]] int ChosenTemperature() const noexcept { return TemperatureIndex; }

signals:
    // "Compare Selected Parts..." with two parts or more selected.
    void ComparePartsRequested();
    // "Results Table..." in the tree's menu or Ctrl+T in the tree.
    void ResultsTableRequested();
    // The current part node became that of line `line` of the tree's list.
    void CurrentLineChanged(std::size_t line);
    // "Show Curves..." (Ctrl+G) with a part current.
    void CurvesRequested();

private:
    // The tree's current node changed to `node` (invalid: none).
    void treeviewSeznamTypuChange(const QModelIndex& node);
    // The temperature button of `temperatureIndex` became checked.
    void radiobutton25stupnuClick(int temperatureIndex);
    void ClearPartValues();
    void ClearTemperatureValues();
    // Rows 9 to 14 of `part` at the chosen temperature, or the derating note
    // when its series has no values there.
    void ShowTemperatureValues(const TPartNoInfo& part, TTypVyrobku series);
    void SetTemperatureCaptions(const QString& text);

    void FitPartNumberColumn();
    void CreateTree();
    void CreateTemperatureChoice();
    void CreateNotes();
    void CreateContextMenu();
    [[nodiscard]] QModelIndex CurrentNode() const;
    [[nodiscard]] const TResultLine* CurrentLine() const;
    // The lines of the selected part nodes, in tree order.
    [[nodiscard]] std::vector<const TResultLine*> SelectedLines() const;
    void treeviewSeznamTypuContextPopup(const QPoint& position);
    void actionComparePartsUpdate();
    void actionCopyPartNumberExecute();
    void actionSaveResultsExecute();
    void actionComparePartsExecute();

    std::uint8_t TemperatureIndex = kTemperature25;
    std::span<const TPartNoRecord> catalogue_;
    bool partColumnFitted_ = false;
    TResultsTreeModel* Model = nullptr;
    QTreeView* treeviewSeznamTypu = nullptr;
    TTemperatureChoice* groupboxTemperature = nullptr;
    TDetailsPanel* panelDetails = nullptr;
    QLabel* labelPoznamkaDerating = nullptr;
    QLabel* labelPoznamkaCurrent = nullptr;
    QMenu* popupSeznamTypu = nullptr;
    QAction* actionCopyPartNumber = nullptr;
    QAction* actionSaveResults = nullptr;
    QAction* actionCompareParts = nullptr;
    QAction* actionResultsTable = nullptr;
    QAction* actionShowCurves = nullptr;
};

} // namespace dorvanta
