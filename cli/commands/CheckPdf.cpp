/*
 * Draws the printed review of a checked parts list and writes it as a PDF file. The report's first
 * page names the list by its file name only and carries the catalogue note and today's date.
 */
#include "cli/commands/CheckPdf.h"

#include "cli/CommandLine.h"
#include "cli/output/ReportPage.h"
#include "report/ReviewReport.h"

#include <QDate>

#include <filesystem>

namespace dorvanta::cli {

Expected<void> WriteReviewPdf(const TPartsListReview& review, const TReviewPdfRequest& request,
                              const TCommandRun& run) {
    // Held until the function returns, so the offscreen application outlives the drawing and the
    // writing.
    const auto application = OffscreenApplication();
    const std::filesystem::path list = PathArgument(request.List);
    // Only the file name goes into the report, not its folder: "lists/board.csv" prints as
    // "board.csv".
    TReviewReport report(review,
                         {QString::fromStdString(list.filename().string()),
                          QString::fromStdString(request.CatalogueNote), QDate::currentDate()});
    report.SetPage(ChosenPage(request.Page));
    // Counted before writing so the closing message can state the page count beside the number of
    // lines.
    const int pages = report.CountPages();
    return WritePdfFile(ReportPdf(report), request.Output, run.Out, review.Lines.size(), "line",
                        pages);
}

// A build that draws PDF files has nothing to refuse, so the option passes.
void RequirePdfDrawing(std::string_view /*option*/) {
}

} // namespace dorvanta::cli
