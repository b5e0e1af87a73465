/*
 * Declares the check command, which reads a parts list, reviews each line against the chosen
 * catalogue and writes the review as text, CSV, JSON or a PDF report. Declare binds options into a
 * shared TCheckCommandOptions and adds a callback that rejects PDF output without a file. The body
 * passes a copy of those options to Check, which sets the column names, loads the catalogue and
 * list, runs CheckPartsList and picks the writer. The review's exit status reaches the runner
 * through run.Status.
 */
#include "cli/commands/CheckCommand.h"

#include "cli/CommandLine.h"
#include "cli/commands/CheckPdf.h"
#include "cli/options/CatalogueChoice.h"
#include "cli/output/Output.h"
#include "cli/output/PageOptions.h"
#include "core/display/VisibleText.h"
#include "core/export/PartsListJson.h"
#include "core/export/PartsListOutput.h"
#include "core/review/CataloguePartTest.h"
#include "core/review/PartsList.h"
#include "core/review/PartsListCheck.h"
#include "platform/SafeFileWriter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dorvanta::cli {

namespace {

struct TCheckCommandOptions {
    // The parts list as typed; it becomes a path only when read, and the PDF request gets the
    // typed text.
    std::string List;
    TCheckOptions Check;
    std::string Temperature = "85";
    std::vector<std::string> Columns;
    TOutputFormat Format = TOutputFormat::Text;
    std::string Output;
    TPageOptions Page;
};

// The keys are exactly the --temperature choices, so the lookup in Check always finds the text,
// including the default "85".
const std::map<std::string, int> kTemperatures = {{"-55", kTemperature55},
                                                  {"25", kTemperature25},
                                                  {"40", kTemperature40},
                                                  {"85", kTemperature85},
                                                  {"top", kTemperatureTop}};

void WriteReview(std::ostream& out, const TPartsListReview& review, TOutputFormat format) {
    switch (format) {
    case TOutputFormat::Text:
        WriteReviewText(out, review);
        return;
    case TOutputFormat::Csv:
        WriteReviewCsv(out, review);
        return;
    case TOutputFormat::Json:
        WriteReviewJson(out, review);
        return;
    case TOutputFormat::Pdf: // drawn apart, see WriteReviewPdf
    case TOutputFormat::Svg: // not one of the review's formats
    case TOutputFormat::Png:
        return;
    }
}

// Options are taken by value, so setting TemperatureIndex below leaves the shared options
// unchanged.
Expected<void> Check(TCheckCommandOptions options, const TCommandRun& run) {
    TPartsListColumns columns;
    // Column names are applied before the catalogue and list are read, so a bad --column fails
    // before any file is touched; the error names the offending argument.
    for (const std::string& column : options.Columns) {
        if (const auto set = SetPartsListColumn(columns, column); !set) {
            return Unexpected("--column " + column + ": " + set.error());
        }
    }
    const auto catalogue = ChooseCatalogue(run.Catalogue, run.Err);
    if (!catalogue) {
        return Unexpected(catalogue.error());
    }
    const auto list = ReadPartsListFile(PathArgument(options.List), columns,
                                        CataloguePartTest(catalogue->Entries));
    if (!list) {
        return Unexpected(list.error());
    }
    options.Check.TemperatureIndex = kTemperatures.at(options.Temperature);
    const TPartsListReview review = CheckPartsList(*list, catalogue->Entries, options.Check);
    // PDF has its own writer, given the list name, output file, page settings and catalogue note;
    // other formats go to standard output without --output, else to the file through
    // WriteFileSafely.
    if (options.Format == TOutputFormat::Pdf) {
        const TReviewPdfRequest request{options.List, options.Output, options.Page,
                                        catalogue->Note};
        if (const auto written = WriteReviewPdf(review, request, run); !written) {
            return written;
        }
    } else if (options.Output.empty()) {
        WriteReview(run.Out, review, options.Format);
    } else if (const auto written = WriteFileSafely(
                   PathArgument(options.Output),
                   [&](std::ostream& out) { WriteReview(out, review, options.Format); });
               !written) {
        return Unexpected(options.Output + ": " + written.error());
    }
    // An empty review still counts as a successful run: the note goes to err alongside the written
    // review.
    if (review.Summary.NothingChecked()) {
        run.Err << "dorvanta-cli: " << VisibleText(NothingCheckedText(review.Summary)) << "\n";
    }
    // The status is set only after all output is written; a write failure returns earlier, and the
    // runner reports exit status 1.
    run.Status = ReviewExitStatus(review);
    return {};
}

TCommandBody Declare(CLI::App& command) {
    auto options = std::make_shared<TCheckCommandOptions>();
    command
        .add_option("PARTS.csv", options->List,
                    "the parts list: CSV or tab-separated with a header row, a KiCad "
                    "netlist (.xml) or an .xlsx workbook")
        ->required();
    // The numeric options write straight into the default circuit that serves lines without their
    // own values.
    TCircuit& circuit = options->Check.Defaults;
    AddNumberOption(command, "--rs", circuit.Rs, "R", "source resistance in ohm (default 0)");
    AddNumberOption(command, "--rl", circuit.Rl, "R", "resistance of the leads in ohm (default 0)");
    AddNumberOption(command, "--imax", circuit.Imax, "A",
                    "maximum surge current of the supply in A, for lines without their own");
    AddNumberOption(command, "--va", circuit.Va, "V",
                    "application voltage in V, for lines without their own");
    command.add_flag("--closest-match", options->Check.ClosestMatchPasses,
                     "lines accepted only as closest match (surge within 115 % of the test "
                     "surge) pass");
    command
        .add_option("--temperature", options->Temperature,
                    "the temperature whose values are reported: -55, 25, 40, 85 (default) or top")
        ->check(CLI::IsMember({"-55", "25", "40", "85", "top"}));
    command
        .add_option("--column", options->Columns,
                    "a column of another name: designator=NAME, part=, va=, rs=, rl=, imax=")
        ->type_name("KEY=NAME");
    AddFormatOption(
        command, options->Format,
        {TOutputFormat::Text, TOutputFormat::Csv, TOutputFormat::Json, TOutputFormat::Pdf});
    command
        .add_option("--output", options->Output,
                    "write to FILE instead of standard output (pdf needs it)")
        ->type_name("FILE");
    AddPageOptions(command, options->Page);
    // The printed report goes to a file only: a usage error without one.
    command.callback([options] {
        if (options->Format == TOutputFormat::Pdf) {
            RequirePdfDrawing("--format pdf");
        }
        if (options->Format == TOutputFormat::Pdf && options->Output.empty()) {
            throw CLI::ValidationError("--format pdf", "needs --output FILE");
        }
    });
    // Dereferencing copies the options into Check on each run.
    return [options](const TCommandRun& run) {
        return Check(*options, run);
    };
}

} // namespace

TCommand CheckCommand() noexcept {
    return {"check",
            "Reviews every tantalum and niobium-oxide capacitor of a parts list against\n"
            "the maker's derating and surge rules, with up to three recommended\n"
            "replacements for a line that fails. --format pdf writes the printed review\n"
            "(a summary page, then one block per line) to the --output file, on the\n"
            "paper of --page-size and --landscape. Exit status: 0 when every catalogue part\n"
            "of the list is recommended; 3 when a line fails (a part not recommended, a\n"
            "maker's part number not orderable as written, a bad line); 4 when nothing was\n"
            "checked (no part number names a catalogue entry; see --column); 1 for an\n"
            "unreadable list or output; 2 for a usage error. A failing line outweighs\n"
            "nothing checked.",
            Declare};
}

} // namespace dorvanta::cli
