// The printed report of the recommended parts: one framed block per part with
// its catalogue data and its computed values at every temperature, the notes
// and the notice once after the last part, and on every page a header with
// the title and a footer with the issuer, contact, version and page text.
// The first page's header states the conditions of the search (circuit,
// criterion) and the date, so that a printout can be checked.
// One rendering path serves the printer and PDF files.
#pragma once

#include "core/catalogue/Series.h"
#include "core/engine/ApplicationData.h"
#include "core/engine/PartNoInfo.h"
#include "core/engine/ResultList.h"
#include "report/PagedReport.h"
#include "report/ReportDrawing.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace dorvanta {

// A line of the report's copy of the result list. The line is not the
// report's: it stays with the result list, which outlives the report.
struct TReportLine {
    std::string Text;
    const TResultLine* Line = nullptr;
};

// One row of a part block: a caption and its value on each half. Row 1 has
// only a left half, whose value spans to the block's right edge; row 19 only
// a right half.
struct TPartBlockRow {
    QString LeftCaption;
    QString LeftValue;
    QString RightCaption;
    QString RightValue;
};

inline constexpr std::size_t kPartBlockRows = 19;
inline constexpr int kFitRow = 12; // the failures-in-time row, from 1

// The texts of the part block that QuickRepNeedData filled last.
struct TPartBlock {
    QString qrlabelPartNumberData; // "Moltren Part Number  " and the part number
    std::array<TPartBlockRow, kPartBlockRows> Rows;
};

// The bands, in millimetres; the page is the paged report's. Two part blocks
// stand on a page: 14.6 + 2 x 125.41 + 11.38 = 276.8 of the 277 printed.
inline constexpr TBandHeights kReportBands = {14.6, 125.41, 24.61, 11.38};

// The conditions of the search whose parts the report prints.
struct TReportConditions {
    TCircuit Circuit;
    TVstupniUdaje Input; // its criterion
    QString Date;        // the day of the printout, as the reader writes dates
};

// "Rs 0.1 ohm, Rl 0.01 ohm, Imax 10 A, Va 5 V"
[[nodiscard]] QString CircuitConditionText(const TCircuit& circuit, const std::string& separator);

// "capacitance > 47 µF, case D", "capacitance 10 to 47 µF, all cases" or
// "part number: series KEL, case B, capacitance 47 µF, voltage all".
[[nodiscard]] QString CriterionText(const TVstupniUdaje& input, const std::string& separator);

// The note under the title while the results page shows the closest-match note.
inline constexpr char16_t kCurrentNote[] =
    u"Application current exceeds the test current. Experimental verification recommended.";

class TquickreportDorvanta : public TPagedReport {
public:
    // Copies the lines of `list`, each with its candidate, found under
    // `conditions`; numbers are written with `decimalSeparator`.
    TquickreportDorvanta(const TResultList& list, std::string decimalSeparator,
                         TReportConditions conditions);

    // The lines to print and the index of the next one; 0 after every
    // complete pass.
    std::vector<TReportLine> PartList;
    std::size_t PartIndex = 0;

    // The header note; the caller empties it when the closest-match note is
    // not shown.
    QString qrlabelPoznamka = QString::fromUtf16(kCurrentNote);
    QString qrlabelVersion;

    // The engine's events.
    [[nodiscard]] bool QuickRepNeedData();
    [[nodiscard]] bool childbandDetailBeforePrint() const noexcept;
    [[nodiscard]] QString qrsysdataCisloStrankyPrint(const QString& value) const;

    [[nodiscard]] const TPartBlock& PartBlock() const noexcept { return block_; }

private:
    int Generate(TReportCanvas* canvas) override;
    void FillPartBlock(const TReportLine& line);
    void PrintBand(TReportCanvas& canvas, const TPlacedBand& band);
    void qrbandPageHeaderPrint(TReportCanvas& canvas, int page) const;
    void qrbandDetailPrint(TReportCanvas& canvas) const;
    void childbandDetailPrint(TReportCanvas& canvas) const;
    void qrbandPageFooterPrint(TReportCanvas& canvas, int page) const;

    // A horizontal position of the A4 layout carried over to this page's
    // print width.
    [[nodiscard]] double X(double millimetres) const;

    std::string separator_;
    TReportConditions conditions_;
    TPartBlock block_;
};

} // namespace dorvanta
