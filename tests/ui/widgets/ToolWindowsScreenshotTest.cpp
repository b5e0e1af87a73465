// Not a check: writes pictures of the screen with the main window and a tool
// window (compare, review, results table, curves) beside it, where each opens, for the
// documentation. Run by scripts/screenshots.sh on a virtual X display, which
// names the folder in DORVANTA_SCREENSHOT_DIR.
#include "tests/ui/ResultsFixture.h"

#include "ui/compare/CompareWindow.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/resultstable/ResultsTableWindow.h"
#include "ui/review/ReviewWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTreeView>

namespace dorvanta {
namespace {

class ToolWindowScreenshot : public ResultsFixture {
protected:
    // The main window in the screen's top left corner, as a user keeps it.
    void MainWindowTopLeft() const {
        Form->move(Form->screen()->availableGeometry().topLeft());
        QTest::qWait(100);
    }

    // The screen's picture with `window` and the main window in it.
    void SaveScreen(QWidget* window, const char* name) const {
        const QString folder = qEnvironmentVariable("DORVANTA_SCREENSHOT_DIR");
        ASSERT_FALSE(folder.isEmpty()) << "DORVANTA_SCREENSHOT_DIR names the output folder";
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        Idle();
        const QPixmap screen = Form->screen()->grabWindow(0);
        EXPECT_TRUE(screen.save(QDir(folder).filePath(QString::fromLatin1(name))));
    }
};

TEST_F(ToolWindowScreenshot, DISABLED_CompareWindowBesideTheMainWindow) {
    Search(QStringLiteral("10"), QStringLiteral("5"));
    Tree()->setCurrentIndex(PartNode(QStringLiteral("KELC107*006#0140")));
    for (const QString& other :
         {QStringLiteral("KELD157*006#0087"), QStringLiteral("KMDA336M016#1800")}) {
        Tree()->expand(PartNode(other).parent());
        Tree()->selectionModel()->select(PartNode(other), QItemSelectionModel::Select);
    }
    MainWindowTopLeft();
    Find<QAction>("actionCompareParts")->trigger();
    Idle();
    SaveScreen(Form->findChild<TCompareWindow*>(), "tool-window-compare.png");
}

TEST_F(ToolWindowScreenshot, DISABLED_ReviewWindowBesideTheMainWindow) {
    Circuit(QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("10"),
            QStringLiteral("5"));
    MainWindowTopLeft();
    Form->CheckPartsList(QStringLiteral(DORVANTA_SOURCE_DIR) +
                         QStringLiteral("/docs/examples/psu-parts-list.csv"));
    Idle();
    SaveScreen(Form->findChild<TReviewWindow*>(), "tool-window-review.png");
}

TEST_F(ToolWindowScreenshot, DISABLED_ResultsTableBesideTheMainWindow) {
    Search(QStringLiteral("10"), QStringLiteral("5"));
    MainWindowTopLeft();
    Find<QAction>("actionResultsTable")->trigger();
    Idle();
    SaveScreen(Form->findChild<TResultsTableWindow*>(), "tool-window-results-table.png");
}

TEST_F(ToolWindowScreenshot, DISABLED_CurvesWindowBesideTheMainWindow) {
    Search(QStringLiteral("10"), QStringLiteral("5"));
    Tree()->setCurrentIndex(PartNode(QStringLiteral("KELC107*006#0140")));
    MainWindowTopLeft();
    Find<QAction>("actionShowCurves")->trigger();
    Idle();
    SaveScreen(Form->findChild<TCurvesWindow*>(), "tool-window-curves.png");
}

} // namespace
} // namespace dorvanta
