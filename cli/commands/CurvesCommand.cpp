/*
 * Implements the `curves` command, which sweeps a part's evaluation over the application voltage.
 * Declare binds the options and checks their combinations once parsing is done. It returns a body
 * that runs Curves. Curves picks the catalogue, then SweepParts finds every entry matching the
 * part number and sweeps each one. The resulting sets are written as CSV or JSON, or handed to the
 * chart writer for SVG and PNG.
 */
#include "cli/commands/CurvesCommand.h"

#include "cli/CommandLine.h"
#include "cli/options/CatalogueChoice.h"
#include "cli/output/CurveChartFile.h"
#include "cli/output/Output.h"
#include "core/catalogue/Series.h"
#include "core/display/NumberText.h"
#include "core/engine/Curve.h"
#include "core/export/CurveTable.h"
#include "core/record/Text1252.h"
#include "core/review/PartMatching.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dorvanta::cli {

namespace {

// Filled by the command-line parser and read by the command body. Both share it through a shared
// pointer.
struct TCurvesOptions {
    std::string Part;
    Real Rs = 0;
    Real Rl = 0;
    Real Imax = 0;
    std::optional<Real> Va;
    // The parser writes into VaValue. The callback copies it into Va only when --va was given, so
    // an absent --va stays distinct from 0 V.
    Real VaValue = 0; // --va's value; Va is set when it was given
    std::size_t Points = kDefaultCurvePoints;
    TOutputFormat Format = TOutputFormat::Json;
    std::string Output;
};

bool IsChart(TOutputFormat format) noexcept {
    return format == TOutputFormat::Svg || format == TOutputFormat::Png;
}

// "no catalogue part X", and the entries it misses only in the tolerance
// letter, the packaging character or the ESR suffix.
std::string NotFound(std::span<const TPartNoRecord> catalogue, const std::string& part,
                     const std::string& written) {
    std::string text = "no catalogue part " + part;
    // A number for which SeriesOf gives tvAll gets the bare message, without a search for near
    // matches.
    if (SeriesOf(written) == tvAll) {
        return text;
    }
    const std::vector<TNearMatch> near = NearMatches(catalogue, written);
    std::string names;
    for (const TNearMatch& match : near) {
        const TPartNoRecord& entry = catalogue[match.Entry];
        // Each near match is listed with its ESR, for example "X (ESR 300 mOhm), Y (ESR 500
        // mOhm)". Catalogue names are turned back from Windows-1252 into UTF-8 for the message.
        names += (names.empty() ? "" : ", ") + Windows1252ToUtf8(entry.PartNumber.view()) +
                 " (ESR " + FormatGeneral(entry.ESRmax.value()) + " mOhm)";
    }
    if (!names.empty()) {
        text += "; near matches: " + names;
    }
    return text;
}

Expected<std::vector<TCurveSet>> SweepParts(const TCurvesOptions& o,
                                            std::span<const TPartNoRecord> catalogue) {
    // The catalogue holds part numbers in Windows-1252, so the UTF-8 argument is converted before
    // matching.
    const std::string written = Utf8ToWindows1252(o.Part);
    const std::vector<std::size_t> entries = FindCatalogueParts(catalogue, written);
    if (entries.empty()) {
        return Unexpected(NotFound(catalogue, o.Part, written));
    }
    // The circuit carries Va as 0 because the sweep itself steps through the voltages. The given
    // --va is used only to mark the charts and the JSON.
    const TCircuit circuit{.Rs = o.Rs, .Rl = o.Rl, .Imax = o.Imax, .Va = 0};
    std::vector<TCurveSet> sets;
    // A part number found more than once yields one set per entry. The first entry whose sweep
    // fails aborts the whole command, and its error is prefixed with that entry's name.
    for (const std::size_t i : entries) {
        const std::string name = Windows1252ToUtf8(catalogue[i].PartNumber.view());
        auto curve = SweepPart(catalogue[i], circuit, o.Points);
        if (!curve) {
            return Unexpected(name + ": " + curve.error());
        }
        sets.push_back({o.Part, name, std::move(*curve)});
    }
    return sets;
}

Expected<void> Curves(const TCurvesOptions& o, const TCommandRun& run) {
    const auto catalogue = ChooseCatalogue(run.Catalogue, run.Err);
    if (!catalogue) {
        return Unexpected(catalogue.error());
    }
    const auto sets = SweepParts(o, catalogue->Entries);
    if (!sets) {
        return Unexpected(sets.error());
    }
    // The application values travel with the output: JSON and the charts use them, but CSV does
    // not.
    const TCurveApplication application{o.Rs, o.Rl, o.Imax, o.Va};
    switch (o.Format) {
    case TOutputFormat::Csv:
        run.Out << CurvesCsv(*sets);
        return {};
    case TOutputFormat::Svg:
    case TOutputFormat::Png:
        return WriteCurveChartFile(*sets, application, o.Format, o.Output, run.Out);
    // The format option admits only csv, json, svg and png, so only JSON arrives here.
    default:
        run.Out << CurvesJsonText(*sets, application);
        return {};
    }
}

TCommandBody Declare(CLI::App& command) {
    // Shared because both the parse callback and the returned body read the options after Declare
    // has returned.
    auto options = std::make_shared<TCurvesOptions>();
    command
        .add_option("--part", options->Part,
                    "a catalogue part number (KELD106*035#0300) or a maker's ordering code")
        ->required()
        ->type_name("PN");
    AddNumberOption(command, "--rs", options->Rs, "R", "source resistance in ohm")->required();
    AddNumberOption(command, "--rl", options->Rl, "R", "resistance of the leads in ohm")
        ->required();
    AddNumberOption(command, "--imax", options->Imax, "A",
                    "maximum surge current of the supply in A")
        ->required();
    AddNumberOption(command, "--va", options->VaValue, "V",
                    "application voltage in V, marked on the charts");
    command
        .add_option("--points", options->Points,
                    "number of application voltages from Vr/100 to Vr (default 101)")
        ->check(CLI::Range(kMinimumCurvePoints, kMaximumCurvePoints))
        ->type_name("N");
    AddFormatOption(
        command, options->Format,
        {TOutputFormat::Csv, TOutputFormat::Json, TOutputFormat::Svg, TOutputFormat::Png},
        TOutputFormat::Json);
    command
        .add_option("--output", options->Output, "the chart file to write (svg and png need it)")
        ->type_name("FILE");
    command.callback([options, &command] {
        // Checked before the --output check, so a build without Qt reports the missing drawing
        // rather than the missing file.
        if (IsChart(options->Format)) {
            RequireChartDrawing(options->Format == TOutputFormat::Svg ? "svg" : "png");
        }
        if (IsChart(options->Format) && options->Output.empty()) {
            throw CLI::ValidationError("--format svg|png", "needs --output FILE");
        }
        // count() tells whether --va appeared at all, which is why the value was parsed into a
        // plain VaValue first.
        if (command.count("--va") > 0) {
            options->Va = options->VaValue;
        }
    });
    return [options](const TCommandRun& run) {
        return Curves(*options, run);
    };
}

} // namespace

TCommand CurvesCommand() noexcept {
    return {"curves",
            "Sweeps a part's evaluation over the application voltage, from a hundredth of\n"
            "its rated voltage to the rated voltage: FIT, failure rate, MTBF and typical\n"
            "leakage at every temperature, the derating, the application surge and whether\n"
            "the part is recommended at each voltage, and the voltages where the\n"
            "voltage-derating and the surge rule stop accepting it. A doubled part number\n"
            "gives one curve set per catalogue entry (a JSON array), told apart by ESR.",
            Declare};
}

} // namespace dorvanta::cli
