#include "core/review/PartsListCsv.h"

#include "core/review/PartsListText.h"

#include <csv.h>

#include <array>
#include <optional>
#include <string>

namespace dorvanta {

namespace {

// The state the parser's callbacks fill.
struct TCsvState {
    std::vector<TPartsListRecord> Records;
    TPartsListRecord Current;
    std::size_t CurrentStart = 0; // offset of the line the current record starts on
    bool InRecord = false;
    std::size_t Line = 1;
    std::size_t LineStart = 0;

    void Begin() {
        if (!InRecord) {
            Current.Line = Line;
            CurrentStart = LineStart;
            InRecord = true;
        }
    }
};

void EndField(void* field, std::size_t size, void* data) {
    auto& state = *static_cast<TCsvState*>(data);
    state.Begin();
    state.Current.Fields.emplace_back(
        TrimWhiteSpace(std::string_view(static_cast<const char*>(field), size)));
}

void EndRecord(int /*terminator*/, void* data) {
    auto& state = *static_cast<TCsvState*>(data);
    state.Begin();
    state.Records.push_back(std::move(state.Current));
    state.Current = {};
    state.InRecord = false;
}

// Blanks before a quote are passed over; a tab only where it separates nothing.
int IsBlankOrTab(unsigned char c) {
    return c == ' ' || c == '\t' ? 1 : 0;
}
int IsBlank(unsigned char c) {
    return c == ' ' ? 1 : 0;
}

// A line libcsv passes over without a record.
bool IsEmptyLine(std::string_view line, char separator) noexcept {
    for (const char c : line) {
        if (c != ' ' && c != '\r' && c != '\n' && !(c == '\t' && separator != '\t')) {
            return false;
        }
    }
    return true;
}

// Where the line from `start` ends, after its LF, CRLF or lone CR: libcsv
// ends a record at any of them, so each record starts on a line of its own.
std::size_t LineEnd(std::string_view text, std::size_t start) noexcept {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        return text.size();
    }
    return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

// One libcsv parser, freed with its owner.
class TParser {
public:
    explicit TParser(char separator) {
        csv_init(&parser_, 0);
        csv_set_delim(&parser_, static_cast<unsigned char>(separator));
        csv_set_space_func(&parser_, separator == '\t' ? IsBlank : IsBlankOrTab);
    }
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;
    TParser(TParser&&) = delete;
    TParser& operator=(TParser&&) = delete;
    ~TParser() { csv_free(&parser_); }

    void Parse(std::string_view bytes, TCsvState& state) {
        csv_parse(&parser_, bytes.data(), bytes.size(), EndField, EndRecord, &state);
    }

private:
    csv_parser parser_{};
};

} // namespace

std::vector<TPartsListRecord> ReadCsvRecords(std::string_view text, char separator,
                                             std::size_t maxRecords) {
    TCsvState state;
    std::optional<TParser> parser(std::in_place, separator);
    // After a quote left open to the end, the quoting of the rest is not to
    // be trusted: each line is a record of its own, which also keeps the
    // reading linear however many such quotes there are.
    bool recordPerLine = false;
    while (state.LineStart < text.size() && state.Records.size() < maxRecords) {
        const std::size_t end = LineEnd(text, state.LineStart);
        const std::string_view line = text.substr(state.LineStart, end - state.LineStart);
        if (!IsEmptyLine(line, separator)) {
            state.Begin();
        }
        parser->Parse(line, state);
        ++state.Line;
        state.LineStart = end;
        const bool last = state.LineStart >= text.size();
        if (!state.InRecord || (!last && !recordPerLine)) {
            continue;
        }
        // A line end closes a record left without one, unless a quote is
        // still open.
        parser->Parse("\n", state);
        if (state.InRecord) {
            state.Current.Error = "unbalanced quote";
            if (!recordPerLine) {
                state.Line = state.Current.Line + 1;
                state.LineStart = LineEnd(text, state.CurrentStart);
                recordPerLine = true;
            }
            state.Records.push_back(std::move(state.Current));
            state.Current = {};
            state.InRecord = false;
            parser.emplace(separator);
        }
    }
    if (state.Records.size() > maxRecords) {
        state.Records.resize(maxRecords);
    }
    return std::move(state.Records);
}

char MostFrequentSeparator(std::string_view text) noexcept {
    std::array<std::size_t, kPartsListSeparators.size()> counts{};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\n' && !quoted) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < counts.size(); ++i) {
                best = counts[i] > counts[best] ? i : best;
            }
            if (counts[best] > 0) {
                return kPartsListSeparators[best];
            }
        } else if (!quoted) {
            const std::size_t index = kPartsListSeparators.find(c);
            if (index != std::string_view::npos) {
                ++counts[index];
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) {
        best = counts[i] > counts[best] ? i : best;
    }
    return kPartsListSeparators[best];
}

} // namespace dorvanta
