/*
 * Turns a finished parts-list review into a text table for people and CSV for tools. FiguresAt
 * picks one part's figures at the chosen temperature index. FiguresText for the text table and
 * PartColumns for CSV both read from it, so the two outputs show the same values. The text table
 * pads its columns by counted UTF-8 characters and runs the texts from the list through
 * VisibleText. The CSV writes a fixed 31-column header, then one row per part, with the line's own
 * ten columns repeated in front of each. The summary lines come after all lines, in the text
 * output only.
 */
#include "core/export/PartsListOutput.h"

#include "core/display/FieldDisplay.h"
#include "core/display/NumberText.h"
#include "core/display/VisibleText.h"
#include "core/engine/DeratingRule.h"
#include "core/export/ResultsCsv.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace dorvanta {

// The separator goes in only once something has been written, so empty texts at the front add
// none: {"", "C4"} gives "C4", while {"C1", "C4"} with ", " gives "C1, C4".
std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += joined.empty() ? "" : separator;
        joined += text;
    }
    return joined;
}

namespace {

// An absent figure shows as "-", so the text table keeps a placeholder where the CSV leaves its
// field empty.
std::string Shown(const std::optional<Real>& value, TNumberPattern pattern) {
    return value ? FormatPattern(*value, pattern) : std::string("-");
}

std::string Padded(std::string text, std::size_t width) {
    std::size_t shown = 0; // characters, not bytes, for the UTF-8 "µ" and "°"
    for (const char c : text) {
        // Each byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character. "220 µF"
        // is 7 bytes but 6 characters, so a width of 9 appends 3 spaces. Text at or past the width
        // is returned as it is, never cut.
        shown += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    if (shown < width) {
        text.append(width - shown, ' ');
    }
    return text;
}

} // namespace

// Numbers use FormatGeneral, the same format the CSV rs, rl, imax and va columns use.
std::string CircuitText(const TCircuit& circuit) {
    return "Va " + FormatGeneral(circuit.Va) + " V, Imax " + FormatGeneral(circuit.Imax) +
           " A, Rs " + FormatGeneral(circuit.Rs) + " ohm, Rl " + FormatGeneral(circuit.Rl) + " ohm";
}

std::vector<std::string> PartValueTexts(const TCheckedPart& part) {
    if (!part.Info) {
        return {};
    }
    const TPartNoInfo& info = *part.Info;
    // ESRmax is divided by 1000 for this ohm text, so 230 gives "ESR 0.23 ohm"; the CSV esr_max
    // column carries it undivided. The four texts line up with the four widths PartText pads them
    // to.
    return {FormatGeneral(info.Capacitance) + " \u00B5F", FormatGeneral(info.RatedVoltage) + " V",
            "case " + info.CaseSize, "ESR " + FormatGeneral(info.ESRmax / 1000) + " ohm"};
}

TFigurePatterns ShownFigurePatterns() noexcept {
    // Each pattern is read from the FieldDisplay of its field, so these follow the field display
    // settings rather than the fixed kOutputFigurePatterns.
    const auto of = [](TField field) {
        return FieldDisplay(field).Pattern;
    };
    return {.Derating = of(TField::Derating),
            .AppSurge = of(TField::AppSurge),
            .TestSurge = of(TField::TestSurge),
            .SurgeMargin = of(TField::SurgeMargin),
            .Irms = of(TField::Irms),
            .Vrms = of(TField::Vrms),
            .DCL = of(TField::DCLtypical),
            .FailureRate = of(TField::FailureRate),
            .FIT = of(TField::FIT),
            .MTBF = of(TField::MTBF)};
}

std::string FiguresText(const TCheckedPart& part, int temperatureIndex,
                        const TFigurePatterns& patterns) {
    // A part without catalogue info has no figures at all, so this one text replaces the whole
    // figures line.
    if (!part.Info) {
        return "no figures: the evaluation fails";
    }
    const TPartFigures f = FiguresAt(part, temperatureIndex);
    std::string text = "derating " + Shown(f.Derating, patterns.Derating) + " %, surge " +
                       Shown(f.AppSurge, patterns.AppSurge) + " A of test surge " +
                       Shown(f.TestSurge, patterns.TestSurge) + " A (margin " +
                       Shown(f.SurgeMargin, patterns.SurgeMargin) + " %); at " +
                       TemperatureText(temperatureIndex, part.Series) + ": ";
    // Irms is set only when the series has values at the temperature (see FiguresAt), so an empty
    // Irms stands for all six temperature figures. The derating and surge part is kept, and the
    // note replaces the rest.
    if (!f.Irms) {
        return text + "no values (KMD/KYD derating note)";
    }
    return text + "Irms " + Shown(f.Irms, patterns.Irms) + " mA, Vrms " +
           Shown(f.Vrms, patterns.Vrms) + " mV, DCL " + Shown(f.DCL, patterns.DCL) +
           " \u00B5A, failure rate " + Shown(f.FailureRate, patterns.FailureRate) +
           " %/1000 h, FIT " + Shown(f.FIT, patterns.FIT) + ", MTBF " +
           Shown(f.MTBF, patterns.MTBF) + " years";
}

namespace {

// "KRBD227*006#  220 µF  6.3 V  case D  ESR 0.23 ohm"
std::string PartText(const TCheckedPart& part) {
    // These are the widths for the capacitance, voltage, case and ESR texts. The last is 0, so the
    // ESR text goes out unpadded. A part without info yields no values and ends after its padded
    // part number.
    constexpr std::array<std::size_t, 4> kWidths = {9, 7, 8, 0};
    std::string text = Padded(VisibleText(part.PartNumber), 17);
    const std::vector<std::string> values = PartValueTexts(part);
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += Padded(values[i], kWidths[i]);
    }
    return text;
}

void WritePart(std::ostream& out, std::string_view role, const TCheckedPart& part,
               int temperatureIndex) {
    // Each part takes two lines: the role, values and message, then the figures indented by 6 + 12
    // spaces so they start under the part number.
    out << "      " << Padded(std::string(role), 12) << PartText(part) << "  "
        << VisibleText(part.Message) << "\n"
        << "      " << std::string(12, ' ') << FiguresText(part, temperatureIndex) << "\n";
}

std::string CsvNumber(const std::optional<Real>& value) {
    // An absent figure becomes an empty CSV field, unlike the "-" of the text output.
    return value ? FormatGeneral(*value) : std::string();
}

// The first ten columns come from LineColumns and the remaining 21 from PartColumns. Both must
// keep this order and these counts, or rows shift against the header.
constexpr std::array<std::string_view, 31> kCsvColumns = {
    "line",
    "designators",
    "part_number",
    "verdict",
    "message",
    "rs",
    "rl",
    "imax",
    "va",
    "role",
    "catalogue_part_number",
    "part_verdict",
    "part_message",
    "note",
    "case_size",
    "capacitance",
    "rated_voltage",
    "esr_max",
    "temperature",
    "derating",
    "app_surge",
    "test_surge",
    "surge_margin",
    "irms",
    "vrms",
    "dcl",
    "failure_rate",
    "fit",
    "mtbf",
    "dcl_max",
    "df",
};

void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields) {
    std::string row;
    for (const std::string& field : fields) {
        row += row.empty() ? "" : ",";
        // Fields are made visible first and then passed to CsvField, so control characters are
        // escaped before the field is quoted. Rows end in CRLF.
        row += CsvField(VisibleText(field));
    }
    out << row << "\r\n";
}

// The columns of a part, from "catalogue_part_number" on; all empty without
// a part.
std::vector<std::string> PartColumns(const TCheckedPart* part, int temperatureIndex) {
    if (part == nullptr) {
        // 31 - 10 = 21 empty fields, the same count PartColumns returns for a part, so a line
        // without parts still fills every column.
        return std::vector<std::string>(kCsvColumns.size() - 10);
    }
    const TPartFigures f = FiguresAt(*part, temperatureIndex);
    // Reads one Real member of the part's info through a member pointer and gives an empty field
    // when the part has no info.
    const auto info = [&part](Real TPartNoInfo::*member) {
        return part->Info ? FormatGeneral((*part->Info).*member) : std::string();
    };
    // A part without info still gives its number, verdict, message, note and temperature, and
    // FiguresAt leaves all its figures empty.
    return {part->PartNumber,
            std::string(VerdictCode(part->Verdict)),
            part->Message,
            part->DeratingNote ? DeratingNoteText(part->Series, temperatureIndex) : std::string(),
            part->Info ? part->Info->CaseSize : std::string(),
            info(&TPartNoInfo::Capacitance),
            info(&TPartNoInfo::RatedVoltage),
            info(&TPartNoInfo::ESRmax),
            TemperatureText(temperatureIndex, part->Series),
            CsvNumber(f.Derating),
            CsvNumber(f.AppSurge),
            CsvNumber(f.TestSurge),
            CsvNumber(f.SurgeMargin),
            CsvNumber(f.Irms),
            CsvNumber(f.Vrms),
            CsvNumber(f.DCL),
            CsvNumber(f.FailureRate),
            CsvNumber(f.FIT),
            CsvNumber(f.MTBF),
            info(&TPartNoInfo::DCLmax),
            info(&TPartNoInfo::DF)};
}

std::vector<std::string> LineColumns(const TCheckedLine& line, std::string_view role) {
    return {std::to_string(line.Line),
            Joined(line.Designators, " "),
            line.PartNumber,
            std::string(VerdictCode(line.Verdict)),
            line.Message,
            FormatGeneral(line.Application.Rs),
            FormatGeneral(line.Application.Rl),
            FormatGeneral(line.Application.Imax),
            FormatGeneral(line.Application.Va),
            std::string(role)};
}

void WriteCsvPart(std::ostream& out, const TCheckedLine& line, std::string_view role,
                  const TCheckedPart* part, int temperatureIndex) {
    // The line's ten columns repeat on every part row, so each row carries its line's data on its
    // own.
    std::vector<std::string> row = LineColumns(line, role);
    std::vector<std::string> partColumns = PartColumns(part, temperatureIndex);
    row.insert(row.end(), std::make_move_iterator(partColumns.begin()),
               std::make_move_iterator(partColumns.end()));
    WriteCsvRow(out, row);
}

} // namespace

TPartFigures FiguresAt(const TCheckedPart& part, int temperatureIndex) {
    TPartFigures figures;
    if (!part.Info) {
        return figures;
    }
    const TPocitaneInfo& values = part.Info->Pocitane;
    figures.Derating = values.Derating;
    figures.AppSurge = values.AppSurge;
    figures.TestSurge = values.TestSurge;
    // The surge margin is taken from the field table, not from Pocitane like the three figures
    // above it.
    figures.SurgeMargin = FieldValue(TField::SurgeMargin, *part.Info, 0);
    // Stop here when the series gives no values at this temperature. The per-temperature arrays
    // are indexed only past this check.
    if (!HasTemperatureValues(part.Series, temperatureIndex, values.Derating)) {
        return figures;
    }
    const auto t = static_cast<std::size_t>(temperatureIndex);
    figures.Irms = values.Irms[t];
    figures.Vrms = values.Vrms[t];
    figures.DCL = values.DCL[t];
    figures.FailureRate = values.FailureRate[t];
    figures.FIT = values.FIT[t];
    figures.MTBF = values.MTBF[t];
    return figures;
}

namespace {

// "column \"MPN\", lines 14 to 20"
std::string ColumnAndTable(const TCheckSummary& summary) {
    // The table note is appended, after ", ", only when it is not empty.
    return "column \"" + summary.PartColumn + "\"" +
           (summary.TableNote.empty() ? "" : ", " + summary.TableNote);
}

// Only a count of exactly 1 takes the singular: "1 line", "0 lines", "2 lines".
std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace

std::string ReviewSummaryText(const TCheckSummary& summary) {
    return Counted(summary.Lines, "line", "lines") + ": " + std::to_string(summary.Recommended) +
           " recommended, " + std::to_string(summary.NotRecommended) + " not recommended, " +
           std::to_string(summary.NotOrderable) + " not orderable, " +
           std::to_string(summary.NotInCatalogue) + " not in catalogue, " +
           std::to_string(summary.NotFitted) + " not fitted, " + std::to_string(summary.Bad) +
           " bad";
}

std::string PartColumnText(const TCheckSummary& summary) {
    return "part numbers from " + ColumnAndTable(summary) +
           (summary.PartColumnIsLastResort ? " (no part-number column found)" : "");
}

std::vector<std::string> ReliabilityTexts(const TCheckSummary& summary) {
    const int t = summary.TemperatureIndex;
    // kTemperatureTop means each series at its own top temperature, so no single temperature can
    // be named. Any other index is named through TemperatureText with tvAll.
    const std::string at = t == kTemperatureTop ? "at the top temperature of each series"
                                                : "at " + TemperatureText(t, tvAll);
    std::vector<std::string> texts{
        Counted(summary.FitCapacitors, "Moltren capacitor", "Moltren capacitors") + ": " +
        (summary.MtbfYears
             ? FieldPatternText(TField::FIT, summary.FitTotal) + " FIT " + at + ", MTBF " +
                   FieldPatternText(TField::MTBF, *summary.MtbfYears) + " years"
             : "no FIT to sum " + at)};
    // The left-out and doubled texts appear only for nonzero counts.
    if (summary.FitLeftOut > 0) {
        texts.push_back(Counted(summary.FitLeftOut, "Moltren capacitor", "Moltren capacitors") +
                        " left out of the total: no values " + at);
    }
    if (summary.FitDoubled > 0) {
        texts.push_back(Counted(summary.FitDoubled, "doubled part number", "doubled part numbers") +
                        " counted with the worse of its catalogue entries");
    }
    return texts;
}

std::string ReliabilityText(const TCheckSummary& summary) {
    return Joined(ReliabilityTexts(summary), "; ");
}

std::string NothingCheckedText(const TCheckSummary& summary) {
    return "nothing checked: no part number from " + ColumnAndTable(summary) +
           " names a catalogue entry; --column part=NAME reads them from another column";
}

std::vector<std::string> ReviewSummaryLines(const TCheckSummary& summary) {
    std::vector<std::string> lines{ReviewSummaryText(summary), PartColumnText(summary)};
    // When nothing was checked, the hint about --column replaces the reliability texts.
    if (summary.NothingChecked()) {
        lines.push_back(NothingCheckedText(summary));
        return lines;
    }
    std::vector<std::string> reliability = ReliabilityTexts(summary);
    lines.insert(lines.end(), std::make_move_iterator(reliability.begin()),
                 std::make_move_iterator(reliability.end()));
    return lines;
}

namespace {

void WriteLineText(std::ostream& out, const TCheckedLine& line, int temperature) {
    out << Padded(std::to_string(line.Line), 5) << " "
        << Padded(VisibleText(Joined(line.Designators, ", ")), 14) << " "
        << Padded(VisibleText(line.PartNumber), 20) << " " << VisibleText(line.Message) << "\n";
    // The circuit line is written only when the line has at least one part to list under it.
    if (!line.Matches.empty() || !line.NearMatches.empty() || !line.Replacements.empty()) {
        out << "      " << Padded("circuit", 12) << CircuitText(line.Application) << "\n";
    }
    for (const TCheckedPart& match : line.Matches) {
        WritePart(out, "catalogue", match, temperature);
    }
    for (const TCheckedPart& near : line.NearMatches) {
        WritePart(out, "near match", near, temperature);
    }
    for (const TCheckedPart& replacement : line.Replacements) {
        WritePart(out, "replacement", replacement, temperature);
    }
}

} // namespace

void WriteReviewText(std::ostream& out, const TPartsListReview& review) {
    for (const TCheckedLine& line : review.Lines) {
        WriteLineText(out, line, review.Options.TemperatureIndex);
    }
    // The summary lines pass VisibleText here because PartColumnText and NothingCheckedText carry
    // the column name as read from the list.
    for (const std::string& text : ReviewSummaryLines(review.Summary)) {
        out << VisibleText(text) << "\n";
    }
}

void WriteReviewCsv(std::ostream& out, const TPartsListReview& review) {
    // The header goes through the same row writer, so it is escaped, quoted and ended like the
    // data rows.
    WriteCsvRow(out, std::vector<std::string>(kCsvColumns.begin(), kCsvColumns.end()));
    const int temperature = review.Options.TemperatureIndex;
    for (const TCheckedLine& line : review.Lines) {
        // Only matches and near matches are tested, so a line with replacements but neither of
        // these gets the empty row and then its replacement rows.
        if (line.Matches.empty() && line.NearMatches.empty()) {
            WriteCsvPart(out, line, "", nullptr, temperature);
        }
        for (const TCheckedPart& match : line.Matches) {
            WriteCsvPart(out, line, "match", &match, temperature);
        }
        for (const TCheckedPart& near : line.NearMatches) {
            WriteCsvPart(out, line, "near_match", &near, temperature);
        }
        for (const TCheckedPart& replacement : line.Replacements) {
            WriteCsvPart(out, line, "replacement", &replacement, temperature);
        }
    }
}

} // namespace dorvanta
