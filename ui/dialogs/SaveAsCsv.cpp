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

void SaveToChosenFile(QWidget* owner, const QString& title, std::string_view name,
                      const QString& suggested, const QString& filter, const QString& suffix,
                      const QString& what, const std::function<void(std::ostream&)>& write) {
    QFileDialog dialog(owner, title);
    dialog.setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({filter, QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString file = dialog.selectedFiles().constFirst();
    const auto written = WriteFileSafely(QFileInfo(file).filesystemAbsoluteFilePath(), write);
    if (!written) {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                        QStringLiteral("The %1 could not be saved to %2:\n%3")
                            .arg(what, QDir::toNativeSeparators(file), ToQString(written.error())),
                        QMessageBox::Ok, owner);
        box.exec();
    }
}

void SaveResultsAsCsv(QWidget* owner, const TResultList& list, const QString& title,
                      const QString& fileName) {
    SaveAsCsv(owner, title, "dialogSaveResults", fileName, QStringLiteral("results"),
              [&list](std::ostream& out) { out << ResultsCsv(list); });
}

} // namespace dorvanta
