/*
 * Compact JSON text with non-UTF-8 bytes replaced, and a Real written as a double where narrowing
 * keeps it.
 */
#include "core/export/JsonText.h"

#include "core/display/NumberText.h"

#include <cmath>

namespace dorvanta {

std::string JsonText(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json JsonReal(Real value) {
    const auto narrowed = static_cast<double>(value);
    // A nonzero value that narrows to 0, such as 1e-5000, or one that overflows, is written as
    // text instead.
    const bool held = std::isfinite(narrowed) && (narrowed != 0 || value == 0);
    return held ? nlohmann::ordered_json(narrowed) : nlohmann::ordered_json(FormatGeneral(value));
}

} // namespace dorvanta
