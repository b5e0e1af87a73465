// The main window's parts-list review: a parts-list file dropped on the window or
// chosen with Ctrl+O is checked with the circuit of the input page and shown
// in a review window; a double-click there fills the input page with a
// part's application and criterion and runs Next.
#include "ui/mainwindow/frmDorvanta.h"

#include "core/catalogue/PartNumbers.h"
#include "core/review/CataloguePartTest.h"
#include "core/review/PartsList.h"
#include "core/review/PartsListCheck.h"
#include "ui/desktop/ApplicationTitle.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/mainwindow/InputPage.h"
#include "ui/mainwindow/ResultsPage.h"
#include "ui/review/ReviewWindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>

#include <algorithm>

namespace dorvanta {

namespace {

// The file types a parts list comes in: separated values, a KiCad netlist, a
// workbook.
QStringList PartsListPatterns() {
    // The drop test and the open dialog's filter both use this list, so they accept the same file
    // types.
    return {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt"),
            QStringLiteral("*.xml"), QStringLiteral("*.xlsx")};
}

bool IsPartsListName(const QString& file) {
    const QStringList patterns = PartsListPatterns();
    return std::any_of(patterns.begin(), patterns.end(), [&file](const QString& pattern) {
        // pattern.mid(1) drops the leading *, so "*.csv" becomes ".csv". This is matched at the
        // end of the name, ignoring letter case.
        return file.endsWith(pattern.mid(1), Qt::CaseInsensitive);
    });
}

// The first local parts-list file of a drag; empty when it brings none.
QString PartsListFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        // toLocalFile gives an empty string for a URL that is not a local file, so such URLs are
        // skipped.
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && IsPartsListName(file)) {
            return file;
        }
    }
    return {};
}

void ShowWarning(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("messagePartsList"));
    box.exec();
}

} // namespace

void TformDorvanta::dragEnterEvent(QDragEnterEvent* event) {
    if (!PartsListFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TformDorvanta::dropEvent(QDropEvent* event) {
    const QString file = PartsListFile(event->mimeData());
    if (file.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    CheckPartsList(file);
}

void TformDorvanta::actionCheckPartsListExecute() {
    QFileDialog dialog(this, QStringLiteral("Check Parts List"));
    dialog.setObjectName(QStringLiteral("dialogOpenPartsList"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Parts lists (%1)").arg(PartsListPatterns().join(u' ')),
                           QStringLiteral("All files (*)")});
    // A cancelled dialog, or one with no selection, leaves the window as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    CheckPartsList(dialog.selectedFiles().constFirst());
}

void TformDorvanta::CheckPartsList(const QString& file) {
    QStringList missing;
    const std::optional<TCircuit> circuit = pageZadani->Circuit(&missing);
    // Without a full circuit the file is not read at all. The missing field names are listed in
    // the warning, joined by commas.
    if (!circuit) {
        ShowWarning(this, QStringLiteral("A parts list is checked with the circuit entered on "
                                         "the input page, for the lines that do not give "
                                         "their own values. Enter %1 as numbers first.")
                              .arg(missing.join(QStringLiteral(", "))));
        return;
    }
    // The file is read by its absolute path, with a part test built on the loaded catalogue.
    const auto list = ReadPartsListFile(QFileInfo(file).filesystemAbsoluteFilePath(), {},
                                        CataloguePartTest(PartNumbers()));
    if (!list) {
        ShowWarning(this, QStringLiteral("The parts list %1 cannot be checked:\n%2")
                              .arg(QDir::toNativeSeparators(file), ToQString(list.error())));
        return;
    }
    TCheckOptions options;
    options.Defaults = *circuit;
    // The lambda keeps its own copy of the list and the options, so the review window can rerun
    // the check at another temperature after this function has returned.
    auto recheck = [list = *list, options](int temperatureIndex) {
        TCheckOptions at = options;
        at.TemperatureIndex = temperatureIndex;
        return dorvanta::CheckPartsList(list, PartNumbers(), at);
    };
    // The first review uses the temperature index that TCheckOptions starts with.
    TPartsListReview review = recheck(options.TemperatureIndex);
    auto* window = new TReviewWindow(
        std::move(review), {QFileInfo(file).fileName(), CatalogueNote, QDate::currentDate()},
        std::move(recheck), this);
    connect(window, &TReviewWindow::PartChosen, this, &TformDorvanta::ShowReviewedPart);
    // The window is shown without blocking, as a child of the main window, and stays open beside
    // it.
    window->show();
}

void TformDorvanta::ShowReviewedPart(const TCircuit& circuit, const TCheckedPart& part) {
    if (!part.Info) {
        return;
    }
    if (notebookDorvanta->currentIndex() == kPageIndexTabulka) {
        actionBackExecute();
    }
    pageZadani->ShowPart(circuit, part.Series, *part.Info);
    activateWindow();
    raise();
    actionNextExecute();
    if (notebookDorvanta->currentIndex() == kPageIndexTabulka) {
        // pageTabulka can be used directly here: the results page becomes current only after
        // ResultsPage has built it.
        pageTabulka->SelectPart(ToQString(part.PartNumber));
    }
}

} // namespace dorvanta
