// The records of a comma-, semicolon- or tab-separated parts list, read by
// libcsv: RFC 4180 quoting, a quoted field may hold separators, line breaks
// and doubled quotes. libcsv is the well-kept parser Debian ships; what it
// does not tell, the line a record starts on and a quote left open at the end
// of the file, is tracked here by feeding it one line at a time.
#pragma once

#include "core/review/PartsListRecord.h"

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace dorvanta {

// The separators a list may use, in the order they are preferred on a tie.
inline constexpr std::string_view kPartsListSeparators = ",;\t";

// The records of UTF-8 `text`, at most `maxRecords`. Empty lines give no
// record. A quote still open at the end of the text makes its record one with
// an Error ("unbalanced quote") and the reading goes on on the next line, from
// there on one record per line.
[[nodiscard]] std::vector<TPartsListRecord>
ReadCsvRecords(std::string_view text, char separator,
               std::size_t maxRecords = std::numeric_limits<std::size_t>::max());

// The separator that occurs most often outside quotes in the first line that
// holds any; ',' when none does.
[[nodiscard]] char MostFrequentSeparator(std::string_view text) noexcept;

} // namespace dorvanta
