/*
 * Shows a TPartsListReview as a sortable tree: one top-level row per checked line, with rows under
 * it for its other matches, its near matches and its replacements. Each row keeps three things in
 * its line column under user roles: the index of its line in the review, the kind of part it
 * shows, and that part's index. RowPart uses them to find the part again after any sort. Number
 * columns also keep their value under a sort role that TReviewItem compares. Choosing a
 * temperature calls the recheck closure, replaces the stored review and rebuilds the tree with the
 * same sort.
 */
#include "ui/review/ReviewWindow.h"

#include "core/display/NumberText.h"
#include "core/export/PartsListOutput.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/dialogs/ReportPrinting.h"
#include "ui/dialogs/SaveAsCsv.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/TemperatureChoice.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace dorvanta {

namespace {

// What a row stands for, kept in its line column.
constexpr int kLineIndexRole = Qt::UserRole + 1; // the line in the review
// The roles sit in the line column, so RowPart and the double-click read them from one column of
// any row, top-level or child.
constexpr int kPartKindRole = Qt::UserRole + 2;  // TPartKind
constexpr int kPartIndexRole = Qt::UserRole + 3; // among the matches or the replacements
constexpr int kSortRole = Qt::UserRole + 4;      // a number column's value

// kNoPart marks a line row with no match to show. RowPart finds no part list for it and returns
// null, so a double-click on such a row does nothing.
enum TPartKind : int { kNoPart, kMatch, kReplacement, kNearMatch };

// Number columns sort by value, a missing value first; the others by their
// text as the locale orders it.
class TReviewItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Compares by value only when both items carry the sort role in the sorted column, which the
    // line column and the figure columns set. Text columns such as the verdict fall back to
    // locale-aware text order. An item outside a tree compares by column 0.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, kSortRole);
        const QVariant theirs = other.data(column, kSortRole);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

// Pairs a tree column with member pointers into TPartFigures and TFigurePatterns, so SetPart fills
// all eight figure columns in one loop.
struct TFigureColumn {
    int Column;
    std::optional<Real> TPartFigures::*Figure;
    TNumberPattern TFigurePatterns::*Pattern;
};

// Each figure with the details table's pattern for its field.
constexpr std::array<TFigureColumn, 8> kFigureColumns = {{
    {TReviewWindow::kColumnDerating, &TPartFigures::Derating, &TFigurePatterns::Derating},
    {TReviewWindow::kColumnAppSurge, &TPartFigures::AppSurge, &TFigurePatterns::AppSurge},
    {TReviewWindow::kColumnTestSurge, &TPartFigures::TestSurge, &TFigurePatterns::TestSurge},
    {TReviewWindow::kColumnSurgeMargin, &TPartFigures::SurgeMargin, &TFigurePatterns::SurgeMargin},
    {TReviewWindow::kColumnIrms, &TPartFigures::Irms, &TFigurePatterns::Irms},
    {TReviewWindow::kColumnDCL, &TPartFigures::DCL, &TFigurePatterns::DCL},
    {TReviewWindow::kColumnFIT, &TPartFigures::FIT, &TFigurePatterns::FIT},
    {TReviewWindow::kColumnMTBF, &TPartFigures::MTBF, &TFigurePatterns::MTBF},
}};

// How the figures of a fill are shown: the temperature and the locale's
// decimal separator, taken once per fill.
struct TShownFigures {
    int TemperatureIndex;
    std::string Separator;
};

void SetNumber(QTreeWidgetItem& item, int column, const std::optional<Real>& value,
               TNumberPattern pattern, const std::string& separator) {
    item.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // A missing figure is stored as minus infinity, so it sorts before every real value in
    // ascending order. Its cell keeps no text.
    item.setData(column, kSortRole,
                 value ? static_cast<double>(*value) : -std::numeric_limits<double>::infinity());
    if (value) {
        item.setText(column, ToQString(FormatPattern(*value, pattern, separator)));
    }
}

void SetVerdict(QTreeWidgetItem& item, TVerdict verdict, const std::string& message) {
    item.setText(TReviewWindow::kColumnVerdict, ToQString(message));
    // The whole text where the column is narrower than it.
    item.setToolTip(TReviewWindow::kColumnVerdict, ToQString(message));
    // The accessible text carries the same message as the cell, so the verdict is read out in
    // full.
    item.setData(TReviewWindow::kColumnVerdict, Qt::AccessibleTextRole, ToQString(message));
    item.setForeground(TReviewWindow::kColumnVerdict, VerdictColour(verdict));
    QFont bold = item.font(TReviewWindow::kColumnVerdict);
    bold.setBold(true);
    item.setFont(TReviewWindow::kColumnVerdict, bold);
}

// The figures of `part` and what the row stands for.
void SetPart(QTreeWidgetItem& item, const TCheckedPart& part, const TShownFigures& shown,
             TPartKind kind, std::size_t index) {
    // The figures are taken at the fill's temperature index, so a recheck at another temperature
    // shows different numbers in the same columns.
    const TPartFigures figures = FiguresAt(part, shown.TemperatureIndex);
    const TFigurePatterns patterns = ShownFigurePatterns();
    for (const TFigureColumn& column : kFigureColumns) {
        SetNumber(item, column.Column, figures.*column.Figure, patterns.*column.Pattern,
                  shown.Separator);
    }
    // The kind and index go beside the line index that the row already holds, so RowPart can
    // choose among Matches, Replacements and NearMatches.
    item.setData(TReviewWindow::kColumnLine, kPartKindRole, kind);
    item.setData(TReviewWindow::kColumnLine, kPartIndexRole, static_cast<qulonglong>(index));
}

// The match that a line's row shows: the first whose verdict is the line's.
std::optional<std::size_t> ShownMatch(const TCheckedLine& line) {
    // Example: matches with verdicts A, B, B and a line verdict B give index 1. If no match has
    // the line's verdict, the first match is shown. With no matches there is none.
    for (std::size_t i = 0; i < line.Matches.size(); ++i) {
        if (line.Matches[i].Verdict == line.Verdict) {
            return i;
        }
    }
    return line.Matches.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

// A row under a line: another matched entry or a replacement.
void AddPartRow(QTreeWidgetItem& parent, const QString& role, const TCheckedPart& part,
                const TShownFigures& shown, TPartKind kind, std::size_t index) {
    auto* item = new TReviewItem(&parent);
    item->setText(TReviewWindow::kColumnPartNumber, role);
    item->setText(TReviewWindow::kColumnMatchedPart, ToQString(part.PartNumber));
    // The child copies its parent's line index, so RowPart and the double-click look up the
    // child's part within the same line. The child holds no sort role in the line column.
    item->setData(TReviewWindow::kColumnLine, kLineIndexRole,
                  parent.data(TReviewWindow::kColumnLine, kLineIndexRole));
    SetVerdict(*item, part.Verdict, part.Message);
    SetPart(*item, part, shown, kind, index);
}

} // namespace

// The order matters. labelSummary must exist before ShowSummary sets its text, and
// groupboxTemperature before the top row adds it. CreateButtons must follow the layout set on this
// window, because it appends its row through layout(). FitToTree runs last so the tree already has
// its rows, its expansions and its column widths to measure.
TReviewWindow::TReviewWindow(TPartsListReview review, TReviewReportTexts texts, TRecheck recheck,
                             QWidget* mainWindow)
    : TToolWindow(mainWindow, QStringLiteral("formReview"),
                  QStringLiteral("Parts-List Review - ") + texts.ListName),
      review_(std::move(review)), texts_(std::move(texts)), recheck_(std::move(recheck)) {
    auto* layout = new QVBoxLayout(this);
    labelSummary = new QLabel(this);
    labelSummary->setObjectName(QStringLiteral("labelSummary"));
    labelSummary->setWordWrap(true);
    ShowSummary();
    CreateTemperatureChoice();
    auto* top = new QHBoxLayout();
    top->addWidget(labelSummary, 1);
    top->addWidget(groupboxTemperature);
    layout->addLayout(top);
    CreateTree();
    layout->addWidget(treeviewReview, 1);
    CreateButtons();
    FillTree();
    FitToTree();
}

// The counts with the temperature and the default application, then the
// column and table read and the list's reliability total.
void TReviewWindow::ShowSummary() {
    // The first summary line gets the temperature and the default application appended, and every
    // further line follows after a line break.
    const std::vector<std::string> lines = ReviewSummaryLines(review_.Summary);
    QString text = ToQString(lines.front()) + QStringLiteral(" (values at ") +
                   ToQString(TemperatureText(review_.Options.TemperatureIndex, tvAll)) +
                   QStringLiteral(", default application ") +
                   ToQString(CircuitText(review_.Options.Defaults)) + QStringLiteral(")");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text += QLatin1Char('\n') + ToQString(lines[i]);
    }
    labelSummary->setText(text);
    labelSummary->setAccessibleName(labelSummary->text());
}

// The five temperatures of the results page; the top button names the top
// temperatures of the series the review shows.
void TReviewWindow::CreateTemperatureChoice() {
    groupboxTemperature = new TTemperatureChoice(this);
    // Collects the series of every match and replacement, leaving out near matches, so the choice
    // can name the top temperatures of the series the review shows.
    std::vector<TTypVyrobku> series;
    for (const TCheckedLine& line : review_.Lines) {
        for (const auto* parts : {&line.Matches, &line.Replacements}) {
            for (const TCheckedPart& part : *parts) {
                series.push_back(part.Series);
            }
        }
    }
    groupboxTemperature->ShowFor(series, review_.Options.TemperatureIndex);
    // With an empty recheck the choice is still shown, but it is disabled, since there is no way
    // to review the list again.
    groupboxTemperature->setEnabled(static_cast<bool>(recheck_));
    connect(groupboxTemperature, &TTemperatureChoice::Chosen, this,
            &TReviewWindow::groupboxTemperatureChosen);
}

// The verdicts can change with the temperature (the KMD and KYD derating
// note), so the list is reviewed again; the rows keep their sort order.
void TReviewWindow::groupboxTemperatureChosen(int temperatureIndex) {
    // Choosing the temperature already shown, or any choice without a recheck, leaves the review
    // and the tree as they are.
    if (!recheck_ || temperatureIndex == review_.Options.TemperatureIndex) {
        return;
    }
    review_ = recheck_(temperatureIndex);
    ShowSummary();
    // The sort indicator is read before clear. FillTree ends by sorting by line, so the user's
    // column and order are applied again afterwards.
    const int sortColumn = treeviewReview->header()->sortIndicatorSection();
    const Qt::SortOrder sortOrder = treeviewReview->header()->sortIndicatorOrder();
    treeviewReview->clear();
    FillTree();
    treeviewReview->sortByColumn(sortColumn, sortOrder);
}

void TReviewWindow::CreateTree() {
    treeviewReview = new QTreeWidget(this);
    treeviewReview->setObjectName(QStringLiteral("treeviewReview"));
    treeviewReview->setAccessibleName(QStringLiteral("Parts-list review"));
    treeviewReview->setColumnCount(kColumnCount);
    treeviewReview->setHeaderLabels({
        QStringLiteral("Line"),
        QStringLiteral("Designators"),
        QStringLiteral("Part Number"),
        QStringLiteral("Matched Part"),
        QStringLiteral("Verdict"),
        QStringLiteral("Derating [%]"),
        QStringLiteral("App. Surge [A]"),
        QStringLiteral("Test Surge [A]"),
        QStringLiteral("Surge Margin [%]"),
        QStringLiteral("Irms [mA]"),
        QStringLiteral("DCL [\u00B5A]"),
        QStringLiteral("FIT"),
        QStringLiteral("MTBF [years]"),
    });
    treeviewReview->setSortingEnabled(true);
    treeviewReview->setAlternatingRowColors(true);
    treeviewReview->setUniformRowHeights(true);
    treeviewReview->setSelectionMode(QAbstractItemView::SingleSelection);
    treeviewReview->setExpandsOnDoubleClick(false);
    treeviewReview->header()->setSortIndicatorShown(true);
    connect(treeviewReview, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { treeviewReviewDoubleClick(item); });
}

void TReviewWindow::CreateButtons() {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    buttonSaveCsv = CreateButton(this, "buttonSaveCsv", QStringLiteral("&Save as CSV..."));
    buttonPrint = CreateButton(this, "buttonPrint", QStringLiteral("&Print..."));
    buttonClose = CreateButton(this, "buttonClose", QStringLiteral("Close"));
    for (QPushButton* button : {buttonSaveCsv, buttonPrint, buttonClose}) {
        row->addWidget(button);
    }
    qobject_cast<QBoxLayout*>(layout())->addLayout(row);
    connect(buttonSaveCsv, &QPushButton::clicked, this, &TReviewWindow::buttonSaveCsvClick);
    connect(buttonPrint, &QPushButton::clicked, this, &TReviewWindow::buttonPrintClick);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

void TReviewWindow::FillTree() {
    const TShownFigures shown{review_.Options.TemperatureIndex, LocaleDecimalSeparator()};
    // Sorting is off while the rows are added, so no item is placed by the sort as it arrives.
    // Sorting is switched back on and the rows are sorted by line once all of them exist.
    treeviewReview->setSortingEnabled(false);
    for (std::size_t i = 0; i < review_.Lines.size(); ++i) {
        const TCheckedLine& line = review_.Lines[i];
        auto* item = new TReviewItem(treeviewReview);
        item->setText(kColumnLine, QString::number(line.Line));
        item->setData(kColumnLine, kSortRole, static_cast<double>(line.Line));
        item->setTextAlignment(kColumnLine, Qt::AlignRight | Qt::AlignVCenter);
        // Lookups use i, the position in review_.Lines. line.Line is only shown and sorted by.
        item->setData(kColumnLine, kLineIndexRole, static_cast<qulonglong>(i));
        item->setText(kColumnDesignators, ToQString(Joined(line.Designators, ", ")));
        item->setToolTip(kColumnDesignators, item->text(kColumnDesignators));
        item->setText(kColumnPartNumber, ToQString(line.PartNumber));
        std::vector<std::string> matched;
        for (const TCheckedPart& match : line.Matches) {
            matched.push_back(match.PartNumber);
        }
        item->setText(kColumnMatchedPart, ToQString(Joined(matched, ", ")));
        SetVerdict(*item, line.Verdict, line.Message);
        // The line row shows the figures of a single match, and the other matches appear only as
        // rows under it.
        const std::optional<std::size_t> match = ShownMatch(line);
        if (match) {
            SetPart(*item, line.Matches[*match], shown, kMatch, *match);
        } else {
            item->setData(kColumnLine, kPartKindRole, kNoPart);
        }
        for (std::size_t m = 0; m < line.Matches.size(); ++m) {
            // Match rows are added only when there are two or more matches. With exactly one,
            // ShownMatch always picks it, so the line row already shows it.
            if (line.Matches.size() > 1) {
                AddPartRow(*item, QStringLiteral("match"), line.Matches[m], shown, kMatch, m);
            }
        }
        for (std::size_t n = 0; n < line.NearMatches.size(); ++n) {
            AddPartRow(*item, QStringLiteral("near match"), line.NearMatches[n], shown, kNearMatch,
                       n);
        }
        for (std::size_t r = 0; r < line.Replacements.size(); ++r) {
            AddPartRow(*item, QStringLiteral("replacement"), line.Replacements[r], shown,
                       kReplacement, r);
        }
    }
    treeviewReview->setSortingEnabled(true);
    treeviewReview->sortByColumn(kColumnLine, Qt::AscendingOrder);
    // This runs after every top-level row holds its line index, which ShowLineStates reads. The
    // lines it expands add their children to the rows that FitToTree counts.
    ShowLineStates();
    for (int column = 0; column < kColumnCount; ++column) {
        treeviewReview->resizeColumnToContents(column);
    }
}

// Every column in view, the verdicts whole, where the screen has room; the
// tree's rows shown up to the screen's height.
void TReviewWindow::FitToTree() {
    // The wanted width is the header's length plus both frames and a vertical scroll bar. The
    // wanted height is the header plus one row height for each visible row plus the frames.
    const int frame = 2 * treeviewReview->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int rows = 0;
    for (QTreeWidgetItemIterator it(treeviewReview); *it != nullptr; ++it) {
        // A child counts only when its parent is expanded. Example: three lines, one of them
        // expanded with two near matches, give five rows.
        rows += (*it)->parent() == nullptr || (*it)->parent()->isExpanded() ? 1 : 0;
    }
    // The first row's height hint can be smaller than the font, so the larger of the two is used
    // per row.
    const int rowHeight = std::max(treeviewReview->sizeHintForRow(0), fontMetrics().height());
    const QSize tree(treeviewReview->header()->length() + frame + scrollBar,
                     treeviewReview->header()->sizeHint().height() + rows * rowHeight + frame);
    // The minimum size, capped at Room(), exists only so that sizeHint includes the whole tree. It
    // is reset to zero afterwards so the user can shrink the window again.
    treeviewReview->setMinimumSize(tree.boundedTo(Room()));
    FitToContent(sizeHint());
    treeviewReview->setMinimumSize(0, 0);
}

// A line not fitted is greyed; a line whose part number is not orderable as
// written shows its near matches under it.
void TReviewWindow::ShowLineStates() {
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < treeviewReview->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = treeviewReview->topLevelItem(row);
        const auto line = item->data(kColumnLine, kLineIndexRole).toULongLong();
        const TVerdict verdict = review_.Lines[line].Verdict;
        if (verdict == TVerdict::NotFitted) {
            for (int column = 0; column < kColumnCount; ++column) {
                item->setForeground(column, grey);
            }
        } else if (verdict == TVerdict::NotOrderable) {
            item->setExpanded(true);
        }
    }
}

const TCheckedPart* TReviewWindow::RowPart(const QTreeWidgetItem& item) const {
    const auto line = item.data(kColumnLine, kLineIndexRole).toULongLong();
    const int kind = item.data(kColumnLine, kPartKindRole).toInt();
    const auto index = item.data(kColumnLine, kPartIndexRole).toULongLong();
    // A stored line index beyond the current review gives null rather than a read out of range.
    if (line >= review_.Lines.size()) {
        return nullptr;
    }
    const TCheckedLine& checked = review_.Lines[line];
    // kNoPart, or any kind not listed, maps to no part list, so the row stands for no part.
    const std::vector<TCheckedPart>* parts = kind == kMatch         ? &checked.Matches
                                             : kind == kReplacement ? &checked.Replacements
                                             : kind == kNearMatch   ? &checked.NearMatches
                                                                    : nullptr;
    return parts != nullptr && index < parts->size() ? &(*parts)[index] : nullptr;
}

void TReviewWindow::treeviewReviewDoubleClick(QTreeWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    const TCheckedPart* part = RowPart(*item);
    // A part without Info has no catalogue data to show, so it is not sent.
    if (part == nullptr || !part->Info) {
        return; // a line without a catalogue part, or one that cannot be evaluated
    }
    // The part is sent with the application circuit of its own line, not with the review's
    // defaults.
    const auto line = item->data(kColumnLine, kLineIndexRole).toULongLong();
    emit PartChosen(review_.Lines[line].Application, *part);
}

void TReviewWindow::buttonSaveCsvClick() {
    // The writer reads review_ at the time of saving, so a CSV saved after a temperature change
    // holds the figures at the new temperature.
    SaveAsCsv(this, QStringLiteral("Save Review as CSV"), "dialogSaveReview",
              QStringLiteral("review.csv"), QStringLiteral("review"),
              [this](std::ostream& out) { WriteReviewCsv(out, review_); });
}

void TReviewWindow::buttonPrintClick() {
    // The printer lives only for this click. The result of printing the stored review goes to
    // SayIfNotPrinted with the word "review".
    QPrinter printer(QPrinter::HighResolution);
    SayIfNotPrinted(this, PrintReviewReport(this, review_, texts_, printer),
                    QStringLiteral("review"));
}

} // namespace dorvanta
