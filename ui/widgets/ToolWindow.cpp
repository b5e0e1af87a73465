/*
 * A modeless top-level dialog over the main window that is deleted on close and sizes and places
 * itself by frame rectangles. ShowInFront fits a window never resized to its sizeHint, then places
 * it beside the main window through ToolWindowGeometry before showing it. FitToContent lets
 * subclasses resize it within the screen's available area. Frame margins are borrowed from the
 * main window until the tool window is shown.
 */
#include "ui/widgets/ToolWindow.h"

#include "ui/widgets/ToolWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace dorvanta {
namespace {

// Each margin is the gap between the frame and the client rectangle on that side; a frame from y
// 100 with the inner rectangle from y 130 gives a top margin of 30.
QMargins FrameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

TToolWindow::TToolWindow(QWidget* mainWindow, const QString& name, const QString& title)
    : QDialog(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(title);
    setAccessibleName(title);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
}

void TToolWindow::ShowInFront() {
    if (!isVisible()) {
        // Qt sets WA_Resized once resize is called, as FitToContent does, so a size fitted earlier
        // is kept.
        if (!testAttribute(Qt::WA_Resized)) {
            FitToContent(sizeHint()); // a window that was not fitted to its content
        }
        PlaceBesideMainWindow();
    }
    show();
    raise();
    activateWindow();
}

QWidget* TToolWindow::MainWindow() const {
    return parentWidget() != nullptr ? parentWidget()->window() : nullptr;
}

QRect TToolWindow::AvailableArea() const {
    const QWidget* main = MainWindow();
    QScreen* shown = main != nullptr ? main->screen() : screen();
    if (shown == nullptr) {
        shown = QGuiApplication::primaryScreen();
    }
    return shown != nullptr ? shown->availableGeometry() : QRect(QPoint(0, 0), size());
}

QMargins TToolWindow::FrameMargins() const {
    const QWidget* main = MainWindow();
    if (isVisible() || main == nullptr) {
        return FrameMarginsOf(*this);
    }
    return FrameMarginsOf(*main);
}

QSize TToolWindow::Room() const {
    return AvailableArea().size().shrunkBy(FrameMargins());
}

void TToolWindow::SetFrameGeometry(const QRect& frame) {
    resize(frame.size().shrunkBy(FrameMargins()));
    move(frame.topLeft()); // a top-level window's position is its frame's
}

void TToolWindow::PlaceBesideMainWindow() {
    const QWidget* main = MainWindow();
    const QRect available = AvailableArea();
    const QMargins frame = FrameMargins();
    const QRect mainFrame =
        main != nullptr ? main->frameGeometry() : QRect(available.center(), QSize(0, 0));
    // Cascaded by the height of a title bar, the main window's own where the
    // window system draws one.
    const int cascade = std::max(frame.top(), style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The wanted frame is the client size grown by the margins, and SetFrameGeometry shrinks the
    // result back by them.
    SetFrameGeometry(ToolWindowGeometry(mainFrame, size().grownBy(frame), available, cascade));
}

void TToolWindow::FitToContent(const QSize& wanted) {
    const QWidget* main = MainWindow();
    const QRect before = frameGeometry();
    resize(wanted.boundedTo(Room()));
    if (!isVisible()) {
        return; // placed when shown
    }
    // The new frame is kept at the old top-left to test whether resizing in place leaves the area
    // or newly covers the main window; only then is the window placed anew.
    const QRect after(before.topLeft(), size().grownBy(FrameMargins()));
    const bool overMain = main != nullptr && after.intersects(main->frameGeometry());
    const bool wasOverMain = main != nullptr && before.intersects(main->frameGeometry());
    if (!AvailableArea().contains(after) || (overMain && !wasOverMain)) {
        PlaceBesideMainWindow();
    }
}

} // namespace dorvanta
