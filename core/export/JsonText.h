// The JSON outputs' shared pieces: the compact text of a value, and a real
// as a JSON number where a double holds it.
#pragma once

#include "core/record/Extended.h"

#include <nlohmann/json.hpp>

#include <string>

namespace dorvanta {

// The compact text of a JSON value; bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string JsonText(const nlohmann::ordered_json& value);

// A real as JSON: a number when a double holds it, else (too large or too
// small for a double) a string with its text in the general number format.
[[nodiscard]] nlohmann::ordered_json JsonReal(Real value);

} // namespace dorvanta
