// The main window's parts-list review: which files it takes (a dropped list
// or one chosen in the open dialog), the review of a list with the circuit
// entered on the input page, and the review window it opens. A file that
// cannot be reviewed gets a message that says why.
#pragma once

#include "report/ReviewReport.h"

#include <QObject>
#include <QString>

#include <optional>

class QMimeData;
class QWidget;

namespace dorvanta {

struct TCircuit;
class TReviewWindow;

// The first local parts-list file that a drag brings; empty when none.
[[nodiscard]] QString DroppedPartsListFile(const QMimeData* data);

class TPartsListReviewer : public QObject {
    Q_OBJECT

public:
    // Messages and the review window belong to `mainWindow`.
    explicit TPartsListReviewer(QWidget* mainWindow);

    // A parts list chosen in the open dialog; empty when cancelled.
    [[nodiscard]] QString ChooseFile() const;

    // Reviews `file` with `circuit` (none while a field of the input page is
    // not a number: `missing` names them) and opens the review window, or
    // says in a message box why it cannot. `catalogueNote` says on paper
    // where the catalogue comes from.
    [[nodiscard]] TReviewWindow* Review(const QString& file, const std::optional<TCircuit>& circuit,
                                        const QStringList& missing,
                                        const QString& catalogueNote) const;

private:
    QWidget* mainWindow_;
};

} // namespace dorvanta
