// Saving a table as a CSV file: the file dialog, the safe writer and the
// message when the file cannot be written.
#pragma once

#include "core/engine/ResultList.h"

#include <QString>

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

class QWidget;

namespace dorvanta {

// Asks for a file in the save dialog titled `title` (object name `name`),
// `suggested` as its name, offering the kinds of file of `filters` ("PNG
// images (*.png)") each with its suffix, which is added to a name without
// one. Empty when the dialog is cancelled.
struct TFileKind {
    QString Filter;
    QString Suffix;
};
[[nodiscard]] QString ChooseFileToSave(QWidget* owner, const QString& title, std::string_view name,
                                       const QString& suggested,
                                       const std::vector<TFileKind>& kinds);

// Replaces `file` through the safe writer with what `write` puts into the
// stream; a file that cannot be written gets the message "The WHAT could not
// be saved to FILE:" with the system's text and keeps what it held.
void WriteChosenFile(QWidget* owner, const QString& file, const QString& what,
                     const std::function<void(std::ostream&)>& write);

// Asks for a file in the save dialog titled `title` (object name `name`),
// `suggested` as its name, `filter` the kind of file offered ("PDF documents
// (*.pdf)") and `suffix` added to a name without one, and replaces it through
// the safe writer with what `write` puts into the stream. A file that cannot
// be written gets the message "The WHAT could not be saved to FILE:" with
// the system's text and keeps what it held; Cancel writes nothing.
void SaveToChosenFile(QWidget* owner, const QString& title, std::string_view name,
                      const QString& suggested, const QString& filter, const QString& suffix,
                      const QString& what, const std::function<void(std::ostream&)>& write);

// Asks for a file in the save dialog titled `title` (object name `name`),
// `suggested` as its name and ".csv" added to a name without a suffix, and
// replaces it with what `write` puts into the stream. A file that cannot be
// written gets the message "The WHAT could not be saved to FILE:" with the
// system's text; Cancel writes nothing.
void SaveAsCsv(QWidget* owner, const QString& title, std::string_view name,
               const QString& suggested, const QString& what,
               const std::function<void(std::ostream&)>& write);

// The results CSV of `list` through SaveAsCsv, in the dialog titled
// `title` that proposes `fileName`.
void SaveResultsAsCsv(QWidget* owner, const TResultList& list, const QString& title,
                      const QString& fileName);

} // namespace dorvanta
