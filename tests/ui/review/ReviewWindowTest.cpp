// The parts-list review in the window: a CSV file dropped on the main window
// (or chosen with Ctrl+O) opens the review window over the circuit of the
// input page; its tree sorts by any column, shows the replacements under a
// line, saves as CSV, and a double-click lands on the results page with the
// part's details. A file that cannot be reviewed says why and opens nothing.
#include "tests/support/PdfText.h"
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/ResultsFixture.h"

#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "core/export/PartsListOutput.h"
#include "report/ReportDrawing.h"
#include "report/ReviewReport.h"
#include "ui/review/ReviewWindow.h"
#include "ui/widgets/TemperatureChoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <limits>
#include <sstream>

namespace dorvanta {
namespace {

using Column = TReviewWindow::TColumn;

// The sample parts list that most tests drop; the row counts, verdicts, colours and figures
// asserted below all come from its content.
const QString kSample =
    QStringLiteral(DORVANTA_SOURCE_DIR) + QStringLiteral("/docs/examples/psu-parts-list.csv");

// Each review test starts from the main window with a complete circuit on its input page, so a
// dropped list is checked against that circuit.
class Review : public ResultsFixture {
protected:
    void SetUp() override {
        // The base set-up runs first so that the window exists before Circuit fills its input
        // page.
        ResultsFixture::SetUp();
        // Later tests read editImax as 10 and editVa as 5 after a review, so these are the circuit
        // values every review starts from.
        Circuit(QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("10"),
                QStringLiteral("5"));
    }

    // Destroying the timer stops RecordMessages from answering boxes once the test ends; when
    // RecordMessages was never called, Messages is null and reset does nothing.
    void TearDown() override { Messages.reset(); }

    // Drags `file` over the main window and drops it there, as a file
    // manager does; false when the window refused the drag.
    bool Drop(const QString& file) {
        // The mime data can live on the stack because sendEvent delivers each event synchronously,
        // so the data outlives both events.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // Any point inside the window would do; both events share it, as in a real drag.
        const QPoint at(300, 150);
        // The enter event is where the window decides whether it takes the URLs; the drop is sent
        // only when it accepted, as a real drag stops at a refusal.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        // QDropEvent takes a QPointF where QDragEnterEvent takes a QPoint; both describe the same
        // spot.
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &drop);
        // Idle lets the work that follows the drop run before the test checks, such as opening the
        // review window or showing a message box.
        Idle();
        return true;
    }

    // Answers every message box until the test ends, keeping its text.
    void RecordMessages() {
        // Polling every 5 ms works because a modal box runs its own event loop, where the timer
        // still fires while the code that opened the box is blocked.
        Messages = std::make_unique<QTimer>();
        Messages->setInterval(5);
        QObject::connect(Messages.get(), &QTimer::timeout, Messages.get(), [this] {
            // Only a message box that is the active modal widget is answered; other dialogs, such
            // as the file and print dialogs answered through WhenModal, are passed over. Message
            // keeps the text of the latest box only.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Message = box->text();
                MessageIcon = box->icon();
                // Accepting closes the box, so the blocked code after it goes on.
                box->accept();
            }
        });
        Messages->start();
    }

    // The review windows are children of Form; the last one is taken, which the netlist test
    // treats as the one opened last. The result is null when no window was opened.
    [[nodiscard]] TReviewWindow* Window() const {
        const auto windows = Form->findChildren<TReviewWindow*>();
        return windows.isEmpty() ? nullptr : windows.last();
    }

    [[nodiscard]] QTreeWidget* ReviewTree() const {
        // This dereferences Window(), so a review window must exist before it is called.
        return FindIn<QTreeWidget>(*Window(), "treeviewReview");
    }

    // The row of list line `line`.
    [[nodiscard]] QTreeWidgetItem* Row(int line) const {
        // Only top-level items are searched, so a replacement row under a line is never returned.
        QTreeWidget* tree = ReviewTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(Column::kColumnLine) == QString::number(line)) {
                return tree->topLevelItem(i);
            }
        }
        // A missing line is a non-fatal failure, and the null result crashes any caller that uses
        // it without first asserting it is not null.
        ADD_FAILURE() << "no row of line " << line;
        return nullptr;
    }

    // Texts in display order, top-level rows only, so after a header click the list reflects the
    // sort.
    [[nodiscard]] QStringList ColumnTexts(int column) const {
        QStringList texts;
        QTreeWidget* tree = ReviewTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts.append(tree->topLevelItem(i)->text(column));
        }
        return texts;
    }

    // A click on the header of `column`, as a user sorts.
    void ClickHeader(int column) const {
        QHeaderView* header = ReviewTree()->header();
        // sectionViewportPosition already allows for horizontal scrolling; a section starting at x
        // 200 and 100 px wide is clicked at x 250, halfway down the header.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        // A real click lets QHeaderView flip or set the sort indicator as it does for a user,
        // rather than the test choosing an order.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Idle();
    }

    void DoubleClick(QTreeWidgetItem* item) const {
        QTreeWidget* tree = ReviewTree();
        // Scrolling first makes visualItemRect describe an on-screen rectangle; for an item
        // scrolled out of view, the point would fall outside the viewport.
        tree->scrollToItem(item);
        // In the designators column, clear of the tree's branch marks.
        const QHeaderView* header = tree->header();
        const QPoint at(header->sectionViewportPosition(Column::kColumnDesignators) +
                            header->sectionSize(Column::kColumnDesignators) / 2,
                        tree->visualItemRect(item).center().y());
        // A click, then the second press as the platform reports it: a
        // double-click event between press and release (QTest's own
        // double-click does not reach the item views on this platform).
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Every synthetic event carries the global position that matches the viewport point.
        const QPointF global = tree->viewport()->mapToGlobal(QPointF(at));
        const struct {
            QEvent::Type Type;
            Qt::MouseButtons Buttons;
        } events[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                      {QEvent::MouseButtonDblClick, Qt::LeftButton},
                      {QEvent::MouseButtonRelease, Qt::NoButton}};
        // The release reports no buttons still held, while the press and the double-click report
        // the left button.
        for (const auto& e : events) {
            QMouseEvent event(e.Type, QPointF(at), global, Qt::LeftButton, e.Buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &event);
        }
        Idle();
    }

    // The display text of the current index in the results page's tree, the part the results page
    // shows.
    [[nodiscard]] QString SelectedPart() const { return Tree()->currentIndex().data().toString(); }

    // Null until RecordMessages starts it.
    std::unique_ptr<QTimer> Messages;
    // The last box's text and icon; the icon stays NoIcon until a box has been answered.
    QString Message;
    QMessageBox::Icon MessageIcon = QMessageBox::NoIcon;
};

TEST_F(Review, ADroppedListOpensARowPerLineWithItsVerdictInColour) {
    ASSERT_TRUE(Drop(kSample));
    TReviewWindow* window = Window();
    // The window is a non-modal child of Form, so the main window stays usable beside it.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parent(), Form.get());
    // Fifteen rows, one per list line; the sort test shows the lines run from 2 to 16, and 16 - 2
    // + 1 = 15.
    EXPECT_EQ(ReviewTree()->topLevelItemCount(), 15);
    // The summary counts add up to the rows: 4 + 4 + 1 + 6 + 0 + 0 = 15.
    EXPECT_TRUE(FindIn<QLabel>(*window, "labelSummary")
                    ->text()
                    .startsWith(QStringLiteral("15 lines: 4 recommended, 4 not recommended, 1 "
                                               "not orderable, 6 not in catalogue, 0 not fitted, "
                                               "0 bad")));
    // Each verdict checked by both its text and its foreground colour in the verdict column.
    const struct {
        int Line;
        QString Verdict;
        QColor Colour;
    } rows[] = {
        {2, QStringLiteral("recommended"), QColor(0, 128, 0)},
        {5, QStringLiteral("accepted only as closest match (surge ≤ 115 % of test surge)"),
         QColor(224, 112, 0)},
        {6, QStringLiteral("surge current above test surge"), QColor(192, 0, 0)},
        {7, QStringLiteral("voltage derating below 17.5 %"), QColor(192, 0, 0)},
        {10, QStringLiteral("not in catalogue"), QColor(128, 128, 128)},
        {16, QStringLiteral("not orderable as written"), QColor(192, 0, 0)},
    };
    for (const auto& row : rows) {
        QTreeWidgetItem* item = Row(row.Line);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(Column::kColumnVerdict), row.Verdict) << row.Line;
        EXPECT_EQ(item->foreground(Column::kColumnVerdict).color(), row.Colour) << row.Line;
    }
    QTreeWidgetItem* c10 = Row(7);
    EXPECT_EQ(c10->text(Column::kColumnDesignators), QStringLiteral("C10"));
    EXPECT_EQ(c10->text(Column::kColumnPartNumber), QStringLiteral("KRBB476K004R"));
    EXPECT_EQ(c10->text(Column::kColumnMatchedPart), QStringLiteral("KRBB476*004#"));
    EXPECT_EQ(c10->text(Column::kColumnDerating), QStringLiteral("-25"));
    // The line's own Va column: 12 V for C1, C2.
    EXPECT_EQ(window->Review().Lines.front().Application.Va, 12);
}

// Parts lists come as .csv, .tsv, .txt (a spreadsheet's tab-separated or
// Unicode text), .xml (a KiCad netlist) and .xlsx; other files and remote
// ones are not taken.
TEST_F(Review, OnlyLocalPartsListFilesAreTaken) {
    // Both files are refused at drag-enter, so Drop returns false before any drop event is sent.
    EXPECT_FALSE(Drop(Directory.filePath(QStringLiteral("notes.pdf"))));
    EXPECT_FALSE(Drop(Directory.filePath(QStringLiteral("board.kicad_sch"))));
    // The remote URL is sent directly so the refusal of the enter event itself is checked, with
    // nothing opened afterwards.
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.com/list.csv"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(Review, ADroppedNetlistOrWorkbookIsReviewed) {
    // Each drop opens another window, and Window() returns the last child, so each pass reads the
    // three lines of the file just dropped.
    for (const char* name : {"kicad-netlist.xml", "workbook.xlsx"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Drop(QStringLiteral(DORVANTA_SOURCE_DIR) +
                         QStringLiteral("/tests/core/review/samples/") + QLatin1String(name)));
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->Review().Lines.size(), 3U); // the latest window
    }
}

TEST_F(Review, SortsByAnyColumnAndNumbersByTheirValue) {
    ASSERT_TRUE(Drop(kSample));
    // The line column already sorts ascending, so one click turns it descending.
    ClickHeader(Column::kColumnLine); // already ascending: now descending
    QStringList lines = ColumnTexts(Column::kColumnLine);
    EXPECT_EQ(lines.first(), QStringLiteral("16"));
    EXPECT_EQ(lines.last(), QStringLiteral("2"));
    // Lines sort by numeric value: in descending order, 10 comes before 9, where a text sort would
    // put "9" first.
    EXPECT_LT(lines.indexOf(QStringLiteral("10")), lines.indexOf(QStringLiteral("9")));

    // A new column sorts in the header's order for it, whichever that is.
    ClickHeader(Column::kColumnDerating);
    // The order is read from the header, because a newly clicked section may start in either
    // order.
    const bool ascending = ReviewTree()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    EXPECT_EQ(ReviewTree()->header()->sortIndicatorSection(), Column::kColumnDerating);
    QStringList derating = ColumnTexts(Column::kColumnDerating);
    // Removing the empty cells leaves the eight derating figures that are compared below.
    derating.removeAll(QString()); // the lines without a catalogue part
    ASSERT_EQ(derating.size(), 8);
    // Each neighbouring pair must keep the header's direction; the message shows the whole column
    // on failure.
    for (qsizetype i = 1; i < derating.size(); ++i) {
        const double before = derating[i - 1].toDouble();
        const double after = derating[i].toDouble();
        EXPECT_TRUE(ascending ? before <= after : before >= after)
            << derating.join(u' ').toStdString();
    }
    // Whichever the direction, -25 sits at the low end and 68.8 at the high end.
    EXPECT_EQ(ascending ? derating.first() : derating.last(), QStringLiteral("-25"));
    EXPECT_EQ(ascending ? derating.last() : derating.first(), QStringLiteral("68.8"));

    // A text column sorts as well; the two ends are checked by the order the header reports.
    ClickHeader(Column::kColumnPartNumber);
    const QStringList parts = ColumnTexts(Column::kColumnPartNumber);
    const bool partsAscending = ReviewTree()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    EXPECT_EQ(partsAscending ? parts.first() : parts.last(), QStringLiteral("GRM188R61A106KE69D"));
    EXPECT_EQ(partsAscending ? parts.last() : parts.first(), QStringLiteral("SS34"));
}

// Another temperature shows every figure at it, and the verdicts there: the
// KMD part of C12 has no values at its top temperature. The rows keep the
// order the user sorted them in, and what is saved or printed follows.
TEST_F(Review, AnotherTemperatureShowsTheFiguresAndVerdictsAtIt) {
    ASSERT_TRUE(Drop(kSample));
    TReviewWindow* window = Window();
    ASSERT_NE(window, nullptr);
    auto* choice = FindIn<TTemperatureChoice>(*window, "groupboxTemperature");
    // The window opens at the 85 degree choice.
    EXPECT_EQ(choice->TemperatureIndex(), kTemperature85);
    EXPECT_EQ(FindIn<QRadioButton>(*window, "radiobutton125stupnu")->text(),
              QStringLiteral("125/175"));
    // Sorted by designators first, so every temperature change can be checked to keep that order.
    ClickHeader(Column::kColumnDesignators);
    const QStringList sorted = ColumnTexts(Column::kColumnDesignators);

    const struct {
        const char* Button;
        QString At;
        QString IrmsC1;
        QString MtbfC1;
        QString VerdictC12;
    } temperatures[] = {
        {"radiobutton25stupnu", QStringLiteral("(values at 25 °C"), QStringLiteral("387"),
         QStringLiteral("114711"), QStringLiteral("recommended")},
        {"radiobutton125stupnu", QStringLiteral("(values at 125 °C"), QStringLiteral("155"),
         QStringLiteral("275"), QStringLiteral("KMD/KYD derating note at 125 °C")},
        {"radiobutton85stupnu", QStringLiteral("(values at 85 °C"), QStringLiteral("349"),
         QStringLiteral("6883"), QStringLiteral("recommended")},
    };
    // Visiting 25, then 125, then 85 checks the change in both directions and ends on the starting
    // choice.
    for (const auto& t : temperatures) {
        SCOPED_TRACE(t.Button);
        QTest::mouseClick(FindIn<QRadioButton>(*window, t.Button), Qt::LeftButton);
        Idle();
        EXPECT_TRUE(FindIn<QLabel>(*window, "labelSummary")->text().contains(t.At));
        // Row 2 is C1, whose Irms and MTBF change with each temperature.
        EXPECT_EQ(Row(2)->text(Column::kColumnIrms), t.IrmsC1);
        EXPECT_EQ(Row(2)->text(Column::kColumnMTBF), t.MtbfC1);
        EXPECT_EQ(Row(9)->text(Column::kColumnVerdict), t.VerdictC12);
        EXPECT_EQ(ColumnTexts(Column::kColumnDesignators), sorted);
        // The review's options follow the radio button, so saving and printing use the temperature
        // shown.
        EXPECT_EQ(window->Review().Options.TemperatureIndex, choice->TemperatureIndex());
    }
}

TEST_F(Review, AnExpandedLineShowsItsReplacements) {
    ASSERT_TRUE(Drop(kSample));
    QTreeWidgetItem* c10 = Row(7);
    ASSERT_NE(c10, nullptr);
    EXPECT_FALSE(c10->isExpanded());
    // Right on the current item expands it, as a keyboard user would.
    ReviewTree()->setCurrentItem(c10);
    QTest::keyClick(ReviewTree(), Qt::Key_Right);
    Idle();
    EXPECT_TRUE(c10->isExpanded());
    // Each of the three replacements shows "replacement" where a line shows its written number,
    // and its catalogue number in the matched column.
    ASSERT_EQ(c10->childCount(), 3);
    const QString expected[] = {QStringLiteral("KUBB476M006#0081"), QStringLiteral("KWGB476*006#"),
                                QStringLiteral("KRBB476*006#")};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* child = c10->child(i);
        EXPECT_EQ(child->text(Column::kColumnPartNumber), QStringLiteral("replacement"));
        EXPECT_EQ(child->text(Column::kColumnMatchedPart), expected[i]);
        EXPECT_EQ(child->text(Column::kColumnVerdict), QStringLiteral("recommended"));
        // A non-empty visual rectangle shows each child is laid out and visible once its line is
        // expanded.
        EXPECT_FALSE(ReviewTree()->visualItemRect(child).isEmpty());
    }
    EXPECT_EQ(Row(2)->childCount(), 0) << "a recommended line has no replacements";
    EXPECT_EQ(Row(3)->childCount(), 2 + 3) << "a twin's two entries, then the replacements";
}

TEST_F(Review, ADoubleClickShowsThePartOnTheResultsPage) {
    ASSERT_TRUE(Drop(kSample));
    DoubleClick(Row(4)); // C6, KELD107K006R0100, recommended
    // Page 1 is the results page.
    ASSERT_EQ(PageIndex(), 1);
    EXPECT_EQ(SelectedPart(), QStringLiteral("KELD107*006#0100"));
    EXPECT_EQ(Text("labelCaseSizeData"), QStringLiteral("D"));
    EXPECT_EQ(Text("labelCapacitanceData"), QStringLiteral("100"));
    EXPECT_EQ(Text("labelRatedVoltageData"), QStringLiteral("6.3"));
    // The circuit fields keep the input page's 5 and 10 for this line.
    EXPECT_EQ(Find<QLineEdit>("editVa")->text(), QStringLiteral("5"));
    EXPECT_EQ(Find<QLineEdit>("editImax")->text(), QStringLiteral("10"));
    EXPECT_TRUE(Find<QRadioButton>("radiobuttonByPartNumber")->isChecked());

    // From the results page, a replacement of another line, and its line's
    // own application voltage.
    QTreeWidgetItem* c10 = Row(7);
    // Expanding lays the children out so that the first one can be double-clicked.
    c10->setExpanded(true);
    Idle();
    DoubleClick(c10->child(0));
    ASSERT_EQ(PageIndex(), 1);
    // A replacement opens at its own catalogue part, shown with case size B.
    EXPECT_EQ(SelectedPart(), QStringLiteral("KUBB476M006#0081"));
    EXPECT_EQ(Text("labelCaseSizeData"), QStringLiteral("B"));

    // Back leaves the results page, so the next double-click must bring it back.
    Back();
    QTreeWidgetItem* c1 = Row(2);
    DoubleClick(c1);
    ASSERT_EQ(PageIndex(), 1);
    EXPECT_EQ(SelectedPart(), QStringLiteral("KRBD226*035#"));
    // C1's line has its own Va of 12, which replaces the input page's 5, as the first test reads
    // from the review.
    EXPECT_EQ(Find<QLineEdit>("editVa")->text(), QStringLiteral("12"));
}

TEST_F(Review, ADoubleClickOnALineWithoutACataloguePartChangesNothing) {
    ASSERT_TRUE(Drop(kSample));
    // With no catalogue part to show, the page stays at 0 and the circuit keeps its Va of 5.
    DoubleClick(Row(11)); // R1
    EXPECT_EQ(PageIndex(), 0);
    EXPECT_EQ(Find<QLineEdit>("editVa")->text(), QStringLiteral("5"));
}

TEST_F(Review, SavesTheReviewAsCsvAndSaysWhenItCannot) {
    ASSERT_TRUE(Drop(kSample));
    TReviewWindow* window = Window();
    const QString file = Directory.filePath(QStringLiteral("review.csv"));
    // Each save answers the next file dialog by selecting the name and calling done(Accepted)
    // through invokeMethod; the object that WhenModal returns is held in answering until after the
    // click and Idle.
    const auto save = [&](const QString& name) {
        const auto answering = WhenModal<QFileDialog>([name](QFileDialog* dialog) {
            dialog->selectFile(name);
            QMetaObject::invokeMethod(dialog, "done", Q_ARG(int, QDialog::Accepted));
        });
        FindIn<QPushButton>(*window, "buttonSaveCsv")->click();
        Idle();
    };
    // Recording starts before the first save, so an error box would be caught instead of blocking;
    // a save that succeeds leaves Message empty.
    RecordMessages();
    save(file);
    EXPECT_EQ(Message, QString());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    std::ostringstream expected;
    // The expected bytes come from WriteReviewCsv on the same review, so this checks that the
    // window writes that output unchanged, not the CSV format itself.
    WriteReviewCsv(expected, window->Review());
    EXPECT_EQ(written.readAll().toStdString(), expected.str());

    // The folder does not exist under Directory, so the file cannot be created and a critical box
    // names the path.
    save(Directory.filePath(QStringLiteral("missing/folder/review.csv")));
    EXPECT_TRUE(Message.startsWith(QStringLiteral("The review could not be saved to ")))
        << Message.toStdString();
    EXPECT_EQ(MessageIcon, QMessageBox::Critical);
}

TEST_F(Review, PrintsTheReviewReportThroughThePrintDialog) {
    ASSERT_TRUE(Drop(kSample));
    const QString file = Directory.filePath(QStringLiteral("review.pdf"));
    int lastPage = 0;
    const auto answering = WhenModal<QPrintDialog>([&file, &lastPage](QPrintDialog* dialog) {
        // maxPage is read while the dialog is open and later compared with the number of pages in
        // the PDF.
        lastPage = dialog->maxPage();
        // A PDF file instead of a printer, kept as the dialog closes: done()
        // leaves the printer as it is where accept() would apply the
        // dialog's own choice of printer.
        dialog->printer()->setOutputFileName(file);
        dialog->done(QDialog::Accepted);
    });
    FindIn<QPushButton>(*Window(), "buttonPrint")->click();
    Idle();
    QFile printed(file);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // PdfPages gives the text of each page, so page counts and contents can be checked.
    const QStringList pages = testing_report::PdfPages(printed.readAll());
    ASSERT_EQ(pages.size(), lastPage);
    // More than one page, so the report is checked across page breaks.
    ASSERT_GT(lastPage, 1);
    EXPECT_TRUE(
        pages.first().contains(QStringLiteral("15 lines: 4 recommended, 4 not recommended, 1 "
                                              "not orderable, 6 not in catalogue, 0 not "
                                              "fitted, 0 bad")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("psu-parts-list.csv")));
    // A replacement's number appears somewhere in the report, so replacements are printed too.
    EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("KUBB476M006#0081")));
}

TEST_F(Review, AFileThatCannotBeReviewedSaysWhyAndOpensNothing) {
    const QString headers = Directory.filePath(QStringLiteral("no-part.csv"));
    QFile file(headers);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header has no part-number column; the warning is expected to mention the Name column it
    // found.
    file.write("Name,Qty\nC1,2\n");
    file.close();
    RecordMessages();
    const struct {
        QString File;
        QString Reason;
    } cases[] = {
        {headers, QStringLiteral("Name")},
        {Directory.filePath(QStringLiteral("absent.csv")), QStringLiteral("No such file")},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the text of an earlier box cannot satisfy this one.
        Message.clear();
        // Drop still returns true: the drag is accepted by its file type, and the failure comes
        // after the drop.
        ASSERT_TRUE(Drop(c.File));
        // The path is shown with native separators.
        EXPECT_TRUE(Message.contains(QDir::toNativeSeparators(c.File))) << Message.toStdString();
        EXPECT_TRUE(Message.contains(c.Reason)) << Message.toStdString();
        EXPECT_EQ(MessageIcon, QMessageBox::Warning);
        EXPECT_EQ(Window(), nullptr);
    }
    // No failed review leaves the input page.
    EXPECT_EQ(PageIndex(), 0);
}

TEST_F(Review, TheCircuitOfTheInputPageMustBeComplete) {
    // An empty Imax and a Va that is not a number must both be named in one message.
    Find<QLineEdit>("editImax")->clear();
    Find<QLineEdit>("editVa")->setText(QStringLiteral("five"));
    RecordMessages();
    ASSERT_TRUE(Drop(kSample));
    EXPECT_TRUE(Message.contains(QStringLiteral("Enter Imax, Va as numbers")))
        << Message.toStdString();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(Review, CtrlOAndTheInputPagesMenuOpenAList) {
    auto* action = Find<QAction>("actionCheckPartsList");
    EXPECT_EQ(action->text(), QStringLiteral("Check Parts List..."));
    // The action belongs to the input page, and ActionsContextMenu puts it in that page's
    // right-click menu.
    EXPECT_TRUE(Find<TInputPage>("Zadani")->actions().contains(action));
    EXPECT_EQ(Find<TInputPage>("Zadani")->contextMenuPolicy(), Qt::ActionsContextMenu);
    // This time the file dialog is answered through accept().
    const auto answering = WhenModal<QFileDialog>([](QFileDialog* dialog) {
        dialog->selectFile(kSample);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Focus sits in a line edit, so Ctrl+O must reach the action from a child widget.
    Find<QLineEdit>("editVa")->setFocus();
    QTest::keyClick(Find<QLineEdit>("editVa"), Qt::Key_O, Qt::ControlModifier);
    Idle();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(ReviewTree()->topLevelItemCount(), 15);
}

TEST_F(Review, EscapeClosesTheWindowAndItsControlsAreNamed) {
    ASSERT_TRUE(Drop(kSample));
    // QPointer becomes null when the window is deleted, which is how the close is observed.
    QPointer<TReviewWindow> window = Window();
    const struct {
        const char* Name;
        QString Accessible;
    } buttons[] = {
        {"buttonSaveCsv", QStringLiteral("Save as CSV...")},
        {"buttonPrint", QStringLiteral("Print...")},
        {"buttonClose", QStringLiteral("Close")},
    };
    for (const auto& button : buttons) {
        EXPECT_EQ(FindIn<QPushButton>(*window, button.Name)->accessibleName(), button.Accessible);
    }
    EXPECT_FALSE(ReviewTree()->accessibleName().isEmpty());
    // Activation makes the review window receive the Escape key.
    window->activateWindow();
    QTest::keyClick(ReviewTree(), Qt::Key_Escape);
    // Closing defers the window's deletion; flushing DeferredDelete carries it out before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Idle();
    EXPECT_TRUE(window.isNull());
}

// Every figure as the details table shows its field, whatever row shows the
// part (a line's match or a replacement under a line): the test surge of
// KUBB476M006#0081 is 13.1 A, not 13.05 A.
TEST_F(Review, TheFiguresAreRoundedAsTheDetailsTableRoundsThem) {
    ASSERT_TRUE(Drop(kSample));
    TReviewWindow* window = Window();
    ASSERT_NE(window, nullptr);
    // One temperature index serves both the window's rows and the FieldText reference below.
    const int t = window->Review().Options.TemperatureIndex;
    const struct {
        QString PartNumber;
        QString TestSurge; // typed from the details table
    } parts[] = {{QStringLiteral("KUBB476M006#0081"), QStringLiteral("13.1")},
                 {QStringLiteral("KELB476K006R0340"), QStringLiteral("8.8")}};
    const struct {
        int Column;
        TField Field;
    } columns[] = {
        {Column::kColumnDerating, TField::Derating},   {Column::kColumnAppSurge, TField::AppSurge},
        {Column::kColumnTestSurge, TField::TestSurge}, {Column::kColumnIrms, TField::Irms},
        {Column::kColumnDCL, TField::DCLtypical},      {Column::kColumnFIT, TField::FIT},
        {Column::kColumnMTBF, TField::MTBF},
    };
    // The catalogue part of that number, matched or a replacement.
    const auto catalogued = [window](const QString& partNumber) -> const TCheckedPart* {
        for (const TCheckedLine& line : window->Review().Lines) {
            for (const auto* list : {&line.Matches, &line.Replacements}) {
                for (const TCheckedPart& candidate : *list) {
                    if (ToQString(candidate.PartNumber) == partNumber && candidate.Info) {
                        return &candidate;
                    }
                }
            }
        }
        return nullptr;
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.PartNumber.toStdString());
        int rows = 0;
        // The list line of that number, or a row of it under a line.
        for (QTreeWidgetItemIterator it(ReviewTree()); *it != nullptr; ++it) {
            // A row counts when it holds the number either as a line's matched part or as a
            // replacement.
            if ((*it)->text(Column::kColumnMatchedPart) != part.PartNumber &&
                (*it)->text(Column::kColumnPartNumber) != part.PartNumber) {
                continue;
            }
            const TCheckedPart* checked = catalogued((*it)->text(Column::kColumnMatchedPart));
            ASSERT_NE(checked, nullptr);
            ++rows;
            EXPECT_EQ((*it)->text(Column::kColumnTestSurge), part.TestSurge);
            for (const auto& column : columns) {
                // FieldText, from the part's info, series and temperature index, gives the details
                // table's text; each column must equal it exactly.
                const auto details = FieldText(column.Field, *checked->Info, checked->Series,
                                               static_cast<std::size_t>(t));
                EXPECT_EQ((*it)->text(column.Column), ToQString(details))
                    << FieldDisplay(column.Field).Name;
            }
        }
        // Each part must be found in at least one row.
        EXPECT_GT(rows, 0);
    }
}

// The verdict column as wide as its longest verdict, the window as wide as
// the tree up to the screen's width; every verdict whole in its tooltip and
// accessible text for a narrower window.
TEST_F(Review, NoVerdictIsCutWhereTheScreenHasRoom) {
    ASSERT_TRUE(Drop(kSample));
    TReviewWindow* window = Window();
    ASSERT_NE(window, nullptr);
    Idle();
    QTreeWidget* tree = ReviewTree();
    const QRect available = window->screen()->availableGeometry();
    // The whole frame stays within the screen's available area.
    EXPECT_TRUE(available.contains(window->frameGeometry()));
    int longest = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        const QString verdict = (*it)->text(Column::kColumnVerdict);
        // The tooltip and the accessible text carry the whole verdict even where the column is
        // cut.
        EXPECT_EQ((*it)->toolTip(Column::kColumnVerdict), verdict);
        EXPECT_EQ((*it)->data(Column::kColumnVerdict, Qt::AccessibleTextRole).toString(), verdict);
        // Width in pixels in the item's own font, so the longest verdict is measured as it is
        // drawn.
        longest = std::max(
            longest, QFontMetrics((*it)->font(Column::kColumnVerdict)).horizontalAdvance(verdict));
    }
    EXPECT_TRUE(window->Review().Lines.size() > 0);
    EXPECT_GE(tree->columnWidth(Column::kColumnVerdict), longest);
    // With a header of 1400 px and an available width of 1920, 1500 < 1920, so every column must
    // show; otherwise the window must take the full available width.
    const bool screenWideEnough = tree->header()->length() + 100 < available.width();
    if (screenWideEnough) {
        EXPECT_GE(tree->viewport()->width(), tree->header()->length());
    } else {
        EXPECT_EQ(window->frameGeometry().width(), available.width());
    }
}

} // namespace
} // namespace dorvanta
