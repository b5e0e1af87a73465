#include "ui/widgets/ToolWindow.h"

namespace dorvanta {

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
    show();
    raise();
    activateWindow();
}

} // namespace dorvanta
