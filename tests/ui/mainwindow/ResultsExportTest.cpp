// The results tree's context menu: the part number to the clipboard, and
// every result as CSV through the file dialog, written safely.
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/ResultsFixture.h"

#include "core/export/ResultsCsv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>

namespace dorvanta {
namespace {

class ResultsMenu : public ResultsFixture {
protected:
    // Each test starts on the results page, after a search for "10" and "5".
    void SetUp() override {
        ResultsFixture::SetUp();
        Search(QStringLiteral("10"), QStringLiteral("5"));
        ASSERT_EQ(PageIndex(), 1);
    }

    // Saves through the file dialog, naming `file`; returns the text of the
    // message box that followed, if any.
    QString SaveAs(const QString& file, bool checked = true) {
        return SaveThroughDialog(
            [this] {
                Find<QAction>("actionSaveResults")->trigger();
                Idle();
            },
            file, checked);
    }

    // Returns an empty array when the file cannot be opened, so a missing file fails the
    // comparison.
    [[nodiscard]] static QByteArray Read(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_F(ResultsMenu, OffersItsCommands) {
    // Emits the context-menu signal directly at the centre of the current item's rectangle, the
    // way a right click on that item would.
    Tree()->customContextMenuRequested(Tree()->visualRect(Tree()->currentIndex()).center());
    auto* menu = Find<QMenu>("popupSeznamTypu");
    ASSERT_TRUE(menu->isVisible());
    QStringList texts;
    QStringList enabled;
    for (const QAction* action : menu->actions()) {
        texts.append(action->text());
        if (action->isEnabled()) {
            enabled.append(action->text());
        }
    }
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("Copy Part Number"), QStringLiteral("Save Results as CSV..."),
                     QStringLiteral("Compare Selected Parts..."),
                     QStringLiteral("Results Table..."), QStringLiteral("Show Curves...")}));
    // One part is selected: nothing to compare it with.
    EXPECT_EQ(enabled, (QStringList{texts[0], texts[1], texts[3], texts[4]}));
    menu->hide();
    // Row 0 at the top level is a group node. The menu is opened again to check which actions are
    // offered for a group.
    Select(Nodes()->index(0, 0));
    Tree()->customContextMenuRequested(QPoint(4, 4));
    EXPECT_FALSE(Find<QAction>("actionCopyPartNumber")->isEnabled()) << "a group node";
    EXPECT_FALSE(Find<QAction>("actionShowCurves")->isEnabled()) << "a group node";
    EXPECT_TRUE(Find<QAction>("actionResultsTable")->isEnabled()) << "every part of the search";
    EXPECT_TRUE(Find<QAction>("actionSaveResults")->isEnabled());
    menu->hide();
}

TEST_F(ResultsMenu, CopiesTheSelectedPartNumber) {
    // Row 3 under the second group is a part node. The text it displays is what the copy must
    // place on the clipboard.
    const QModelIndex part = Nodes()->index(3, 0, Nodes()->index(1, 0));
    Select(part);
    Find<QAction>("actionCopyPartNumber")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), part.data().toString());
    // The clipboard is set to a known value, so after copying from a group node an unchanged
    // clipboard shows that nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Select(Nodes()->index(0, 0));
    Find<QAction>("actionCopyPartNumber")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(ResultsMenu, SavesEveryResultInTheListOrder) {
    const QString file = Directory.filePath(QStringLiteral("results.csv"));
    EXPECT_EQ(SaveAs(file), QString());
    const QByteArray csv = Read(file);
    // The saved file must match `ResultsCsv` for the searched list byte for byte.
    EXPECT_EQ(csv.toStdString(), ResultsCsv(SearchedList()));
    const QList<QByteArray> rows = csv.trimmed().split('\n');
    // One header row plus one row for each result.
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), SearchedList().size() + 1);
    EXPECT_TRUE(rows[0].startsWith("line,part_number,"));
    // The first row is the first node of the tree: the list is sorted.
    const QString first = Nodes()->index(0, 0, Nodes()->index(0, 0)).data().toString();
    // The first data row starts with the first part of the tree followed by a space. This shows
    // the file follows the tree's sorted order.
    EXPECT_TRUE(rows[1].startsWith(QByteArray(first.toUtf8() + ' '))) << rows[1].toStdString();
    EXPECT_EQ(rows[1].count(','), rows[0].count(',')) << "every value";
}

TEST_F(ResultsMenu, ReportsAFailedWriteAndLeavesNoFile) {
    // The folder does not exist, so the write must fail and report why.
    const QString file = Directory.filePath(QStringLiteral("missing/results.csv"));
    const QString message = SaveAs(file, false);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dorvanta: The results could not be saved to ")))
        << message.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ResultsMenu, ReplacesAnExistingFile) {
    const QString file = Directory.filePath(QStringLiteral("results.csv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The old content is longer than nothing, so an exact match afterwards shows the file was
        // truncated and replaced, not written over in place.
        out.write("old contents that are longer than nothing");
    }
    EXPECT_EQ(SaveAs(file), QString());
    EXPECT_EQ(Read(file).toStdString(), ResultsCsv(SearchedList()));
}

} // namespace
} // namespace dorvanta
