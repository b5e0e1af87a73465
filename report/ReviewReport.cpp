/*
 * Lays out and paints the parts-list review through the band engine. NeedData steps block_ over
 * the summary and then one block per list line, and DetailHeight gives each block's height.
 * PrintBand paints the placed band by reading the same block_. Generate resets the counter, so the
 * counting pass and every painting pass see the blocks in the same order. BlockHeight's row counts
 * and the rows that PrintLine advances through must stay equal, because the bar and the closing
 * rule are placed from BlockHeight.
 */
#include "report/ReviewReport.h"

#include "ProgramVersion.h"
#include "core/display/VersionText.h"
#include "core/export/PartsListOutput.h"
#include "report/ReportDrawing.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace dorvanta {

namespace {

constexpr double kPad = 1.5;         // above and below the rows of a block
constexpr double kBar = 1.5;         // the verdict's bar on a block's left
constexpr double kIndent = 3;        // the rows' left edge, right of the bar
constexpr double kTitleHeight = 6.6; // the header's title line
// Height of each caption row and each summary line on the summary page.
constexpr double kSummaryRow = 6;
constexpr double kCaptionWidth = 45; // the summary's captions
constexpr double kRuleWidth = 0.2;

// The columns of a part row, from the rows' left edge.
constexpr double kRoleWidth = 22;
constexpr double kPartNumberWidth = 38;
// On a part whose message shares the first row, the message starts at 3 + 22 + 38 + 62 = 125 mm.
constexpr double kValuesWidth = 62;

// Draws a 0.2 mm rule across `width` at `y` mm from the band's top. The pen stays set to it
// afterwards.
void Rule(TReportCanvas& canvas, double y, double width) {
    QPainter& painter = canvas.Painter();
    painter.setPen(QPen(Qt::black, canvas.Mm(kRuleWidth)));
    painter.drawLine(QPointF(0, canvas.Mm(y)), QPointF(canvas.Mm(width), canvas.Mm(y)));
}

void Swatch(TReportCanvas& canvas, const QRectF& mm, TVerdict verdict) {
    canvas.Painter().fillRect(MmRect(canvas, mm), VerdictColour(verdict));
}

// "using internal database" of the window caption's " - [using internal database]".
QString CatalogueLine(QString note) {
    note = note.trimmed();
    // Each step applies only when its mark is present, so a note with no dash or brackets passes
    // through just trimmed.
    if (note.startsWith(u"- ")) {
        note.remove(0, 2);
    }
    if (note.startsWith(u'[') && note.endsWith(u']')) {
        note = note.mid(1, note.size() - 2);
    }
    return note;
}

// The top index stands for a different temperature in each series, so it is described in words.
// Any other index is formatted by TemperatureText.
QString TemperatureLine(int temperatureIndex) {
    return temperatureIndex == kTemperatureTop
               ? QStringLiteral("the top temperature of each part's series")
               : ToQString(TemperatureText(temperatureIndex, tvAll));
}

// The rows of a catalogue part: its number, values and verdict, then its
// figures on two rows. A near match's message, which names what differs,
// takes a row of its own under the number.
constexpr int kPartRows = 3;
constexpr int kNearMatchRows = kPartRows + 1;

// Paints one part from `top` mm. The first row holds the role, the part number in bold, and the
// values. The message follows the values, or with messageRow it sits on its own row under the
// number. The figures wrap over the two rows below the message row. The function leaves a black
// pen and an 8-point font.
void PrintPart(TReportCanvas& canvas, double top, double width, const QString& role,
               const TCheckedPart& part, int temperatureIndex, bool messageRow = false) {
    QPainter& painter = canvas.Painter();
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(9));
    double x = kIndent;
    LineText(canvas, QRectF(x, top, kRoleWidth, kReviewRow), role, Qt::AlignLeft, TOverflow::Elide);
    x += kRoleWidth;
    painter.setFont(ReportFont(9, true));
    LineText(canvas, QRectF(x, top, kPartNumberWidth, kReviewRow), ToQString(part.PartNumber),
             Qt::AlignLeft, TOverflow::Elide);
    painter.setFont(ReportFont(9));
    LineText(canvas, QRectF(x + kPartNumberWidth, top, kValuesWidth, kReviewRow),
             ToQString(Joined(PartValueTexts(part), "  ")), Qt::AlignLeft, TOverflow::Elide);
    // With messageRow, the message runs from the part number's left edge to the right edge. This
    // pushes the figures one row down, which is the extra row in kNearMatchRows.
    const double messageLeft = messageRow ? x : x + kPartNumberWidth + kValuesWidth;
    const double messageTop = messageRow ? top + kReviewRow : top;
    painter.setPen(VerdictColour(part.Verdict));
    LineText(canvas, QRectF(messageLeft, messageTop, width - messageLeft, kReviewRow),
             ToQString(part.Message), Qt::AlignLeft, TOverflow::Elide);
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(8));
    const QRectF figures =
        MmRect(canvas, QRectF(x, messageTop + kReviewRow, width - x, 2 * kReviewRow));
    painter.drawText(figures, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     ToQString(FiguresText(part, temperatureIndex, ShownFigurePatterns())));
}

} // namespace

QColor VerdictColour(TVerdict verdict) {
    // Every verdict not returned inside the switch, including the four that break out, is drawn
    // red.
    switch (verdict) {
    case TVerdict::Recommended:
        return {0, 128, 0};
    case TVerdict::ClosestMatch:
    case TVerdict::BadLine:
        return {224, 112, 0};
    case TVerdict::NotInCatalogue:
    case TVerdict::NotFitted:
        return {128, 128, 128};
    case TVerdict::Surge:
    case TVerdict::Voltage:
    case TVerdict::CannotEvaluate:
    case TVerdict::NotOrderable:
        break;
    }
    return {192, 0, 0};
}

// Only a reference to `review` is kept; the texts are moved in.
TReviewReport::TReviewReport(const TPartsListReview& review, TReviewReportTexts texts)
    : review_(review), texts_(std::move(texts)) {
}

// Rows are the line's two heading rows, one application row when there is any part, three per
// match or replacement, and four per near match. For 1 match and 1 near match: 2 + 1 + 3 + 4 = 10
// rows, 2 × 1.5 + 10 × 4.6 = 49 mm. A line with no parts is 3 + 9.2 = 12.2 mm.
double TReviewReport::BlockHeight(const TCheckedLine& line) {
    const std::size_t parts = line.Matches.size() + line.Replacements.size();
    const std::size_t near = line.NearMatches.size();
    const std::size_t rows =
        2 + (parts + near == 0 ? 0 : 1) + kPartRows * parts + kNearMatchRows * near;
    return 2 * kPad + kReviewRow * static_cast<double>(rows);
}

bool TReviewReport::NeedData() {
    // block_ becomes 1 for the summary, then 2 onward for Lines[0] onward. It answers true 1 +
    // Lines.size() times, then resets to 0 and answers false. An empty list therefore still gives
    // the summary. With 2 lines: true at 1, 2 and 3, then false.
    if (block_ < 1 + review_.Lines.size()) {
        ++block_;
        return true;
    }
    block_ = 0;
    return false;
}

double TReviewReport::DetailHeight() const {
    if (block_ == 1) { // the summary fills the first page
        return PrintHeight() - kReviewBands.PageHeader - kReviewBands.PageFooter;
    }
    // Line blocks start at block_ 2, hence Lines[block_ - 2]. This holds only while NeedData's
    // last answer was true.
    return BlockHeight(review_.Lines[block_ - 2]);
}

int TReviewReport::Generate(TReportCanvas* canvas) {
    block_ = 0;
    // The second event always answers false. Without a canvas, PrintBand stays null, and the pass
    // only counts pages.
    TReportEvents events{[this] { return NeedData(); }, [] { return false; }, nullptr};
    if (canvas != nullptr) {
        events.PrintBand = [this, canvas](const TPlacedBand& band) {
            PrintBand(*canvas, band);
        };
    }
    // DetailHeight is given as the height source because each block's detail band has its own
    // height.
    return GenerateReport(kReviewBands, PrintHeight(), events, [this] { return DetailHeight(); });
}

// Relies on block_ still naming the block of the band being painted, which keeps the summary and
// the lines in step with NeedData.
void TReviewReport::PrintBand(TReportCanvas& canvas, const TPlacedBand& band) const {
    if (!canvas.BeginBand(band)) {
        return;
    }
    // Each band starts with a black pen, since PrintLine and PrintPart leave verdict colours set.
    canvas.Painter().setPen(Qt::black);
    switch (band.Kind) {
    case TBandKind::PageHeader:
        PrintHeader(canvas);
        break;
    case TBandKind::Detail:
        if (block_ == 1) {
            PrintSummary(canvas);
        } else {
            PrintLine(canvas, review_.Lines[block_ - 2]);
        }
        break;
    // Child bands draw nothing in this report.
    case TBandKind::Child:
        break;
    case TBandKind::PageFooter:
        PrintFooter(canvas, band.Page);
        break;
    }
}

void TReviewReport::PrintHeader(TReportCanvas& canvas) const {
    QPainter& painter = canvas.Painter();
    const double width = PrintWidth();
    painter.setFont(TitleFont());
    LineText(canvas, QRectF(0, 0, width, kTitleHeight), QStringLiteral("Dorvanta"),
             Qt::AlignHCenter, TOverflow::Elide);
    painter.setFont(ReportFont(10));
    LineText(canvas, QRectF(0, kTitleHeight, width, 5),
             QStringLiteral("Parts-List Review: ") + texts_.ListName, Qt::AlignHCenter,
             TOverflow::Elide);
    // The rule sits at 13 − 1 = 12 mm, 1 mm above the bottom of the header band.
    Rule(canvas, kReviewBands.PageHeader - 1, width);
}

// Positions are in millimetres from the band's top. The title is at 4, and the six caption rows
// fill 16 to 52. After a blank row the summary lines follow, then half a row of space, then one
// row per verdict.
void TReviewReport::PrintSummary(TReportCanvas& canvas) const {
    QPainter& painter = canvas.Painter();
    const double width = PrintWidth();
    const TCheckOptions& options = review_.Options;
    double top = 4;
    painter.setFont(ReportFont(14, true));
    LineText(canvas, QRectF(0, top, width, 8), QStringLiteral("Parts-List Review"), Qt::AlignLeft,
             TOverflow::Elide);
    // 12 mm below the title's top: the 8 mm title box plus a 4 mm gap.
    top += 12;
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Parts list"), texts_.ListName},
        {QStringLiteral("Catalogue"), CatalogueLine(texts_.CatalogueNote)},
        {QStringLiteral("Default application"), ToQString(CircuitText(options.Defaults))},
        {QStringLiteral("Temperature"), TemperatureLine(options.TemperatureIndex)},
        {QStringLiteral("Closest match"), options.ClosestMatchPasses
                                              ? QStringLiteral("counts as recommended")
                                              : QStringLiteral("counts as not recommended")},
        {QStringLiteral("Date"), texts_.Date.toString(Qt::ISODate)},
    };
    for (const auto& [caption, value] : rows) {
        painter.setFont(ReportFont(10, true));
        LineText(canvas, QRectF(0, top, kCaptionWidth, kSummaryRow), caption, Qt::AlignLeft,
                 TOverflow::Elide);
        painter.setFont(ReportFont(10));
        LineText(canvas, QRectF(kCaptionWidth, top, width - kCaptionWidth, kSummaryRow), value,
                 Qt::AlignLeft, TOverflow::Elide);
        top += kSummaryRow;
    }
    top += kSummaryRow;
    const std::vector<std::string> summary = ReviewSummaryLines(review_.Summary);
    for (std::size_t i = 0; i < summary.size(); ++i) {
        // Only the first summary line is bold.
        painter.setFont(ReportFont(10, i == 0));
        LineText(canvas, QRectF(0, top, width, kSummaryRow), ToQString(summary[i]), Qt::AlignLeft,
                 TOverflow::Elide);
        top += kSummaryRow;
    }
    top += kSummaryRow * 0.5;
    painter.setFont(ReportFont(10));
    constexpr double kSwatch = 3.5;
    constexpr double kCountRight = 140;
    // Walks the enumerator values 0 to kVerdictCount − 1, so TVerdict must be numbered densely
    // from zero over that range.
    for (std::size_t v = 0; v < kVerdictCount; ++v) {
        const auto verdict = static_cast<TVerdict>(v);
        // The 3.5 mm swatch is centred in the 6 mm row, (6 − 3.5) / 2 = 1.25 mm below the row's
        // top.
        Swatch(canvas, QRectF(0, top + (kSummaryRow - kSwatch) / 2, kSwatch, kSwatch), verdict);
        // The verdict text's box runs from 5.5 to 125.5 mm. The count is right-aligned in a box
        // from 125 to 140 mm.
        LineText(canvas, QRectF(kSwatch + 2, top, kCountRight - 20, kSummaryRow),
                 ToQString(std::string(VerdictText(verdict))), Qt::AlignLeft, TOverflow::Elide);
        LineText(canvas, QRectF(kCountRight - 15, top, 15, kSummaryRow),
                 QString::number(review_.Summary.Count(verdict)), Qt::AlignRight, TOverflow::Elide);
        top += kSummaryRow;
    }
}

// Paints a line's block. The verdict bar runs from 1.5 mm to the block height minus 1.5 mm, and
// the rows then advance by exactly the counts BlockHeight uses.
void TReviewReport::PrintLine(TReportCanvas& canvas, const TCheckedLine& line) const {
    QPainter& painter = canvas.Painter();
    const double width = PrintWidth();
    const double height = BlockHeight(line);
    Swatch(canvas, QRectF(0, kPad, kBar, height - 2 * kPad), line.Verdict);

    double top = kPad;
    constexpr double kLineWidth = 20;
    constexpr double kPartNumber = 70;
    painter.setFont(ReportFont(10, true));
    LineText(canvas, QRectF(kIndent, top, kLineWidth, kReviewRow),
             QStringLiteral("Line ") + QString::number(line.Line), Qt::AlignLeft, TOverflow::Elide);
    const double designators = kIndent + kLineWidth;
    // On A4 the designators run from 23 mm to 184 − 70 − 2 = 112 mm, elided. The written part
    // number is right-aligned in the last 70 mm.
    LineText(canvas, QRectF(designators, top, width - designators - kPartNumber - 2, kReviewRow),
             ToQString(Joined(line.Designators, ", ")), Qt::AlignLeft, TOverflow::Elide);
    LineText(canvas, QRectF(width - kPartNumber, top, kPartNumber, kReviewRow),
             ToQString(line.PartNumber), Qt::AlignRight, TOverflow::Elide);
    top += kReviewRow;
    painter.setPen(VerdictColour(line.Verdict));
    LineText(canvas, QRectF(kIndent, top, width - kIndent, kReviewRow), ToQString(line.Message),
             Qt::AlignLeft, TOverflow::Elide);
    top += kReviewRow;
    painter.setPen(Qt::black);
    // The application row appears only when there is at least one part, matching BlockHeight's
    // extra row.
    if (!line.Matches.empty() || !line.NearMatches.empty() || !line.Replacements.empty()) {
        painter.setFont(ReportFont(9));
        LineText(canvas, QRectF(kIndent, top, width - kIndent, kReviewRow),
                 QStringLiteral("Application: ") + ToQString(CircuitText(line.Application)),
                 Qt::AlignLeft, TOverflow::Elide);
        top += kReviewRow;
    }
    const int temperature = review_.Options.TemperatureIndex;
    for (const TCheckedPart& match : line.Matches) {
        PrintPart(canvas, top, width, QStringLiteral("Match"), match, temperature);
        top += kPartRows * kReviewRow;
    }
    for (const TCheckedPart& near : line.NearMatches) {
        PrintPart(canvas, top, width, QStringLiteral("Near match"), near, temperature, true);
        top += kNearMatchRows * kReviewRow;
    }
    for (const TCheckedPart& replacement : line.Replacements) {
        PrintPart(canvas, top, width, QStringLiteral("Replacement"), replacement, temperature);
        top += kPartRows * kReviewRow;
    }
    // The rule is centred kRuleWidth above the block's bottom, so the 0.2 mm line stays inside the
    // block.
    Rule(canvas, height - kRuleWidth, width);
}

// The left side holds the date and the list name, limited to 70% of the width. The version and the
// page text are right-aligned over the full width on the same two rows. PageCount is known from
// the counting pass that Print runs before painting.
void TReviewReport::PrintFooter(TReportCanvas& canvas, int page) const {
    QPainter& painter = canvas.Painter();
    const double width = PrintWidth();
    constexpr double kLine = 4.6;
    constexpr double kFirst = 1;
    painter.setFont(ReportFont(10));
    LineText(canvas, QRectF(0, kFirst, width * 0.7, kLine),
             QStringLiteral("Parts-list review of ") + texts_.Date.toString(Qt::ISODate),
             Qt::AlignLeft, TOverflow::Elide);
    LineText(canvas, QRectF(0, kFirst + kLine, width * 0.7, kLine), texts_.ListName, Qt::AlignLeft,
             TOverflow::Elide);
    LineText(canvas, QRectF(0, kFirst, width, kLine),
             QStringLiteral("Software ") + ToQString(VersionText(kFileVersion)), Qt::AlignRight,
             TOverflow::Elide);
    LineText(canvas, QRectF(0, kFirst + kLine, width, kLine),
             QStringLiteral("Page %1 of %2").arg(page).arg(PageCount()), Qt::AlignRight,
             TOverflow::Elide);
}

} // namespace dorvanta
