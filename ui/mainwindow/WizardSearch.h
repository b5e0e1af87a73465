// The search run of Next: the catalogue searched for the input page's
// application and criterion, an empty result explained (with the
// closest-match offer when the surge rule rejected parts) and the
// closest-match rerun.
#pragma once

#include "core/engine/ApplicationData.h"
#include "core/engine/ResultList.h"

class QWidget;

namespace dorvanta {

struct TWizardResult {
    TResultList Parts;         // sorted; empty when nothing was found
    bool ClosestMatch = false; // the parts admit a surge up to 15 % above the test surge
};

// Searches the loaded catalogue for `input`; the dialogs that explain an
// empty result belong to `owner`.
[[nodiscard]] TWizardResult RunWizardSearch(QWidget* owner, const TVstupniUdaje& input);

} // namespace dorvanta
