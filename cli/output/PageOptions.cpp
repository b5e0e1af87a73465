/*
 * Declares the paper options of a report command on a CLI11 command, storing what is given into
 * `options`.
 */
#include "cli/output/PageOptions.h"

namespace dorvanta::cli {

void AddPageOptions(CLI::App& command, TPageOptions& options) {
    // The transform turns any case of a listed size into its listed spelling, which ChosenPage's
    // exact comparisons rely on.
    command
        .add_option("--page-size", options.PageSize,
                    "the paper: A4 (the default), Letter or Legal, in any case")
        ->transform(CLI::IsMember({"A4", "Letter", "Legal"}, CLI::ignore_case))
        ->type_name("SIZE");
    command
        .add_flag("--landscape", options.Landscape, "lay the pages out in landscape orientation")
        ->disable_flag_override();
}

} // namespace dorvanta::cli
