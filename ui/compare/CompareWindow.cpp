/*
 * Shows chosen results side by side, with one column per part and one row per field of the details
 * table. ShowParts keeps the results and the report conditions, derives a candidate and series per
 * part, and sets the temperature choice. It then fills the table and fits the window to it. A new
 * temperature choice refills and refits the table from the stored parts. Copy works from the
 * table's text, while saving as CSV and printing use the stored results; all three need ShowParts
 * to have run first.
 */
#include "ui/compare/CompareWindow.h"

#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "core/engine/DeratingRule.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/dialogs/ReportPrinting.h"
#include "ui/dialogs/SaveAsCsv.h"
#include "ui/mainwindow/DetailsPanel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/TemperatureChoice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <span>
#include <utility>

namespace dorvanta {
namespace {

// The rows: every value of the details table, in its order.
constexpr int kRowCount = static_cast<int>(kFieldCount);

// Shared by the tooltip and the accessible description of every bold best cell.
const QString kBestValue = QStringLiteral("Best value of the row");

// Row n shows field n, so the rows follow the order of the TField values.
TField FieldOfRow(int row) {
    return static_cast<TField>(row);
}

QString UnitOf(TField field) {
    return ToQString(FieldDisplay(field).Unit);
}

// The row's caption with its unit, as the table and the copied text show it.
QString RowHeading(const QString& caption, const QString& unit) {
    // For example, "Derating" with "%" becomes "Derating [%]", and an empty unit leaves the
    // caption alone.
    return unit.isEmpty() ? caption : caption + QStringLiteral(" [") + unit + QLatin1Char(']');
}

} // namespace

// The widgets are created before the layout is built, since the layout adds each of them.
TCompareWindow::TCompareWindow(QWidget* mainWindow)
    : TToolWindow(mainWindow, QStringLiteral("formCompare"), QStringLiteral("Compare Parts")) {

    groupboxTemperature = new TTemperatureChoice(this);
    groupboxTemperature->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Any new temperature refills the table for all compared parts.
    connect(groupboxTemperature, &TTemperatureChoice::Chosen, this,
            &TCompareWindow::radiobutton25stupnuClick);
    CreateTable();
    labelPoznamkaDerating = CreateDeratingNote(this);
    CreateButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groupboxTemperature);
    // The stretch factor gives the table all extra height.
    layout->addWidget(tableCompare, 1);
    layout->addWidget(labelPoznamkaDerating);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonCopy);
    buttons->addWidget(buttonSaveCsv);
    buttons->addWidget(buttonPrint);
    buttons->addWidget(buttonCurves);
    // The stretch pushes Close to the far right of the button row.
    buttons->addStretch(1);
    buttons->addWidget(buttonClose);
    layout->addLayout(buttons);

    // The keyboard goes from the temperatures to the table, then along the
    // buttons.
    setTabOrder(groupboxTemperature, tableCompare);
    setTabOrder(tableCompare, buttonCopy);
    setTabOrder(buttonCopy, buttonSaveCsv);
    setTabOrder(buttonSaveCsv, buttonPrint);
    setTabOrder(buttonPrint, buttonCurves);
    setTabOrder(buttonCurves, buttonClose);
}

void TCompareWindow::CreateTable() {
    // The rows are fixed at the field count, and there are no columns until ShowParts sets one per
    // part.
    tableCompare = new QTableWidget(kRowCount, 0, this);
    tableCompare->setObjectName(QStringLiteral("tableCompare"));
    tableCompare->setAccessibleName(QStringLiteral("Compared parts"));
    tableCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableCompare->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrows move in it.
    tableCompare->setTabKeyNavigation(false);
    // Rows as close as the details table's.
    tableCompare->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The six pixels add padding over the text height.
    tableCompare->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void TCompareWindow::CreateButtons() {
    buttonCopy = CreateButton(this, "buttonCopy", QStringLiteral("&Copy"));
    buttonSaveCsv = CreateButton(this, "buttonSaveCsv", QStringLiteral("&Save as CSV..."));
    buttonPrint = CreateButton(this, "buttonPrint", QStringLiteral("&Print..."));
    buttonCurves = CreateButton(this, "buttonCurves", QStringLiteral("C&urves..."));
    buttonClose = CreateButton(this, "buttonClose", QStringLiteral("Close"));
    // The click is passed on as CurvesRequested; the window opens no curves itself.
    connect(buttonCurves, &QPushButton::clicked, this, &TCompareWindow::CurvesRequested);
    connect(buttonCopy, &QPushButton::clicked, this, &TCompareWindow::buttonCopyClick);
    connect(buttonSaveCsv, &QPushButton::clicked, this, &TCompareWindow::buttonSaveCsvClick);
    connect(buttonPrint, &QPushButton::clicked, this, &TCompareWindow::buttonPrintClick);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

// Each call replaces the previous parts, flag and conditions.
void TCompareWindow::ShowParts(TResultList parts, int temperatureIndex, bool currentNoteShown,
                               TReportConditions conditions) {
    Parts = std::move(parts);
    CurrentNoteShown = currentNoteShown;
    Conditions = std::move(conditions);
    Compared.clear();
    Compared.reserve(Parts.size());
    QStringList partNumbers;
    for (const TResultLine& line : Parts) {
        // Compared keeps the order of Parts, so column n, Compared[n] and Parts[n] are the same
        // part.
        Compared.push_back({CandidateInfo(line), SeriesOf(line.PartNumber())});
        partNumbers.append(ToQString(line.PartNumber()));
    }
    // The headers are the part numbers, which the copied text also reads back.
    tableCompare->setColumnCount(static_cast<int>(partNumbers.size()));
    tableCompare->setHorizontalHeaderLabels(partNumbers);
    // The table is filled once, below, whether or not the choice moves.
    groupboxTemperature->ShowFor(ShownSeries(), temperatureIndex);
    FillTable();
    FitToTable();
}

// The temperature index is read from the choice, not stored in the window.
int TCompareWindow::TemperatureIndex() const {
    return groupboxTemperature->TemperatureIndex();
}

// The series are in column order, for the temperature choice.
std::vector<TTypVyrobku> TCompareWindow::ShownSeries() const {
    std::vector<TTypVyrobku> series;
    series.reserve(Compared.size());
    for (const TComparedPart& part : Compared) {
        series.push_back(part.Series);
    }
    return series;
}

// The index is ignored because FillTable reads the current one from the choice.
void TCompareWindow::radiobutton25stupnuClick(int /*temperatureIndex*/) {
    FillTable();
    FitToTable();
}

void TCompareWindow::FillTable() {
    const int t = groupboxTemperature->TemperatureIndex();
    const auto at = static_cast<std::size_t>(t);
    // The checked text goes into captions that name a temperature.
    const std::string temperature = groupboxTemperature->CheckedText().toStdString();
    // Values use the locale's decimal separator, as the details table does.
    const std::string separator = LocaleDecimalSeparator();
    const std::span<const TComparedPart> parts(Compared);
    for (int row = 0; row < kRowCount; ++row) {
        const TField field = FieldOfRow(row);
        const QString caption = ToQString(FieldCaption(field, temperature));
        const QString unit = UnitOf(field);
        // Captions can change with the temperature, so the headings are set again on every fill.
        tableCompare->setVerticalHeaderItem(row, new QTableWidgetItem(RowHeading(caption, unit)));
        // BestValues returns one flag per column, marking the best values of this row.
        const std::vector<bool> best = BestValues(field, parts, at);
        for (std::size_t column = 0; column < parts.size(); ++column) {
            const QString value = ToQString(ComparedText(field, parts[column], at, separator));
            // QTableWidget::setItem takes ownership and deletes any item already in the cell, so a
            // refill does not pile up items.
            auto* cell = new QTableWidgetItem(value);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Screen readers get caption, value and unit, with ", best" added for bold cells.
            QString spoken = SpokenValue(caption, value, unit);
            if (best[column]) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setToolTip(kBestValue);
                cell->setData(Qt::AccessibleDescriptionRole, kBestValue);
                spoken += QStringLiteral(", best");
            }
            cell->setData(Qt::AccessibleTextRole, spoken);
            tableCompare->setItem(row, static_cast<int>(column), cell);
        }
    }
    // Widths are fitted only after every cell holds its text.
    tableCompare->resizeColumnsToContents();
    bool missing = false;
    for (const TComparedPart& part : Compared) {
        // The note appears when at least one part lacks the temperature values at this temperature
        // for its derating.
        missing = missing || !HasTemperatureValues(part.Series, t, part.Part.Pocitane.Derating);
    }
    labelPoznamkaDerating->setVisible(missing);
}

// The whole table in view where the screen has room for it, fitted again
// whenever the captions change their width; the user may make the window
// smaller still.
void TCompareWindow::FitToTable() {
    // The table's full size is the row headers' width plus every column, the column headers'
    // height plus every row, and both frame edges.
    const QSize room = Room();
    const int frame = 2 * tableCompare->frameWidth();
    const QSize table(tableCompare->verticalHeader()->sizeHint().width() +
                          tableCompare->horizontalHeader()->length() + frame,
                      tableCompare->horizontalHeader()->sizeHint().height() +
                          tableCompare->verticalHeader()->length() + frame);
    // The minimum, bounded to Room(), makes sizeHint include the whole table. It is lifted again
    // after fitting so the user can shrink the window.
    tableCompare->setMinimumSize(table.boundedTo(room));
    FitToContent(sizeHint());
    tableCompare->setMinimumSize(0, 0);
}

// Produces tab-separated text with a header line of part numbers, then one line per row of caption
// and values. It reads every cell, so it relies on FillTable having filled them all.
QString TCompareWindow::TableText() const {
    QString text = QStringLiteral("Part Number");
    for (int column = 0; column < tableCompare->columnCount(); ++column) {
        text += QLatin1Char('\t') + tableCompare->horizontalHeaderItem(column)->text();
    }
    text += QLatin1Char('\n');
    for (int row = 0; row < tableCompare->rowCount(); ++row) {
        text += tableCompare->verticalHeaderItem(row)->text();
        for (int column = 0; column < tableCompare->columnCount(); ++column) {
            text += QLatin1Char('\t') + tableCompare->item(row, column)->text();
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void TCompareWindow::buttonCopyClick() {
    QGuiApplication::clipboard()->setText(TableText());
}

void TCompareWindow::buttonSaveCsvClick() {
    // The CSV is written from the stored results, not from the table.
    SaveResultsAsCsv(this, Parts, QStringLiteral("Save Compared Parts as CSV"),
                     QStringLiteral("compared-parts.csv"));
}

void TCompareWindow::buttonPrintClick() {
    // PrintReport's result goes to SayIfNotPrinted, which reports to the user when the compared
    // parts were not printed.
    QPrinter printer(QPrinter::HighResolution);
    SayIfNotPrinted(this, PrintReport(this, Parts, CurrentNoteShown, Conditions, printer),
                    QStringLiteral("compared parts"));
}

} // namespace dorvanta
