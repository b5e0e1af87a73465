/*
 * The test builds the catalogue index once and shares it among copies through the shared_ptr. A
 * recognised series code accepts a cell without any index lookup.
 */
#include "core/review/CataloguePartTest.h"

#include "core/catalogue/Series.h"
#include "core/review/PartMatching.h"

#include <memory>

namespace dorvanta {

TCataloguePartTest CataloguePartTest(std::span<const TPartNoRecord> catalogue) {
    auto index = std::make_shared<const TPartIndex>(catalogue);
    return [index](std::string_view cell) {
        return SeriesOf(cell) != tvAll || !index->Match(cell).empty();
    };
}

} // namespace dorvanta
