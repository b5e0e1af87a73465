// The reader's test whether a parts-list cell names a catalogue part, built
// on the check's own matching so that the column the reader chooses is the
// one the check finds parts in.
#pragma once

#include "core/record/PartNoRecord.h"
#include "core/review/PartsList.h"

#include <span>

namespace dorvanta {

// True for a part number or ordering code that matches an entry of
// `catalogue`, or that begins with a maker's series code. The catalogue must
// outlive the test.
[[nodiscard]] TCataloguePartTest CataloguePartTest(std::span<const TPartNoRecord> catalogue);

} // namespace dorvanta
