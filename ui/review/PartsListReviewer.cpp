/*
 * Turns a file into a parts-list review window for the main window. A drop goes through
 * DroppedPartsListFile, which takes the first local URL whose name ends in one of the parts-list
 * suffixes, and ChooseFile offers those same suffixes in an open dialog. Review needs the input
 * page's circuit as the defaults. It reads the file with the catalogue part test, checks it at the
 * options' temperature, and hands the review, the report texts and a recheck closure to a new
 * TReviewWindow. Each refusal shows a warning box owned by the main window and returns null.
 */
#include "ui/review/PartsListReviewer.h"

#include "core/catalogue/PartNumbers.h"
#include "core/review/CataloguePartTest.h"
#include "core/review/PartsList.h"
#include "core/review/PartsListCheck.h"
#include "ui/desktop/ApplicationTitle.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/review/ReviewWindow.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace dorvanta {

namespace {

// The box is modal: exec returns only when the user closes it, so the callers return null after
// the user has read why.
void ShowWarning(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("messagePartsList"));
    box.exec();
}

// The file types a parts list comes in: separated values, a KiCad netlist, a
// workbook.
QStringList PartsListPatterns() {
    return {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt"),
            QStringLiteral("*.xml"), QStringLiteral("*.xlsx")};
}

bool IsPartsListName(const QString& file) {
    const QStringList patterns = PartsListPatterns();
    return std::any_of(patterns.begin(), patterns.end(), [&file](const QString& pattern) {
        // mid(1) drops the leading '*', so the pattern "*.csv" is matched as the suffix ".csv".
        // Case is ignored, so "PARTS.CSV" passes as well.
        return file.endsWith(pattern.mid(1), Qt::CaseInsensitive);
    });
}

} // namespace

QString DroppedPartsListFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    // Only the first URL that gives a local file with a parts-list suffix is taken. A URL that is
    // not a local file gives an empty string and is skipped.
    for (const QUrl& url : data->urls()) {
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && IsPartsListName(file)) {
            return file;
        }
    }
    return {};
}

TPartsListReviewer::TPartsListReviewer(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow) {
}

QString TPartsListReviewer::ChooseFile() const {
    QFileDialog dialog(mainWindow_, QStringLiteral("Check Parts List"));
    dialog.setObjectName(QStringLiteral("dialogOpenPartsList"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The first filter lists the patterns joined by spaces, for example "Parts lists (*.csv *.tsv
    // *.txt *.xml *.xlsx)", and the second lets any file be picked.
    dialog.setNameFilters({QStringLiteral("Parts lists (%1)").arg(PartsListPatterns().join(u' ')),
                           QStringLiteral("All files (*)")});
    // A cancelled dialog and an accepted dialog with no selection both give an empty string, which
    // the caller treats as nothing chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

TReviewWindow* TPartsListReviewer::Review(const QString& file,
                                          const std::optional<TCircuit>& circuit,
                                          const QStringList& missing,
                                          const QString& catalogueNote) const {
    if (!circuit) {
        ShowWarning(mainWindow_,
                    QStringLiteral("A parts list is checked with the circuit entered on "
                                   "the input page, for the lines that do not give "
                                   "their own values. Enter %1 as numbers first.")
                        .arg(missing.join(QStringLiteral(", "))));
        return nullptr;
    }
    // The result holds either the read list or an error, and the error's text goes into the
    // warning below.
    const auto list = ReadPartsListFile(QFileInfo(file).filesystemAbsoluteFilePath(), {},
                                        CataloguePartTest(PartNumbers()));
    if (!list) {
        ShowWarning(mainWindow_, QStringLiteral("The parts list %1 cannot be checked:\n%2")
                                     .arg(QDir::toNativeSeparators(file), ToQString(list.error())));
        return nullptr;
    }
    TCheckOptions options;
    options.Defaults = *circuit;
    // The closure holds its own copies of the read list and of the options. The review window can
    // therefore check the list again at another temperature after this call has returned.
    auto recheck = [list = *list, options](int temperatureIndex) {
        TCheckOptions at = options;
        at.TemperatureIndex = temperatureIndex;
        return CheckPartsList(list, PartNumbers(), at);
    };
    // The first review uses the temperature index that a default TCheckOptions starts with.
    TPartsListReview review = recheck(options.TemperatureIndex);
    return new TReviewWindow(std::move(review),
                             {QFileInfo(file).fileName(), catalogueNote, QDate::currentDate()},
                             std::move(recheck), mainWindow_);
}

} // namespace dorvanta
