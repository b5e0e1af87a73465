/*
 * Implements the `report` command, which runs the same search as the search command and draws its
 * recommended parts into a PDF file. The options combine the search options, the output path and
 * the page options. WriteReport searches, refuses an empty result, then builds the report with the
 * application conditions and today's date. It writes the file and states the counts of parts and
 * pages.
 */
#include "cli/commands/ReportCommand.h"

#include "cli/options/SearchOptions.h"
#include "cli/output/ReportPage.h"
#include "report/qrptDorvanta.h"

#include <QDate>

#include <memory>
#include <string>
#include <utility>

namespace dorvanta::cli {

namespace {

struct TReportOptions {
    TSearchOptions Search;
    std::string Output;
    TPageOptions Page;
};

// Draws the report of the search and writes it to the output file.
Expected<void> WriteReport(const TReportOptions& options, const TCommandRun& run) {
    const auto search = RunSearch(options.Search, run);
    if (!search) {
        return Unexpected(search.error());
    }
    // An empty result writes no file at all, rather than a report with no rows.
    if (search->Parts.empty()) {
        return Unexpected("no recommended parts: no report written");
    }
    // Kept alive for the rest of the function so that the drawing and the PDF writing have an
    // application.
    const auto application = OffscreenApplication();
    // Dated in ISO 8601: the same on every machine, whatever its locale.
    TReportConditions conditions{
        {options.Search.Rs, options.Search.Rl, options.Search.Imax, options.Search.Va},
        ApplicationData(options.Search),
        QDate::currentDate().toString(Qt::ISODate)};
    // The conditions are moved into the report because they are not used afterwards.
    TquickreportDorvanta report(search->Parts, ".", std::move(conditions));
    report.SetPage(ChosenPage(options.Page));
    // As in the window, where the note stands while the closest-match
    // result is shown.
    if (!search->ClosestMatch) {
        report.qrlabelPoznamka.clear();
    }
    // Counted before writing so the closing message can give the number of pages.
    const int pages = report.CountPages();
    return WritePdfFile(ReportPdf(report), options.Output, run.Out, search->Parts.size(), "part",
                        pages);
}

TCommandBody Declare(CLI::App& command) {
    auto options = std::make_shared<TReportOptions>();
    AddSearchOptions(command, options->Search);
    command
        .add_option("--output", options->Output, "the PDF file to write (replaced when it exists)")
        ->required()
        ->type_name("FILE");
    AddPageOptions(command, options->Page);
    return [options](const TCommandRun& run) {
        return WriteReport(*options, run);
    };
}

} // namespace

TCommand ReportCommand() noexcept {
    return {
        "report",
        "Writes the printed report of the recommended parts, as the window prints it,\n"
        "to a PDF file (A4 portrait unless --page-size or --landscape say otherwise). With "
        "--closest-match the header carries the note that\n"
        "the application current exceeds the test current. The first page states Rs, Rl, Imax,\n"
        "Va, the criterion and the date (ISO 8601). No display is needed.",
        Declare};
}

} // namespace dorvanta::cli
