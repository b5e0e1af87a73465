// The commands and the options that draw with Qt (PDF files, the curves'
// chart images), in a build without Qt (the Windows build): each is a usage
// error that says so. The build with Qt compiles ReportCommand.cpp,
// DocumentsCommand.cpp, CheckPdf.cpp and CurveChartFile.cpp in its place.
#include "cli/commands/CheckPdf.h"
#include "cli/commands/DocumentsCommand.h"
#include "cli/commands/ReportCommand.h"
#include "cli/output/CurveChartFile.h"

#include <string>

namespace dorvanta::cli {

namespace {

constexpr std::string_view kNoQt =
    "writes PDF files, which this build of dorvanta-cli cannot: it is built without Qt "
    "(a build with Qt writes them)";

[[noreturn]] void RefuseWithoutQt(std::string_view what, std::string_view why = kNoQt) {
    throw CLI::ValidationError(std::string(what), std::string(why));
}

// A command that takes whatever follows it and refuses it.
TCommandBody DeclareRefused(CLI::App& command) {
    command.allow_extras();
    command.callback([&command] { RefuseWithoutQt(command.get_name()); });
    return [](const TCommandRun&) -> Expected<void> {
        return Unexpected(std::string(kNoQt));
    };
}

} // namespace

TCommand ReportCommand() noexcept {
    return {"report", "Not in this build: the printed report needs Qt.", DeclareRefused};
}

TCommand DocumentsCommand() noexcept {
    return {"documents", "Not in this build: the reference documents need Qt.", DeclareRefused};
}

Expected<void> WriteReviewPdf(const TPartsListReview& /*review*/,
                              const TReviewPdfRequest& /*request*/, const TCommandRun& /*run*/) {
    return Unexpected(std::string(kNoQt));
}

void RequirePdfDrawing(std::string_view option) {
    RefuseWithoutQt(option);
}

void RequireChartDrawing(std::string_view format) {
    RefuseWithoutQt("--format", "this dorvanta-cli is built without Qt and draws no " +
                                    std::string(format) + " charts");
}

Expected<void> WriteCurveChartFile(std::span<const TCurveSet> /*sets*/,
                                   const TCurveApplication& /*application*/,
                                   TOutputFormat /*format*/, const std::string& /*output*/,
                                   std::ostream& /*out*/) {
    return Unexpected(std::string(kNoQt));
}

} // namespace dorvanta::cli
