// A tool window of the main window (compare, review): modeless, a window of
// its own beside the main window, deleted when it closes, closed by Escape.
// The main window holds each in a QPointer and closes it when it closes.
#pragma once

#include <QDialog>

namespace dorvanta {

class TToolWindow : public QDialog {
    Q_OBJECT

public:
    // A window named `name` and titled `title` over `mainWindow`.
    TToolWindow(QWidget* mainWindow, const QString& name, const QString& title);

    // Shows the window in front, with the keyboard.
    void ShowInFront();
};

} // namespace dorvanta
