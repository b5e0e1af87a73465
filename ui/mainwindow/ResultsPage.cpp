/*
 * Builds the results page: a tree of result lines over a TResultsTreeModel, a temperature choice,
 * a details panel and two notes, laid out in a grid. The tree's current node drives the page: each
 * change clears the details and, for a part node, fills them, sets the top temperature caption and
 * emits CurrentLineChanged. A change of temperature refills the temperature rows for the same
 * current line. The context menu and tree shortcuts act on the current or selected lines, and
 * mostly emit signals. SetCatalogue must come before BuildTree, because the part-number column is
 * sized from the catalogue at the first BuildTree after it.
 */
#include "ui/mainwindow/ResultsPage.h"

#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "core/engine/DeratingRule.h"
#include "core/export/ResultsCsv.h"
#include "core/record/Text1252.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/dialogs/SaveAsCsv.h"
#include "ui/mainwindow/DetailsPanel.h"
#include "ui/mainwindow/ResultsTreeModel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/TemperatureChoice.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace dorvanta {
namespace {

// Shared by the tree's fixed width, the temperature choice's fixed width and the grid's first
// column minimum, so the two widgets and their column line up.
constexpr int kLeftColumnWidth = 200;
// Text widths are rounded per character; a few pixels keep the widest part
// number clear of its elision.
constexpr int kRoundingSlack = 4;

// The widest part number of `catalogue` as `metrics` lays it out. Laying out
// every part number of the catalogue cost more than the rest of the start,
// so each part number's width is first estimated from its characters'
// advances and the kerning of each pair of neighbours, both measured once,
// and only those estimated within a pixel of the widest are laid out.
int WidestPartNumber(const QFontMetrics& metrics, const QFontMetricsF& exact,
                     std::span<const TPartNoRecord> catalogue) {
    // Part numbers are Windows-1252 bytes; each measured string is converted to a QString first.
    const auto text = [](std::string_view bytes) {
        return ToQString(Windows1252ToUtf8(bytes));
    };
    // Marks a table slot not yet measured; no real advance or kerning comes near it.
    constexpr qreal kUnknown = -1e9;
    // One slot per byte value, filled on first use.
    std::vector<qreal> advances(256, kUnknown);
    // One slot per ordered byte pair, at first * 256 + second.
    std::vector<qreal> kerning(256 * 256, kUnknown);
    const auto advance = [&](unsigned char byte) {
        qreal& known = advances[byte];
        if (known == kUnknown) {
            const char c = static_cast<char>(byte);
            // The byte is measured on its own, once, however many part numbers contain it.
            known = exact.horizontalAdvance(text(std::string_view(&c, 1)));
        }
        return known;
    };
    const auto kern = [&](unsigned char first, unsigned char second) {
        qreal& known = kerning[first * 256U + second];
        if (known == kUnknown) {
            const std::array<char, 2> pair{static_cast<char>(first), static_cast<char>(second)};
            // A pair's kerning is its laid-out width minus its two single advances: if "AV"
            // measures 14.2 while A and V measure 7.5 and 7.3, the kerning is -0.6.
            known = exact.horizontalAdvance(text(std::string_view(pair.data(), pair.size()))) -
                    advance(first) - advance(second);
        }
        return known;
    };
    std::vector<qreal> estimates;
    estimates.reserve(catalogue.size());
    // An empty catalogue leaves this at 0, so no part number is laid out and the result is 0.
    qreal widestEstimate = 0;
    for (const TPartNoRecord& entry : catalogue) {
        qreal width = 0;
        const std::string_view partNumber = entry.PartNumber.view();
        for (std::size_t i = 0; i < partNumber.size(); ++i) {
            const auto byte = static_cast<unsigned char>(partNumber[i]);
            width += advance(byte);
            // Each neighbouring pair adds its kerning once: "AVX" is estimated as A + V + X +
            // kern(A,V) + kern(V,X).
            if (i > 0) {
                width += kern(static_cast<unsigned char>(partNumber[i - 1]), byte);
            }
        }
        estimates.push_back(width);
        widestEstimate = std::max(widestEstimate, width);
    }
    int widest = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // The estimate can differ a little from a real layout, so every part number within one
        // pixel of the widest estimate is laid out exactly. With a widest estimate of 80.4, an
        // estimate of 79.6 is laid out and one of 79.3 is not.
        if (estimates[i] + 1 >= widestEstimate) {
            // The integer metrics give the final width in whole pixels, as the header uses it.
            widest =
                std::max(widest, metrics.horizontalAdvance(text(catalogue[i].PartNumber.view())));
        }
    }
    return widest;
}

} // namespace

// CreateTree must run before CreateContextMenu, which adds actions to the tree and connects to its
// selection model.
TResultsPage::TResultsPage(QWidget* parent) : QWidget(parent) {
    CreateTree();
    CreateTemperatureChoice();
    panelDetails = new TDetailsPanel(this);
    CreateNotes();
    CreateContextMenu();

    // Row 0 holds the tree over the temperature choice on the left and the details panel on the
    // right; row 1 holds the notes across both columns.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    // Stretch 1 gives the tree all the spare height of the left column.
    left->addWidget(treeviewSeznamTypu, 1);
    left->addWidget(groupboxTemperature);
    grid->addLayout(left, 0, 0);
    grid->addWidget(panelDetails, 0, 1);
    grid->setColumnMinimumWidth(0, kLeftColumnWidth);
    // Only the details column takes extra width; the left column keeps its minimum.
    grid->setColumnStretch(1, 1);
    // Both notes share the line under the temperature choice; stacked, so
    // that each can be read when both are shown.
    auto* notes = new QVBoxLayout;
    notes->setSpacing(0);
    notes->addWidget(labelPoznamkaDerating);
    notes->addWidget(labelPoznamkaCurrent);
    grid->addLayout(notes, 1, 0, 1, 2);
    // Only row 0 grows, so the notes row stays at the height of its labels.
    grid->setRowStretch(0, 1);
}

void TResultsPage::CreateTree() {
    // The model is made before the view so that setModel below can take it.
    Model = new TResultsTreeModel(this);
    treeviewSeznamTypu = new QTreeView(this);
    treeviewSeznamTypu->setObjectName(QStringLiteral("treeviewSeznamTypu"));
    treeviewSeznamTypu->setAccessibleName(QStringLiteral("Recommended Part Numbers"));
    treeviewSeznamTypu->setFixedWidth(kLeftColumnWidth);
    treeviewSeznamTypu->setHeaderHidden(true);
    treeviewSeznamTypu->setUniformRowHeights(true);
    treeviewSeznamTypu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several parts are chosen for a comparison; the current one shows its
    // details.
    treeviewSeznamTypu->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The icon size also enters the part-number column width in FitPartNumberColumn.
    treeviewSeznamTypu->setIconSize(QSize(kImageSize, kImageSize));
    treeviewSeznamTypu->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selection stays visible when the tree loses the focus.
    QPalette palette = treeviewSeznamTypu->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    treeviewSeznamTypu->setPalette(palette);
    // The view has its selection model only after setModel, so every selection-model connection
    // must follow this line.
    treeviewSeznamTypu->setModel(Model);
    treeviewSeznamTypu->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each change of the current node refills the details through treeviewSeznamTypuChange.
    connect(treeviewSeznamTypu->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { treeviewSeznamTypuChange(current); });
    // Any change of selection recounts the selected parts for the compare action.
    connect(treeviewSeznamTypu->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TResultsPage::actionComparePartsUpdate);
    connect(treeviewSeznamTypu, &QWidget::customContextMenuRequested, this,
            &TResultsPage::treeviewSeznamTypuContextPopup);
    // The keyboard's ways to the menu, at the current node.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        // WidgetShortcut: the keys act only while the tree has the focus.
        auto* shortcut =
            new QShortcut(keys, treeviewSeznamTypu, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            const QRect node = treeviewSeznamTypu->visualRect(treeviewSeznamTypu->currentIndex());
            // With no current node its rectangle is invalid and the menu opens at the viewport's
            // top-left corner.
            treeviewSeznamTypuContextPopup(node.isValid() ? node.center() : QPoint(0, 0));
        });
    }
}

void TResultsPage::CreateTemperatureChoice() {
    groupboxTemperature = new TTemperatureChoice(this);
    groupboxTemperature->setFixedWidth(kLeftColumnWidth);
    connect(groupboxTemperature, &TTemperatureChoice::Chosen, this,
            &TResultsPage::radiobutton25stupnuClick);
}

void TResultsPage::CreateNotes() {
    labelPoznamkaDerating = CreateDeratingNote(this);
    labelPoznamkaCurrent = CreateNote(this, "labelPoznamkaCurrent",
                                      QStringLiteral("Application current exceeds the test "
                                                     "current. Experimental verification "
                                                     "recommended."),
                                      QColor(128, 128, 128));
}

void TResultsPage::CreateContextMenu() {
    // The menu's entries appear in the order they are added below.
    popupSeznamTypu = new QMenu(this);
    popupSeznamTypu->setObjectName(QStringLiteral("popupSeznamTypu"));
    actionCopyPartNumber = popupSeznamTypu->addAction(QStringLiteral("Copy Part Number"));
    actionCopyPartNumber->setObjectName(QStringLiteral("actionCopyPartNumber"));
    actionSaveResults = popupSeznamTypu->addAction(QStringLiteral("Save Results as CSV..."));
    actionSaveResults->setObjectName(QStringLiteral("actionSaveResults"));
    connect(actionCopyPartNumber, &QAction::triggered, this,
            &TResultsPage::actionCopyPartNumberExecute);
    connect(actionSaveResults, &QAction::triggered, this, &TResultsPage::actionSaveResultsExecute);
    actionCompareParts = popupSeznamTypu->addAction(QStringLiteral("Compare Selected Parts..."));
    actionCompareParts->setObjectName(QStringLiteral("actionCompareParts"));
    actionCompareParts->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // The shortcut works in the tree as well as in its menu.
    actionCompareParts->setShortcutContext(Qt::WidgetShortcut);
    // Added to the tree, the action's shortcut works while the tree has the focus.
    treeviewSeznamTypu->addAction(actionCompareParts);
    // Disabled until actionComparePartsUpdate counts two selected part nodes.
    actionCompareParts->setEnabled(false);
    connect(actionCompareParts, &QAction::triggered, this,
            &TResultsPage::actionComparePartsExecute);
    actionResultsTable = popupSeznamTypu->addAction(QStringLiteral("Results Table..."));
    actionResultsTable->setObjectName(QStringLiteral("actionResultsTable"));
    actionResultsTable->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    actionResultsTable->setShortcutContext(Qt::WidgetShortcut);
    treeviewSeznamTypu->addAction(actionResultsTable);
    connect(actionResultsTable, &QAction::triggered, this, [this] {
        // The model has no list while the tree is empty, and then no signal is emitted.
        if (Model->List() != nullptr) {
            emit ResultsTableRequested();
        }
    });
    actionShowCurves = popupSeznamTypu->addAction(QStringLiteral("Show Curves..."));
    actionShowCurves->setObjectName(QStringLiteral("actionShowCurves"));
    actionShowCurves->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    actionShowCurves->setShortcutContext(Qt::WidgetShortcut);
    treeviewSeznamTypu->addAction(actionShowCurves);
    // Disabled until a part node is current; the connection below keeps it in step.
    actionShowCurves->setEnabled(false);
    connect(actionShowCurves, &QAction::triggered, this, [this] {
        if (CurrentLine() != nullptr) {
            emit CurvesRequested();
        }
    });
    // A second handler on the same signal as in CreateTree; it relies on the selection model set
    // there.
    connect(treeviewSeznamTypu->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { actionShowCurves->setEnabled(CurrentLine() != nullptr); });
}

void TResultsPage::SetCatalogue(std::span<const TPartNoRecord> catalogue) {
    // A span only views the records, so the catalogue must stay alive while the page may still
    // measure it.
    catalogue_ = catalogue;
    // A new catalogue is measured again at the next BuildTree.
    partColumnFitted_ = false;
}

// Measured at the first tree, not at the start: the width of every part
// number is text layout that the painted input page does not need.
void TResultsPage::FitPartNumberColumn() {
    // Set first so that the measurement runs once per catalogue.
    partColumnFitted_ = true;
    // Both metrics use the tree's own font, as the part nodes are painted in it.
    const int widest =
        WidestPartNumber(treeviewSeznamTypu->fontMetrics(),
                         QFontMetricsF(treeviewSeznamTypu->font(), treeviewSeznamTypu), catalogue_);
    // A part node stands one step in, behind the branch and its image; the
    // item keeps a small margin on either side of its text.
    const int margin = 2 * (treeviewSeznamTypu->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                     nullptr, treeviewSeznamTypu) +
                            1);
    // With an indentation of 20, a 16-pixel icon, a focus margin of 2 (margin 6) and a widest part
    // number of 120, the width is 40 + 16 + 12 + 120 + 4 = 192.
    const int partWidth = 2 * treeviewSeznamTypu->indentation() +
                          treeviewSeznamTypu->iconSize().width() + 2 * margin + widest +
                          kRoundingSlack;
    // The column fills the tree and never gets narrower than that: a wider
    // part number makes the tree scroll sideways.
    treeviewSeznamTypu->header()->setMinimumSectionSize(partWidth);
    // Section 0 is the tree's only column.
    treeviewSeznamTypu->header()->resizeSection(0, partWidth);
}

void TResultsPage::BuildTree(const TResultList& list) {
    // The column is fitted before the model is built, while the tree is still hidden behind the
    // input page.
    if (!partColumnFitted_) {
        FitPartNumberColumn();
    }
    Model->Build(list);
    // The model reset drops the selection, so the compare action is recounted.
    actionComparePartsUpdate();
}

void TResultsPage::ClearTree() {
    // The compare action is recounted after the reset as well.
    Model->Clear();
    actionComparePartsUpdate();
}

void TResultsPage::SelectFirstPart() {
    const QModelIndex firstGroup = Model->index(0, 0);
    treeviewSeznamTypu->expand(firstGroup);
    // Making the first part current fires currentChanged, which fills the details.
    treeviewSeznamTypu->setCurrentIndex(Model->index(0, 0, firstGroup));
    treeviewSeznamTypu->scrollToTop();
    treeviewSeznamTypu->setFocus();
}

// Scans all groups and their rows in tree order; where part numbers repeat, the first match wins.
bool TResultsPage::SelectPart(const QString& partNumber) {
    for (int group = 0; group < Model->rowCount(); ++group) {
        const QModelIndex groupNode = Model->index(group, 0);
        for (int row = 0; row < Model->rowCount(groupNode); ++row) {
            const QModelIndex node = Model->index(row, 0, groupNode);
            // A part node's display text is its part number, so this compares part numbers.
            if (Model->data(node, Qt::DisplayRole).toString() == partNumber) {
                treeviewSeznamTypu->expand(groupNode);
                treeviewSeznamTypu->setCurrentIndex(node);
                treeviewSeznamTypu->scrollTo(node);
                return true;
            }
        }
    }
    return false;
}

void TResultsPage::ShowCurrentNote(bool show) {
    labelPoznamkaCurrent->setHidden(!show);
}

bool TResultsPage::CurrentNoteShown() const {
    return !labelPoznamkaCurrent->isHidden();
}

QModelIndex TResultsPage::CurrentNode() const {
    return treeviewSeznamTypu->currentIndex();
}

// The same line that the details were filled from.
const TResultLine* TResultsPage::CurrentPart() const {
    return CurrentLine();
}

const TResultLine* TResultsPage::CurrentLine() const {
    return Model->Line(CurrentNode());
}

std::vector<const TResultLine*> TResultsPage::SelectedLines() const {
    std::vector<const TResultLine*> lines;
    // Group nodes among the selection have no line and are skipped.
    for (const QModelIndex& node : treeviewSeznamTypu->selectionModel()->selectedIndexes()) {
        if (const TResultLine* line = Model->Line(node)) {
            lines.push_back(line);
        }
    }
    // The lines stand in one array in tree order.
    std::sort(lines.begin(), lines.end(), std::less<>());
    return lines;
}

bool TResultsPage::SelectLine(std::size_t line) {
    const QModelIndex node = Model->LineNode(line);
    if (!node.isValid()) {
        return false;
    }
    treeviewSeznamTypu->expand(node.parent());
    // ClearAndSelect leaves this node as the only selected one.
    treeviewSeznamTypu->selectionModel()->setCurrentIndex(node,
                                                          QItemSelectionModel::ClearAndSelect);
    treeviewSeznamTypu->scrollTo(node);
    return true;
}

std::optional<std::size_t> TResultsPage::CurrentLineIndex() const {
    return Model->LineIndexOf(CurrentNode());
}

void TResultsPage::treeviewSeznamTypuChange(const QModelIndex& node) {
    // The node leads to its own line: part numbers may repeat in a catalogue.
    const TResultLine* line = Model->Line(node);
    // Cleared first, so a group node or no current node leaves the details empty.
    ClearPartValues();
    if (line == nullptr) {
        return;
    }
    // The part's series chooses its top temperature caption and which temperature rows exist.
    const TTypVyrobku series = SeriesOf(line->PartNumber());
    const TPartNoInfo part = CandidateInfo(*line);
    panelDetails->ShowPartValues(part, series);
    // The top button's caption follows the current part even while another temperature is chosen.
    const QString top = ToQString(TopTemperatureCaption(series));
    groupboxTemperature->SetTopText(top);
    // The details' captions are only replaced when the top temperature is the chosen one.
    if (TemperatureIndex == kTemperatureTop) {
        SetTemperatureCaptions(top);
    }
    ShowTemperatureValues(part, series);
    // A non-null line means a part node of this model, so LineIndexOf has a value here.
    emit CurrentLineChanged(*Model->LineIndexOf(node));
}

void TResultsPage::radiobutton25stupnuClick(int temperatureIndex) {
    // The checked button's caption serves every temperature except the top one.
    QString text = groupboxTemperature->CheckedText();
    const QModelIndex node = CurrentNode();
    if (temperatureIndex == kTemperatureTop && node.isValid()) {
        // A group node stands for no series: its top temperature is 125.
        const TResultLine* line = Model->Line(node);
        // The top caption comes from the current line's series; a group node falls back to tvAll.
        text = ToQString(
            TopTemperatureCaption(line != nullptr ? SeriesOf(line->PartNumber()) : tvAll));
    }
    // The captions find the text to replace from the previous index.
    SetTemperatureCaptions(text);
    // Stored only after the captions are set, as SetTemperatureCaptions reads the previous index.
    TemperatureIndex = static_cast<std::uint8_t>(temperatureIndex);
    // The rows are emptied for every choice, and refilled only while a part is current.
    ClearTemperatureValues();
    if (const TResultLine* line = Model->Line(node)) {
        ShowTemperatureValues(CandidateInfo(*line), SeriesOf(line->PartNumber()));
    }
}

void TResultsPage::ClearPartValues() {
    panelDetails->ClearPartValues();
}

void TResultsPage::ClearTemperatureValues() {
    panelDetails->ClearTemperatureValues();
}

void TResultsPage::ShowTemperatureValues(const TPartNoInfo& part, TTypVyrobku series) {
    const TPocitaneInfo& values = part.Pocitane;
    // When the series has no values at this temperature, the derating note replaces them and the
    // panel is left as the caller cleared it.
    if (!HasTemperatureValues(series, TemperatureIndex, values.Derating)) {
        labelPoznamkaDerating->show();
        return;
    }
    labelPoznamkaDerating->hide();
    panelDetails->ShowTemperatureValues(values, TemperatureIndex);
}

void TResultsPage::SetTemperatureCaptions(const QString& text) {
    panelDetails->SetTemperatureCaptions(text, TemperatureIndex);
}

void TResultsPage::treeviewSeznamTypuContextPopup(const QPoint& position) {
    // An empty tree shows no menu.
    if (Model->rowCount() == 0) {
        return;
    }
    // Copy needs a current part; the other actions keep their own enabling.
    actionCopyPartNumber->setEnabled(CurrentLine() != nullptr);
    // The position is in viewport coordinates, so it is mapped from the viewport.
    popupSeznamTypu->popup(treeviewSeznamTypu->viewport()->mapToGlobal(position));
}

void TResultsPage::actionCopyPartNumberExecute() {
    if (const TResultLine* line = CurrentLine()) {
        // Copies the current line's part number, not the whole selection.
        QGuiApplication::clipboard()->setText(ToQString(line->PartNumber()));
    }
}

void TResultsPage::actionSaveResultsExecute() {
    // Saves the whole list of the tree, not only the selection.
    if (const TResultList* list = Model->List()) {
        SaveResultsAsCsv(this, *list, QStringLiteral("Save Results as CSV"),
                         QStringLiteral("results.csv"));
    }
}

void TResultsPage::actionComparePartsUpdate() {
    // Two part nodes enable it: the count stops there.
    int parts = 0;
    for (const QModelIndex& node : treeviewSeznamTypu->selectionModel()->selectedIndexes()) {
        // Group nodes have no line and are not counted.
        if (Model->Line(node) != nullptr && ++parts == 2) {
            break;
        }
    }
    // A count of 2 means at least two parts are selected, because the loop stops there.
    actionCompareParts->setEnabled(parts == 2);
}

TResultList TResultsPage::SelectedParts() const {
    const std::vector<const TResultLine*> lines = SelectedLines();
    TResultList parts;
    // Room for every selected line before each is copied into the new list, in tree order.
    parts.Reserve(lines.size());
    for (const TResultLine* line : lines) {
        parts.Add(*line);
    }
    return parts;
}

// The selected parts side by side, in the main window's compare window.
void TResultsPage::actionComparePartsExecute() {
    // Checked again when it runs, as the count is taken from the current selection.
    if (SelectedLines().size() >= 2) {
        emit ComparePartsRequested();
    }
}

} // namespace dorvanta
