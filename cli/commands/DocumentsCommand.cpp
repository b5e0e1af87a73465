/*
 * Implements the `documents` command, which writes each reference document as a file into a
 * folder, creating the folder if needed. Each document's file name and bytes come from the
 * documents library. Each path is printed once its file is written.
 */
#include "cli/commands/DocumentsCommand.h"

#include "cli/CommandLine.h"
#include "documents/ReferenceDocuments.h"
#include "platform/SafeFileWriter.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace dorvanta::cli {

namespace {

Expected<void> WriteDocuments(const std::filesystem::path& folder, std::ostream& out) {
    std::error_code error;
    // Creating a folder that already exists is not an error, so an existing DIR is reused.
    // Failures come back through the error code rather than an exception.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Unexpected(folder.string() + ": " + error.message());
    }
    // The loop stops at the first failed write. Files written before it stay on disk, and their
    // paths have already been printed.
    for (const TReferenceDocument document : kReferenceDocuments) {
        const auto path = folder / DocumentFileName(document);
        const auto bytes = DocumentContents(document);
        // The document bytes are viewed as characters for the writer without being copied.
        const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (const auto written = WriteFileSafely(path, contents); !written) {
            return Unexpected(path.string() + ": " + written.error());
        }
        // A path is printed only after its file is written, so every printed path names a written
        // file.
        out << path.string() << "\n";
    }
    return {};
}

TCommandBody Declare(CLI::App& command) {
    auto folder = std::make_shared<std::string>();
    command
        .add_option("DIR", *folder,
                    "the folder to write into; created when missing, same-named files replaced")
        ->required();
    return [folder](const TCommandRun& run) {
        return WriteDocuments(PathArgument(*folder), run.Out);
    };
}

} // namespace

TCommand DocumentsCommand() noexcept {
    return {"documents",
            "Writes the three reference documents (voltage derating, ripple current,\n"
            "failure rate) as PDF files into DIR and prints their paths.",
            Declare};
}

} // namespace dorvanta::cli
