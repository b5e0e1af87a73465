// The results table: one row per part of a search, one column per value of
// the details table (and the surge margin) at one temperature, sorted by
// any column and filtered by text, series, case and bounds on the numbers.
// The model owns its parts; the number of every numeric cell is kept as a
// sort key, the texts are made only for the rows that are drawn.
#pragma once

#include "core/catalogue/Series.h"
#include "core/display/FieldDisplay.h"
#include "core/display/PartComparison.h"
#include "core/engine/ResultList.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dorvanta {

// The columns, left to right: the part number and its series, then the
// shown fields.
inline constexpr int kResultsColumnPartNumber = 0;
inline constexpr int kResultsColumnSeries = 1;
inline constexpr int kResultsColumnCase = 2;
inline constexpr int kResultsColumnCount = 19;
// The numeric columns: Capacitance to SurgeMargin.
inline constexpr int kFirstNumericColumn = 4;
inline constexpr int kNumericColumnCount = kResultsColumnCount - kFirstNumericColumn;

// The field a column shows; none for the part number and the series.
[[nodiscard]] std::optional<TField> FieldOfColumn(int column) noexcept;
// The column's short heading without its unit ("ESR").
[[nodiscard]] QString ColumnName(int column);
// The column's unit as the details table writes it; empty for none.
[[nodiscard]] QString ColumnUnit(int column);
// The short heading with the unit ("ESR [Ohm]").
[[nodiscard]] QString ColumnHeading(int column);
// The key of object names of the column's controls ("ESRmax").
[[nodiscard]] QString ColumnKey(int column);

// What the table shows. A bound is inclusive and compares the part's value
// in the column's unit (not its rounded text); a part without a value in a
// column fails every bound on that column.
struct TResultsFilter {
    QString Text;     // a part of the part number or of the series, any case
    QString Series;   // empty: any
    QString CaseSize; // empty: any
    std::array<std::optional<double>, kNumericColumnCount> Minimum{};
    std::array<std::optional<double>, kNumericColumnCount> Maximum{};
};

class TResultsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TResultsTableModel(QObject* parent = nullptr);

    // Shows `parts` in their order at `temperatureIndex`, unsorted and
    // unfiltered.
    void SetParts(TResultList parts, int temperatureIndex);
    void SetTemperature(int temperatureIndex);
    [[nodiscard]] int Temperature() const noexcept { return temperature_; }
    void SetFilter(TResultsFilter filter);

    // Stable in either direction; a part without a value comes last.
    // Column -1 gives back the parts' own order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    [[nodiscard]] const TResultList& Parts() const noexcept { return parts_; }
    [[nodiscard]] int ShownCount() const noexcept { return static_cast<int>(shown_.size()); }
    [[nodiscard]] int TotalCount() const noexcept { return static_cast<int>(parts_.size()); }
    // "N of M parts".
    [[nodiscard]] QString CountText() const;
    // The index in Parts() of a shown row, and the row of a part (none
    // where it is not shown).
    [[nodiscard]] std::size_t LineOfRow(int row) const {
        return shown_[static_cast<std::size_t>(row)];
    }
    [[nodiscard]] std::optional<int> RowOfLine(std::size_t line) const;

    // The series and the case sizes among the parts, each once, sorted.
    [[nodiscard]] QStringList SeriesTexts() const;
    [[nodiscard]] QStringList CaseTexts() const;
    // Whether a shown part has no values at the temperature (KMD, KYD).
    [[nodiscard]] bool AnyShownWithoutValues() const;

    [[nodiscard]] QString CellText(int row, int column) const;
    // The shown rows as tab-separated text, headings first.
    [[nodiscard]] QString ShownText() const;
    // The shown rows' parts, in the shown order.
    [[nodiscard]] TResultList ShownParts() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    // The sort keys of every part at the chosen temperature; NaN for no value.
    void ComputeKeys();
    void ApplyFilter();
    // The filter's texts as the parts hold them.
    struct TTextFilter {
        std::string Text; // any case
        std::optional<TTypVyrobku> Series;
        std::optional<std::uint16_t> CaseSize; // an index in cases_
    };
    [[nodiscard]] bool Passes(std::size_t line, const TTextFilter& texts) const;
    [[nodiscard]] double Key(std::size_t line, int column) const noexcept {
        return keys_[line * kNumericColumnCount +
                     static_cast<std::size_t>(column - kFirstNumericColumn)];
    }
    // The part of a line, expanded once for the cells of one row.
    [[nodiscard]] const TComparedPart& Part(std::size_t line) const;
    [[nodiscard]] QString TextOf(std::size_t line, int column) const;
    // The column's caption at the temperature, for a screen reader: at the
    // top temperature that of `line`'s series, or of every series shown.
    [[nodiscard]] QString CaptionOf(int column, std::optional<std::size_t> line) const;

    TResultList parts_;
    int temperature_ = 1;
    std::string separator_ = ".";
    std::string topText_ = "125";       // the top temperatures of the parts' series
    std::vector<TTypVyrobku> series_;   // per line
    std::vector<std::uint16_t> caseOf_; // per line, its index in cases_
    std::vector<std::string> cases_;    // the case sizes met, UTF-8
    std::vector<double> keys_;          // per line, kNumericColumnCount each
    std::vector<std::uint32_t> order_;  // every line, in the sort order
    std::vector<std::uint32_t> shown_;  // the lines of order_ that pass
    std::vector<std::int32_t> rowOf_;   // per line: its row, -1 when hidden
    TResultsFilter filter_;
    mutable std::size_t cachedLine_ = SIZE_MAX;
    mutable TComparedPart cached_;
};

} // namespace dorvanta
