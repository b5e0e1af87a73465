// The printed review of `check --format pdf`. It draws with Qt; a build
// without Qt answers the option as a usage error (WithoutQt.cpp).
#pragma once

#include "cli/commands/Commands.h"
#include "cli/output/PageOptions.h"
#include "core/review/PartsListCheck.h"

#include <string>
#include <string_view>

namespace dorvanta::cli {

struct TReviewPdfRequest {
    const std::string& List;   // the parts list's file, named on the first page
    const std::string& Output; // the PDF file
    const TPageOptions& Page;
    const std::string& CatalogueNote;
};

// Draws the review report and writes it to the output file.
[[nodiscard]] Expected<void> WriteReviewPdf(const TPartsListReview& review,
                                            const TReviewPdfRequest& request,
                                            const TCommandRun& run);

// Throws a usage error (CLI::ValidationError) naming `option` where the
// build draws no PDF files.
void RequirePdfDrawing(std::string_view option);

} // namespace dorvanta::cli
