// Print through the real print dialog: the dialog's settings, Cancel, and
// printing to a PDF file as the dialog offers it.
#include "tests/report/ReportParts.h"
#include "tests/support/PdfText.h"
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/ResultsFixture.h"
#include "ui/dialogs/ReportPrinting.h"

#include "tests/support/CatalogueFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <functional>

namespace dorvanta {
namespace {

// A minimal part description with fixed values. Each call builds a new object, so every added
// result owns its own one.
std::unique_ptr<TPartNoInfo> Candidate() {
    auto info = std::make_unique<TPartNoInfo>();
    info->CaseSize = "A";
    info->Capacitance = 10;
    info->RatedVoltage = 6.3L;
    info->Pocitane.AppSurge = 2;
    return info;
}

// Part names come from the index: i=0 gives "KELA100*006# 6.3" and i=2 gives "KELA102*006# 6.3".
// All of them share the "KELA10" prefix that the page checks look for.
void AddParts(TResultList& list, int count) {
    for (int i = 0; i < count; ++i) {
        list.Add("KELA10" + std::to_string(i) + "*006# 6.3", Candidate());
    }
}

// Every default here differs from what the tests expect: Selection, Landscape, Letter, and zero
// copies. A field that the dialog handler never fills therefore fails its check.
struct DialogSettings {
    bool Shown = false;
    int MinPage = 0;
    int MaxPage = 0;
    QAbstractPrintDialog::PrintRange Range = QAbstractPrintDialog::Selection;
    int Copies = 0;
    QString DocName;
    QPageLayout::Orientation Orientation = QPageLayout::Landscape;
    QPageSize::PageSizeId Paper = QPageSize::Letter;
};

// What the user changes in the dialog before answering it.
using DialogChoice = std::function<void(QPrintDialog*)>;

// Answers the next print dialog with `accept`, after `choose`, and notes what
// it offered, while the returned timer lives.
[[nodiscard]] std::unique_ptr<QTimer> AnswerPrintDialog(DialogSettings& seen, bool accept,
                                                        const DialogChoice& choose = {}) {
    // `seen` is captured by reference, so it must outlive the returned timer. `choose` is captured
    // by copy.
    return WhenModal<QPrintDialog>([&seen, accept, choose](QPrintDialog* dialog) {
        seen.Shown = true;
        seen.MinPage = dialog->minPage();
        seen.MaxPage = dialog->maxPage();
        seen.Range = dialog->printRange();
        QPrinter* printer = dialog->printer();
        seen.Copies = printer->copyCount();
        seen.DocName = printer->docName();
        seen.Orientation = printer->pageLayout().orientation();
        seen.Paper = printer->pageLayout().pageSize().id();
        // The choice runs only after every setting has been read. `seen` therefore records what
        // the dialog offered, not what the user changed.
        if (choose) {
            choose(dialog);
        }
        // `reject()` stands for the user pressing Cancel.
        accept ? dialog->accept() : dialog->reject();
    });
}

// A window whose search finds three parts.
class PrintFromTheWindow : public ResultsFixture {
protected:
    void PrepareDirectory() override {
        // Three catalogue entries, all of which the search in `ShowResults` finds.
        WriteCatalogue({testing::Entry("KELA105*035#", "A", "1", "35", "0.5", "4", "3000"),
                        testing::KELD106(), testing::KYRA336()});
    }
    void ShowResults() {
        Search(QStringLiteral("1"), QStringLiteral("2"));
        // The window must be on its results page, with printing enabled, before any print test
        // goes on.
        ASSERT_EQ(PageIndex(), 1);
        ASSERT_TRUE(Enabled("actionPrint"));
    }
};

TEST_F(PrintFromTheWindow, TheDialogOffersOneCopyOfEveryPageAndCancelChangesNothing) {
    ShowResults();
    ASSERT_EQ(SearchedList().size(), 3U);
    const QModelIndex shown = Tree()->currentIndex();
    // Counts model resets. A cancelled print must leave the tree neither rebuilt nor moved.
    const QSignalSpy rebuilt(Nodes(), &QAbstractItemModel::modelReset);
    DialogSettings seen;
    const auto answer = AnswerPrintDialog(seen, false);
    Find<QAction>("actionPrint")->trigger();
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.MinPage, 1);
    EXPECT_EQ(seen.MaxPage, 2); // three parts: two pages
    EXPECT_EQ(seen.Range, QAbstractPrintDialog::AllPages);
    EXPECT_EQ(seen.Copies, 1);
    EXPECT_EQ(seen.DocName, QStringLiteral("Dorvanta"));
    EXPECT_EQ(seen.Orientation, QPageLayout::Portrait);
    EXPECT_EQ(seen.Paper, QPageSize::A4);

    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_EQ(Tree()->currentIndex(), shown);
    EXPECT_EQ(PageIndex(), 1);
}

class PrintToFile : public ::testing::Test {
protected:
    // Prints `list` through the dialog, answered with OK, into a PDF file.
    QByteArray Print(const TResultList& list, bool noteShown, const DialogChoice& choose = {}) {
        // The printer is set to PDF output with a fixed file before the dialog opens, so accepting
        // the dialog writes `report.pdf` into the temporary folder. Each call to `Print`
        // overwrites that same file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Directory.filePath(QStringLiteral("report.pdf")));
        DialogSettings seen;
        const auto answer = AnswerPrintDialog(seen, true, choose);
        // No parent widget is passed, so the dialog has no window behind it.
        EXPECT_EQ(
            PrintReport(nullptr, list, noteShown, testing_report::SampleConditions(), printer),
            TPrintOutcome::Printed);
        EXPECT_TRUE(seen.Shown);
        QFile file(printer.outputFileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << printer.outputFileName().toStdString();
        // If the file cannot be opened, an empty array is returned after the failed expectation is
        // noted.
        return file.readAll();
    }

    // The temporary folder and every report in it are removed when the fixture is destroyed.
    QTemporaryDir Directory;
};

TEST_F(PrintToFile, OkPrintsTheReportWithTheNoteOnlyWhenItIsShown) {
    TResultList list;
    AddParts(list, 3);
    const QString note = QStringLiteral("Application current exceeds the test current.");
    // The same three parts are printed twice. The note must be on every page when `shown` is true,
    // and on none when it is false.
    for (const bool shown : {true, false}) {
        const QStringList pages = testing_report::PdfPages(Print(list, shown));
        ASSERT_EQ(pages.size(), 2) << shown;
        for (const QString& page : pages) {
            EXPECT_EQ(page.contains(note), shown);
            EXPECT_TRUE(page.contains(QStringLiteral("KELA10")));
        }
    }
}

// The paper and orientation as the user picks them in the page settings that
// the dialog's Properties button opens.
DialogChoice ChoosePage(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    // Runs inside the print-dialog handler. Clicking Properties opens a nested modal page dialog
    // and blocks until that dialog closes, so a 5 ms timer started beforehand polls for it and
    // answers it.
    return [paper, orientation](QPrintDialog* dialog) {
        auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        ASSERT_TRUE(properties->isEnabled());
        bool answered = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Skips ticks where no modal dialog is up yet, or where the active one is still the
            // print dialog itself.
            if (page == nullptr || page == dialog) {
                return;
            }
            // The timer is stopped first, so it cannot fire again inside the nested dialog's event
            // loop.
            timer.stop();
            answered = true;
            auto* sizes = page->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            auto* button = page->findChild<QRadioButton*>(orientation == QPageLayout::Landscape
                                                              ? QStringLiteral("landscape")
                                                              : QStringLiteral("portrait"));
            // The paper is matched by the name `QPageSize` gives it, as it appears in the combo
            // box. A missing combo box gives -1 and fails the expectation.
            const int index = sizes != nullptr ? sizes->findText(QPageSize(paper).name()) : -1;
            EXPECT_GE(index, 0) << QPageSize(paper).name().toStdString();
            EXPECT_NE(button, nullptr);
            // Settings change only when both controls were found. The page dialog is accepted
            // either way, so `click()` returns.
            if (index >= 0 && button != nullptr) {
                sizes->setCurrentIndex(index);
                button->click();
            }
            page->accept();
        });
        timer.start();
        properties->click();
        // If `answered` is still false, the nested page dialog never became the active modal
        // widget.
        EXPECT_TRUE(answered);
    };
}

TEST_F(PrintToFile, TheReportIsLaidOutOnThePaperAndInTheOrientationChosen) {
    TResultList list;
    AddParts(list, 3);
    // Sizes are in points as `PdfInfo` reports them. Letter portrait (612 x 792) and A4 landscape
    // (842 x 595) need three pages for the three parts. Legal portrait is taller at 1008 points
    // and fits them on two.
    const struct {
        QPageSize::PageSizeId Paper;
        QPageLayout::Orientation Orientation;
        int Pages;
        QString Size;
    } cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, 3, QStringLiteral("612 x 792 pts")},
        {QPageSize::A4, QPageLayout::Landscape, 3, QStringLiteral("842 x 595 pts")},
        {QPageSize::Legal, QPageLayout::Portrait, 2, QStringLiteral("612 x 1008 pts")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size.toStdString());
        const QByteArray pdf = Print(list, false, ChoosePage(c.Paper, c.Orientation));
        EXPECT_TRUE(testing_report::PdfInfo(pdf).contains(c.Size))
            << testing_report::PdfInfo(pdf).toStdString();
        const QStringList pages = testing_report::PdfPages(pdf);
        ASSERT_EQ(pages.size(), c.Pages);
        // Every page carries the issuer line and ends with its footer. For example, the second
        // Letter page ends with "Page 2 of 3".
        for (qsizetype p = 0; p < pages.size(); ++p) {
            EXPECT_TRUE(pages[p].contains(
                QStringLiteral("Issued by Moltren Technical Marketing Tantalum Division")));
            EXPECT_TRUE(pages[p].trimmed().endsWith(
                QStringLiteral("Page %1 of %2").arg(p + 1).arg(c.Pages)))
                << pages[p].toStdString();
        }
    }
}

} // namespace
} // namespace dorvanta
