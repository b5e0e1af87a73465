// Text from a file made safe to show: a parts list may carry control
// characters (an escape sequence, a carriage return, a NUL) in any cell, and
// none of them may reach a terminal or a text or CSV file raw.
#pragma once

#include <string>
#include <string_view>

namespace dorvanta {

// `text` with every control character written out: a C0 control or DEL as
// "\x1B", a C1 control (U+0080 to U+009F) as "\u009B", and a byte that is
// not part of well-formed UTF-8 as "\xFF". Everything else is kept as it is.
[[nodiscard]] std::string VisibleText(std::string_view text);

} // namespace dorvanta
