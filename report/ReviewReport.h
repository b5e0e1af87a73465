// The printed review of a parts list: a summary page (the list, the
// catalogue, the default application, the temperature, the date, the
// summary's lines with the column read and the reliability total, and the
// counts per verdict), then one block per list line with its designators,
// the part number as written, the application used, the verdict marked in
// its colour, each matched catalogue part with its figures at the chosen
// temperature, the near matches, and the replacements. A page header with
// the title and a footer with the version and page text stand on every page.
// One rendering path serves the printer and PDF files.
#pragma once

#include "core/review/PartsListCheck.h"
#include "report/PagedReport.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <cstddef>

namespace dorvanta {

// The colour that marks a verdict, in the window and on paper: green for
// recommended, red for a failing part, orange for a closest match or a bad
// line, grey for a part that is not in the catalogue or not fitted.
[[nodiscard]] QColor VerdictColour(TVerdict verdict);

// What the summary page says besides the review itself.
struct TReviewReportTexts {
    QString ListName;      // the parts list's file name
    QString CatalogueNote; // where the catalogue comes from
    QDate Date;            // the day of the review
};

// Every band height of the review, in millimetres.
inline constexpr TBandHeights kReviewBands = {13, 0, 0, 11.38};
inline constexpr double kReviewRow = 4.6; // one line of text in a line block

class TReviewReport : public TPagedReport {
public:
    // The review stays with the caller, who keeps it while the report lives.
    TReviewReport(const TPartsListReview& review, TReviewReportTexts texts);

    // The height of a line's block in millimetres.
    [[nodiscard]] static double BlockHeight(const TCheckedLine& line);

private:
    int Generate(TReportCanvas* canvas) override;
    [[nodiscard]] bool NeedData();
    [[nodiscard]] double DetailHeight() const;
    void PrintBand(TReportCanvas& canvas, const TPlacedBand& band) const;
    void PrintHeader(TReportCanvas& canvas) const;
    void PrintSummary(TReportCanvas& canvas) const;
    void PrintLine(TReportCanvas& canvas, const TCheckedLine& line) const;
    void PrintFooter(TReportCanvas& canvas, int page) const;

    const TPartsListReview& review_;
    TReviewReportTexts texts_;
    // The block being laid out: 1 the summary, then the lines; 0 before the first.
    std::size_t block_ = 0;
};

} // namespace dorvanta
