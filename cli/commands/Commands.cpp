/*
 * Gathers every command of the command line into one fixed list. Each entry comes from its own
 * factory function.
 */
#include "cli/commands/Commands.h"

#include "cli/commands/CatalogueCommands.h"
#include "cli/commands/CheckCommand.h"
#include "cli/commands/CurvesCommand.h"
#include "cli/commands/DocumentsCommand.h"
#include "cli/commands/ImportCatalogueCommand.h"
#include "cli/commands/ListsCommand.h"
#include "cli/commands/ReportCommand.h"
#include "cli/commands/SearchCommand.h"

#include <array>

namespace dorvanta::cli {

std::span<const TCommand> AllCommands() noexcept {
    // Built once, on the first call, and kept for the rest of the program. The returned span
    // therefore stays valid after every call.
    static const std::array commands = {
        SearchCommand(), ReportCommand(),          ListsCommand(),
        InfoCommand(),   ExportCatalogueCommand(), ImportCatalogueCommand(),
        CheckCommand(),  DocumentsCommand(),       CurvesCommand()};
    return commands;
}

} // namespace dorvanta::cli
