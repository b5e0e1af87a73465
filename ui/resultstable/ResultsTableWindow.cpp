/*
 * The window around a TResultsTableModel, built from a temperature choice, the text, series and
 * case filters, a min and max edit per numeric column, the table view and four buttons. A change
 * to any filter control runs FilterChange, which rebuilds the whole TResultsFilter from every
 * control. A filter change, a header click or a temperature choice then runs inside KeepSelection,
 * which notes the selected and current parts by line, lets the model reorder its rows and selects
 * the same parts at their new rows. ShowResults loads the parts and resets the sort and the filter
 * controls with their signals blocked. The selecting_ flag keeps CurrentLineChanged for moves the
 * user makes, not those the window makes itself.
 */
#include "ui/resultstable/ResultsTableWindow.h"

#include "ui/desktop/LocaleTexts.h"
#include "ui/dialogs/SaveAsCsv.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/TemperatureChoice.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace dorvanta {
namespace {

// The first item of each combo; ComboFilter goes by its index 0, not by this text, to mean any.
const QString kAll = QStringLiteral("all");
const QString kNotANumber = QStringLiteral("Not a number: the bound is not applied.");

// A bound typed in the user's locale; none for an empty text or one that is
// not a number (which the edit then marks).
std::optional<double> ReadBound(QLineEdit& edit) {
    // Whether the text is a number decides the mark, so the marks are set or cleared on every call
    // and a corrected edit loses its red text and tooltip.
    const QString text = edit.text().trimmed();
    const std::optional<Real> value = text.isEmpty() ? std::nullopt : ParseNumber(text);
    const bool bad = !text.isEmpty() && !value;
    edit.setToolTip(bad ? kNotANumber : QString());
    edit.setAccessibleDescription(bad ? kNotANumber : QString());
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, bad ? QColor(255, 0, 0) : QColor(0, 0, 0));
    edit.setPalette(palette);
    // An empty or unreadable text gives no bound, so the model then skips the bound rather than
    // comparing with zero.
    return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

QString ComboFilter(const QComboBox& combo) {
    // Index 0 ("all") and index -1 (an empty combo) both give an empty text, which the filter
    // reads as any.
    return combo.currentIndex() <= 0 ? QString() : combo.currentText();
}

void FillCombo(QComboBox& combo, const QStringList& texts) {
    // Blocked so that clearing and refilling do not run FilterChange once per item while the model
    // is being loaded; the combo ends on "all".
    const QSignalBlocker blocker(&combo);
    combo.clear();
    combo.addItem(kAll);
    combo.addItems(texts);
}

} // namespace

TResultsTableWindow::TResultsTableWindow(QWidget* mainWindow)
    : TToolWindow(mainWindow, QStringLiteral("formResultsTable"), QStringLiteral("Results Table")) {
    // The model must exist before CreateTable, which gives it to the view.
    model_ = new TResultsTableModel(this);
    groupboxTemperature = new TTemperatureChoice(this);
    groupboxTemperature->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(groupboxTemperature, &TTemperatureChoice::Chosen, this,
            &TResultsTableWindow::radiobutton25stupnuClick);
    // CreateFilters also makes the labels found below by object name and labelCount, so it comes
    // before the layout.
    CreateFilters();
    CreateTable();
    labelPoznamkaDerating = CreateDeratingNote(this);
    CreateButtons();

    auto* top = new QHBoxLayout;
    top->addWidget(groupboxTemperature);
    auto* filters = new QGridLayout;
    // The labels made in CreateFilters are found again by the object names given to them there.
    filters->addWidget(findChild<QLabel*>(QStringLiteral("labelFilterText")), 0, 0);
    filters->addWidget(editFilterText, 0, 1, 1, 3);
    filters->addWidget(findChild<QLabel*>(QStringLiteral("labelFilterSeries")), 1, 0);
    filters->addWidget(comboFilterSeries, 1, 1);
    filters->addWidget(findChild<QLabel*>(QStringLiteral("labelFilterCase")), 1, 2);
    filters->addWidget(comboFilterCase, 1, 3);
    top->addLayout(filters);
    top->addStretch(1);
    top->addWidget(labelCount, 0, Qt::AlignBottom);

    auto* limits = new QScrollArea(this);
    limits->setObjectName(QStringLiteral("scrollLimits"));
    limits->setWidgetResizable(true);
    limits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* panel = new QGroupBox(QStringLiteral("Limits"));
    panel->setObjectName(QStringLiteral("groupboxLimits"));
    // CreateLimits fills editsMinimum and editsMaximum, which the tab order below needs.
    CreateLimits(panel);
    limits->setWidget(panel);
    // The area never scrolls sideways, so it is kept 24 pixels wider than the panel's own hint.
    limits->setMinimumWidth(panel->sizeHint().width() + 24);

    auto* middle = new QHBoxLayout;
    middle->addWidget(limits);
    middle->addWidget(tableResults, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonCompareSelected);
    buttons->addWidget(buttonCopy);
    buttons->addWidget(buttonSaveCsv);
    buttons->addStretch(1);
    buttons->addWidget(buttonClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(labelPoznamkaDerating);
    layout->addLayout(buttons);
    setSizeGripEnabled(true);

    // The keyboard goes from the temperatures through the filters and the
    // limits to the table, then along the buttons.
    std::vector<QWidget*> order = {groupboxTemperature, editFilterText, comboFilterSeries,
                                   comboFilterCase};
    for (std::size_t k = 0; k < editsMinimum.size(); ++k) {
        order.push_back(editsMinimum[k]);
        order.push_back(editsMaximum[k]);
    }
    for (QWidget* next :
         {static_cast<QWidget*>(tableResults), static_cast<QWidget*>(buttonCompareSelected),
          static_cast<QWidget*>(buttonCopy), static_cast<QWidget*>(buttonSaveCsv),
          static_cast<QWidget*>(buttonClose)}) {
        order.push_back(next);
    }
    // Each call puts one widget after the one before it; with the four filter controls, a min and
    // max per numeric column and five more widgets, the chain runs through them all in that order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // With no parts yet, the count is zero, so Copy and Save as CSV start disabled.
    UpdateShown();
}

void TResultsTableWindow::CreateFilters() {
    QLabel* text = CreateLabel(this, "labelFilterText", QStringLiteral("&Find:"));
    editFilterText = new QLineEdit(this);
    editFilterText->setObjectName(QStringLiteral("editFilterText"));
    editFilterText->setPlaceholderText(QStringLiteral("part number or series"));
    editFilterText->setClearButtonEnabled(true);
    text->setBuddy(editFilterText);
    editFilterText->setAccessibleName(QStringLiteral("Find"));
    editFilterText->setAccessibleDescription(QStringLiteral("A part of the part number or series"));
    connect(editFilterText, &QLineEdit::textChanged, this, &TResultsTableWindow::FilterChange);

    const auto combo = [this](const char* labelName, const QString& caption, const char* name,
                              const QString& spoken) {
        QLabel* label = CreateLabel(this, labelName, caption);
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(spoken);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(box);
        // Any new choice in either combo rebuilds the filter.
        connect(box, &QComboBox::currentIndexChanged, this, &TResultsTableWindow::FilterChange);
        return box;
    };
    comboFilterSeries = combo("labelFilterSeries", QStringLiteral("S&eries:"), "comboFilterSeries",
                              QStringLiteral("Series"));
    comboFilterCase = combo("labelFilterCase", QStringLiteral("C&ase:"), "comboFilterCase",
                            QStringLiteral("Case"));

    labelCount = CreateLabel(this, "labelCount", QString());
}

void TResultsTableWindow::CreateLimits(QWidget* panel) {
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("min"), panel), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("max"), panel), 0, 2);
    // Row k + 1 because row 0 holds the min and max headings.
    for (int k = 0; k < kNumericColumnCount; ++k) {
        const int column = kFirstNumericColumn + k;
        const QString key = ColumnKey(column);
        const QString unit = ColumnUnit(column);
        const QString spoken =
            ColumnName(column) +
            (unit.isEmpty() ? QString() : QStringLiteral(" [") + unit + QLatin1Char(']'));
        // The label's buddy is the minimum edit, the first of its two edits.
        QLabel* label = CreateLabel(panel, QStringLiteral("labelLimit") + key, ColumnName(column));
        const auto edit = [&](const QString& name, const QString& which) {
            auto* bound = new QLineEdit(panel);
            bound->setObjectName(name + key);
            // The spoken name joins which bound with the heading and unit, for example "Minimum
            // ESR [Ohm]".
            bound->setAccessibleName(which + QLatin1Char(' ') + spoken);
            bound->setMaximumWidth(64);
            connect(bound, &QLineEdit::textChanged, this, &TResultsTableWindow::FilterChange);
            return bound;
        };
        QLineEdit* minimum = edit(QStringLiteral("editMin"), QStringLiteral("Minimum"));
        QLineEdit* maximum = edit(QStringLiteral("editMax"), QStringLiteral("Maximum"));
        label->setBuddy(minimum);
        editsMinimum[static_cast<std::size_t>(k)] = minimum;
        editsMaximum[static_cast<std::size_t>(k)] = maximum;
        QLabel* unitLabel = CreateLabel(panel, QStringLiteral("labelLimitUnit") + key, unit);
        grid->addWidget(label, k + 1, 0);
        grid->addWidget(minimum, k + 1, 1);
        grid->addWidget(maximum, k + 1, 2);
        grid->addWidget(unitLabel, k + 1, 3);
    }
    // The stretch below the last row keeps the rows at the top of a tall panel.
    grid->setRowStretch(kNumericColumnCount + 1, 1);
}

void TResultsTableWindow::CreateTable() {
    tableResults = new QTableView(this);
    tableResults->setObjectName(QStringLiteral("tableResults"));
    tableResults->setAccessibleName(QStringLiteral("Results"));
    tableResults->setModel(model_);
    tableResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableResults->setTabKeyNavigation(false);
    tableResults->setWordWrap(false);
    tableResults->verticalHeader()->hide();
    tableResults->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableResults->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = tableResults->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 marks no sorted column, matching the model, which shows the parts in their own
    // order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Wide enough for every heading; the rows are not measured (a search
    // may hold 100,000 parts).
    for (int column = 0; column < kResultsColumnCount; ++column) {
        const int heading = header->fontMetrics().horizontalAdvance(ColumnHeading(column)) + 24;
        // Each section fits its heading plus 24 pixels, but is at least 130 for the part number
        // and 60 for the rest; a heading 50 pixels wide gives 74.
        header->resizeSection(column, std::max(heading, column == 0 ? 130 : 60));
    }
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // Sorting goes through KeepSelection because every row moves and the selected
                // parts must stay selected.
                KeepSelection([this, column, order] { model_->sort(column, order); });
            });
    connect(tableResults->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { tableResultsCurrentChange(current); });
    connect(tableResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TResultsTableWindow::buttonCompareSelectedUpdate);
}

void TResultsTableWindow::CreateButtons() {
    buttonCompareSelected =
        CreateButton(this, "buttonCompareSelected", QStringLiteral("Co&mpare Selected..."));
    buttonCopy = CreateButton(this, "buttonCopy", QStringLiteral("&Copy"));
    buttonSaveCsv = CreateButton(this, "buttonSaveCsv", QStringLiteral("&Save as CSV..."));
    buttonClose = CreateButton(this, "buttonClose", QStringLiteral("Close"));
    connect(buttonCompareSelected, &QPushButton::clicked, this,
            &TResultsTableWindow::buttonCompareSelectedClick);
    connect(buttonCopy, &QPushButton::clicked, this, &TResultsTableWindow::buttonCopyClick);
    connect(buttonSaveCsv, &QPushButton::clicked, this, &TResultsTableWindow::buttonSaveCsvClick);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

// The view's old state must not act on the new parts: the sort indicator is reset with the header
// blocked, so it does not sort again after SetParts.
void TResultsTableWindow::ShowResults(TResultList parts, int temperatureIndex,
                                      std::size_t currentLine) {
    {
        const QSignalBlocker blocker(tableResults->horizontalHeader());
        tableResults->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    model_->SetParts(std::move(parts), temperatureIndex);
    FillCombo(*comboFilterSeries, model_->SeriesTexts());
    FillCombo(*comboFilterCase, model_->CaseTexts());
    {
        const QSignalBlocker blocker(editFilterText);
        editFilterText->clear();
    }
    // The edits are cleared with signals blocked because SetParts already leaves the model
    // unfiltered; a FilterChange per edit would only repeat that work.
    for (QLineEdit* edit : editsMinimum) {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
    for (QLineEdit* edit : editsMaximum) {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
    std::vector<TTypVyrobku> series;
    // The series texts are turned back into series so that the temperature choice shows what these
    // series offer.
    for (const QString& name : model_->SeriesTexts()) {
        series.push_back(SeriesOf(name.toStdString()));
    }
    groupboxTemperature->ShowFor(series, temperatureIndex);
    FitTextColumns();
    // A window already on screen keeps the size the user gave it.
    if (!isVisible()) {
        FitToTable();
    }
    SelectLine(currentLine);
    UpdateShown();
}

// Every column and about twenty rows in view where the screen has room for
// them; the user may make the window smaller still.
void TResultsTableWindow::FitToTable() {
    // The wanted table size is the width of all sections, a vertical scroll bar and the frame, and
    // the height of the header, 20 rows, a horizontal scroll bar and the frame; with rows 22
    // pixels high, the rows take 440.
    constexpr int kRowsInView = 20;
    const int frame = 2 * tableResults->frameWidth();
    const QSize table(tableResults->horizontalHeader()->length() +
                          tableResults->verticalScrollBar()->sizeHint().width() + frame,
                      tableResults->horizontalHeader()->sizeHint().height() +
                          kRowsInView * tableResults->verticalHeader()->defaultSectionSize() +
                          tableResults->horizontalScrollBar()->sizeHint().height() + frame);
    // Room() caps the wanted size, then the minimum is held just long enough for FitToContent to
    // read the window's size hint.
    tableResults->setMinimumSize(table.boundedTo(Room()));
    FitToContent(sizeHint());
    // Released at once so the user can still make the window smaller.
    tableResults->setMinimumSize(0, 0);
}

// The text columns as wide as their texts in the first rows: measuring every
// row of a large search would cost more than the rest of the opening.
void TResultsTableWindow::FitTextColumns() {
    constexpr int kMeasuredRows = 500;
    constexpr int kPadding = 16;
    const QFontMetrics metrics = tableResults->fontMetrics();
    // At most 500 rows are measured in each of the text columns before kFirstNumericColumn.
    const int rows = std::min(model_->ShownCount(), kMeasuredRows);
    for (int column = 0; column < kFirstNumericColumn; ++column) {
        // Starting from the header's own hint keeps the heading from being clipped when the texts
        // are narrower.
        int widest = tableResults->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < rows; ++row) {
            widest = std::max(widest,
                              metrics.horizontalAdvance(model_->CellText(row, column)) + kPadding);
        }
        tableResults->horizontalHeader()->resizeSection(column, widest);
    }
}

void TResultsTableWindow::SelectLine(std::size_t line) {
    const std::optional<int> row = model_->RowOfLine(line);
    // Returning here also keeps a selection of several rows from being cut to one.
    if (row && tableResults->currentIndex().row() == *row) {
        return; // the row's own click, come back from the tree
    }
    // Moving the current row here must not send CurrentLineChanged back out.
    selecting_ = true;
    if (row) {
        const QModelIndex index = model_->index(*row, 0);
        tableResults->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
        tableResults->scrollTo(index);
    } else {
        // A line hidden by the filter leaves nothing current or selected.
        tableResults->selectionModel()->clearCurrentIndex();
        tableResults->clearSelection();
    }
    selecting_ = false;
}

void TResultsTableWindow::tableResultsCurrentChange(const QModelIndex& current) {
    if (!selecting_ && current.isValid()) {
        // The signal carries the index in Parts(), which does not change with the sort or the
        // filter, rather than the row.
        emit CurrentLineChanged(model_->LineOfRow(current.row()));
    }
}

void TResultsTableWindow::KeepSelection(const std::function<void()>& change) {
    const QModelIndex current = tableResults->currentIndex();
    const bool hadCurrent = current.isValid();
    // Rows are only valid for the order before the change, so the current and selected parts are
    // noted as lines; 0 stands unused when nothing was current.
    const std::size_t currentLine = hadCurrent ? model_->LineOfRow(current.row()) : 0;
    std::vector<std::size_t> selected;
    for (const QModelIndex& index : tableResults->selectionModel()->selectedRows()) {
        selected.push_back(model_->LineOfRow(index.row()));
    }
    change();
    selecting_ = true;
    QItemSelection selection;
    for (const std::size_t line : selected) {
        // A selected part that the new filter hides is dropped from the selection.
        if (const std::optional<int> row = model_->RowOfLine(line)) {
            // Each kept row is selected from its first to its last column, matching the view's row
            // selection.
            selection.select(model_->index(*row, 0), model_->index(*row, kResultsColumnCount - 1));
        }
    }
    tableResults->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (hadCurrent) {
        if (const std::optional<int> row = model_->RowOfLine(currentLine)) {
            const QModelIndex index = model_->index(*row, current.column());
            // NoUpdate moves the current index back to its part and column without changing the
            // selection just made.
            tableResults->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            tableResults->scrollTo(index);
        }
    }
    // The flag is cleared only after all the moves, so none of them reach CurrentLineChanged.
    selecting_ = false;
    UpdateShown();
}

void TResultsTableWindow::radiobutton25stupnuClick(int temperatureIndex) {
    KeepSelection([this, temperatureIndex] {
        model_->SetTemperature(temperatureIndex);
        // The order by a temperature's value follows the new temperature.
        const QHeaderView* header = tableResults->horizontalHeader();
        // The sort keys belong to one temperature, so a sorted column is sorted again at the new
        // one; section -1 keeps the parts' own order, which needs no new sort.
        if (header->sortIndicatorSection() >= 0) {
            model_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
        }
    });
}

void TResultsTableWindow::FilterChange() {
    // The filter is rebuilt from every control, not only the one that changed, and every bound
    // edit's mark is refreshed.
    TResultsFilter filter;
    filter.Text = editFilterText->text();
    filter.Series = ComboFilter(*comboFilterSeries);
    filter.CaseSize = ComboFilter(*comboFilterCase);
    for (std::size_t k = 0; k < editsMinimum.size(); ++k) {
        filter.Minimum[k] = ReadBound(*editsMinimum[k]);
        filter.Maximum[k] = ReadBound(*editsMaximum[k]);
    }
    KeepSelection([this, &filter] { model_->SetFilter(std::move(filter)); });
}

void TResultsTableWindow::UpdateShown() {
    // Setting the text tells a screen reader of the new name.
    labelCount->setText(model_->CountText());
    // The note shows only while some shown part has no values at the chosen temperature.
    labelPoznamkaDerating->setVisible(model_->AnyShownWithoutValues());
    buttonCopy->setEnabled(model_->ShownCount() > 0);
    buttonSaveCsv->setEnabled(model_->ShownCount() > 0);
    buttonCompareSelectedUpdate();
}

void TResultsTableWindow::buttonCompareSelectedUpdate() {
    // Comparing needs at least two selected rows; the click checks this again before emitting.
    buttonCompareSelected->setEnabled(tableResults->selectionModel()->selectedRows().size() >= 2);
}

TResultList TResultsTableWindow::SelectedParts() const {
    std::vector<int> rows;
    for (const QModelIndex& index : tableResults->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // Sorting the selected rows lists the parts from the top of the table down, whatever order
    // they were picked in: rows 7, 2 and 5 give the parts of rows 2, 5 and 7.
    std::sort(rows.begin(), rows.end());
    TResultList parts;
    parts.Reserve(rows.size());
    for (const int row : rows) {
        parts.Add(model_->Parts()[model_->LineOfRow(row)]);
    }
    return parts;
}

int TResultsTableWindow::TemperatureIndex() const {
    return groupboxTemperature->TemperatureIndex();
}

void TResultsTableWindow::buttonCompareSelectedClick() {
    if (tableResults->selectionModel()->selectedRows().size() >= 2) {
        emit CompareSelectedRequested();
    }
}

void TResultsTableWindow::buttonCopyClick() {
    // Only the shown rows are copied, in their shown order, as tab-separated text with the
    // headings first.
    QGuiApplication::clipboard()->setText(model_->ShownText());
}

void TResultsTableWindow::buttonSaveCsvClick() {
    // As with Copy, only the parts the filter shows are saved, in the order the table shows them.
    SaveResultsAsCsv(this, model_->ShownParts(), QStringLiteral("Save Results Table as CSV"),
                     QStringLiteral("results-table.csv"));
}

} // namespace dorvanta
