#include "ui/mainwindow/WizardSearch.h"

#include "core/catalogue/PartNumbers.h"
#include "core/engine/SearchRun.h"
#include "ui/desktop/ApplicationTitle.h"
#include "ui/dialogs/frmZprava.h"
#include "ui/widgets/BusyCursor.h"

#include <QMessageBox>

#include <utility>

namespace dorvanta {

namespace {

// The voltage page of the dialog is never asked for: a voltage rejection
// comes with nearly every empty capacitance search and would hide the surge
// pages there.
bool AskZprava(QWidget* owner, bool closestMatch) {
    // The normal pointer over a question that waits for the user.
    const TOverrideCursor normal(Qt::ArrowCursor);
    TformZprava dialog(owner, false, closestMatch);
    return dialog.exec() == QDialog::Accepted;
}

void ShowNoRecordsFound(QWidget* owner) {
    const TOverrideCursor normal(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                    QStringLiteral("No Records Found.\n\nPlease Modify Input Parameters."),
                    QMessageBox::Ok, owner);
    box.exec();
}

} // namespace

TWizardResult RunWizardSearch(QWidget* owner, const TVstupniUdaje& input) {
    TWizardResult result;
    TSearchOutcome outcome = SearchCatalogue(PartNumbers(), input, false);
    result.Parts = std::move(outcome.Parts);
    if (!result.Parts.empty()) {
        return result;
    }
    if (!outcome.Reasons.Contains(rrSurge)) {
        ShowNoRecordsFound(owner);
        return result;
    }
    if (!AskZprava(owner, false)) {
        return result;
    }
    // The closest-match rerun admits an application surge up to 15 % above
    // the test surge.
    outcome = SearchCatalogue(PartNumbers(), input, true);
    result.Parts = std::move(outcome.Parts);
    result.ClosestMatch = !result.Parts.empty();
    if (result.Parts.empty()) {
        if (outcome.Reasons.Contains(rrSurge)) {
            (void)AskZprava(owner, true);
        } else {
            ShowNoRecordsFound(owner);
        }
    }
    return result;
}

} // namespace dorvanta
