// The JSON output of a parts-list review, for scripts and build pipelines.
#pragma once

#include "core/review/PartsListCheck.h"

#include <ostream>

namespace dorvanta {

// {"lines":[ one object per list line, each on a line of its own, with its
// matches, near matches and replacements and their figures at the chosen
// temperature ],"summary":{ the counts, the column read, the reliability
// total }}. Texts as read from the list; JSON escapes control characters.
void WriteReviewJson(std::ostream& out, const TPartsListReview& review);

} // namespace dorvanta
