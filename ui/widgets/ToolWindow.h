// A tool window of the main window (compare, results table, curves, review):
// modeless, a window of its own beside the main window, deleted when it
// closes, closed by Escape.
// The main window holds each in a QPointer and closes it when it closes.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>

namespace dorvanta {

class TToolWindow : public QDialog {
    Q_OBJECT

public:
    // A window named `name` and titled `title` over `mainWindow`.
    TToolWindow(QWidget* mainWindow, const QString& name, const QString& title);

    // Shows the window in front, with the keyboard; the first time beside the
    // main window (ToolWindowGeometry), at the size it was fitted to, or at
    // its sizeHint() where it was not.
    void ShowInFront();

protected:
    // The window resized to `wanted` (without its frame), at most the
    // screen's available area; a shown window kept within that area and off
    // the main window where it was off it.
    void FitToContent(const QSize& wanted);

    // The largest size (without the frame) that the screen's available area
    // takes.
    [[nodiscard]] QSize Room() const;

private:
    // The main window's top-level window; none for a window without one.
    [[nodiscard]] QWidget* MainWindow() const;
    // The available area of the main window's screen.
    [[nodiscard]] QRect AvailableArea() const;
    // The title bar and borders round the window: its own once shown, the
    // main window's (the same decoration) before.
    [[nodiscard]] QMargins FrameMargins() const;
    // Moves and sizes the frame to `frame`.
    void SetFrameGeometry(const QRect& frame);
    void PlaceBesideMainWindow();
};

} // namespace dorvanta
