// The paper options of the commands that write a printed report:
// --page-size and --landscape.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace dorvanta::cli {

struct TPageOptions {
    std::string PageSize = "A4";
    bool Landscape = false;
};

// Declares --page-size (A4, Letter or Legal) and --landscape.
void AddPageOptions(CLI::App& command, TPageOptions& options);

} // namespace dorvanta::cli
