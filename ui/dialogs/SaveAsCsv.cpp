/*
 * Saves data a caller streams out into a file the user picks. SaveAsCsv and SaveResultsAsCsv
 * narrow SaveToChosenFile to the CSV kind. SaveToChosenFile runs ChooseFileToSave and, unless it
 * returns an empty name, hands that name to WriteChosenFile. The caller's `write` callback runs
 * only inside WriteChosenFile, after the dialog has closed, so anything it captures by reference
 * only has to live for the call. A failure ends in a modal error box, not a return value.
 */
#include "ui/dialogs/SaveAsCsv.h"

#include "core/export/ResultsCsv.h"
#include "platform/SafeFileWriter.h"
#include "ui/desktop/ApplicationTitle.h"
#include "ui/desktop/LocaleTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace dorvanta {

void SaveAsCsv(QWidget* owner, const QString& title, std::string_view name,
               const QString& suggested, const QString& what,
               const std::function<void(std::ostream&)>& write) {
    SaveToChosenFile(owner, title, name, suggested, QStringLiteral("CSV files (*.csv)"),
                     QStringLiteral("csv"), what, write);
}

QString ChooseFileToSave(QWidget* owner, const QString& title, std::string_view name,
                         const QString& suggested, const std::vector<TFileKind>& kinds) {
    QFileDialog dialog(owner, title);
    dialog.setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    // The filters keep the order of `kinds`, and "All files (*)" always comes last. With an empty
    // `kinds` that is the only filter, and no default suffix is set.
    for (const TFileKind& kind : kinds) {
        filters.append(kind.Filter);
    }
    filters.append(QStringLiteral("All files (*)"));
    dialog.setNameFilters(filters);
    if (!kinds.empty()) {
        dialog.setDefaultSuffix(kinds.front().Suffix);
    }
    // Another kind chosen: its suffix is the one added.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &kinds](const QString& filter) {
                         // The lambda holds references to `dialog` and `kinds`, and both outlive
                         // it because exec() runs inside this call. If two kinds share a filter
                         // text, the later one's suffix wins.
                         for (const TFileKind& kind : kinds) {
                             if (kind.Filter == filter) {
                                 dialog.setDefaultSuffix(kind.Suffix);
                             }
                         }
                     });
    dialog.selectFile(suggested);
    // Cancel, or an accept with no file, gives the empty string that SaveToChosenFile treats as
    // "write nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void WriteChosenFile(QWidget* owner, const QString& file, const QString& what,
                     const std::function<void(std::ostream&)>& write) {
    // The name is made absolute first, so a relative name resolves against the current directory.
    const auto written = WriteFileSafely(QFileInfo(file).filesystemAbsoluteFilePath(), write);
    if (!written) {
        // The writer's error text goes into the message after the native-separator path; success
        // shows nothing.
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                        QStringLiteral("The %1 could not be saved to %2:\n%3")
                            .arg(what, QDir::toNativeSeparators(file), ToQString(written.error())),
                        QMessageBox::Ok, owner);
        box.exec();
    }
}

void SaveToChosenFile(QWidget* owner, const QString& title, std::string_view name,
                      const QString& suggested, const QString& filter, const QString& suffix,
                      const QString& what, const std::function<void(std::ostream&)>& write) {
    const QString file = ChooseFileToSave(owner, title, name, suggested, {{filter, suffix}});
    if (!file.isEmpty()) {
        WriteChosenFile(owner, file, what, write);
    }
}

void SaveResultsAsCsv(QWidget* owner, const TResultList& list, const QString& title,
                      const QString& fileName) {
    // The list is captured by reference, which is enough because the lambda runs before SaveAsCsv
    // returns.
    SaveAsCsv(owner, title, "dialogSaveResults", fileName, QStringLiteral("results"),
              [&list](std::ostream& out) { out << ResultsCsv(list); });
}

} // namespace dorvanta
