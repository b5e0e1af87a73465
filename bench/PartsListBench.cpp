// The parts-list review of a 10,000-line list against the built-in
// catalogue: reading it in each form the reader takes (CSV, tab-separated,
// UTF-16, KiCad netlist XML, .xlsx workbook), and reading with the whole
// check (matching, evaluation of every matched entry, replacements for the
// lines that fail). Each must stay below one second.
#include "core/catalogue/Catalogue.h"
#include "core/review/PartsList.h"
#include "core/review/PartsListCheck.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <string>

namespace {

using namespace dorvanta;

constexpr std::size_t kLines = 10'000;

// A catalogue part number as a maker prints it: a tolerance letter and a
// packaging code in place of the wildcards.
std::string Written(std::string_view catalogue) {
    std::string written(catalogue);
    for (char& c : written) {
        c = c == '*' ? 'K' : c == '#' ? 'T' : c;
    }
    return written;
}

// `lines` lines that walk through the built-in catalogue; every tenth is
// another maker's part. With `ownVoltage`, each line gives its own Va out of
// ten values, so that replacements are searched for ten circuits.
std::string PartsListText(std::size_t lines, bool ownVoltage) {
    const auto catalogue = BuiltInCatalogue();
    std::string text = "Reference,Value,MPN,Va\r\n";
    for (std::size_t i = 0; i < lines; ++i) {
        text += "\"C" + std::to_string(i + 1) + "\",10u,";
        text += i % 10 == 9 ? std::string("GRM188R61A106KE69D")
                            : Written(catalogue[(i * 7) % catalogue.size()].PartNumber.view());
        text += ",";
        text += ownVoltage ? std::to_string(3 + i % 10) : std::string();
        text += "\r\n";
    }
    return text;
}

TCheckOptions Options() {
    TCheckOptions options;
    options.Defaults = {0.1L, 0.01L, 10, 5};
    return options;
}

enum class TListForm { Csv, Tsv, Utf16, Netlist, Workbook };

// The catalogue part number of line `i`, or another maker's part.
std::string LinePart(std::size_t i) {
    const auto catalogue = BuiltInCatalogue();
    return i % 10 == 9 ? std::string("GRM188R61A106KE69D")
                       : Written(catalogue[(i * 7) % catalogue.size()].PartNumber.view());
}

std::string TabSeparated(std::size_t lines) {
    std::string text = "Designator\tValue\tMPN\tQty\n";
    for (std::size_t i = 0; i < lines; ++i) {
        text += "C" + std::to_string(i + 1) + "\t10u\t" + LinePart(i) + "\t1\n";
    }
    return text;
}

std::string Utf16(std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) { // ASCII only
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string Netlist(std::size_t lines) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<export version=\"E\">\n"
                       "  <components>\n";
    for (std::size_t i = 0; i < lines; ++i) {
        text += "    <comp ref=\"C" + std::to_string(i + 1) +
                "\">\n      <value>10u</value>\n      <footprint>CP_EIA-3528-21</footprint>\n"
                "      <fields>\n        <field name=\"MPN\">" +
                LinePart(i) + "</field>\n      </fields>\n    </comp>\n";
    }
    return text + "  </components>\n</export>\n";
}

std::string InlineCell(std::string_view column, std::size_t row, std::string_view text) {
    return "<c r=\"" + std::string(column) + std::to_string(row) + "\" t=\"inlineStr\"><is><t>" +
           std::string(text) + "</t></is></c>";
}

// A workbook of one sheet, inline strings, written by libzip to a temporary
// file and read back.
std::string Workbook(std::size_t lines) {
    std::string sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\""
                        "http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    sheet +=
        "<row r=\"1\">" + InlineCell("A", 1, "Designator") + InlineCell("B", 1, "MPN") + "</row>";
    for (std::size_t i = 0; i < lines; ++i) {
        const std::size_t row = i + 2;
        sheet += "<row r=\"" + std::to_string(row) + "\">" +
                 InlineCell("A", row, "C" + std::to_string(i + 1)) +
                 InlineCell("B", row, LinePart(i)) + "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const std::string workbook =
        "<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"BOM\" r:id=\"rId1\"/></sheets>"
        "</workbook>";
    const std::string relationships =
        "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const auto file = std::filesystem::temp_directory_path() / "dorvanta-bench-parts-list.xlsx";
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    const auto add = [archive](const char* name, const std::string& text) {
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
    };
    add("xl/workbook.xml", workbook);
    add("xl/_rels/workbook.xml.rels", relationships);
    add("xl/worksheets/sheet1.xml", sheet);
    zip_close(archive);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

std::string PartsListIn(TListForm form) {
    switch (form) {
    case TListForm::Csv:
        return PartsListText(kLines, false);
    case TListForm::Tsv:
        return TabSeparated(kLines);
    case TListForm::Utf16:
        return Utf16(PartsListText(kLines, false));
    case TListForm::Netlist:
        return Netlist(kLines);
    case TListForm::Workbook:
        return Workbook(kLines);
    }
    return {};
}

void BM_ReadPartsList(benchmark::State& state, TListForm form) {
    const std::string text = PartsListIn(form);
    std::size_t lines = 0;
    for (auto _ : state) {
        auto list = ReadPartsList(text);
        lines = list ? list->Lines.size() : 0;
        benchmark::DoNotOptimize(list);
    }
    // The netlist's components of one part are grouped into one line.
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(BM_ReadPartsList, csv, TListForm::Csv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPartsList, tsv, TListForm::Tsv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPartsList, utf16, TListForm::Utf16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPartsList, netlist, TListForm::Netlist)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPartsList, xlsx, TListForm::Workbook)->Unit(benchmark::kMillisecond);

void BM_ReviewPartsList(benchmark::State& state) {
    const std::string text = PartsListText(kLines, state.range(0) != 0);
    std::size_t failing = 0;
    for (auto _ : state) {
        const auto list = ReadPartsList(text);
        const TPartsListReview review = CheckPartsList(*list, BuiltInCatalogue(), Options());
        failing = review.Summary.NotRecommended;
        benchmark::DoNotOptimize(review);
    }
    state.counters["lines"] = static_cast<double>(kLines);
    state.counters["not_recommended"] = static_cast<double>(failing);
}
// 0: every line at the default circuit; 1: ten circuits, one per line's Va.
BENCHMARK(BM_ReviewPartsList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
