// Several parts chosen in the results tree and compared side by side: the
// tree's multiple selection, the menu command and its shortcut, and the
// compare window's table, best values, temperatures, copy, CSV, print,
// keyboard and what a screen reader reads of it.
#include "tests/support/PdfText.h"
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/ResultsFixture.h"

#include "core/export/ResultsCsv.h"
#include "ui/compare/CompareWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <map>
#include <vector>

namespace dorvanta {
namespace {

// The first parts of the 6.3 V group after a search for Rs 0.1, Rl 0.01,
// Imax 10, Va 5 and "> 0.1", in tree order, and the ESR that the details
// show for each.
const QString kKELC107 = QStringLiteral("KELC107*006#0140");
// The tests compare headers, clipboard lines and CSV cells with these exact texts, with the '*'
// and '#' characters included, so each constant must match the tree's node text character for
// character.
const QString kKELC157 = QStringLiteral("KELC157*006#0120");
const QString kKELC227 = QStringLiteral("KELC227*006#0100");
const QString kKELC686 = QStringLiteral("KELC686*006#0170");
const QString kKELD107 = QStringLiteral("KELD107*006#0100");
const QString kKELD157 = QStringLiteral("KELD157*006#0087");
// From the 16 V group: 68.75 % derating, so no values at 125 °C.
const QString kKMDA336 = QStringLiteral("KMDA336M016#1800");
// A series whose top temperature is 175 °C.
const QString kKWGA475 = QStringLiteral("KWGA475*016#");

// The three parts most tests compare, in tree order.
const QStringList kThreeParts = {kKELC107, kKELD157, kKMDA336};

// Each test starts on the results page of one search and works in two steps: the helpers drive the
// results tree as a user would (click, Ctrl, Shift, keys), then read the compare window's table
// back as plain texts.
class CompareParts : public ResultsFixture {
protected:
    void SetUp() override {
        // The base SetUp runs first, because it creates the main window that Search, Tree and
        // Nodes work on.
        ResultsFixture::SetUp();
        // Going by the search the part constants are described with, these two texts are the Imax
        // of 10 and the Va of 5. Every expected figure in this file (ESR, surge, MTBF) depends on
        // that search.
        Search(QStringLiteral("10"), QStringLiteral("5"));
        // The tree with the parts exists only on the results page. In gtest, a fatal failure in
        // SetUp skips the test body, so no test clicks an empty tree.
        ASSERT_EQ(PageIndex(), 1);
    }

    // A click on `node` as the user makes it, its group opened first.
    void Click(const QModelIndex& node, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        // A part inside a collapsed group has no visible rectangle, so the click would land on
        // whatever row is drawn there.
        Tree()->expand(node.parent());
        // The visual rectangle is in viewport coordinates and is only useful while the row is
        // scrolled into view.
        Tree()->scrollTo(node);
        // This lets the expand and scroll finish their layout before visualRect is read. Otherwise
        // the centre could be computed from stale row positions.
        Idle();
        // The click goes to the viewport at the row's centre, so it passes through the view's own
        // mouse handling. The modifiers then decide whether the click replaces, toggles or extends
        // the selection.
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, modifiers,
                          Tree()->visualRect(node).center());
        // This runs the handlers that react to the new current item and selection, such as the
        // details labels and the compare action's enabled state, before the caller checks them.
        Idle();
    }

    // The first part clicked, the others added with Ctrl.
    void ChooseParts(const QStringList& partNumbers) const {
        for (qsizetype i = 0; i < partNumbers.size(); ++i) {
            // Only the first click is plain, which clears whatever an earlier call left selected.
            // A Ctrl+click on a part that is already selected removes it again (as the fourth
            // selection step shows), so the list should not repeat a part.
            Click(PartNode(partNumbers[i]), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        }
    }

    // The selected part nodes' texts, in tree order.
    [[nodiscard]] QStringList SelectedParts() const {
        QStringList parts;
        // The walk covers two levels only, groups and then their part rows. The result therefore
        // follows tree order whatever order the clicks came in, and a selected group node itself
        // is never listed.
        for (int group = 0; group < Nodes()->rowCount(); ++group) {
            const QModelIndex parent = Nodes()->index(group, 0);
            for (int row = 0; row < Nodes()->rowCount(parent); ++row) {
                const QModelIndex node = Nodes()->index(row, 0, parent);
                if (Tree()->selectionModel()->isSelected(node)) {
                    parts.append(node.data().toString());
                }
            }
        }
        return parts;
    }

    // The window is looked up among the main window's children by object name. It is null while
    // none is open, which several tests use to prove that no window appeared.
    [[nodiscard]] TCompareWindow* CompareWindow() const {
        return Form->findChild<TCompareWindow*>(QStringLiteral("formCompare"));
    }

    // The compare window of the chosen parts, opened through the menu.
    TCompareWindow* Compare(const QStringList& partNumbers) const {
        ChooseParts(partNumbers);
        // This triggers the action directly, without the menu or shortcut. The action has to be
        // enabled for it to open anything, so fewer than two parts leaves the lookup below at
        // null.
        Find<QAction>("actionCompareParts")->trigger();
        Idle();
        TCompareWindow* window = CompareWindow();
        if (window == nullptr) {
            // This throws instead of returning null, so the callers can dereference the window
            // without checking it.
            throw MissingControl("no compare window");
        }
        return window;
    }

    [[nodiscard]] static QTableWidget* Table(const TCompareWindow* window) {
        return FindIn<QTableWidget>(*window, "tableCompare");
    }

    // Each column header is a part number, so this list shows both which parts are compared and in
    // what order.
    [[nodiscard]] static QStringList Headers(const TCompareWindow* window) {
        QStringList headers;
        for (int column = 0; column < Table(window)->columnCount(); ++column) {
            headers.append(Table(window)->horizontalHeaderItem(column)->text());
        }
        return headers;
    }

    // The row whose heading is `heading`, its cells left to right.
    [[nodiscard]] static QStringList Row(const TCompareWindow* window, const QString& heading) {
        const QTableWidget* table = Table(window);
        // Headings are matched in full, temperature included, so after a temperature change a
        // caption such as "Irms 25°C @ 100 kHz [mA]" is no longer found and the 85 °C or 125 °C
        // caption has to be asked for.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->verticalHeaderItem(row)->text() == heading) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column) {
                    cells.append(table->item(row, column)->text());
                }
                return cells;
            }
        }
        // ADD_FAILURE is not fatal. The empty list it returns makes the caller's comparison fail
        // too, while the test goes on to the next check.
        ADD_FAILURE() << "no row " << heading.toStdString();
        return {};
    }

    // Per row heading, the columns whose value is marked as the best.
    [[nodiscard]] static std::map<QString, std::vector<bool>> Marks(const TCompareWindow* window) {
        // Bold type is the only sign of "best" read here. A row with several bold cells is how
        // ties show.
        const QTableWidget* table = Table(window);
        std::map<QString, std::vector<bool>> marks;
        for (int row = 0; row < table->rowCount(); ++row) {
            std::vector<bool> best(static_cast<std::size_t>(table->columnCount()));
            for (int column = 0; column < table->columnCount(); ++column) {
                best[static_cast<std::size_t>(column)] = table->item(row, column)->font().bold();
            }
            // std::map::emplace keeps the first row if two rows had the same heading.
            marks.emplace(table->verticalHeaderItem(row)->text(), best);
        }
        return marks;
    }

    static void Choose(const TCompareWindow* window, const char* button) {
        // The click goes to the radio button itself. The Idle after it lets the table rebuild its
        // rows for the new temperature before they are read.
        QTest::mouseClick(FindIn<QRadioButton>(*window, button), Qt::LeftButton);
        Idle();
    }
};

TEST_F(CompareParts, TheTreeSelectsSeveralPartsWithCtrlShiftAndTheArrows) {
    // Each step acts on a part of the 6.3 V group; the details show the
    // current part (its ESR).
    enum class Act { Click, CtrlClick, ShiftClick, ShiftDown };
    const struct {
        Act act;
        QString part;
        QStringList selected;
        QString esr;
    } steps[] = {
        {Act::Click, kKELC107, {kKELC107}, QStringLiteral("0.14")},
        {Act::CtrlClick, kKELC227, {kKELC107, kKELC227}, QStringLiteral("0.1")},
        {Act::CtrlClick, kKELC686, {kKELC107, kKELC227, kKELC686}, QStringLiteral("0.17")},
        {Act::CtrlClick, kKELC107, {kKELC227, kKELC686}, QStringLiteral("0.14")},
        {Act::Click, kKELC157, {kKELC157}, QStringLiteral("0.12")},
        {Act::ShiftClick, kKELC686, {kKELC157, kKELC227, kKELC686}, QStringLiteral("0.17")},
        {Act::ShiftDown,
         QString(),
         {kKELC157, kKELC227, kKELC686, kKELD107},
         QStringLiteral("0.1")},
        {Act::ShiftDown,
         QString(),
         {kKELC157, kKELC227, kKELC686, kKELD107, kKELD157},
         QStringLiteral("0.087")},
        {Act::Click, kKELD157, {kKELD157}, QStringLiteral("0.087")},
    };
    for (const auto& step : steps) {
        // The action prints as its enum index (0 Click, 1 CtrlClick, 2 ShiftClick, 3 ShiftDown),
        // next to the part clicked. The part is empty for the arrow steps.
        SCOPED_TRACE(step.part.toStdString() + " " + std::to_string(static_cast<int>(step.act)));
        switch (step.act) {
        case Act::Click:
            Click(PartNode(step.part));
            break;
        case Act::CtrlClick:
            Click(PartNode(step.part), Qt::ControlModifier);
            break;
        case Act::ShiftClick:
            // Shift extends from the anchor of the last plain click. From KELC157 to KELC686 this
            // selects the rows between them as well, which is KELC227.
            Click(PartNode(step.part), Qt::ShiftModifier);
            break;
        case Act::ShiftDown:
            // Shift+Down moves the current row one down and adds it. From KELC686 the next row is
            // KELD107, which shows the C and D parts of the group stand together in the tree.
            QTest::keyClick(Tree(), Qt::Key_Down, Qt::ShiftModifier);
            Idle();
            break;
        }
        EXPECT_EQ(SelectedParts(), step.selected);
        // The details follow the current item, not the selection. After the Ctrl+click that
        // deselects KELC107, the ESR still reads 0.14 because KELC107 stays current.
        EXPECT_EQ(Text("labelESRmaxData"), step.esr);
    }
}

TEST_F(CompareParts, TheMenuOffersTheComparisonForTwoOrMoreParts) {
    auto* action = Find<QAction>("actionCompareParts");
    EXPECT_EQ(action->text(), QStringLiteral("Compare Selected Parts..."));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // The same action sits in the tree's context menu (object name as it stands), so the menu and
    // the shortcut share one enabled state.
    EXPECT_TRUE(Find<QMenu>("popupSeznamTypu")->actions().contains(action));
    // Row indices at the top level are group nodes, used to mix groups into the selection.
    const auto group = [this](int row) {
        return Nodes()->index(row, 0);
    };
    const struct {
        const char* what;
        std::vector<QModelIndex> nodes; // the first clicked, the others with Ctrl
        bool enabled;
    } cases[] = {
        {"one part", {PartNode(kKELC107)}, false},
        {"two parts", {PartNode(kKELC107), PartNode(kKELC157)}, true},
        {"a group and a part", {group(0), PartNode(kKELC107)}, false},
        {"two groups", {group(0), group(1)}, false},
        {"parts of two groups", {PartNode(kKELC107), PartNode(kKMDA336)}, true},
    };
    // The cases show the rule: the action is enabled only when at least two part nodes are
    // selected and no group node is. Each case starts with a plain click, so no selection carries
    // over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            Click(c.nodes[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        }
        EXPECT_EQ(action->isEnabled(), c.enabled);
        // The signal is emitted directly at the current row's centre, as the view would on a
        // right-click. This opens the context menu without a real mouse event.
        Tree()->customContextMenuRequested(Tree()->visualRect(Tree()->currentIndex()).center());
        EXPECT_TRUE(Find<QMenu>("popupSeznamTypu")->isVisible());
        // The state is checked again while the menu is shown, so opening the menu does not change
        // it.
        EXPECT_EQ(action->isEnabled(), c.enabled);
        Find<QMenu>("popupSeznamTypu")->hide();
        // QAction::trigger does nothing on a disabled action, so the check below expects a window
        // exactly in the enabled cases.
        Find<QAction>("actionCompareParts")->trigger();
        Idle();
        EXPECT_EQ(CompareWindow() != nullptr, c.enabled);
        if (CompareWindow() != nullptr) {
            CompareWindow()->close();
            // Closing deletes the window later, as the Escape test confirms, so the deferred
            // deletes are flushed here. Otherwise the next case's lookup could still find the old
            // window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(CompareParts, CtrlDInTheTreeOpensTheComparison) {
    Click(PartNode(kKELC107));
    QTest::keyClick(Tree(), Qt::Key_D, Qt::ControlModifier);
    Idle();
    // With one part the shortcut is pressed but the action stays disabled, so no window opens.
    EXPECT_EQ(CompareWindow(), nullptr) << "one part";
    ChooseParts({kKELC107, kKELC157});
    // The shortcut has to reach the main window through the focused tree, so the focus is asserted
    // before the key is sent.
    ASSERT_EQ(QApplication::focusWidget(), Tree());
    QTest::keyClick(Tree(), Qt::Key_D, Qt::ControlModifier);
    Idle();
    ASSERT_NE(CompareWindow(), nullptr);
    EXPECT_TRUE(CompareWindow()->isVisible());
    EXPECT_EQ(Headers(CompareWindow()), (QStringList{kKELC107, kKELC157}));
}

TEST_F(CompareParts, OneColumnPerPartAndTheRowsOfTheDetailsTable) {
    // The clicks go in reverse tree order on purpose, to show that the columns are sorted by the
    // tree and not by the clicks.
    const TCompareWindow* window = Compare({kKMDA336, kKELD157, kKELC107});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Compare Parts"));
    // Tree order, whatever the order of the clicks.
    EXPECT_EQ(Headers(window), kThreeParts);
    // Each entry holds the heading and then one cell per part, in column order. The derating of
    // KMDA336 is 68.75 % and is shown rounded to one decimal, 68.8. A part with no DF shows "-".
    const QStringList rows[] = {
        {QStringLiteral("LxWxH [mm]"), QStringLiteral("6±0.2 x 3.2+0.2-0.1 x 2.6+0.2-0.1"),
         QStringLiteral("7.3±0.2 x 4.3+0.2-0.1 x 2.9+0.2-0.1"),
         QStringLiteral("3.2±0.2 x 1.6+0.2-0.1 x 1.6+0.2-0.1")},
        {QStringLiteral("Case Size"), QStringLiteral("C"), QStringLiteral("D"),
         QStringLiteral("A")},
        {QStringLiteral("Capacitance @ 25°C, 120 Hz [µF]"), QStringLiteral("100"),
         QStringLiteral("150"), QStringLiteral("33")},
        {QStringLiteral("Rated Voltage [V]"), QStringLiteral("6.3"), QStringLiteral("6.3"),
         QStringLiteral("16")},
        {QStringLiteral("Applicable Voltage Derating [%]"), QStringLiteral("20.6"),
         QStringLiteral("20.6"), QStringLiteral("68.8")},
        {QStringLiteral("DF @ 25°C, 120 Hz [%]"), QStringLiteral("15"), QStringLiteral("18"),
         QStringLiteral("-")},
        {QStringLiteral("ESR Max. @ 25°C, 100 kHz [Ohm]"), QStringLiteral("0.14"),
         QStringLiteral("0.087"), QStringLiteral("1.8")},
        {QStringLiteral("DCL Max. @ 25°C, 3 min. [µA]"), QStringLiteral("6.3"),
         QStringLiteral("9.5"), QStringLiteral("5.3")},
        {QStringLiteral("DCL Typical @ App. Voltage [µA]"), QStringLiteral("4.84"),
         QStringLiteral("7.29"), QStringLiteral("1.2")},
        {QStringLiteral("Irms 25°C @ 100 kHz [mA]"), QStringLiteral("886"), QStringLiteral("1313"),
         QStringLiteral("204")},
        {QStringLiteral("Vrms 25°C @ 100 kHz [mV]"), QStringLiteral("124"), QStringLiteral("114"),
         QStringLiteral("367")},
        {QStringLiteral("Failure Rate @ 25°C [%/1000 hrs]"), QStringLiteral("8.0e-3"),
         QStringLiteral("8.0e-3"), QStringLiteral("1.4e-3")},
        {QStringLiteral("Failures in Time (10⁹ hrs) @ 25°C [FITs]"), QStringLiteral("79.92"),
         QStringLiteral("79.92"), QStringLiteral("13.97")},
        {QStringLiteral("MTBF @ 25°C [years]"), QStringLiteral("1428"), QStringLiteral("1428"),
         QStringLiteral("8173")},
        {QStringLiteral("Application Surge [A]"), QStringLiteral("10"), QStringLiteral("10"),
         QStringLiteral("2.8")},
        {QStringLiteral("Moltren Test Surge [A]"), QStringLiteral("11.7"), QStringLiteral("12.9"),
         QStringLiteral("3.6")},
    };
    // The table has 16 rows at each temperature, and only their captions and values change.
    ASSERT_EQ(Table(window)->rowCount(), static_cast<int>(std::size(rows)));
    for (int row = 0; row < Table(window)->rowCount(); ++row) {
        const QStringList& expected = rows[row];
        EXPECT_EQ(Table(window)->verticalHeaderItem(row)->text(), expected.first());
        EXPECT_EQ(Row(window, expected.first()), expected.mid(1));
    }
    // The note is hidden at the opening temperature even though a KMD part is shown. The next test
    // shows it appears only at 125 °C.
    EXPECT_TRUE(FindIn<QLabel>(*window, "labelPoznamkaDerating")->isHidden());
}

TEST_F(CompareParts, TheBestValueOfEachRowIsMarkedTiesIncluded) {
    // Rows with no marks are ones where "best" has no direction (sizes, capacitance, rated
    // voltage, Vrms) or where every part has the same value, as for Application Surge.
    const std::vector<bool> none3 = {false, false, false};
    const struct {
        QStringList parts;
        const char* temperature;
        std::vector<std::pair<QString, std::vector<bool>>> marks;
    } cases[] = {
        {kThreeParts,
         "radiobutton25stupnu",
         {
             {QStringLiteral("LxWxH [mm]"), none3},
             {QStringLiteral("Case Size"), none3},
             {QStringLiteral("Capacitance @ 25°C, 120 Hz [µF]"), none3},
             {QStringLiteral("Rated Voltage [V]"), none3},
             {QStringLiteral("Applicable Voltage Derating [%]"), {false, false, true}},
             {QStringLiteral("DF @ 25°C, 120 Hz [%]"), none3},
             {QStringLiteral("ESR Max. @ 25°C, 100 kHz [Ohm]"), {false, true, false}},
             {QStringLiteral("DCL Max. @ 25°C, 3 min. [µA]"), {false, false, true}},
             {QStringLiteral("DCL Typical @ App. Voltage [µA]"), {false, false, true}},
             {QStringLiteral("Irms 25°C @ 100 kHz [mA]"), {false, true, false}},
             {QStringLiteral("Vrms 25°C @ 100 kHz [mV]"), none3},
             {QStringLiteral("Failure Rate @ 25°C [%/1000 hrs]"), {false, false, true}},
             {QStringLiteral("Failures in Time (10⁹ hrs) @ 25°C [FITs]"), {false, false, true}},
             {QStringLiteral("MTBF @ 25°C [years]"), {false, false, true}},
             {QStringLiteral("Application Surge [A]"), none3},
             // Margins over the application surge: 1.7, 2.9 and 0.8 A.
             {QStringLiteral("Moltren Test Surge [A]"), {false, true, false}},
         }},
        // At 125 °C the KMD part has no values: it is never the best there.
        {kThreeParts,
         "radiobutton125stupnu",
         {
             {QStringLiteral("DCL Typical @ App. Voltage [µA]"), {true, false, false}},
             {QStringLiteral("Irms 125°C @ 100 kHz [mA]"), {false, true, false}},
             {QStringLiteral("Failure Rate @ 125°C [%/1000 hrs]"), {true, true, false}},
             {QStringLiteral("Failures in Time (10⁹ hrs) @ 125°C [FITs]"), {true, true, false}},
             {QStringLiteral("MTBF @ 125°C [years]"), {true, true, false}},
         }},
        // Equal values: both marked.
        {{kKELC107, kKELD157},
         "radiobutton85stupnu",
         {
             {QStringLiteral("Applicable Voltage Derating [%]"), {true, true}},
             {QStringLiteral("ESR Max. @ 25°C, 100 kHz [Ohm]"), {false, true}},
             {QStringLiteral("Failures in Time (10⁹ hrs) @ 85°C [FITs]"), {true, true}},
             {QStringLiteral("MTBF @ 85°C [years]"), {true, true}},
             {QStringLiteral("Irms 85°C @ 100 kHz [mA]"), {false, true}},
             {QStringLiteral("DCL Typical @ App. Voltage [µA]"), {true, false}},
         }},
    };
    // Each case opens the comparison again through the menu, and its plain first click replaces
    // the previous parts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts.join(QLatin1Char(' ')).toStdString() + " " + c.temperature);
        const TCompareWindow* window = Compare(c.parts);
        Choose(window, c.temperature);
        const auto marks = Marks(window);
        // Only the listed rows are checked. In the 125 °C and 85 °C cases, rows left out of the
        // list may hold marks that this test does not check.
        for (const auto& [heading, best] : c.marks) {
            const auto row = marks.find(heading);
            ASSERT_NE(row, marks.end()) << heading.toStdString();
            // The marks follow the direction of each row. ESR lower is better (0.087 beats 0.14
            // and 1.8), Irms higher is better (1313 mA), and DCL lower is better (5.3 µA beats 6.3
            // and 9.5). At 125 °C the equal 3.3e0 failure rates mark both KEL parts, and the empty
            // KMD cells mark none.
            EXPECT_EQ(row->second, best) << heading.toStdString();
        }
    }
}

TEST_F(CompareParts, AnotherTemperatureShowsItsValuesAndTheDeratingNote) {
    const TCompareWindow* window = Compare(kThreeParts);
    auto* note = FindIn<QLabel>(*window, "labelPoznamkaDerating");
    const struct {
        const char* button;
        QString irmsHeading;
        QStringList irms;
        QStringList mtbf;
        bool note;
    } cases[] = {
        {"radiobutton85stupnu",
         QStringLiteral("Irms 85°C @ 100 kHz [mA]"),
         {QStringLiteral("798"), QStringLiteral("1182"), QStringLiteral("184")},
         {QStringLiteral("86"), QStringLiteral("86"), QStringLiteral("490")},
         false},
        {"radiobutton125stupnu",
         QStringLiteral("Irms 125°C @ 100 kHz [mA]"),
         {QStringLiteral("355"), QStringLiteral("525"), QString()},
         {QStringLiteral("3"), QStringLiteral("3"), QString()},
         true},
        {"radiobutton25stupnu",
         QStringLiteral("Irms 25°C @ 100 kHz [mA]"),
         {QStringLiteral("886"), QStringLiteral("1313"), QStringLiteral("204")},
         {QStringLiteral("1428"), QStringLiteral("1428"), QStringLiteral("8173")},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The three temperatures are visited in order 85, 125, then 25, so the last case shows
        // that returning to 25 °C restores the opening values.
        Choose(window, c.button);
        EXPECT_EQ(Row(window, c.irmsHeading), c.irms);
        // The second space-separated word of the Irms caption is its temperature, for example
        // "85°C". This builds the matching MTBF caption "MTBF @ 85°C [years]".
        const QString mtbf = c.irmsHeading.section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(Row(window, QStringLiteral("MTBF @ %1 [years]").arg(mtbf)), c.mtbf);
        // The part's own values stay at any temperature.
        EXPECT_EQ(
            Row(window, QStringLiteral("ESR Max. @ 25°C, 100 kHz [Ohm]")),
            (QStringList{QStringLiteral("0.14"), QStringLiteral("0.087"), QStringLiteral("1.8")}));
        // The note is visible only at 125 °C, where the KMD part shows empty cells.
        EXPECT_EQ(note->isVisible(), c.note);
    }
    // The window's note has the same text as the main window's label of the same name.
    EXPECT_EQ(note->text(), Find<QLabel>("labelPoznamkaDerating")->text());
}

TEST_F(CompareParts, TheTopButtonNamesTheTopsOfTheSeriesShown) {
    const struct {
        QStringList parts;
        QString top;
    } cases[] = {
        {{kKELC107, kKELC157}, QStringLiteral("125")},
        {{kKELC107, kKWGA475}, QStringLiteral("125/175")},
    };
    for (const auto& c : cases) {
        const TCompareWindow* window = Compare(c.parts);
        // The caption lists the top temperature of each series shown: "125" when all series end
        // there, and "125/175" once a 175 °C series such as KWGA475 is among them.
        EXPECT_EQ(FindIn<QRadioButton>(*window, "radiobutton125stupnu")->text(), c.top);
        Choose(window, "radiobutton125stupnu");
        // Row 13 is MTBF, counting from 0 with LxWxH. Its caption carries the same top text, for
        // example "MTBF @ 125/175°C [years]".
        EXPECT_EQ(Table(window)->verticalHeaderItem(13)->text(),
                  QStringLiteral("MTBF @ %1°C [years]").arg(c.top));
    }
}

TEST_F(CompareParts, OpensAtTheTemperatureOfTheResultsPage) {
    // The temperature is set on the results page before the window opens. The window has to take
    // it over rather than start at 25 °C.
    QTest::mouseClick(Find<QRadioButton>("radiobutton85stupnu"), Qt::LeftButton);
    Idle();
    const TCompareWindow* window = Compare({kKELC107, kKELD157});
    EXPECT_TRUE(FindIn<QRadioButton>(*window, "radiobutton85stupnu")->isChecked());
    EXPECT_EQ(Row(window, QStringLiteral("Irms 85°C @ 100 kHz [mA]")),
              (QStringList{QStringLiteral("798"), QStringLiteral("1182")}));
}

TEST_F(CompareParts, CopyPutsTheTableOnTheClipboardForASpreadsheet) {
    const TCompareWindow* window = Compare(kThreeParts);
    // Clearing first means that text left on the clipboard by an earlier test cannot pass as the
    // copy.
    QGuiApplication::clipboard()->clear();
    // The copy is tab-separated with one line per row and a first line of "Part Number" and the
    // headers. Empty cells stay as empty fields, so a KMD row at 125 °C ends in a tab. The values
    // are those of the temperature chosen below.
    const QString expected = QStringLiteral(
        "Part Number\tKELC107*006#0140\tKELD157*006#0087\tKMDA336M016#1800\n"
        "LxWxH [mm]\t6±0.2 x 3.2+0.2-0.1 x 2.6+0.2-0.1\t7.3±0.2 x 4.3+0.2-0.1 x 2.9+0.2-0.1\t"
        "3.2±0.2 x 1.6+0.2-0.1 x 1.6+0.2-0.1\n"
        "Case Size\tC\tD\tA\n"
        "Capacitance @ 25°C, 120 Hz [µF]\t100\t150\t33\n"
        "Rated Voltage [V]\t6.3\t6.3\t16\n"
        "Applicable Voltage Derating [%]\t20.6\t20.6\t68.8\n"
        "DF @ 25°C, 120 Hz [%]\t15\t18\t-\n"
        "ESR Max. @ 25°C, 100 kHz [Ohm]\t0.14\t0.087\t1.8\n"
        "DCL Max. @ 25°C, 3 min. [µA]\t6.3\t9.5\t5.3\n"
        "DCL Typical @ App. Voltage [µA]\t62.89\t94.83\t\n"
        "Irms 125°C @ 100 kHz [mA]\t355\t525\t\n"
        "Vrms 125°C @ 100 kHz [mV]\t50\t46\t\n"
        "Failure Rate @ 125°C [%/1000 hrs]\t3.3e0\t3.3e0\t\n"
        "Failures in Time (10⁹ hrs) @ 125°C [FITs]\t33299.23\t33299.23\t\n"
        "MTBF @ 125°C [years]\t3\t3\t\n"
        "Application Surge [A]\t10\t10\t2.8\n"
        "Moltren Test Surge [A]\t11.7\t12.9\t3.6\n");
    Choose(window, "radiobutton125stupnu");
    QTest::mouseClick(FindIn<QPushButton>(*window, "buttonCopy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

// Saves through the window's button and the file dialog, naming `file`;
// returns the text of the message box that followed, if any.
QString SaveAs(QPushButton* button, const QString& file, bool checked = true) {
    // An empty result means no message box followed the save. The third argument is passed on
    // unchanged.
    return SaveThroughDialog([button] { QTest::mouseClick(button, Qt::LeftButton); }, file,
                             checked);
}

TEST_F(CompareParts, SaveAsCsvWritesTheResultsColumnsOfJustTheseParts) {
    const TCompareWindow* window = Compare(kThreeParts);
    const QString file = Directory.filePath(QStringLiteral("compared.csv"));
    // Saving is expected to succeed without any message box.
    EXPECT_EQ(SaveAs(FindIn<QPushButton>(*window, "buttonSaveCsv"), file), QString());
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The file ends in a newline, so the split yields an empty fifth element after the header and
    // the three part lines.
    const QStringList rows = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 5) << "a header, three parts and the end of the last line";
    // The header has to be the same one the results export writes, so both files can be read by
    // the same program.
    EXPECT_EQ(rows[0] + QLatin1Char('\n'), QString::fromStdString(ResultsCsvHeader()));
    EXPECT_EQ(rows[4], QString());
    // Cells are looked up by column name, so the checks hold whatever the column order.
    const QStringList names = rows[0].split(QLatin1Char(','));
    const struct {
        QString line;
        QString series;
        QString esr;
        QString mtbf125;
    } expected[] = {
        {QStringLiteral("KELC107*006#0140 6.3"), QStringLiteral("tvKEL"), QStringLiteral("140"),
         QStringLiteral("3.42816451483494")},
        {QStringLiteral("KELD157*006#0087 6.3"), QStringLiteral("tvKEL"), QStringLiteral("87"),
         QStringLiteral("3.42816451483494")},
        {QStringLiteral("KMDA336M016#1800 16"), QStringLiteral("tvKMD"), QStringLiteral("1800"),
         QStringLiteral("19.6146834268044")},
    };
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = rows[i + 1].split(QLatin1Char(','));
        ASSERT_EQ(cells.size(), names.size());
        const auto cell = [&](const char* name) {
            return cells[names.indexOf(QString::fromLatin1(name))];
        };
        EXPECT_EQ(cell("line"), expected[i].line);
        EXPECT_EQ(cell("part_number"), kThreeParts[i]);
        EXPECT_EQ(cell("series"), expected[i].series);
        // The CSV writes ESR in its own unit: 140 for the 0.14 Ohm shown in the table.
        EXPECT_EQ(cell("esr_max"), expected[i].esr);
        // Only the first 10 characters are compared, so the last digits of the full-precision MTBF
        // may differ.
        EXPECT_TRUE(cell("mtbf_125").startsWith(expected[i].mtbf125.left(10)))
            << cell("mtbf_125").toStdString();
    }
}

TEST_F(CompareParts, AFailedSaveSaysWhyAndKeepsTheWindow) {
    TCompareWindow* window = Compare(kThreeParts);
    // The folder "missing" is never created, so opening the file fails.
    const QString file = Directory.filePath(QStringLiteral("missing/compared.csv"));
    const QString message = SaveAs(FindIn<QPushButton>(*window, "buttonSaveCsv"), file, false);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dorvanta: The results could not be saved to ")))
        << message.toStdString();
    // A failed save leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(file));
    // After the error the window stays open with the same parts, so the user can try another name.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Headers(window), kThreeParts);
}

TEST_F(CompareParts, PrintPrintsTheReportOfJustTheseParts) {
    const TCompareWindow* window = Compare(kThreeParts);
    const QString file = Directory.filePath(QStringLiteral("compared.pdf"));
    const struct {
        bool accept;
        bool printed;
    } answers[] = {{false, false}, {true, true}};
    for (const auto& answer : answers) {
        int lastPage = 0;
        // The handler runs when the print dialog opens modally and answers it from inside, so the
        // button click below can return.
        const auto answering = WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            // The page range is read before the answer. Three parts at two to a page give 2 pages.
            lastPage = dialog->maxPage();
            // The dialog's own choice of a PDF file instead of a printer.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(printers, nullptr);
            ASSERT_NE(name, nullptr);
            // The combo box's last entry is taken as the PDF choice, and the file name box then
            // names the output.
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
            answer.accept ? dialog->accept() : dialog->reject();
        });
        QTest::mouseClick(FindIn<QPushButton>(*window, "buttonPrint"), Qt::LeftButton);
        // Two parts to a page.
        EXPECT_EQ(lastPage, 2);
        EXPECT_EQ(QFile::exists(file), answer.printed);
        EXPECT_TRUE(window->isVisible());
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The namespace is qualified here because this file does not import testing_report.
    const QStringList pages = testing_report::PdfPages(pdf.readAll());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(kKELC107));
    EXPECT_TRUE(pages[0].contains(kKELD157));
    // The pages follow column order, KELC107 and KELD157 first and KMDA336 alone on page two.
    EXPECT_TRUE(pages[1].contains(kKMDA336));
    EXPECT_FALSE(pages.join(QString()).contains(kKELC157)) << "a part not compared";
    // The first page states the search the parts come from, dated today.
    const QString first = pages[0].simplified();
    EXPECT_TRUE(first.contains(QStringLiteral("Rs 0.1 ohm, Rl 0.01 ohm, Imax ")))
        << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("; criterion: capacitance "))) << first.toStdString();
    // The date is formatted by the current locale's short format, so the expectation follows the
    // system the test runs on.
    EXPECT_TRUE(first.contains(QStringLiteral("Printed ") +
                               QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << first.toStdString();
    // The search line is printed on the first page only.
    EXPECT_FALSE(pages[1].contains(QStringLiteral("criterion")));
}

TEST_F(CompareParts, EscapeAndCloseCloseTheWindow) {
    for (const bool escape : {true, false}) {
        // QPointer turns null once the window is deleted, which is how closing is detected.
        QPointer<TCompareWindow> window = Compare(kThreeParts);
        if (escape) {
            // Escape goes to the table, which has the focus, and still has to close the whole
            // window.
            QTest::keyClick(Table(window), Qt::Key_Escape);
        } else {
            QTest::mouseClick(FindIn<QPushButton>(*window, "buttonClose"), Qt::LeftButton);
        }
        // Closing deletes the window later, so the deferred deletes are flushed before the pointer
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << escape;
        // Closing the comparison must not close the main window.
        EXPECT_TRUE(Form->isVisible());
    }
}

TEST_F(CompareParts, TheWindowStaysBesideTheMainWindowAndClosesWithIt) {
    QPointer<TCompareWindow> window = Compare(kThreeParts);
    // Modeless: the main window takes the keyboard back and its tree the
    // clicks, and Ctrl+D again shows the new parts in the same window.
    Form->activateWindow();
    // Waiting for activation makes the later keys and clicks reach the main window and not the
    // comparison.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ChooseParts({kKELC157, kKELC227});
    QTest::keyClick(Tree(), Qt::Key_D, Qt::ControlModifier);
    Idle();
    // A second Ctrl+D reuses the open window instead of adding another.
    EXPECT_EQ(Form->findChildren<TCompareWindow*>().size(), 1);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(Headers(window), (QStringList{kKELC157, kKELC227}));
    // Rejecting the main window closes it, and the comparison is deleted along with it.
    Form->reject();
    Idle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(CompareParts, TheKeyboardGoesFromTheTemperaturesToTheTableAndTheButtons) {
    TCompareWindow* window = Compare(kThreeParts);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Focus starts on a temperature button, so the first Tab leaves the radio group.
    FindIn<QRadioButton>(*window, "radiobutton25stupnu")->setFocus();
    const QStringList expected = {
        QStringLiteral("tableCompare"),        QStringLiteral("buttonCopy"),
        QStringLiteral("buttonSaveCsv"),       QStringLiteral("buttonPrint"),
        QStringLiteral("buttonCurves"),        QStringLiteral("buttonClose"),
        QStringLiteral("radiobutton25stupnu"),
    };
    QStringList visited;
    // Tab is pressed as many times as there are names. Only the 25 °C button appears among the
    // temperatures, because the group is passed through as one stop, and the seventh Tab wraps
    // back to it.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget has the focus now, so the chain is followed as a
        // keyboard user would follow it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
    // Back again from the table to the temperatures.
    Table(window)->setFocus();
    // Shift+Tab from the table lands back on the 25 °C button, not on the last temperature button.
    QTest::keyClick(Table(window), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("radiobutton25stupnu"));
}

// What an accessibility client would get from one object. The defaults stand for an object without
// an interface.
struct Reading {
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
    QString Description;
};

Reading Read(QAccessibleInterface* face) {
    // A null interface gives NoRole and empty texts, so a missing interface fails the comparison
    // instead of crashing.
    return face == nullptr ? Reading{}
                           : Reading{face->role(), face->text(QAccessible::Name),
                                     face->text(QAccessible::Description)};
}

Reading Read(QObject* control) {
    return Read(QAccessible::queryAccessibleInterface(control));
}

TEST_F(CompareParts, AScreenReaderReadsEveryControlAndEveryCell) {
    const TCompareWindow* window = Compare(kThreeParts);
    const struct {
        const char* control;
        QAccessible::Role role;
        QString name;
    } controls[] = {
        {"radiobutton55stupnu", QAccessible::RadioButton, QStringLiteral("-55")},
        {"radiobutton25stupnu", QAccessible::RadioButton, QStringLiteral("25")},
        {"radiobutton40stupnu", QAccessible::RadioButton, QStringLiteral("40")},
        {"radiobutton85stupnu", QAccessible::RadioButton, QStringLiteral("85")},
        {"radiobutton125stupnu", QAccessible::RadioButton, QStringLiteral("125")},
        {"tableCompare", QAccessible::Table, QStringLiteral("Compared parts")},
        {"buttonCopy", QAccessible::Button, QStringLiteral("Copy")},
        {"buttonSaveCsv", QAccessible::Button, QStringLiteral("Save as CSV...")},
        {"buttonPrint", QAccessible::Button, QStringLiteral("Print...")},
        {"buttonCurves", QAccessible::Button, QStringLiteral("Curves...")},
        {"buttonClose", QAccessible::Button, QStringLiteral("Close")},
        {"labelPoznamkaDerating", QAccessible::StaticText,
         QStringLiteral("KMD and KYD series are defined by 0.5 Vr @ 85°C and 0.2 Vr @ 125°C.")},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control);
        const Reading reading = Read(FindIn<QWidget>(*window, c.control));
        EXPECT_EQ(reading.Role, c.role);
        EXPECT_EQ(reading.Name, c.name);
    }
    EXPECT_EQ(Read(FindIn<QWidget>(*window, "groupboxTemperature")).Name,
              QStringLiteral("Temperature [°C]"));
    // queryAccessibleInterface takes a non-const QObject, hence the cast. The window reads out its
    // title.
    EXPECT_EQ(Read(const_cast<TCompareWindow*>(window)).Name, QStringLiteral("Compare Parts"));

    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(Table(window))->tableInterface();
    ASSERT_NE(table, nullptr);
    // The counts cover the value cells only, 3 parts by 16 rows, without the header row or header
    // column.
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->rowCount(), 16);
    // Cells are addressed by table row and column, the same numbering as the table widget.
    const auto cell = [table](int row, int column) {
        return Read(table->cellAt(row, column));
    };
    const QString best = QStringLiteral("Best value of the row");
    // A cell's name is the caption without its unit, then the value with the unit. ", best" is
    // appended to a bold cell, which also gets the description. An empty cell, such as KMD's Irms
    // at 125 °C, reads only the caption.
    const struct {
        const char* temperature;
        int row;
        int column;
        QString name;
        QString description;
    } cells[] = {
        {"radiobutton25stupnu", 2, 0, QStringLiteral("Capacitance @ 25°C, 120 Hz: 100 µF"), {}},
        {"radiobutton25stupnu", 6, 0, QStringLiteral("ESR Max. @ 25°C, 100 kHz: 0.14 Ohm"), {}},
        {"radiobutton25stupnu", 6, 1, QStringLiteral("ESR Max. @ 25°C, 100 kHz: 0.087 Ohm, best"),
         best},
        {"radiobutton25stupnu", 1, 2, QStringLiteral("Case Size: A"), {}},
        {"radiobutton25stupnu", 12, 2,
         QStringLiteral("Failures in Time (10⁹ hrs) @ 25°C: 13.97 FITs, best"), best},
        {"radiobutton85stupnu", 9, 1, QStringLiteral("Irms 85°C @ 100 kHz: 1182 mA, best"), best},
        {"radiobutton125stupnu", 9, 2, QStringLiteral("Irms 125°C @ 100 kHz"), {}},
        {"radiobutton125stupnu", 9, 0, QStringLiteral("Irms 125°C @ 100 kHz: 355 mA"), {}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name.toStdString());
        // The temperature is chosen again for each cell, because row 9's caption and values change
        // with it.
        Choose(window, c.temperature);
        const Reading reading = cell(c.row, c.column);
        EXPECT_EQ(reading.Role, QAccessible::Cell);
        EXPECT_EQ(reading.Name, c.name);
        EXPECT_EQ(reading.Description, c.description);
    }
}

// A temperature whose captions are wider (125 °C) widens the window to the
// whole table, and going back to narrower captions (-55 °C) narrows it again:
// no column cut and no row behind a scroll bar at any temperature.
TEST_F(CompareParts, TheWindowFitsItsTableAgainAfterATemperatureChange) {
    TCompareWindow* window = Compare({kKELC107, kKMDA336});
    QTableWidget* table = Table(window);
    // The check waits for the relayout first. A scroll bar maximum of 0 means no column or row is
    // out of view.
    const auto wholeTableShown = [table] {
        Idle();
        return table->horizontalScrollBar()->maximum() == 0 &&
               table->verticalScrollBar()->maximum() == 0;
    };
    Choose(window, "radiobutton55stupnu");
    EXPECT_TRUE(wholeTableShown());
    const int narrowWindow = window->width();
    // The width of the row captions is recorded, and it depends only on the temperature's caption
    // texts.
    const int narrowCaptions = table->verticalHeader()->width();

    Choose(window, "radiobutton125stupnu");
    EXPECT_TRUE(wholeTableShown());
    // The 125 °C captions are wider, so both the caption column and the window have to grow.
    EXPECT_GT(table->verticalHeader()->width(), narrowCaptions);
    EXPECT_GT(window->width(), narrowWindow);

    Choose(window, "radiobutton55stupnu");
    EXPECT_TRUE(wholeTableShown());
    // Going back has to restore the exact widths, not just fit the table.
    EXPECT_EQ(table->verticalHeader()->width(), narrowCaptions);
    EXPECT_EQ(window->width(), narrowWindow);
}

// The window opens beside the main window, on the screen's available area,
// wherever the main window stands.
TEST_F(CompareParts, TheWindowOpensBesideTheMainWindowOnTheScreen) {
    const QRect available = Form->screen()->availableGeometry();
    // The main window at its smallest, in a corner of the 800 x 600 screen.
    Form->setMinimumSize(0, 0);
    Form->resize(300, 300);
    Idle();
    // The frame size includes the window decoration, which is what the placement has to keep clear
    // of.
    const QSize mainSize = Form->frameGeometry().size();
    const struct {
        const char* Name;
        QPoint Main;
    } mains[] = {
        {"top left: below it", available.topLeft()},
        {"bottom right: above it",
         available.bottomRight() - QPoint(mainSize.width(), mainSize.height()) + QPoint(1, 1)},
    };
    for (const auto& main : mains) {
        SCOPED_TRACE(main.Name);
        // move places the frame's top left, decoration included, at that point.
        Form->move(main.Main);
        Idle();
        TCompareWindow* window = Compare(kThreeParts);
        const QRect frame = window->frameGeometry();
        // The frame has to lie entirely inside the available area and must not overlap the main
        // window in any position.
        EXPECT_TRUE(available.contains(frame));
        EXPECT_FALSE(frame.intersects(Form->frameGeometry()));
        // The window is closed before the next position, so the next Compare places it again
        // beside the moved main window.
        window->close();
        Idle();
    }
}

} // namespace
} // namespace dorvanta
