/*
 * Presents a list of search results as a flat table model, with the fixed columns of kColumns.
 * SetParts stores the parts, their series and a case index for each line. ComputeKeys then fills a
 * matrix of numeric keys at the chosen temperature, NaN where a cell has no value, and filtering
 * and sorting read this matrix. order_ holds line indices in sort order. ApplyFilter walks it to
 * build shown_, which maps a row to its line, and rowOf_, which maps a line to its row or -1. Each
 * change of parts, temperature, filter or sort runs inside beginResetModel and endResetModel. Cell
 * texts come from one cached compared part at a time.
 */
#include "ui/resultstable/ResultsTableModel.h"

#include "core/display/PartComparison.h"
#include "core/record/TextCase.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/mainwindow/DetailsPanel.h"
#include "ui/widgets/TemperatureChoice.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>
#include <utility>

namespace dorvanta {
namespace {

using enum TField;

// Field is empty for the part-number and series columns, whose texts come straight from the stored
// part.
struct TColumn {
    std::optional<TField> Field;
    const char* Name; // the short heading
    const char* Key;  // in object names
};

// clang-format off
constexpr std::array<TColumn, kResultsColumnCount> kColumns = {{
    {std::nullopt, "Part Number",       "PartNumber"},
    {std::nullopt, "Series",            "Series"},
    {CaseSize,     "Case",              "CaseSize"},
    {Dimension,    "LxWxH",             "Dimension"},
    {Capacitance,  "Capacitance",       "Capacitance"},
    {RatedVoltage, "Rated Voltage",     "RatedVoltage"},
    {Derating,     "Derating",          "Derating"},
    {ESRmax,       "ESR",               "ESRmax"},
    {DF,           "DF",                "DF"},
    {DCLmax,       "DCL Max.",          "DCLmax"},
    {DCLtypical,   "DCL Typical",       "DCLtypical"},
    {Irms,         "Irms",              "Irms"},
    {Vrms,         "Vrms",              "Vrms"},
    {FailureRate,  "Failure Rate",      "FailureRate"},
    {FIT,          "FIT",               "FIT"},
    {MTBF,         "MTBF",              "MTBF"},
    {AppSurge,     "Application Surge", "AppSurge"},
    {TestSurge,    "Test Surge",        "TestSurge"},
    {SurgeMargin,  "Surge Margin",      "SurgeMargin"},
}};
// clang-format on

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Expects a column from 0 to kResultsColumnCount - 1; FieldOfColumn is the range-checked form.
const TColumn& ColumnAt(int column) {
    return kColumns[static_cast<std::size_t>(column)];
}

// The number a numeric cell shows, in the column's unit; NaN where it shows
// none (a temperature without values, a DF of "-").
double KeyOf(TField field, const TComparedPart& part, std::size_t t) {
    if (!HasValueAt(field, part, t)) {
        return kNoValue;
    }
    const TFieldDisplay& display = FieldDisplay(field);
    const Real value = FieldValue(field, part.Part, t);
    // A DashOr field shows a dash for zero, so zero counts as no value for sorting and filtering.
    if (display.Format == TFieldFormat::DashOr && value == 0) {
        return kNoValue;
    }
    // The value is scaled into the column's unit, the same unit the heading shows.
    return static_cast<double>(value * display.Scale);
}

// The series enum value indexes SeriesNames directly.
std::string_view SeriesName(TTypVyrobku series) {
    return SeriesNames[static_cast<std::size_t>(series)];
}

} // namespace

// Columns out of range give nullopt, and so do the part-number and series columns.
std::optional<TField> FieldOfColumn(int column) noexcept {
    return column >= 0 && column < kResultsColumnCount ? ColumnAt(column).Field : std::nullopt;
}

QString ColumnName(int column) {
    return QString::fromUtf8(ColumnAt(column).Name);
}

QString ColumnUnit(int column) {
    const std::optional<TField> field = FieldOfColumn(column);
    return field ? ToQString(FieldDisplay(*field).Unit) : QString();
}

QString ColumnHeading(int column) {
    const QString unit = ColumnUnit(column);
    return unit.isEmpty() ? ColumnName(column)
                          : ColumnName(column) + QStringLiteral(" [") + unit + QLatin1Char(']');
}

QString ColumnKey(int column) {
    return QString::fromLatin1(ColumnAt(column).Key);
}

TResultsTableModel::TResultsTableModel(QObject* parent) : QAbstractTableModel(parent) {
}

void TResultsTableModel::SetParts(TResultList parts, int temperatureIndex) {
    beginResetModel();
    parts_ = std::move(parts);
    temperature_ = temperatureIndex;
    separator_ = LocaleDecimalSeparator();
    // SIZE_MAX marks the cached compared part as stale.
    cachedLine_ = SIZE_MAX;
    // A new list starts unfiltered.
    filter_ = {};
    const std::size_t count = parts_.size();
    series_.resize(count);
    caseOf_.resize(count);
    // cases_ is emptied so that ComputeKeys rebuilds the case indices for the new parts.
    cases_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        series_[i] = SeriesOf(parts_[i].PartNumber());
    }
    std::vector<TTypVyrobku> distinct;
    // The series present among the new parts decide the top-temperature text for headings that
    // cover all lines.
    for (const QString& name : SeriesTexts()) {
        distinct.push_back(SeriesOf(name.toStdString()));
    }
    topText_ = TopTemperatureTexts(distinct).toStdString();
    order_.resize(count);
    // Until a sort, the lines keep their given order.
    std::iota(order_.begin(), order_.end(), std::uint32_t{0});
    ComputeKeys();
    ApplyFilter();
    endResetModel();
}

void TResultsTableModel::SetTemperature(int temperatureIndex) {
    // For the same index nothing changes, and no reset is signalled.
    if (temperatureIndex == temperature_) {
        return;
    }
    beginResetModel();
    temperature_ = temperatureIndex;
    cachedLine_ = SIZE_MAX;
    // For any non-empty list cases_ is already filled, so this pass recomputes only the keys.
    ComputeKeys();
    ApplyFilter();
    endResetModel();
}

void TResultsTableModel::ComputeKeys() {
    const std::size_t count = parts_.size();
    // The keys are stored row by row: the key for line L and column C sits at L *
    // kNumericColumnCount + (C - kFirstNumericColumn).
    keys_.assign(count * kNumericColumnCount, kNoValue);
    const auto t = static_cast<std::size_t>(temperature_);
    // Case indices are built only on the first pass after SetParts.
    const bool withCases = cases_.empty();
    for (std::size_t line = 0; line < count; ++line) {
        const TComparedPart part{CandidateInfo(parts_[line]), series_[line]};
        double* keys = &keys_[line * kNumericColumnCount];
        for (int column = kFirstNumericColumn; column < kResultsColumnCount; ++column) {
            keys[column - kFirstNumericColumn] = KeyOf(*ColumnAt(column).Field, part, t);
        }
        if (withCases) {
            // The case sizes are few: the last ones met are looked at first.
            auto found = std::find(cases_.rbegin(), cases_.rend(), part.Part.CaseSize);
            if (found == cases_.rend()) {
                cases_.push_back(part.Part.CaseSize);
                found = cases_.rbegin();
            }
            // This turns the reverse iterator into a forward index. With cases_ = {A, B, C} and
            // found at C (rbegin), the index is 3 - 0 - 1 = 2.
            caseOf_[line] = static_cast<std::uint16_t>(cases_.rend() - found - 1);
        }
    }
}

void TResultsTableModel::SetFilter(TResultsFilter filter) {
    beginResetModel();
    filter_ = std::move(filter);
    ApplyFilter();
    endResetModel();
}

// A line passes only if it meets every test: the series, the case index, the text in its part
// number or series name, and then each numeric bound.
bool TResultsTableModel::Passes(std::size_t line, const TTextFilter& texts) const {
    const TTypVyrobku series = series_[line];
    if (texts.Series && *texts.Series != series) {
        return false;
    }
    if (texts.CaseSize && *texts.CaseSize != caseOf_[line]) {
        return false;
    }
    const std::string& text = texts.Text;
    if (!ContainsIgnoringCase(parts_[line].PartNumber(), text) &&
        !ContainsIgnoringCase(SeriesName(series), text)) {
        return false;
    }
    for (int k = 0; k < kNumericColumnCount; ++k) {
        const double key = Key(line, kFirstNumericColumn + k);
        const auto& low = filter_.Minimum[static_cast<std::size_t>(k)];
        const auto& high = filter_.Maximum[static_cast<std::size_t>(k)];
        // NaN fails both comparisons.
        if ((low && !(key >= *low)) || (high && !(key <= *high))) {
            return false;
        }
    }
    return true;
}

void TResultsTableModel::ApplyFilter() {
    TTextFilter texts;
    // The filter's strings are converted once here rather than for every line.
    texts.Text = filter_.Text.trimmed().toStdString();
    if (!filter_.Series.isEmpty()) {
        texts.Series = SeriesOf(filter_.Series.toStdString());
    }
    if (!filter_.CaseSize.isEmpty()) {
        const auto found = std::find(cases_.begin(), cases_.end(), filter_.CaseSize.toStdString());
        // A case that no part has: no part passes.
        texts.CaseSize = found == cases_.end() ? std::uint16_t{UINT16_MAX}
                                               : static_cast<std::uint16_t>(found - cases_.begin());
    }
    shown_.clear();
    shown_.reserve(order_.size());
    // Every line starts at -1 and gets a row only when it passes.
    rowOf_.assign(parts_.size(), -1);
    for (const std::uint32_t line : order_) {
        if (Passes(line, texts)) {
            rowOf_[line] = static_cast<std::int32_t>(shown_.size());
            shown_.push_back(line);
        }
    }
}

void TResultsTableModel::sort(int column, Qt::SortOrder order) {
    beginResetModel();
    // Each sort starts again from the given order, so ties keep that order rather than the
    // previous sort's.
    std::iota(order_.begin(), order_.end(), std::uint32_t{0});
    const bool descending = order == Qt::DescendingOrder;
    // Only columns with a field at or after kFirstNumericColumn sort by key.
    if (FieldOfColumn(column) && column >= kFirstNumericColumn) {
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            const double x = Key(a, column);
            const double y = Key(b, column);
            if (std::isnan(x) || std::isnan(y)) {
                // Lines without a value go after all lines with one, in either direction; two such
                // lines count as equal.
                return !std::isnan(x) && std::isnan(y); // no value last
            }
            return descending ? y < x : x < y;
        });
    } else if (column >= 0 && column < kFirstNumericColumn) {
        // The texts as shown, with letter case ignored; none is expanded
        // from a candidate.
        const auto text = [&](std::uint32_t line) -> std::string_view {
            switch (column) {
            case kResultsColumnPartNumber:
                return parts_[line].PartNumber();
            case kResultsColumnSeries:
                return SeriesName(series_[line]);
            case kResultsColumnCase:
                return cases_[caseOf_[line]];
            default:
                return cases_[caseOf_[line]].empty()
                           ? std::string_view()
                           : CaseDimensions(series_[line], cases_[caseOf_[line]]);
            }
        };
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int c = CompareIgnoringCase(text(a), text(b));
            return descending ? c > 0 : c < 0;
        });
    }
    // The filter is reapplied so that shown_ and rowOf_ follow the new order.
    ApplyFilter();
    endResetModel();
}

std::optional<int> TResultsTableModel::RowOfLine(std::size_t line) const {
    // A line out of range, or one the filter hides, has no row.
    if (line >= rowOf_.size() || rowOf_[line] < 0) {
        return std::nullopt;
    }
    return rowOf_[line];
}

QString TResultsTableModel::CountText() const {
    return QStringLiteral("%1 of %2 parts").arg(ShownCount()).arg(TotalCount());
}

QStringList TResultsTableModel::SeriesTexts() const {
    // A bit for each series counts it once; the names are then sorted.
    std::bitset<kSeriesCount> met;
    for (const TTypVyrobku series : series_) {
        met.set(static_cast<std::size_t>(series));
    }
    QStringList texts;
    for (std::size_t i = 0; i < met.size(); ++i) {
        if (met.test(i)) {
            texts.append(ToQString(SeriesNames[i]));
        }
    }
    texts.sort();
    return texts;
}

QStringList TResultsTableModel::CaseTexts() const {
    QStringList texts;
    for (const std::string& text : cases_) {
        texts.append(ToQString(text));
    }
    // Case names come in first-met order and are sorted here for display only; caseOf_ still
    // indexes cases_ in its own order.
    texts.sort(Qt::CaseInsensitive);
    return texts;
}

bool TResultsTableModel::AnyShownWithoutValues() const {
    // Irms stands for the temperature rows: they have values or none together.
    constexpr int kIrmsColumn = 11;
    return std::any_of(shown_.begin(), shown_.end(),
                       [&](std::uint32_t line) { return std::isnan(Key(line, kIrmsColumn)); });
}

const TComparedPart& TResultsTableModel::Part(std::size_t line) const {
    // The cache holds one line. It is rebuilt whenever another line is asked for, so drawing a
    // row's cells builds that line's compared part once.
    if (line != cachedLine_) {
        cached_ = {CandidateInfo(parts_[line]), series_[line]};
        cachedLine_ = line;
    }
    return cached_;
}

QString TResultsTableModel::TextOf(std::size_t line, int column) const {
    if (column == kResultsColumnPartNumber) {
        return ToQString(parts_[line].PartNumber());
    }
    if (column == kResultsColumnSeries) {
        return ToQString(SeriesName(series_[line]));
    }
    // Other columns go through ComparedText at the model's temperature, with the decimal separator
    // taken at the last SetParts.
    return ToQString(ComparedText(*ColumnAt(column).Field, Part(line),
                                  static_cast<std::size_t>(temperature_), separator_));
}

QString TResultsTableModel::CellText(int row, int column) const {
    return TextOf(LineOfRow(row), column);
}

QString TResultsTableModel::CaptionOf(int column, std::optional<std::size_t> line) const {
    const std::optional<TField> field = FieldOfColumn(column);
    if (!field) {
        return ColumnName(column);
    }
    // The top temperature is the line's series' own, or each series' own.
    std::string temperature = topText_;
    // A chosen temperature uses its own caption. At the top temperature, a known line uses its
    // series' top caption, and without a line topText_ covers all series.
    if (temperature_ != kTemperatureTop) {
        temperature = TemperatureCaptions[static_cast<std::size_t>(temperature_)];
    } else if (line) {
        temperature = TopTemperatureCaption(series_[*line]);
    }
    return ToQString(FieldCaption(*field, temperature));
}

QString TResultsTableModel::ShownText() const {
    QStringList headings;
    for (int column = 0; column < kResultsColumnCount; ++column) {
        headings.append(ColumnHeading(column));
    }
    // The headings and the shown rows are separated by tabs, in shown order, and every line ends
    // with a newline.
    QString text = headings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row = 0; row < ShownCount(); ++row) {
        for (int column = 0; column < kResultsColumnCount; ++column) {
            if (column > 0) {
                text += QLatin1Char('\t');
            }
            text += CellText(row, column);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

TResultList TResultsTableModel::ShownParts() const {
    // The shown lines are copied in shown order.
    TResultList shown;
    shown.Reserve(shown_.size());
    for (const std::uint32_t line : shown_) {
        shown.Add(parts_[line]);
    }
    return shown;
}

int TResultsTableModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: a valid parent has no rows.
    return parent.isValid() ? 0 : ShownCount();
}

int TResultsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kResultsColumnCount;
}

QVariant TResultsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ShownCount()) {
        return {};
    }
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), column);
    case Qt::TextAlignmentRole:
        return column >= kFirstNumericColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::AccessibleTextRole:
        // A screen reader gets the caption with the line's temperature, the cell's text and the
        // unit.
        return SpokenValue(CaptionOf(column, LineOfRow(index.row())), CellText(index.row(), column),
                           ColumnUnit(column));
    case Qt::AccessibleDescriptionRole:
        return ColumnHeading(column);
    default:
        return {};
    }
}

QVariant TResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kResultsColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
    case Qt::DisplayRole:
        return ColumnHeading(section);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        const QString unit = ColumnUnit(section);
        // The header has no line, so at the top temperature its caption uses topText_.
        const QString caption = CaptionOf(section, std::nullopt);
        return unit.isEmpty() ? caption : caption + QStringLiteral(" [") + unit + QLatin1Char(']');
    }
    default:
        return {};
    }
}

} // namespace dorvanta
