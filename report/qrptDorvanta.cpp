/*
 * Produces the part-data report. Each result line gets a framed block of captions and values in
 * two columns, with a page header and footer on every page. A child band with the legend and the
 * notice follows the last block. The constructor copies each result line's text and keeps a
 * pointer to the line. QuickRepNeedData then moves PartIndex through the list and fills block_
 * before the detail band is placed, so PrintBand paints the block filled last. Horizontal
 * positions are given for A4 and scaled by X to the page's print width; heights stay in
 * millimetres.
 */
#include "report/qrptDorvanta.h"

#include "ProgramVersion.h"
#include "core/catalogue/Series.h"
#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "core/display/MakerAddresses.h"
#include "core/display/NumberText.h"
#include "core/display/VersionText.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace dorvanta {

using namespace Qt::Literals::StringLiterals;

namespace {

// The part block, in millimetres from the detail band's top left corner.
constexpr double kFrameTop = 1;
constexpr double kFrameHeight = 117.5;
constexpr double kRowHeight = 5.82;
// The rows are stacked up from the frame's bottom, so the first row's top is 1 + 117.5 −
// kPartBlockRows × 5.82. The space above that row holds the part number.
constexpr double kFirstRowTop = kFrameTop + kFrameHeight - kPartBlockRows * kRowHeight;
// The column split, at 90 mm on A4.
constexpr double kSplit = 90;
constexpr double kLeftCaption = 1;
constexpr double kLeftValue = 65.6;
constexpr double kRightCaption = 92.3;
constexpr double kRightValue = 158.75;
constexpr double kTextGap = 0.5; // between a text and the next rule
constexpr double kRuleWidth = 0.2;

constexpr double kNoticeTop = 11.4;

// The page header's lines: the title, the closest-match note, and on the
// first page the conditions.
constexpr double kTitleHeight = 6.6;
constexpr double kNoteHeight = 4.25;

// The failures-in-time caption: its two blanks after "10" carry the raised
// exponent "9", set in a smaller font.
constexpr char16_t kFitCaption[] = u"Failures in Time (10  hrs) @ 25°C [FITs]";
// The caption up to the blanks; its width places the exponent after "10".
constexpr char16_t kFitCaptionBase[] = u"Failures in Time (10";
constexpr char16_t kFitExponent[] = u"9";
// The figure is taken at 25 °C, as the caption states.
constexpr int kFitTemperature = kTemperature25;

// 0.2 mm in device units, so rules keep their thickness at any device resolution.
QPen RulePen(const TReportCanvas& canvas) {
    return QPen(Qt::black, canvas.Mm(kRuleWidth));
}

// Draws a line between two points given in millimetres.
void Line(TReportCanvas& canvas, double x1, double y1, double x2, double y2) {
    canvas.Painter().drawLine(QPointF(canvas.Mm(x1), canvas.Mm(y1)),
                              QPointF(canvas.Mm(x2), canvas.Mm(y2)));
}

// Measures the caption's base in the current caption font, in device units, to find where "10"
// ends. The 8-point exponent is drawn there, 0.3 mm below the row's top. The caption font is
// restored afterwards because the next rows draw with it.
void DrawFitExponent(TReportCanvas& canvas, double left, double top) {
    QPainter& painter = canvas.Painter();
    const double baseWidth =
        painter.fontMetrics().horizontalAdvance(QString::fromUtf16(kFitCaptionBase));
    const QFont captionFont = painter.font();
    painter.setFont(ReportFont(8));
    const QRectF rect(canvas.Mm(left) + baseWidth, canvas.Mm(top + 0.3), canvas.Mm(5),
                      canvas.Mm(kRowHeight / 2));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(kFitExponent));
    painter.setFont(captionFont);
}

} // namespace

// Gives "Rs … ohm, Rl … ohm, Imax … A, Va … V", each number formatted by FormatGeneral with
// `separator`.
QString CircuitConditionText(const TCircuit& circuit, const std::string& separator) {
    const auto number = [&separator](Real value) {
        return ToQString(FormatGeneral(value, separator));
    };
    return u"Rs "_s + number(circuit.Rs) + u" ohm, Rl "_s + number(circuit.Rl) + u" ohm, Imax "_s +
           number(circuit.Imax) + u" A, Va "_s + number(circuit.Va) + u" V"_s;
}

QString CriterionText(const TVstupniUdaje& input, const std::string& separator) {
    // A value-list entry with its unit; "all" as it is.
    const auto entry = [](const std::string& text, const QString& unit) {
        return text == kAll ? ToQString(text) : QString(ToQString(text) + unit);
    };
    // A part-number search lists the series, case, capacitance and voltage. A value search gives
    // the capacitance condition and the case.
    if (input.ByPartNumber) {
        const TVstupniParametry2& p = input.Parametry2;
        const QString series =
            p.Series == tvAll ? ToQString(kAll) : ToQString(SeriesCode(p.Series));
        return u"part number: series "_s + series + u", case "_s + ToQString(p.CaseSize) +
               u", capacitance "_s + entry(p.Capacitance, u" µF"_s) + u", voltage "_s +
               entry(p.Voltage, u" V"_s);
    }
    const TVstupniParametry1& p = input.Parametry1;
    const auto number = [&separator](Real value) {
        return ToQString(FormatGeneral(value, separator));
    };
    // "Between" prints Capacitance[1] to Capacitance[2]. Any other operator prints its text and
    // Capacitance[1]; element 0 is not read here.
    const QString capacitance =
        p.Operator == coBetween
            ? QString(number(p.Capacitance[1]) + u" to "_s + number(p.Capacitance[2]))
            : QString(ToQString(OperatorText(p.Operator)) + u' ' + number(p.Capacitance[1]));
    const QString caseSize =
        p.CaseSize == kAll ? u"all cases"_s : QString(u"case "_s + ToQString(p.CaseSize));
    return u"capacitance "_s + capacitance + u" µF, "_s + caseSize;
}

// Each entry keeps a pointer into `list`, so the list must outlive the report. The version label
// is fixed at construction.
TquickreportDorvanta::TquickreportDorvanta(const TResultList& list, std::string decimalSeparator,
                                           TReportConditions conditions)
    : qrlabelVersion(QStringLiteral("Software ") + ToQString(VersionText(kFileVersion))),
      separator_(std::move(decimalSeparator)), conditions_(std::move(conditions)) {
    PartList.reserve(list.size());
    for (const TResultLine& line : list) {
        PartList.push_back({std::string(line.Text), &line});
    }
}

// Scales an A4 horizontal position to the page's print width. On A4 landscape the width is 297 −
// 26 = 271 mm, so X(90) = 90 × 271 / 184 ≈ 132.6 mm.
double TquickreportDorvanta::X(double millimetres) const {
    return millimetres * PrintWidth() / kPrintWidth;
}

bool TquickreportDorvanta::QuickRepNeedData() {
    // Fills the block for the current index, then advances. The function answers true once per
    // part, and the call after the last part answers false and resets the index. With 2 parts:
    // fill 0 → true, fill 1 → true, then false with the index back at 0.
    if (PartIndex < PartList.size()) {
        FillPartBlock(PartList[PartIndex]);
    }
    const bool moreData = PartList.size() > PartIndex;
    ++PartIndex;
    if (!moreData) {
        PartIndex = 0;
    }
    return moreData;
}

// PartIndex equals the list size only after the last part's block was filled, so the child band
// follows only the last block.
bool TquickreportDorvanta::childbandDetailBeforePrint() const noexcept {
    return PartList.size() == PartIndex;
}

// A one-part report shows "1 of 1". Otherwise the text reads like "Page 2 of 5", with the total
// from the counting pass.
QString TquickreportDorvanta::qrsysdataCisloStrankyPrint(const QString& value) const {
    if (PartList.size() == 1) {
        return QStringLiteral("1 of 1");
    }
    return QStringLiteral("Page ") + value + QStringLiteral(" of ") + QString::number(PageCount());
}

// CandidateInfo supplies the part's values. The series comes from the part number in the line's
// text and sets the caption of the top temperature. Rows for that temperature therefore use
// kTemperatureTop (t5).
void TquickreportDorvanta::FillPartBlock(const TReportLine& line) {
    const TPartNoInfo part = CandidateInfo(*line.Line);
    const TPocitaneInfo& values = part.Pocitane;
    const std::string_view partNumber = LinePartNumber(line.Text);
    const TTypVyrobku series = SeriesOf(partNumber);
    const QString top = ToQString(TopTemperatureCaption(series));
    // Every value as the details panel shows its field.
    const auto shown = [&](TField field, int t = kTemperature25) {
        return ToQString(FieldText(field, part, series, static_cast<std::size_t>(t), separator_));
    };
    // The test surge is not shown through FieldText. It is computed by PrintedTestSurge and
    // formatted with the field's pattern in the last row's right half.
    const Real testSurge = PrintedTestSurge(series, values);
    const int t5 = kTemperatureTop;

    block_.qrlabelPartNumberData = QStringLiteral("Moltren Part Number  ") + ToQString(partNumber);
    // clang-format off
    block_.Rows = {{
        {u"Dimensions LxWxH [mm]"_s, shown(TField::Dimension), {}, {}},
        {u"Case Size"_s, shown(TField::CaseSize),
         u"Vrms -55°C @ 100 kHz [mV]"_s, shown(TField::Vrms, kTemperature55)},
        {u"Capacitance [µF] @ 25°C, 120 Hz"_s, shown(TField::Capacitance),
         u"Vrms 25°C @ 100 kHz [mV]"_s, shown(TField::Vrms, kTemperature25)},
        {u"Rated Voltage [V]"_s, shown(TField::RatedVoltage),
         u"Vrms 40°C @ 100 kHz [mV]"_s, shown(TField::Vrms, kTemperature40)},
        {u"Applicable Voltage Derating [%]"_s, shown(TField::Derating),
         u"Vrms 85°C @ 100 kHz [mV]"_s, shown(TField::Vrms, kTemperature85)},
        {u"DF [%] @ 25°C, 120 Hz"_s, shown(TField::DF),
         u"Vrms "_s + top + u"°C @ 100kHz [mV]"_s, shown(TField::Vrms, t5)},
        {u"ESR Max. [Ohm] @ 25°C, 100 kHz"_s, shown(TField::ESRmax),
         u"Failure Rate -55°C [%/1000 hrs]"_s, shown(TField::FailureRate, kTemperature55)},
        {u"DCL Max. [µA] @ 25°C, 3 min."_s, shown(TField::DCLmax),
         u"Failure Rate 25°C [%/1000 hrs]"_s, shown(TField::FailureRate, kTemperature25)},
        {u"DCL Typical -55°C @ App. Volt. [µA]"_s, shown(TField::DCLtypical, kTemperature55),
         u"Failure Rate 40°C [%/1000 hrs]"_s, shown(TField::FailureRate, kTemperature40)},
        {u"DCL Typical 25°C @ App. Volt. [µA]"_s, shown(TField::DCLtypical, kTemperature25),
         u"Failure Rate 85°C [%/1000 hrs]"_s, shown(TField::FailureRate, kTemperature85)},
        {u"DCL Typical 40°C @ App. Volt. [µA]"_s, shown(TField::DCLtypical, kTemperature40),
         u"Failure Rate "_s + top + u"°C [%/1000hrs]"_s, shown(TField::FailureRate, t5)},
        {u"DCL Typical 85°C @ App. Volt. [µA]"_s, shown(TField::DCLtypical, kTemperature85),
         QString::fromUtf16(kFitCaption), shown(TField::FIT, kFitTemperature)},
        {u"DCL Typical "_s + top + u"°C @ App. Volt. [µA]"_s, shown(TField::DCLtypical, t5),
         u"MTBF -55°C [years]"_s, shown(TField::MTBF, kTemperature55)},
        {u"Irms -55°C @ 100 kHz [mA]"_s, shown(TField::Irms, kTemperature55),
         u"MTBF 25°C [years]"_s, shown(TField::MTBF, kTemperature25)},
        {u"Irms 25°C @ 100 kHz [mA]"_s, shown(TField::Irms, kTemperature25),
         u"MTBF 40°C [years]"_s, shown(TField::MTBF, kTemperature40)},
        {u"Irms 40°C @ 100 kHz [mA]"_s, shown(TField::Irms, kTemperature40),
         u"MTBF 85°C [years]"_s, shown(TField::MTBF, kTemperature85)},
        {u"Irms 85°C @ 100 kHz [mA]"_s, shown(TField::Irms, kTemperature85),
         u"MTBF "_s + top + u"°C [years]"_s, shown(TField::MTBF, t5)},
        {u"Irms "_s + top + u"°C @ 100kHz [mA]"_s, shown(TField::Irms, t5),
         u"Application Surge [A]"_s, shown(TField::AppSurge)},
        {{}, {}, u"Moltren Test Surge [A]"_s, ToQString(FieldPatternText(TField::TestSurge, testSurge, separator_))},
    }};
    // clang-format on
}

int TquickreportDorvanta::Generate(TReportCanvas* canvas) {
    PartIndex = 0;
    // The second event lets the child band follow only the last block. Without a canvas, PrintBand
    // stays null and the pass only counts pages.
    TReportEvents events{[this] { return QuickRepNeedData(); },
                         [this] { return childbandDetailBeforePrint(); }, nullptr};
    if (canvas != nullptr) {
        events.PrintBand = [this, canvas](const TPlacedBand& band) {
            PrintBand(*canvas, band);
        };
    }
    return GenerateReport(kReportBands, PrintHeight(), events);
}

void TquickreportDorvanta::PrintBand(TReportCanvas& canvas, const TPlacedBand& band) {
    if (!canvas.BeginBand(band)) {
        return;
    }
    QPainter& painter = canvas.Painter();
    // Every band starts with the rule pen and no brush, so the frame and the rules are drawn as
    // outlines only.
    painter.setPen(RulePen(canvas));
    painter.setBrush(Qt::NoBrush);
    switch (band.Kind) {
    case TBandKind::PageHeader:
        qrbandPageHeaderPrint(canvas, band.Page);
        break;
    case TBandKind::Detail:
        qrbandDetailPrint(canvas);
        break;
    case TBandKind::Child:
        childbandDetailPrint(canvas);
        break;
    case TBandKind::PageFooter:
        qrbandPageFooterPrint(canvas, band.Page);
        break;
    }
}

void TquickreportDorvanta::qrbandPageHeaderPrint(TReportCanvas& canvas, int page) const {
    QPainter& painter = canvas.Painter();
    painter.setFont(TitleFont());
    LineText(canvas, QRectF(0, 0, PrintWidth(), kTitleHeight), QStringLiteral("Dorvanta"),
             Qt::AlignHCenter);
    // The note line is drawn only when the note is not empty. It starts at X(27), leaving the
    // start of the line clear.
    if (!qrlabelPoznamka.isEmpty()) {
        painter.setFont(ReportFont(10));
        LineText(canvas, QRectF(X(27), kTitleHeight, PrintWidth() - X(27), kNoteHeight),
                 qrlabelPoznamka);
    }
    if (page == 1) {
        // Below the note, in the band's last line: what was searched for, and
        // when it was printed.
        painter.setFont(ReportFont(8));
        const QRectF line(0, kTitleHeight + kNoteHeight, PrintWidth(),
                          kReportBands.PageHeader - kTitleHeight - kNoteHeight);
        const QString date = u"Printed "_s + conditions_.Date;
        // The date's width is converted from device units to millimetres by dividing by Mm(1), and
        // 2 mm are added. The elided conditions end there, so they do not run into the
        // right-aligned date.
        const double dateWidth = painter.fontMetrics().horizontalAdvance(date) / canvas.Mm(1) + 2;
        LineText(canvas, QRectF(line.left(), line.top(), line.width() - dateWidth, line.height()),
                 CircuitConditionText(conditions_.Circuit, separator_) + u"; criterion: "_s +
                     CriterionText(conditions_.Input, separator_),
                 Qt::AlignLeft, TOverflow::Elide);
        LineText(canvas, line, date, Qt::AlignRight);
    }
}

void TquickreportDorvanta::qrbandDetailPrint(TReportCanvas& canvas) const {
    QPainter& painter = canvas.Painter();
    const double width = PrintWidth();
    const double frameBottom = kFrameTop + kFrameHeight;
    painter.drawRect(MmRect(canvas, QRectF(0, kFrameTop, width, kFrameHeight)));
    painter.setFont(ReportFont(10, true));
    LineText(canvas, QRectF(0, kFrameTop, width, kFirstRowTop - kFrameTop),
             block_.qrlabelPartNumberData, Qt::AlignHCenter);
    // The split starts at the second row, so the first row, which has no right half, spans the
    // full width.
    Line(canvas, X(kSplit), kFirstRowTop + kRowHeight, X(kSplit), frameBottom);

    painter.setFont(ReportFont(10));
    const double leftCaption = X(kLeftCaption);
    const double leftValue = X(kLeftValue);
    const double split = X(kSplit);
    const double rightCaption = X(kRightCaption);
    const double rightValue = X(kRightValue);
    for (std::size_t i = 0; i < kPartBlockRows; ++i) {
        const double top = kFirstRowTop + static_cast<double>(i) * kRowHeight;
        // Each row draws the rule on its top; the frame's bottom edge closes the last row.
        Line(canvas, 0, top, width, top);
        const TPartBlockRow& row = block_.Rows[i];
        // The first row's value reaches to the right edge instead of stopping at the split.
        const bool fullWidth = i == 0;
        LineText(canvas, QRectF(leftCaption, top, leftValue - leftCaption - kTextGap, kRowHeight),
                 row.LeftCaption);
        LineText(
            canvas,
            QRectF(leftValue, top, (fullWidth ? width : split) - leftValue - kTextGap, kRowHeight),
            row.LeftValue);
        LineText(canvas,
                 QRectF(rightCaption, top, rightValue - rightCaption - kTextGap, kRowHeight),
                 row.RightCaption);
        LineText(canvas, QRectF(rightValue, top, width - rightValue - kTextGap, kRowHeight),
                 row.RightValue);
        // kFitRow is compared with i + 1, so it counts rows from one.
        if (i + 1 == kFitRow) {
            DrawFitExponent(canvas, rightCaption, top);
        }
    }
}

// The legend lines sit at A4 positions scaled by X. The notice wraps in the rest of the child band
// from kNoticeTop down.
void TquickreportDorvanta::childbandDetailPrint(TReportCanvas& canvas) const {
    QPainter& painter = canvas.Painter();
    painter.setFont(ReportFont(8));
    constexpr double kLine = 3.6;
    const double width = PrintWidth();
    LineText(canvas, QRectF(X(3.2), 1, X(92), kLine),
             QStringLiteral("Failure Rate ... 1/MTBF, %/1000 hrs"));
    LineText(canvas, QRectF(X(95.3), 1, width - X(95.3), kLine),
             QStringLiteral("MTBF ... Mean Time Between Failures in years"));
    LineText(canvas, QRectF(X(14.6), 1 + kLine, width - X(14.6), kLine),
             QStringLiteral("FIT ... (1 / MTBF) * 1 000 000 000"));
    BoxText(canvas, QRectF(0, kNoticeTop, width, kReportBands.Child - kNoticeTop),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral(
                "NOTICE: Specifications are subject to change without notice. All statements, "
                "information and data given herein are believed to be accurate and reliable, but "
                "are presented without guarantee, or responsibility of any kind, expressed or "
                "implied. Specifications are typical and may not apply to all applications."));
}

void TquickreportDorvanta::qrbandPageFooterPrint(TReportCanvas& canvas, int page) const {
    QPainter& painter = canvas.Painter();
    painter.setFont(ReportFont(10));
    constexpr double kLine = 4.6;
    const double width = PrintWidth();
    constexpr double kFirst = 1;
    LineText(canvas, QRectF(0, kFirst, width, kLine),
             QStringLiteral("Issued by Moltren Technical Marketing Tantalum Division"));
    LineText(canvas, QRectF(0, kFirst + kLine, width, kLine),
             QStringLiteral("Contact: ") + QString::fromLatin1(kMakerMailAddress));
    // The version and the page text share rows with the left texts, right-aligned in full-width
    // boxes. Like the left texts, they are clipped rather than elided.
    LineText(canvas, QRectF(0, kFirst, width, kLine), qrlabelVersion, Qt::AlignRight);
    LineText(canvas, QRectF(0, kFirst + kLine, width, kLine),
             qrsysdataCisloStrankyPrint(QString::number(page)), Qt::AlignRight);
}

} // namespace dorvanta
