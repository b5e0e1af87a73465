// Spawns dorvanta-cli through the shell and checks what a script would see.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iterator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The outcome of one run of the tool. status stays -1 when the process could not be started or did
// not exit normally, for example when it was killed by a signal. out holds stdout and err holds
// stderr, which is read back from a temporary file.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads a whole file as one string. A file that cannot be opened yields an empty string, because
// inserting the buffer of an unopened stream copies nothing. Tests therefore see a missing output
// file as empty text, not as an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `arguments` is shell text; stdout goes to `redirect` when given.
CliRun Cli(const std::string& arguments, const std::string& redirect = "") {
    // The stderr file carries the process id, so test processes running in parallel never share
    // it. Within one process, every run reuses the same name and removes the file afterwards.
    // Stderr goes to a file because popen captures only stdout.
    const std::string errFile = ::testing::TempDir() + "cli_stderr_" + std::to_string(getpid());
    // Only the binary path is quoted. The arguments are pasted in as shell text, so quoting inside
    // them (such as '>' or a path in single quotes) reaches the shell intact. When a redirect is
    // given, stdout goes there instead of the pipe, and run.out stays empty.
    const std::string command = std::string("'") + DORVANTA_CLI + "' " + arguments + " 2>'" +
                                errFile + "'" + (redirect.empty() ? "" : " >" + redirect);
    CliRun run;
    // popen fails only when the pipe or the shell cannot be created. A binary that does not exist
    // still starts a shell, which exits with its own status and a message on stderr.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    // Reads stdout in 4096-byte chunks until fread returns 0, at end of file or on a read error.
    // The whole output is kept in memory.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    // pclose waits for the shell and returns its wait status. WEXITSTATUS yields the 0 to 255 exit
    // code only when WIFEXITED holds; any other end maps to -1.
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    // stderr is read only after pclose, so the child has finished writing the file. The file is
    // then removed, so a later run never sees stale text.
    run.err = ReadFile(errFile);
    std::remove(errFile.c_str());
    return run;
}

// The application options that most tests share: Rs 0.1 ohm, Rl 0.01 ohm, Imax 10 A and Va 20 V. A
// search command still needs a criterion after them.
const std::string kApplication = "--rs 0.1 --rl 0.01 --imax 10 --va 20";

// Each case pairs a command line with its exit status and the whole text of stderr. In this table,
// 0 means success, 1 means a file could not be read and 2 means the command line was refused.
TEST(Cli, ExitStatusAndMessages) {
    const struct {
        std::string arguments;
        int status;
        std::string stderrPattern; // the whole of stderr; empty: nothing on stderr
    } cases[] = {
        {"--help", 0, ""},
        {"--version", 0, ""},
        {"--catalogue /nonexistent-dir/pnumbers.dat info", 1,
         "dorvanta-cli: /nonexistent-dir/pnumbers.dat: No such file or directory"},
        {"--catalogue / info", 1, "dorvanta-cli: /: Is a directory"},
        {"search --help", 0, ""},
        {"", 2, "dorvanta-cli: no command given.*"},
        {"frobnicate", 2, ".*not expected: frobnicate.*"},
        {"search " + kApplication, 2,
         ".*1 option from \\[--operator,--part-number\\] is required.*"},
        {"search --rl 0.01 --imax 10 --va 20 --operator '>' --cap1 1", 2, ".*--rs is required.*"},
        {"search " + kApplication + " --operator '>' --cap1 1,5", 2,
         ".*--cap1: not a number: '1,5'.*"},
        {"search " + kApplication + " --operator '!' --cap1 1", 2, ".*unknown operator '!'.*"},
        {"search " + kApplication + " --operator '>' --cap1 1 --format xml", 2,
         ".*unknown format 'xml'.*"},
        {"search " + kApplication + " --part-number --cap1 1", 2, ".*--cap1 requires --operator.*"},
        {"search " + kApplication + " --operator '>' --cap1 1 --series KEL", 2,
         ".*--series requires --part-number.*"},
        {"search " + kApplication + " --part-number --voltage ten", 2,
         ".*--voltage: not a number.*"},
        {"search " + kApplication + " --part-number --va 3", 2,
         ".*--va: At Most 1 required but received 2.*"},
        {"search " + kApplication + " --part-number --closest-match=yes", 2,
         ".*closest-match was given a disallowed flag override.*"},
        {"search " + kApplication + " --part-number --case", 2,
         ".*--case: 1 required CODE missing.*"},
        {"lists --series XYZ", 2, ".*unknown series 'XYZ'.*"},
        {"lists --format csv", 2, ".*unknown format 'csv'.*"},
        {"lists --series KEL --format=json", 0, ""},
        {"lists --series 'KEL Low ESR Tantalum'", 0, ""},
        {"search " + kApplication + " --operator '<' --cap1 0.01", 0, ""}, // nothing found
        {"report --help", 0, ""},
        {"report " + kApplication + " --operator = --cap1 10", 2, ".*--output is required.*"},
        {"report " + kApplication + " --operator = --cap1 10 --format csv --output r.pdf", 2,
         ".*not expected: .*--format.*"},
        {"report " + kApplication + " --operator = --cap1 10 --page-size B5 --output r.pdf", 2,
         ".*B5.*"},
        {"report " + kApplication + " --operator = --cap1 10 --landscape=yes --output r.pdf", 2,
         ".*landscape.*"},
    };
    // Each case runs the tool once. A failure message carries the arguments and the stderr text,
    // so the failing case can be found.
    for (const auto& c : cases) {
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        if (c.stderrPattern.empty()) {
            EXPECT_EQ(run.err, "") << c.arguments;
        } else {
            // regex_match must cover all of stderr, so the pattern plus one trailing newline must
            // be the entire output. In ECMAScript regex, '.' does not match a newline, so ".*"
            // cannot hide a second line.
            EXPECT_TRUE(std::regex_match(run.err, std::regex(c.stderrPattern + "\n")))
                << c.arguments << "\n"
                << run.err;
            // Exactly one newline: each refused or failed command prints a single line, which a
            // script can show as it is.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.arguments;
        }
    }
}

// On /dev/full, opening succeeds but every write fails with "no space". Sending stdout there tests
// the path where the output itself cannot be written. The test is skipped where the device is
// missing or not writable.
TEST(Cli, AFailedWriteIsAFailureWithTheSystemsText) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    const CliRun run = Cli("lists", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "dorvanta-cli: cannot write the output: No space left on device\n");
}

// The part `partNumber` of a search's JSON output.
nlohmann::json JsonPart(const nlohmann::json& json, const std::string& partNumber) {
    // A linear search of the "parts" array for the first entry with that part_number. at() throws
    // when "parts" is missing, and the test then fails with that exception.
    for (const auto& part : json.at("parts")) {
        if (part.at("part_number") == partNumber) {
            return part;
        }
    }
    // When no entry matches, the miss is recorded and an empty object is returned. The caller's
    // next at() on it throws, which ends that test and not the whole program.
    ADD_FAILURE() << partNumber << " not in the output";
    return nlohmann::json::object();
}

// Half a unit of the fifth significant digit.
double FiveDigits(double expected) {
    // The tolerance is half a unit in the fifth significant digit. For 707.11, floor(log10) is 2,
    // so 10^(2-4) = 0.01 and the tolerance is 0.005. For 0.00030659, floor(log10) is -4, which
    // gives 5e-9. Zero gets a tolerance of 0, so it must match exactly.
    return expected == 0 ? 0
                         : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 4);
}

// The sentinel works only because no expected value in the tables below is really -1. It is
// compared exactly, which is safe since both sides are the same literal.
constexpr double kNone = -1; // an array entry that is null: no value at that temperature

// A value of a worked example: a key, and its single value or the entry at
// temperature position `t` (-55, 25, 40, 85, 105, 125, 175).
struct ExpectedValue {
    std::string key;
    int t; // -1 for a single value
    double value;
};

// One search to run: the options that follow "search", the part number to pick from its JSON
// output, and the values expected on that part.
struct WorkedExample {
    std::string arguments;
    std::string partNumber;
    std::vector<ExpectedValue> values;
};

TEST(Cli, WorkedExamplesAsJson) {
    // The values follow from each other. Derating 42.857 is (35 - 20) / 35 as a percentage. vrms
    // is irms times 0.3, the ESR of 300 taken in thousandths (707.11 x 0.3 = 212.13). FIT is
    // failure_rate x 10000, and mtbf is 1e9 / (FIT x 8760): 1e9 / 3.0659 / 8760 = 37234. The dcl
    // values are 0.1, 1, 1.7, 7 and 13 times the one at 25 °C. A part whose top temperature is 125
    // °C has null entries at 105 and 175 °C.
    const std::vector<WorkedExample> examples = {
        {"--rs 0.1 --rl 0.01 --imax 10 --va 20 --operator = --cap1 10 --case D",
         "KELD106*035#0300",
         {{"capacitance", -1, 10},
          {"rated_voltage", -1, 35},
          {"dcl_max", -1, 3.5},
          {"df", -1, 6},
          {"esr_max", -1, 300},
          {"derating", -1, 42.857},
          {"test_surge", -1, 51.333},
          {"app_surge", -1, 10},
          {"top_temperature", -1, 125},
          {"irms", 0, 707.11},
          {"irms", 1, 707.11},
          {"irms", 2, 689.43},
          {"irms", 3, 636.40},
          {"irms", 4, kNone},
          {"irms", 5, 282.84},
          {"irms", 6, kNone},
          {"vrms", 0, 212.13},
          {"vrms", 2, 206.83},
          {"vrms", 3, 190.92},
          {"vrms", 5, 84.853},
          {"failure_rate", 0, 0.00030659},
          {"failure_rate", 1, 0.00091977},
          {"failure_rate", 2, 0.0015330},
          {"failure_rate", 3, 0.015330},
          {"failure_rate", 5, 0.38324},
          {"fit", 0, 3.0659},
          {"fit", 1, 9.1977},
          {"fit", 2, 15.330},
          {"fit", 3, 153.30},
          {"fit", 5, 3832.4},
          {"mtbf", 0, 37234},
          {"mtbf", 1, 12411},
          {"mtbf", 2, 7446.7},
          {"mtbf", 3, 744.67},
          {"mtbf", 5, 29.787},
          {"dcl", 0, 0.18125},
          {"dcl", 1, 1.8125},
          {"dcl", 2, 3.08125},
          {"dcl", 3, 12.6875},
          {"dcl", 5, 23.5625},
          {"dcl", 6, kNone}}},
        {"--rs 0.5 --rl 0.5 --imax 2 --va 5 --part-number --series KMD --case B --capacitance 150 "
         "--voltage 10",
         "KMDB157M010#0500",
         {{"df", -1, 0},
          {"derating", -1, 50},
          {"test_surge", -1, 5.2632},
          {"app_surge", -1, 2},
          {"top_temperature", -1, 125},
          {"irms", 1, 412.31},
          {"irms", 5, 164.92},
          {"failure_rate", 3, 0.16683},
          {"failure_rate", 5, 4.1707},
          {"mtbf", 5, 2.7371},
          {"dcl", 1, 6.5625}}},
        // KWG's top temperature is 175 °C: its top values stand there.
        {"--rs 10 --rl 0 --imax 0.5 --va 20 --part-number --series KWG --case C --capacitance 1.5 "
         "--voltage 35",
         "KWGC155*035#",
         {{"test_surge", -1, 7.7778},
          {"top_temperature", -1, 175},
          {"irms", 1, 156.35},
          {"irms", 5, kNone},
          {"irms", 6, 31.269},
          {"failure_rate", 3, 0.0025484},
          {"failure_rate", 6, 2.2935},
          {"dcl", 6, 5.1786},
          {"dcl", 4, kNone}}},
        {"--rs 0.1 --rl 0.01 --imax 1 --va 5 --part-number --series KYR --case A --capacitance 33 "
         "--voltage 10",
         "KYRA336*010#",
         {{"irms", 1, 200}, {"vrms", 1, 200}, {"test_surge", -1, 3.6685}}},
    };
    // Every worked example runs a fresh search with --format json. Output that is not JSON makes
    // parse throw and fails the test.
    for (const WorkedExample& example : examples) {
        const CliRun run = Cli("search " + example.arguments + " --format json");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto json = nlohmann::json::parse(run.out);
        const nlohmann::json part = JsonPart(json, example.partNumber);
        for (const ExpectedValue& e : example.values) {
            // SCOPED_TRACE labels each failure with the part, the key and the temperature index,
            // for example "KELD106*035#0300 irms[3]".
            SCOPED_TRACE(example.partNumber + " " + e.key + "[" + std::to_string(e.t) + "]");
            // A negative t reads a single value; otherwise the t-th entry of the array is read.
            // Both paths use at(), so a missing key or a short array throws instead of reading
            // past the end.
            const nlohmann::json& value =
                e.t < 0 ? part.at(e.key) : part.at(e.key).at(static_cast<std::size_t>(e.t));
            // A null entry must be JSON null itself. A number, even zero, fails.
            if (e.value == kNone) {
                EXPECT_TRUE(value.is_null()) << value;
            } else {
                EXPECT_NEAR(value.get<double>(), e.value, FiveDigits(e.value));
            }
        }
    }
    // The first example is run again to check the string fields of the same part and the catalogue
    // block of the output. These fields fall outside the numeric table.
    const auto kel =
        nlohmann::json::parse(Cli("search " + examples[0].arguments + " --format json").out);
    const auto part = JsonPart(kel, "KELD106*035#0300");
    EXPECT_EQ(part.at("line"), "KELD106*035#0300 35");
    EXPECT_EQ(part.at("series"), "tvKEL");
    EXPECT_EQ(part.at("case_size"), "D");
    // Without a --catalogue option, the catalogue note is the text shown here.
    EXPECT_EQ(kel.at("catalogue").at("note"), " - [using internal database]");
}

TEST(Cli, EmptyResultsAreSuccessesWithTheirReasons) {
    // Va 45 V: above 82.5 % of every rated voltage, 50 V included.
    const CliRun voltage = Cli("search --rs 0.1 --rl 0.01 --imax 10 --va 45 --operator = --cap1 10 "
                               "--format json");
    EXPECT_EQ(voltage.status, 0);
    const auto json = nlohmann::json::parse(voltage.out);
    // An empty result still exits 0. "reasons" names why candidates were dropped, here only by
    // voltage.
    EXPECT_EQ(json.at("reasons"), nlohmann::json::array({"rrVoltage"}));
    EXPECT_EQ(json.at("parts"), nlohmann::json::array());

    // With Imax 0 and --closest-match, nothing is found and no reason is given. closest_match
    // echoes the flag.
    const CliRun noSupply =
        Cli("search --rs 0.1 --rl 0.01 --imax 0 --va 5 --part-number --closest-match "
            "--format json");
    EXPECT_EQ(noSupply.status, 0);
    const auto none = nlohmann::json::parse(noSupply.out);
    EXPECT_EQ(none.at("closest_match"), true);
    EXPECT_EQ(none.at("reasons"), nlohmann::json::array());
    EXPECT_EQ(none.at("parts"), nlohmann::json::array());

    const CliRun text = Cli("search " + kApplication + " --operator '<' --cap1 0.01");
    // rfind(text, 0) == 0 tests for a prefix: in text format, an empty result begins with this
    // sentence.
    EXPECT_EQ(text.out.rfind("No parts found.", 0), 0U) << text.out;
}

// Every catalogue file of the fuzz corpus, extreme values included (an ESR
// of 1E-4000 gives values no double holds), gives JSON that parses.
TEST(Cli, JsonOfEveryCorpusCatalogueParses) {
    int files = 0;
    // Each file in the corpus directory is given to the tool as its catalogue. The search accepts
    // any capacitance above 0, so every entry can reach the JSON output.
    for (const auto& entry : std::filesystem::directory_iterator(DORVANTA_FUZZ_CORPUS)) {
        const CliRun run = Cli("--catalogue '" + entry.path().string() +
                               "' search --rs 0.1 --rl 0.01 --imax 10 --va 5 --operator '>' "
                               "--cap1 0 --format json");
        // A file the tool refuses is not counted here. Only the JSON of catalogues that were read
        // is checked.
        if (run.status != 0) {
            continue; // a file that cannot be read
        }
        ++files;
        EXPECT_TRUE(nlohmann::json::accept(run.out)) << entry.path() << "\n" << run.out;
    }
    // At least one corpus file must have been read, so the test cannot pass by skipping them all.
    EXPECT_GT(files, 0);
}

// Surges with "0.#" and failures in time with "0.##", as the window shows them.
TEST(Cli, TheTextTableShowsValuesAsTheWindowDoes) {
    // The same search as the first worked example, in the default text format.
    const CliRun run = Cli("search " + kApplication + " --operator = --cap1 10 --case D");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string header;
    std::getline(lines, header);
    // The first line is the column header and starts with the part number column.
    EXPECT_EQ(header.rfind("part_number", 0), 0U) << header;
    bool kel = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("KELD106*035#0300", 0) == 0) {
            kel = true;
            std::istringstream cells(line);
            // The row is split on whitespace, so the check relies on no cell in this row
            // containing a space. The row must have exactly 11 cells.
            std::vector<std::string> cell{std::istream_iterator<std::string>(cells), {}};
            ASSERT_EQ(cell.size(), 11U) << line;
            EXPECT_EQ(cell[6], "51.3"); // test surge
            EXPECT_EQ(cell[7], "10");   // application surge
            // 9.1977 shown with "0.##" loses its trailing zero and becomes "9.2". Likewise 51.333
            // shown with "0.#" is "51.3".
            EXPECT_EQ(cell[10], "9.2"); // FIT at 25 °C, 9.1977
        }
    }
    EXPECT_TRUE(kel) << run.out;
}

TEST(Cli, CsvHasAHeaderAndOneRowPerPartWithEveryValue) {
    // CSV output of a wide search, which returns many parts.
    const CliRun csv = Cli("search --rs 0.1 --rl 0.01 --imax 10 --va 5 --operator '>' --cap1 0.1 "
                           "--format csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header.rfind("line,part_number,series,case_size,capacitance,", 0), 0U);
    const auto columns = std::count(header.begin(), header.end(), ',') + 1;
    // 13 columns hold single values and 6 arrays hold one value at each of the 7 temperatures: 13
    // + 42 = 55 columns.
    EXPECT_EQ(columns, 13 + 6 * 7);
    int rows = 0;
    // Each data row must have as many cells as the header. Counting commas assumes no cell holds a
    // quoted comma.
    for (std::string row; std::getline(lines, row); ++rows) {
        EXPECT_EQ(std::count(row.begin(), row.end(), ',') + 1, columns) << row;
    }
    EXPECT_GT(rows, 0);
}

TEST(Cli, ListsOfASeriesWithOneCaseSize) {
    const CliRun wiq = Cli("lists --series WIQ --format json");
    ASSERT_EQ(wiq.status, 0) << wiq.err;
    // The exact start of the JSON output shows it is written without spaces, with the only case
    // size, E, in its array.
    EXPECT_EQ(wiq.out.rfind("{\"case_sizes\":[\"E\"],\"capacitances\":[", 0), 0U) << wiq.out;
    const CliRun text = Cli("lists --series WIQ");
    EXPECT_EQ(text.out.rfind("case sizes: E\ncapacitances: ", 0), 0U) << text.out;
}

TEST(Cli, DocumentsWritesTheThreePdfFilesIntoAFolder) {
    // The target is a "new" subfolder of a folder that does not exist yet, so the command must
    // create both.
    const std::string folder = ::testing::TempDir() + "cli_documents_" + std::to_string(getpid());
    const CliRun run = Cli("documents '" + folder + "/new'");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"VoltageDerating.pdf", "RippleCurrent.pdf", "FailureRate.pdf"}) {
        const std::string path = folder + "/new/" + name;
        // stdout lists each written path on its own line.
        EXPECT_NE(run.out.find(path + "\n"), std::string::npos) << run.out;
        const std::string pdf = ReadFile(path);
        EXPECT_EQ(pdf.rfind("%PDF-1.4", 0), 0U) << name;
        // %%EOF must begin within the last 8 bytes. A file shorter than 8 bytes makes size - 8
        // wrap around, so find returns npos and the check fails.
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos) << name;
        std::remove(path.c_str());
    }
    // remove deletes a directory only when it is empty. The files are removed first, then "new",
    // then the folder.
    std::remove((folder + "/new").c_str());
    std::remove(folder.c_str());
    // Without a folder argument, the command is refused as a usage error.
    EXPECT_EQ(Cli("documents").status, 2);
}

} // namespace

namespace {

// The text of a PDF file, page after page.
std::string PdfText(const std::string& path) {
    // pdftotext with -layout writes the text next to the PDF. The pages are separated by form
    // feeds, which later tests split on. The .txt file is left in the temporary directory.
    const std::string textFile = path + ".txt";
    const std::string command =
        std::string("'") + DORVANTA_PDFTOTEXT + "' -layout '" + path + "' '" + textFile + "'";
    // std::system returns 0 only when the converter exited with status 0. Otherwise the failure is
    // recorded and the text read back is probably empty.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(textFile);
}

std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    // The next search starts one character after the last match, so overlapping matches are
    // counted: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

// The first sentence of the note that the report's header carries while the closest-match note is
// shown.
const std::string kNote = "Application current exceeds the test current.";

} // namespace

TEST(Cli, ReportWritesTheSearchAsAPdfWithoutADisplay) {
    const std::string pdf =
        ::testing::TempDir() + "cli_report_" + std::to_string(getpid()) + ".pdf";
    const std::string search = kApplication + " --operator = --cap1 10";
    const CliRun found = Cli("search " + search + " --format csv");
    // The CSV output has one header line and one line per part, so the part count is the number of
    // newlines minus one.
    const auto parts =
        static_cast<std::size_t>(std::count(found.out.begin(), found.out.end(), '\n') - 1);
    // More than two parts means the report runs past one page, so the page count and the
    // first-page-only header are both tested.
    ASSERT_GT(parts, 2U);

    const CliRun run = Cli("report " + search + " --output '" + pdf + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Two part blocks fit on a page, and the notes follow the last one. That gives parts / 2 + 1
    // pages: 3 parts take 2 pages, 4 parts take 3 pages, 5 parts take 3.
    const std::size_t pages = (parts + 2) / 2; // two parts a page, the notes after the last
    EXPECT_EQ(run.out, pdf + ": " + std::to_string(parts) + " parts on " + std::to_string(pages) +
                           " pages\n");
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
    const std::string text = PdfText(pdf);
    EXPECT_EQ(Count(text, "Moltren Part Number"), parts);
    // The footer text "of N" ends a line once on each page, so its count equals the page count.
    EXPECT_EQ(Count(text, "of " + std::to_string(pages) + "\n"), pages);
    // Without --closest-match, the header note is emptied and appears nowhere.
    EXPECT_EQ(Count(text, kNote), 0U);
    // The conditions and the ISO 8601 date, once, on the first page.
    EXPECT_EQ(Count(text, "Rs 0.1 ohm, Rl 0.01 ohm, Imax 10 A, Va 20 V; criterion: capacitance = "
                          "10 µF, all cases"),
              1U)
        << text;
    const std::regex isoDate("Printed [0-9]{4}-[0-9]{2}-[0-9]{2}\n");
    // Only the text before the first form feed, the first page, is searched for the date line.
    EXPECT_TRUE(std::regex_search(text.substr(0, text.find('\f')), isoDate)) << text;
    EXPECT_EQ(Count(text, "Printed "), 1U);
    std::remove(pdf.c_str());
}

// The paper is named in any case; the page has that paper's size in points
// in the chosen orientation.
TEST(Cli, AReportIsPrintedOnThePaperNamedInAnyCase) {
    const std::string pdf =
        ::testing::TempDir() + "cli_named_paper_" + std::to_string(getpid()) + ".pdf";
    // The expected page sizes in points: Letter is 612 x 792, Legal in landscape is 1008 x 612,
    // and A4 is 595 x 842 as written. The paper names are given in lower, upper and mixed case.
    const struct {
        std::string options;
        std::string mediaBox;
    } cases[] = {
        {"--page-size letter", "/MediaBox [0 0 612.000000 792.000000]"},
        {"--page-size LEGAL --landscape", "/MediaBox [0 0 1008.000000 612.000000]"},
        {"--page-size a4", "/MediaBox [0 0 595.000000 842.000000]"},
    };
    for (const auto& paper : cases) {
        SCOPED_TRACE(paper.options);
        const CliRun run = Cli("report " + kApplication + " --operator = --cap1 10 " +
                               paper.options + " --output '" + pdf + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        // The media box is searched in the raw PDF bytes, so it must be written as this exact
        // text.
        EXPECT_NE(ReadFile(pdf).find(paper.mediaBox), std::string::npos);
    }
    std::remove(pdf.c_str());
}

// On every paper and in either orientation each page carries the footer
// with its own page text.
TEST(Cli, AReportOnTheChosenPaperCarriesTheFooterOnEveryPage) {
    const std::string pdf = ::testing::TempDir() + "cli_paper_" + std::to_string(getpid()) + ".pdf";
    // Each entry of the initializer list is converted into a std::string named paper. One case has
    // --landscape alone and keeps the default paper size.
    for (const std::string paper :
         {"--page-size Letter", "--landscape", "--page-size Legal --landscape", "--page-size A4"}) {
        SCOPED_TRACE(paper);
        const CliRun run = Cli("report " + kApplication + " --operator = --cap1 10 " + paper +
                               " --output '" + pdf + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        std::smatch reported;
        // The page count is taken from the tool's own summary line, which must end stdout.
        ASSERT_TRUE(std::regex_search(run.out, reported, std::regex(" on ([0-9]+) pages\n$")))
            << run.out;
        const int pages = std::stoi(reported[1]);
        std::vector<std::string> texts;
        std::istringstream all(PdfText(pdf));
        for (std::string page; std::getline(all, page, '\f');) {
            // Pieces that hold only spaces and newlines are dropped, such as the empty piece after
            // the last form feed, so each kept piece is one page.
            if (page.find_first_not_of(" \n") != std::string::npos) {
                texts.push_back(page);
            }
        }
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(pages));
        for (int p = 1; p <= pages; ++p) {
            const std::string& text = texts[static_cast<std::size_t>(p - 1)];
            // Each page holds the issuer line once and its own "Page p of N" once. A footer
            // printed twice or carrying the wrong number would fail here.
            EXPECT_EQ(Count(text, "Issued by Moltren Technical Marketing Tantalum Division"), 1U)
                << "page " << p;
            EXPECT_EQ(Count(text, "Page " + std::to_string(p) + " of " + std::to_string(pages)), 1U)
                << "page " << p;
        }
    }
    std::remove(pdf.c_str());
}

TEST(Cli, AClosestMatchReportCarriesTheNoteOnEveryPage) {
    const std::string pdf = ::testing::TempDir() + "cli_note_" + std::to_string(getpid()) + ".pdf";
    const CliRun run = Cli("report " + kApplication + " --operator = --cap1 10 --closest-match " +
                           "--output '" + pdf + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(pdf);
    // With --closest-match, the note appears as often as the footer, which means once on every
    // page.
    EXPECT_EQ(Count(text, kNote), Count(text, "Issued by Moltren"));
    EXPECT_GT(Count(text, kNote), 0U);
    std::remove(pdf.c_str());
}

TEST(Cli, AReportThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    const std::string pdf = ::testing::TempDir() + "cli_keep_" + std::to_string(getpid()) + ".pdf";
    {
        // A file with known contents is written first, to show whether a failed report leaves it
        // untouched.
        std::ofstream old(pdf);
        old << "old";
    }
    // Nothing found: no report, and the file stays as it was.
    const CliRun empty =
        Cli("report " + kApplication + " --operator '<' --cap1 0.01 --output '" + pdf + "'");
    // No parts found is exit 1 for report, although it is exit 0 for search, and the old file
    // keeps its contents.
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "dorvanta-cli: no recommended parts: no report written\n");
    EXPECT_EQ(ReadFile(pdf), "old");
    std::remove(pdf.c_str());

    const CliRun missing =
        Cli("report " + kApplication + " --operator = --cap1 10 --output /nonexistent-dir/r.pdf");
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(
        std::regex_match(missing.err, std::regex("dorvanta-cli: /nonexistent-dir/r.pdf: .+\n")))
        << missing.err;
}

namespace {

// The review of a parts list: the exit status a build gate reads, the
// outputs, and what an unreadable list or a bad option gives.
TEST(Cli, CheckReviewsAPartsListAndGatesOnIt) {
    const std::string sample =
        std::string("'") + DORVANTA_SOURCE_DIR + "/docs/examples/psu-parts-list.csv'";
    const std::string circuit = " --va 5 --imax 10 --rs 0.1 --rl 0.01";
    // With this circuit, the sample parts list has lines that fail. Exit status 3 signals that,
    // with nothing on stderr.
    const CliRun text = Cli("check " + sample + circuit);
    EXPECT_EQ(text.status, 3) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_NE(text.out.find("15 lines: 4 recommended, 4 not recommended, 1 not orderable, 6 not "
                            "in catalogue, 0 not fitted, 0 bad"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("the catalogue has KMDT107M006#0890, tolerance M only: surge current "
                            "above test surge"),
              std::string::npos)
        << text.out;
    // The degree sign is written as a Unicode escape, so the test relies on the tool writing
    // UTF-8.
    EXPECT_NE(text.out.find(" FIT at 85 \u00B0C, MTBF "), std::string::npos) << text.out;

    const CliRun json = Cli("check " + sample + circuit + " --format json");
    EXPECT_EQ(json.status, 3);
    const auto review = nlohmann::json::parse(json.out);
    // The JSON form has one entry per list line, 15 as in the text summary. Each entry must carry
    // the designators, replacements and near matches arrays, even when they are empty.
    EXPECT_EQ(review.at("lines").size(), 15U);
    EXPECT_EQ(review.at("summary").at("not_in_catalogue"), 6);
    EXPECT_EQ(review.at("summary").at("not_orderable"), 1);
    EXPECT_GT(review.at("summary").at("fit_total").get<double>(), 0);
    EXPECT_GT(review.at("summary").at("mtbf_years").get<double>(), 0);
    for (const auto& line : review.at("lines")) {
        EXPECT_TRUE(line.contains("designators") && line.contains("replacements") &&
                    line.contains("near_matches"));
    }

    const std::string output = ::testing::TempDir() + "review.csv";
    // With --output, the CSV goes to the file and stdout stays empty.
    const CliRun csv = Cli("check " + sample + circuit + " --format csv --output '" + output + "'");
    EXPECT_EQ(csv.status, 3);
    EXPECT_EQ(csv.out, "");
    EXPECT_NE(ReadFile(output).find("KRBD226*035#"), std::string::npos);

    const struct {
        std::string arguments;
        int status;
        std::string pattern;
    } failures[] = {
        {"check /nonexistent/list.csv" + circuit, 1, ".*No such file or directory.*"},
        {"check " + sample + " --temperature 99", 2, ".*99.*"},
        {"check " + sample + " --column nonsense", 1, ".*--column nonsense.*"},
    };
    // Each failure must exit with its status and name the input or option on stderr.
    for (const auto& f : failures) {
        SCOPED_TRACE(f.arguments);
        const CliRun run = Cli(f.arguments);
        EXPECT_EQ(run.status, f.status);
        // substr(2, size - 4) strips the leading and trailing ".*" from the pattern, so
        // regex_search looks only for the core text. For example, ".*99.*" becomes "99".
        EXPECT_TRUE(
            std::regex_search(run.err, std::regex(f.pattern.substr(2, f.pattern.size() - 4))))
            << run.err;
    }
}

// The exit status a build gate reads, one list per case: 0 when every
// catalogue part passes, 3 when a line fails (a bad line too, and even when
// nothing else matched), 4 when nothing was checked, with a message that
// names the column read and the option that names another.
TEST(Cli, CheckExitStatusGatesTheBuild) {
    const std::string circuit = " --va 5 --imax 10 --rs 0.1 --rl 0.01";
    // The message must match stderr exactly, with ".*" standing for the name of the column that
    // was read.
    const std::string nothingChecked =
        "dorvanta-cli: nothing checked: no part number from column \".*\" names a catalogue "
        "entry; --column part=NAME reads them from another column\n";
    const struct {
        std::string name;
        std::string list;
        std::string options;
        int status;
        std::string stderrPattern; // empty: nothing on stderr
    } cases[] = {
        {"recommended", "Ref,MPN\nC1,KELD107K006R0100\nR1,RC0603\n", "", 0, ""},
        {"not recommended", "Ref,MPN\nC1,KELD107K006R0100\nC2,KRBB476K004R\n", "", 3, ""},
        {"closest match", "Ref,MPN\nC1,KELB476K006R0340\n", "", 3, ""},
        {"closest match passes", "Ref,MPN\nC1,KELB476K006R0340\n", " --closest-match", 0, ""},
        {"not orderable", "Ref,MPN\nC1,KELD107K006R0100\nC8,KMDT107K006R0890\n", "", 3, ""},
        {"bad line", "Ref,MPN,Va\nC1,KELD107K006R0100,\nC2,KELD107K006R0100,5W\n", "", 3, ""},
        {"nothing checked", "Ref,MPN\nR1,RC0603\nU1,LM317\n", "", 4, nothingChecked},
        {"bad line and nothing checked", "Ref,MPN,Va\nR1,RC0603,\nR2,RC0805,5W\n", "", 3,
         nothingChecked},
        {"another column named", "Ref,MPN,Order\nC1,RC0603,KELD107K006R0100\n",
         " --column part=Order", 0, ""},
    };
    const std::string list = ::testing::TempDir() + "cli_gate_" + std::to_string(getpid()) + ".csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream writes the list and is closed at the end of this statement, before
        // the tool reads it. Binary mode keeps the "\n" line ends as they are.
        std::ofstream(list, std::ios::binary) << c.list;
        const CliRun run = Cli("check '" + list + "'" + circuit + c.options);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        if (c.stderrPattern.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            // Unlike the first test, this pattern already ends in the newline, so regex_match
            // covers all of stderr without adding one.
            EXPECT_TRUE(std::regex_match(run.err, std::regex(c.stderrPattern))) << run.err;
        }
        // the summary says so too, in every format
        if (c.status == 4) {
            // Exit 4 is also reported in the summary on stdout. A second run in JSON format must
            // give 4 and set summary.nothing_checked.
            EXPECT_NE(run.out.find("nothing checked: "), std::string::npos) << run.out;
            const CliRun json = Cli("check '" + list + "'" + circuit + " --format json");
            EXPECT_EQ(json.status, 4);
            EXPECT_EQ(nlohmann::json::parse(json.out).at("summary").at("nothing_checked"), true);
        }
    }
    std::remove(list.c_str());
}

// No raw control character reaches the terminal from a list's cells.
TEST(Cli, CheckWritesControlCharactersOut) {
    const std::string list =
        ::testing::TempDir() + "cli_controls_" + std::to_string(getpid()) + ".csv";
    // The first data line carries an escape sequence in the designator and a bell character after
    // the part number. The second line is plain.
    std::ofstream(list, std::ios::binary)
        << "Ref,MPN\nC1\x1B[2J,KELD107K006R0100\x07\nC2,KELD107K006R0100\n";
    const std::string circuit = " --va 5 --imax 10 --rs 0.1 --rl 0.01";
    for (const std::string format : {"text", "csv"}) {
        SCOPED_TRACE(format);
        const CliRun run = Cli("check '" + list + "'" + circuit + " --format " + format);
        // Neither control character may reach stdout raw, in text or in CSV.
        EXPECT_EQ(std::count_if(run.out.begin(), run.out.end(),
                                [](char c) { return c == '\x1B' || c == '\x07'; }),
                  0)
            << run.out;
        // the reader keeps such a cell written out and makes its line bad
        EXPECT_NE(run.out.find("U+001B"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("control character U+0007 in the part number"), std::string::npos)
            << run.out;
    }
    std::remove(list.c_str());
}

// The printed review: a summary page and a block per line in the PDF file,
// the same exit status as the other formats, the paper of --page-size and
// --landscape, and no PDF without a file to write it to.
TEST(Cli, CheckWritesThePrintedReviewAsAPdf) {
    const std::string sample =
        std::string("'") + DORVANTA_SOURCE_DIR + "/docs/examples/psu-parts-list.csv'";
    const std::string circuit = " --va 5 --imax 10 --rs 0.1 --rl 0.01";
    const std::string pdf =
        ::testing::TempDir() + "cli_review_" + std::to_string(getpid()) + ".pdf";

    const CliRun run = Cli("check " + sample + circuit + " --format pdf --output '" + pdf + "'");
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.err, "");
    std::smatch reported;
    // regex_match requires stdout to be a single summary line. The captured page count is checked
    // against the footer of page 1 later on.
    ASSERT_TRUE(std::regex_match(run.out, reported, std::regex(".*: 15 lines on ([0-9]+) pages\n")))
        << run.out;
    const std::string text = PdfText(pdf);
    EXPECT_EQ(Count(text, "15 lines: 4 recommended, 4 not recommended, 1 not orderable, 6 not in "
                          "catalogue, 0 not fitted, 0 bad"),
              1U)
        << text;
    EXPECT_EQ(Count(text, " FIT at 85 \u00B0C, MTBF "), 1U) << text;
    EXPECT_EQ(Count(text, "part numbers from column"), 1U) << text;
    EXPECT_EQ(Count(text, "1 Moltren capacitor left out of the total: no values at 85 \u00B0C"), 1U)
        << text;
    EXPECT_EQ(Count(text, "1 doubled part number counted with the worse of its catalogue entries"),
              1U)
        << text;
    // Line 16 (C15) is not orderable: its near match with its own verdict.
    const std::size_t line16 = text.find("Line 16");
    ASSERT_NE(line16, std::string::npos);
    const std::string notOrderable = text.substr(line16);
    EXPECT_NE(notOrderable.find("not orderable as written"), std::string::npos) << notOrderable;
    EXPECT_NE(notOrderable.find("Near match"), std::string::npos) << notOrderable;
    EXPECT_NE(
        notOrderable.find("the catalogue has KMDT107M006#0890, tolerance M only: surge current "
                          "above test surge"),
        std::string::npos)
        << notOrderable;
    EXPECT_EQ(Count(text, "Page 1 of " + std::string(reported[1])), 1U);
    EXPECT_NE(text.find("Va 5 V, Imax 10 A, Rs 0.1 ohm, Rl 0.01 ohm"), std::string::npos);
    // Line 7 (C10) fails the voltage derating; its first replacement is a KUB part.
    const std::size_t line7 = text.find("Line 7");
    ASSERT_NE(line7, std::string::npos);
    const std::size_t line8 = text.find("Line 8", line7);
    const std::string block = text.substr(line7, line8 - line7);
    EXPECT_NE(block.find("KRBB476K004R"), std::string::npos) << block;
    EXPECT_NE(block.find("voltage derating below 17.5 %"), std::string::npos) << block;
    EXPECT_NE(block.find("KUBB476M006#0081"), std::string::npos) << block;

    const CliRun letter =
        Cli("check " + sample + circuit +
            " --format pdf --page-size Letter --landscape --output '" + pdf + "'");
    EXPECT_EQ(letter.status, 3) << letter.err;
    // Letter in landscape must put the long side across: 792 x 612.
    EXPECT_NE(ReadFile(pdf).find("/MediaBox [0 0 792.000000 612.000000]"), std::string::npos);
    std::remove(pdf.c_str());

    const CliRun unwritten = Cli("check " + sample + circuit + " --format pdf");
    // The PDF format without --output is refused as a usage error.
    EXPECT_EQ(unwritten.status, 2);
    EXPECT_TRUE(std::regex_match(unwritten.err, std::regex(".*--output.*\n"))) << unwritten.err;
}

// A catalogue CSV becomes a catalogue file whose entries are the export's
// byte for byte; a bad line writes nothing.
TEST(Cli, ImportCatalogueWritesTheExportsEntries) {
    const std::string dir = ::testing::TempDir();
    const std::string imported = dir + "imported.dat";
    const std::string exported = dir + "exported.dat";
    // The same catalogue CSV is imported with a fixed --date. The resulting file must hold 2072
    // entries.
    const CliRun import = Cli(std::string("import-catalogue '") + DORVANTA_SOURCE_DIR +
                              "/data/catalogue.csv' '" + imported + "' --date 2004-04-13");
    ASSERT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(import.out, imported + ": 2072 entries\n");
    ASSERT_EQ(Cli("export-catalogue '" + exported + "'").status, 0);
    // The imported file and the built-in export must agree byte for byte from offset 101 on. The
    // first 101 bytes are left out of the comparison.
    EXPECT_EQ(ReadFile(imported).substr(101), ReadFile(exported).substr(101));
    const CliRun info = Cli("--catalogue '" + imported + "' info");
    EXPECT_NE(info.out.find("Entries: 2072"), std::string::npos) << info.out;

    const std::string bad = dir + "bad.csv";
    std::ofstream(bad) << "part_number,case_size,capacitance,rated_voltage,dcl_max,df,esr_max\n"
                       << "KELD106*035#0300,D,10,35,3.5,6,300\n"
                       << "KELD106*035#0300,D,ten,35,3.5,6,300\n";
    const std::string target = dir + "never.dat";
    // The target is removed first, so the exists check at the end reflects only this run.
    std::remove(target.c_str());
    const CliRun failed = Cli("import-catalogue '" + bad + "' '" + target + "'");
    EXPECT_EQ(failed.status, 1);
    // The third line of the CSV has "ten" as its capacitance. The error names that line, and the
    // target file must not exist afterwards.
    EXPECT_NE(failed.err.find("line 3"), std::string::npos) << failed.err;
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The check reads every form of parts list, takes the part-number column that
// names catalogue parts, and says what to do with a file that is none.
TEST(Cli, CheckReadsEveryFormOfPartsList) {
    const std::string dir = ::testing::TempDir();
    const std::string circuit = " --va 5 --imax 10 --rs 0.1 --rl 0.01 --format json";
    const std::string list = dir + "columns.csv";
    // The Comment column holds catalogue part numbers, and MPN holds one that is not in the
    // catalogue. By default, the column that names catalogue parts is read; --column part=MPN
    // reads the other one.
    std::ofstream(list) << "Ref,Value,Comment,MPN\n"
                        << "C1,47u,KRBB476K006R,GRM188R61A106KE69D\n"
                        << "C2,100u,KELD107K006R0100,\n";
    const CliRun columns = Cli("check '" + list + "'" + circuit);
    const auto review = nlohmann::json::parse(columns.out);
    ASSERT_EQ(review.at("lines").size(), 2U) << columns.err;
    EXPECT_EQ(review.at("lines")[0].at("part_number"), "KRBB476K006R");
    const CliRun named = Cli("check '" + list + "'" + circuit + " --column part=MPN");
    EXPECT_EQ(nlohmann::json::parse(named.out).at("lines")[0].at("part_number"),
              "GRM188R61A106KE69D");

    const std::string samples = std::string(DORVANTA_SOURCE_DIR) + "/tests/core/review/samples/";
    // Each sample form must yield at least one line in the JSON output.
    for (const std::string file : {"kicad-netlist.xml", "workbook.xlsx", "utf16-le.csv"}) {
        SCOPED_TRACE(file);
        const CliRun run = Cli("check '" + samples + file + "'" + circuit);
        EXPECT_FALSE(nlohmann::json::parse(run.out).at("lines").empty()) << run.err;
    }

    const std::string binary = dir + "not-a-list.bin";
    // 256 zero bytes are none of the accepted forms, so the check exits 1 and lists the forms it
    // reads.
    std::ofstream(binary, std::ios::binary) << std::string(256, '\0');
    const CliRun refused = Cli("check '" + binary + "'" + circuit);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(binary + " is not a parts list: CSV, tab-separated text, KiCad "
                                        "netlist XML or an .xlsx workbook"),
              std::string::npos)
        << refused.err;
}

// Splits one CSV line without quoted cells.
std::vector<std::string> Cells(const std::string& line) {
    // getline drops an empty cell at the end of the line, so a trailing comma adds one back.
    // "a,b," gives 3 cells and "," gives 2. An empty line gives no cells.
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

std::vector<std::string> Lines(const std::string& text) {
    // The text is split on '\n' with no empty last line. Any '\r' stays at the end of its line.
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// The part and the resistances shared by the curves tests; each test adds --imax and, where
// needed, --va.
const std::string kKeld = " --part 'KELD106*035#0300' --rs 0.1 --rl 0.01";

TEST(CliCurves, JsonHoldsThePointsAndTheLimits) {
    // Three points run from Vr / 100 up to Vr, with the application limits computed for Va 20 V
    // and Imax 100 A.
    const CliRun run = Cli("curves" + kKeld + " --imax 100 --va 20 --points 3");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto curve = nlohmann::json::parse(run.out);
    EXPECT_EQ(curve.at("part"), "KELD106*035#0300");
    EXPECT_EQ(curve.at("catalogue_part"), "KELD106*035#0300");
    EXPECT_EQ(curve.at("esr"), 300);
    EXPECT_EQ(curve.at("application"),
              nlohmann::json({{"rs", 0.1}, {"rl", 0.01}, {"imax", 100}, {"va", 20}}));
    const auto& limits = curve.at("limits");
    // 82.5 % of 35 V; the test surge 51.333 A through 0.3 ohm, and 115 % of it.
    EXPECT_NEAR(limits.at("derating_va").get<double>(), 28.875, 1e-9);
    EXPECT_NEAR(limits.at("surge_va").get<double>(), 15.4, 0.0005);
    EXPECT_NEAR(limits.at("closest_match_va").get<double>(), 17.71, 0.0005);
    const auto& points = curve.at("points");
    ASSERT_EQ(points.size(), 3U);
    // At a ninth of Vr or below there is no leakage; at Vr it is DCLmax at
    // 25 °C, a tenth of it at -55 °C, 7 times at 85 and 13 times at 125 °C.
    const auto& first = points.front();
    // With 3 points, the first is at 0.35 V, a hundredth of the 35 V rating. Its derating is (35 -
    // 0.35) / 35 = 99 %.
    EXPECT_NEAR(first.at("va").get<double>(), 0.35, 1e-12);
    EXPECT_EQ(first.at("recommended"), true);
    EXPECT_NEAR(first.at("derating").get<double>(), 99, 1e-9);
    EXPECT_EQ(first.at("dcl"), nlohmann::json({0, 0, 0, 0, nullptr, 0, nullptr}));
    const auto& last = points.back();
    // At the rated voltage the derating is 0 and the part is not recommended. app_surge equals the
    // given Imax of 100.
    EXPECT_EQ(last.at("va"), 35);
    EXPECT_EQ(last.at("recommended"), false);
    EXPECT_EQ(last.at("derating"), 0);
    EXPECT_NEAR(last.at("app_surge").get<double>(), 100, 1e-9);
    // The expected dcl at Vr for each of the 7 temperatures, with -1 marking the null entries at
    // 105 and 175 °C.
    const std::vector<double> dcl = {0.35, 3.5, 5.95, 24.5, -1, 45.5, -1};
    for (std::size_t t = 0; t < dcl.size(); ++t) {
        if (dcl[t] < 0) {
            EXPECT_TRUE(last.at("dcl")[t].is_null()) << t;
        } else {
            EXPECT_NEAR(last.at("dcl")[t].get<double>(), dcl[t], 1e-9) << t;
        }
    }
    // Every per-temperature array has one entry for each of the 7 temperatures, null entries
    // included.
    for (const char* array : {"fit", "failure_rate", "mtbf", "dcl"}) {
        EXPECT_EQ(last.at(array).size(), 7U) << array;
    }
    // Without --va, and with a supply below the test surge: nothing to mark.
    const auto plain = nlohmann::json::parse(Cli("curves" + kKeld + " --imax 10").out);
    EXPECT_TRUE(plain.at("application").at("va").is_null());
    EXPECT_TRUE(plain.at("limits").at("surge_va").is_null());
    EXPECT_TRUE(plain.at("limits").at("closest_match_va").is_null());
    // Without --points, a curve has 101 points.
    EXPECT_EQ(plain.at("points").size(), 101U);
}

TEST(CliCurves, CsvTakesTheSearchsColumnNames) {
    const CliRun search =
        Cli("search --rs 0.1 --rl 0.01 --imax 10 --va 20 --operator = --cap1 10 --format csv");
    // The column names of a search's CSV header, as the set that the curves columns must come
    // from.
    const std::vector<std::string> searchColumns = Cells(Lines(search.out).at(0));
    const CliRun run = Cli("curves" + kKeld + " --imax 10 --points 5 --format csv");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // 5 points give 5 data lines plus the header.
    ASSERT_EQ(lines.size(), 6U);
    const auto header = Cells(lines[0]);
    // Every curves column except va and recommended must also be a search column.
    for (const std::string& column : header) {
        if (column == "va" || column == "recommended") {
            continue;
        }
        EXPECT_NE(std::find(searchColumns.begin(), searchColumns.end(), column),
                  searchColumns.end())
            << column;
    }
    for (std::size_t row = 1; row < lines.size(); ++row) {
        EXPECT_EQ(Cells(lines[row]).size(), header.size()) << lines[row];
        EXPECT_EQ(Cells(lines[row])[0], "KELD106*035#0300");
    }
    // A doubled part number: one set per entry, told apart by ESR.
    const CliRun doubled =
        Cli("curves --part 'KWGD226*035#' --rs 0 --rl 0 --imax 10 --points 2 --format csv");
    const auto doubledLines = Lines(doubled.out);
    // Two catalogue entries with 2 points each, plus the header, give 5 lines. Rows 1 and 3 are
    // the first rows of the two entries, and their second cells differ.
    ASSERT_EQ(doubledLines.size(), 5U) << doubled.err;
    EXPECT_NE(Cells(doubledLines[1])[1], Cells(doubledLines[3])[1]);
    const auto sets = nlohmann::json::parse(
        Cli("curves --part 'kwgd226*035#' --rs 0 --rl 0 --imax 10 --points 2").out);
    ASSERT_TRUE(sets.is_array());
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_NE(sets[0].at("esr"), sets[1].at("esr"));
    EXPECT_EQ(sets[0].at("part"), "kwgd226*035#");
    // An ordering code names its catalogue part.
    const auto ordered = nlohmann::json::parse(
        Cli("curves --part KRBB476K006R --rs 0 --rl 0 --imax 10 --points 2").out);
    // "catalogue_part" gives the catalogue entry that the ordering code was matched to.
    EXPECT_EQ(ordered.at("catalogue_part"), "KRBB476*006#");
}

TEST(CliCurves, BadPartsAndOptions) {
    const struct {
        std::string arguments;
        int status;
        std::string stderrPattern;
    } cases[] = {
        {"curves --part KELD106M035R --rs 0 --rl 0 --imax 10", 1,
         "dorvanta-cli: no catalogue part KELD106M035R; near matches: KELD106\\*035#0300 "
         "\\(ESR 300 mOhm\\)"},
        {"curves --part NOPART --rs 0 --rl 0 --imax 10", 1,
         "dorvanta-cli: no catalogue part NOPART"},
        {"curves" + kKeld + " --imax 10 --format svg", 2, ".*needs --output FILE.*"},
        {"curves" + kKeld + " --imax 10 --points 1", 2, ".*--points.*"},
        {"curves" + kKeld + " --imax 10 --format pdf", 2, ".*unknown format 'pdf'.*"},
        {"curves" + kKeld + " --imax 0", 1,
         "dorvanta-cli: KELD106\\*035#0300: the maximum surge current must be finite and above "
         "0"},
        {"curves" + kKeld, 2, ".*--imax is required.*"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        // stderr must be exactly the pattern plus one newline, and stdout must stay empty even
        // when the failure comes after the options were accepted.
        EXPECT_TRUE(std::regex_match(run.err, std::regex(c.stderrPattern + "\n"))) << run.err;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
    }
}

// A PNG's width and height from its header.
std::pair<unsigned, unsigned> PngSize(const std::string& bytes) {
    // Reads 4 bytes at the offset as a big-endian unsigned number. at() throws when the string is
    // shorter than offset + 4.
    const auto at = [&bytes](std::size_t offset) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = (value << 8U) | static_cast<unsigned char>(bytes.at(offset + i));
        }
        return value;
    };
    // In a PNG file, the 8-byte signature is followed by the IHDR chunk's 4-byte length and 4-byte
    // type. The width therefore starts at byte 16 and the height at byte 20.
    return {at(16), at(20)};
}

TEST(CliCurves, ChartsAreWrittenAsSvgAndPng) {
    const std::string dir = ::testing::TempDir();
    const std::string svg = dir + "curves.svg";
    const std::string png = dir + "curves.png";
    // Old outputs are removed first, so the checks below read only what this run wrote.
    std::remove(svg.c_str());
    std::remove(png.c_str());
    const CliRun svgRun =
        Cli("curves" + kKeld + " --imax 100 --va 20 --format svg --output '" + svg + "'");
    ASSERT_EQ(svgRun.status, 0) << svgRun.err;
    // One part entry gives 2 charts, and the markers for the derating limit, the surge limit and
    // Va appear as text in the SVG.
    EXPECT_EQ(svgRun.out, svg + ": 2 charts\n");
    const std::string drawing = ReadFile(svg);
    EXPECT_EQ(drawing.rfind("<?xml", 0), 0U);
    EXPECT_NE(drawing.find("<svg"), std::string::npos);
    EXPECT_NE(drawing.find("</svg>"), std::string::npos);
    EXPECT_NE(drawing.find("Derating limit 28.875 V"), std::string::npos);
    EXPECT_NE(drawing.find("Surge limit 15.4 V"), std::string::npos);
    EXPECT_NE(drawing.find("Va 20 V"), std::string::npos);

    // A doubled part number: the two charts of each entry.
    const CliRun pngRun = Cli("curves --part 'KWGD226*035#' --rs 0 --rl 0 --imax 10 --format png "
                              "--output '" +
                              png + "'");
    ASSERT_EQ(pngRun.status, 0) << pngRun.err;
    // The doubled part number gives 2 charts for each of its 2 entries, in one 900 x 1800 image.
    EXPECT_EQ(pngRun.out, png + ": 4 charts\n");
    std::ifstream in(png, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(image.size(), 24U);
    EXPECT_EQ(image.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(PngSize(image), std::make_pair(900U, 1800U));

    // Values beyond a double's range are left off the charts, never drawn as
    // infinities.
    const CliRun huge =
        Cli("curves" + kKeld + " --imax 1E4000 --va 1E4000 --format svg --output '" + svg + "'");
    ASSERT_EQ(huge.status, 0) << huge.err;
    const std::string hugeDrawing = ReadFile(svg);
    EXPECT_NE(hugeDrawing.find("</svg>"), std::string::npos);
    // Only the lowercase spellings "nan" and "inf" are searched for in the drawing.
    for (const char* bad : {"nan", "inf"}) {
        EXPECT_EQ(hugeDrawing.find(bad), std::string::npos) << bad;
    }

    // A file that cannot be written is a failure, and nothing is left.
    const CliRun failed =
        Cli("curves" + kKeld + " --imax 10 --format png --output /nonexistent-dir/c.png");
    // An unwritable path gives exit 1 with the path named on stderr.
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("/nonexistent-dir/c.png: "), std::string::npos) << failed.err;
}

} // namespace
