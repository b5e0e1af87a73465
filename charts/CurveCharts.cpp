/*
 * Builds charts of a part's FIT or typical leakage against application voltage, and a FIT
 * comparison of several parts, each with a title and a plain-text description. PartChart and
 * ComparisonChart pick values per temperature caption with LineAt. They feed the lines, vertical
 * markers and an optional shaded recommended range to a TChartBuilder, then write the description
 * from the same lines and markers. TChartBuilder gathers the series and their value range; in
 * Finish it creates the axes, fits them to data and markers, and attaches every series. Each
 * builder makes one chart.
 */
#include "charts/CurveCharts.h"

#include "core/display/FieldDisplay.h"
#include "core/display/NumberText.h"

#include <QAreaSeries>
#include <QBrush>
#include <QColor>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QStringList>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

namespace dorvanta {

namespace {

// The temperatures every part has a line for; the last is the top one.
constexpr std::array<std::size_t, 4> kFixedCaptions = {0, 1, 2, 3};

// One chart line: its legend name and its (Va, value) points in the order of the curve's points.
struct TPlotLine {
    QString Name;
    std::vector<QPointF> Points;
};

// The value range of the lines, for the axis and the vertical lines.
struct TRange {
    // Starts inverted, Low at infinity and High at minus infinity, so the first Include sets both
    // bounds and Empty holds until then.
    double Low = std::numeric_limits<double>::infinity();
    double High = -std::numeric_limits<double>::infinity();

    void Include(double y) {
        Low = std::min(Low, y);
        High = std::max(High, y);
    }
    // Written as !(Low <= High) so that a NaN bound also counts as empty.
    [[nodiscard]] bool Empty() const { return !(Low <= High); }
};

QString Number(Real value, const QString& separator) {
    return QString::fromStdString(
        FormatPattern(value, TNumberPattern::ThreeDecimals, separator.toStdString()));
}

// A value in the chart's description: three significant digits, in the
// general number format.
QString Value(double value, const QString& separator) {
    std::array<char, 32> text{};
    // Rounds to three significant digits first, e.g. 1234.5 prints as "1.23e+03", is read back as
    // 1230 and is then written in the general format with the caller's separator.
    std::snprintf(text.data(), text.size(), "%.3g", value);
    return QString::fromStdString(
        FormatGeneral(std::strtold(text.data(), nullptr), separator.toStdString()));
}

QString Volts(Real va, const QString& separator) {
    return Number(va, separator) + QStringLiteral(" V");
}

// Whether a value can stand on the quantity's axis: a positive one on the
// logarithmic axis, a finite one on a linear axis; and within a double.
bool Plottable(Real value, TCurveQuantity quantity) {
    const auto d = static_cast<double>(value);
    // FIT values of 0 or below are rejected because the FIT axis is logarithmic; a leakage value
    // only has to be finite after conversion to double.
    return std::isfinite(d) && (quantity != TCurveQuantity::Fit || d > 0);
}

const TCurveValues& ValuesOf(const TCurvePoint& point, TCurveQuantity quantity) {
    return quantity == TCurveQuantity::Fit ? point.FIT : point.DCL;
}

TPlotLine LineAt(const TPartCurve& curve, std::size_t caption, TCurveQuantity quantity,
                 std::optional<Real> upTo) {
    TPlotLine line;
    for (const TCurvePoint& point : curve.Points) {
        // Stops at the first point past upTo, so any later point is skipped even if its Va is
        // lower; without upTo the whole curve is used.
        if (upTo && point.Va > *upTo) {
            break;
        }
        const auto& value = ValuesOf(point, quantity)[caption];
        // Points with no value at this caption, or whose value or Va cannot be drawn, are skipped,
        // so a line may have gaps or no points at all.
        if (value && Plottable(*value, quantity) && std::isfinite(static_cast<double>(point.Va))) {
            line.Points.emplace_back(static_cast<double>(point.Va), static_cast<double>(*value));
        }
    }
    return line;
}

// The caption index of a series' top temperature.
std::size_t TopCaption(TTypVyrobku series) {
    return CaptionIndexOf(series, kTemperatureTop);
}

// A vertical line across `range` at `x`.
struct TMarker {
    QString Caption;
    Real Va;
    QPen Pen;
};

// Whether a voltage can stand on the chart's axis, which holds doubles.
bool OnAxis(Real va) {
    return std::isfinite(static_cast<double>(va));
}

std::vector<TMarker> Markers(const TCurveLimits& limits, std::optional<Real> va,
                             const QString& separator) {
    std::vector<TMarker> markers;
    // The push order sets the legend and description order: the entered Va, then the derating,
    // surge and closest-match limits.
    if (va) {
        markers.push_back({QStringLiteral("Va ") + Volts(*va, separator), *va,
                           QPen(Qt::black, 2, Qt::SolidLine)});
    }
    if (limits.DeratingVa) {
        markers.push_back({QStringLiteral("Derating limit ") + Volts(*limits.DeratingVa, separator),
                           *limits.DeratingVa, QPen(QColor(0xC0, 0x00, 0x00), 2, Qt::DashLine)});
    }
    if (limits.SurgeVa) {
        markers.push_back({QStringLiteral("Surge limit ") + Volts(*limits.SurgeVa, separator),
                           *limits.SurgeVa, QPen(QColor(0xE0, 0x70, 0x00), 2, Qt::DashLine)});
    }
    if (limits.ClosestMatchVa) {
        markers.push_back(
            {QStringLiteral("Closest match limit ") + Volts(*limits.ClosestMatchVa, separator),
             *limits.ClosestMatchVa, QPen(QColor(0x80, 0x80, 0x80), 2, Qt::DotLine)});
    }
    // Markers whose voltage is not finite are dropped, so the legend and the description list only
    // what the axis can show.
    std::erase_if(markers, [](const TMarker& m) { return !OnAxis(m.Va); });
    return markers;
}

// The range of Va where the part is recommended: from the first recommended
// point to the last, and on to the nearer limit.
std::optional<std::pair<Real, Real>> RecommendedRange(const TPartCurve& curve) {
    std::optional<std::pair<Real, Real>> range;
    for (const TCurvePoint& point : curve.Points) {
        // The first recommended point fixes the start and each later one moves the end, so the
        // range runs from the first to the last recommended point in point order.
        if (point.Recommended) {
            range = range ? std::pair(range->first, point.Va) : std::pair(point.Va, point.Va);
        }
    }
    if (!range) {
        return range;
    }
    // The end is stretched to the lowest of rated voltage, derating and surge limit, capped by the
    // last point's Va. E.g. recommended points at 4 V and 10 V, rated 16 V, derating 12.8 V, last
    // point 20 V: end is 12.8, giving 4 to 12.8 V.
    Real end = curve.RatedVoltage;
    for (const auto& limit : {curve.Limits.DeratingVa, curve.Limits.SurgeVa}) {
        if (limit) {
            end = std::min(end, *limit);
        }
    }
    // Points is not empty here because a recommended point set range; the max keeps the range from
    // shrinking when the limit lies below the last recommended point.
    range->second = std::max(range->second, std::min(end, curve.Points.back().Va));
    if (!OnAxis(range->first) || !OnAxis(range->second)) {
        return std::nullopt;
    }
    return range;
}

// Gathers one chart's series before any axis exists and builds the axes in Finish; Add, Shade and
// Mark must come before Finish, which hands the chart over and leaves the builder without one.
class TChartBuilder {
public:
    TChartBuilder(TCurveQuantity quantity, const QString& title) : quantity_(quantity) {
        chart_ = std::make_unique<QChart>();
        chart_->setTitle(title);
        chart_->legend()->setAlignment(Qt::AlignRight);
        chart_->setBackgroundRoundness(0);
    }

    void Add(const TPlotLine& line) {
        if (line.Points.empty()) {
            return;
        }
        auto* series = new QLineSeries;
        series->setName(line.Name);
        for (const QPointF& p : line.Points) {
            series->append(p);
            // Only the values widen the y range; xHigh_ keeps the largest Va so that the x axis
            // reaches it.
            range_.Include(p.y());
            xHigh_ = std::max(xHigh_, p.x());
        }
        lines_.push_back(series);
    }

    void Shade(const std::optional<std::pair<Real, Real>>& range) { shaded_ = range; }
    void Mark(std::vector<TMarker> markers) { markers_ = std::move(markers); }

    std::unique_ptr<QChart> Finish() {
        // With no plotted values the axis gets a default span: 1 to 10 for FIT, 0 to 1 for
        // leakage.
        if (range_.Empty()) {
            range_.Include(quantity_ == TCurveQuantity::Fit ? 1 : 0);
            range_.Include(quantity_ == TCurveQuantity::Fit ? 10 : 1);
        }
        // The bounds are not const because YAxis may widen them to the axis' rounded range, which
        // the shade and markers then span.
        auto [low, high] = AxisRange();
        auto* x = new QValueAxis;
        x->setTitleText(QStringLiteral("Application voltage Va [V]"));
        x->setLabelFormat(QStringLiteral("%.3g"));
        double xMax = xHigh_;
        for (const TMarker& m : markers_) {
            xMax = std::max(xMax, static_cast<double>(m.Va));
        }
        // The x axis always starts at 0 and reaches the largest point or marker Va; a maximum of 0
        // or less falls back to 1.
        x->setRange(0, xMax > 0 ? xMax : 1);
        x->applyNiceNumbers();
        chart_->addAxis(x, Qt::AlignBottom);
        QAbstractAxis* y = YAxis(low, high);
        chart_->addAxis(y, Qt::AlignLeft);
        // Both axes are in the chart before any series is attached, because a series can only
        // attach to an axis its chart already holds.
        if (shaded_) {
            AddShade(*shaded_, low, high, x, y);
        }
        for (QLineSeries* series : lines_) {
            Attach(series, x, y);
        }
        for (const TMarker& m : markers_) {
            auto* series = new QLineSeries;
            series->setName(m.Caption);
            series->setPen(m.Pen);
            // Each marker is a two-point vertical series from the bottom to the top of the final y
            // range.
            series->append(static_cast<double>(m.Va), low);
            series->append(static_cast<double>(m.Va), high);
            Attach(series, x, y);
        }
        return std::move(chart_);
    }

private:
    [[nodiscard]] std::pair<double, double> AxisRange() const {
        if (quantity_ == TCurveQuantity::Fit) {
            // FIT bounds snap outward to powers of ten, e.g. values from 0.37 to 42 give an axis
            // of 0.1 to 100; equal bounds such as 10 and 10 give 10 to 100. Low is positive
            // because Plottable rejects FIT values of 0 or below.
            const double low = std::pow(10.0, std::floor(std::log10(range_.Low)));
            const double high = std::pow(10.0, std::ceil(std::log10(range_.High)));
            return {low, high > low ? high : low * 10};
        }
        // Leakage starts at 0 and ends 5 % above the highest value, e.g. 2.0 gives 2.1; a highest
        // value of 0 or less gives 1.
        return {0, range_.High > 0 ? range_.High * 1.05 : 1};
    }

    // The value axis over `low` to `high`, which become its range.
    QAbstractAxis* YAxis(double& low, double& high) {
        if (quantity_ == TCurveQuantity::Fit) {
            auto* axis = new QLogValueAxis;
            axis->setBase(10);
            axis->setLabelFormat(QStringLiteral("%g"));
            axis->setTitleText(QStringLiteral("FIT [1/10⁹ h]"));
            axis->setRange(low, high);
            axis->setMinorTickCount(-1);
            return axis;
        }
        auto* axis = new QValueAxis;
        axis->setTitleText(QStringLiteral("Typical DCL [µA]"));
        axis->setLabelFormat(QStringLiteral("%.3g"));
        axis->setRange(low, high);
        axis->applyNiceNumbers();
        // applyNiceNumbers may widen the range, so the widened bounds are written back to the
        // caller.
        low = axis->min();
        high = axis->max();
        return axis;
    }

    void AddShade(const std::pair<Real, Real>& range, double low, double high, QAbstractAxis* x,
                  QAbstractAxis* y) {
        // The area does not own its boundary lines: they are its children.
        auto* area = new QAreaSeries;
        auto* lower = new QLineSeries(area);
        auto* upper = new QLineSeries(area);
        // The shade is a rectangle: both boundaries use the range's two Va, one at the bottom of
        // the y range and one at the top.
        for (const Real va : {range.first, range.second}) {
            lower->append(static_cast<double>(va), low);
            upper->append(static_cast<double>(va), high);
        }
        area->setUpperSeries(upper);
        area->setLowerSeries(lower);
        area->setName(QStringLiteral("Recommended"));
        area->setBrush(QColor(0x40, 0xB0, 0x40, 0x38));
        area->setPen(Qt::NoPen);
        Attach(area, x, y);
    }

    void Attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
        chart_->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }

    TCurveQuantity quantity_;
    std::unique_ptr<QChart> chart_;
    std::vector<QLineSeries*> lines_; // owned by the chart once added
    TRange range_;
    double xHigh_ = 0;
    std::optional<std::pair<Real, Real>> shaded_;
    std::vector<TMarker> markers_;
};

QString QuantityName(TCurveQuantity quantity) {
    return quantity == TCurveQuantity::Fit ? QStringLiteral("FIT") : QStringLiteral("Typical DCL");
}

QString QuantityUnit(TCurveQuantity quantity) {
    return quantity == TCurveQuantity::Fit ? QString() : QStringLiteral(" µA");
}

// Serves as the legend name where the part number alone would repeat, and as the part's name in a
// part chart's title.
QString PartName(const TCurveSet& set, const QString& separator) {
    return QString::fromStdString(set.CataloguePart) + QStringLiteral(" (ESR ") +
           Number(set.Curve.ESR, separator) + QStringLiteral(" mOhm)");
}

// "NAME: A at V1 to B at V2" for each line; "NAME: no values".
QString LinesDescription(const std::vector<TPlotLine>& lines, TCurveQuantity quantity,
                         const QString& separator) {
    QStringList parts;
    for (const TPlotLine& line : lines) {
        // A line with no plottable points is still described, so the description names every
        // temperature or part.
        if (line.Points.empty()) {
            parts << line.Name + QStringLiteral(": no values");
            continue;
        }
        const QPointF& first = line.Points.front();
        const QPointF& last = line.Points.back();
        parts << line.Name + QStringLiteral(": ") + Value(first.y(), separator) +
                     QuantityUnit(quantity) + QStringLiteral(" at ") + Volts(first.x(), separator) +
                     QStringLiteral(" to ") + Value(last.y(), separator) + QuantityUnit(quantity) +
                     QStringLiteral(" at ") + Volts(last.x(), separator);
    }
    return parts.join(QStringLiteral("; "));
}

QString MarkersDescription(const std::vector<TMarker>& markers) {
    QStringList parts;
    for (const TMarker& m : markers) {
        parts << m.Caption;
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

QString CaptionText(std::size_t caption) {
    const std::string_view text = TemperatureCaptions.at(caption);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TemperatureText(std::size_t caption) {
    return CaptionText(caption) + QStringLiteral(" °C");
}

TCurveChart PartChart(const TCurveSet& set, TCurveQuantity quantity, std::optional<Real> va,
                      const QString& separator) {
    const QString name =
        QuantityName(quantity) + QStringLiteral(" against Va, ") + PartName(set, separator);
    TChartBuilder builder(quantity, name);
    std::vector<TPlotLine> lines;
    // The four fixed captions come first and the series' own top caption is added last, giving
    // five lines in legend order.
    std::vector<std::size_t> captions(kFixedCaptions.begin(), kFixedCaptions.end());
    captions.push_back(TopCaption(set.Curve.Series));
    // Each line goes to the builder and to lines, which the description reads once all lines are
    // built.
    for (const std::size_t caption : captions) {
        TPlotLine line = LineAt(set.Curve, caption, quantity, std::nullopt);
        line.Name = TemperatureText(caption);
        builder.Add(line);
        lines.push_back(std::move(line));
    }
    const auto range = RecommendedRange(set.Curve);
    builder.Shade(range);
    auto markers = Markers(set.Curve.Limits, va, separator);
    // The description is the title, each line's first and last value, the marker captions when any
    // exist, and then the recommended range or its absence.
    QString description = name + QStringLiteral(". ") +
                          LinesDescription(lines, quantity, separator) + QStringLiteral(". ");
    if (!markers.empty()) {
        description += MarkersDescription(markers) + QStringLiteral(". ");
    }
    description += range ? QStringLiteral("Recommended from ") + Volts(range->first, separator) +
                               QStringLiteral(" to ") + Volts(range->second, separator) +
                               QStringLiteral(".")
                         : QStringLiteral("Recommended nowhere in the range.");
    builder.Mark(std::move(markers));
    return {builder.Finish(), name, description};
}

TCurveChart ComparisonChart(std::span<const TCurveSet> sets, int temperatureIndex,
                            std::optional<Real> va, const QString& separator) {
    // The caption of each part's values: the top temperatures differ.
    std::vector<std::size_t> captions;
    QStringList temperatures;
    for (const TCurveSet& set : sets) {
        // CaptionIndexOf maps the shared index to each part's own caption, so at the top index,
        // parts of different series can get different captions.
        captions.push_back(
            CaptionIndexOf(set.Curve.Series, static_cast<std::size_t>(temperatureIndex)));
        const QString caption = CaptionText(captions.back());
        // Repeats are skipped so the title names each distinct temperature once, e.g. captions A,
        // B, A read as "A/B".
        if (!temperatures.contains(caption)) {
            temperatures.append(caption);
        }
    }
    const QString name = QStringLiteral("FIT against Va at ") +
                         temperatures.join(QLatin1Char('/')) +
                         QStringLiteral(" °C, each part up to its derating limit");
    TChartBuilder builder(TCurveQuantity::Fit, name);
    // Counts each part number so that one used by more than one set gets its ESR in the legend
    // name, which tells those lines apart.
    std::map<std::string, int> uses;
    for (const TCurveSet& set : sets) {
        ++uses[set.CataloguePart];
    }
    std::vector<TPlotLine> lines;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const TCurveSet& set = sets[i];
        // Each part's line stops at its own derating limit, or runs over the whole curve when it
        // has none.
        TPlotLine line =
            LineAt(set.Curve, captions[i], TCurveQuantity::Fit, set.Curve.Limits.DeratingVa);
        line.Name = uses[set.CataloguePart] > 1 ? PartName(set, separator)
                                                : QString::fromStdString(set.CataloguePart);
        builder.Add(line);
        lines.push_back(std::move(line));
    }
    TCurveLimits none;
    // With empty limits, only the entered Va can become a marker.
    auto markers = Markers(none, va, separator);
    QString description = name + QStringLiteral(". ") +
                          LinesDescription(lines, TCurveQuantity::Fit, separator) +
                          QStringLiteral(".");
    if (!markers.empty()) {
        description += QStringLiteral(" ") + MarkersDescription(markers) + QStringLiteral(".");
    }
    builder.Mark(std::move(markers));
    return {builder.Finish(), name, description};
}

} // namespace dorvanta
