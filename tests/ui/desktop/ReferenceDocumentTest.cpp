// The three document buttons: each hands a private copy of its own PDF to the
// desktop's viewer under the busy pointer, and reports a missing viewer or
// any other failure in a message box once the pointer is back to normal.
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/RecordingOpener.h"
#include "tests/ui/WindowFixture.h"
#include "ui/desktop/ReferenceDocumentViewer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

namespace dorvanta {
namespace {

struct DocumentButton {
    const char* name;
    TReferenceDocument document;
};

constexpr DocumentButton kButtons[] = {
    {"speedbuttonOtevritVoltageDerating", TReferenceDocument::VoltageDerating},
    {"speedbuttonOtevritRippleCurrent", TReferenceDocument::RippleCurrent},
    {"speedbuttonOtevritFailureRate", TReferenceDocument::FailureRate},
};

// Snapshot of one message box, taken while it is still shown and before it is accepted.
// `cursorRestored` is true when no override cursor is active at that moment, which is how the
// tests check that the busy pointer is gone before the box appears.
struct Message {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString save; // the text of the button that saves the document, if any
    bool cursorRestored = false;
};

// Members are initialised in declaration order, so `Desktop` exists before `Use` is built from it
// and is destroyed after it.
class DocumentButtons : public WindowFixture {
protected:
    // Clicks the button and answers the message box, if one comes.
    std::vector<Message> Click(const char* button) {
        // Every box seen during the click is recorded here, so an empty vector means the click
        // showed no message at all.
        std::vector<Message> messages;
        // `answer` is kept in a named local so the watcher lives until `Idle` has returned. Its
        // handler writes into `messages` by reference, so it must not outlive this call.
        const auto answer = WhenModal<QMessageBox>([&messages](QMessageBox* box) {
            // The save button is found by object name. A box without one records an empty `save`
            // text.
            auto* save = box->findChild<QPushButton*>(QStringLiteral("buttonSaveDocument"));
            messages.push_back({box->windowTitle(), box->text(), box->icon(),
                                box->standardButtons(), save != nullptr ? save->text() : QString(),
                                QGuiApplication::overrideCursor() == nullptr});
            // Accepting closes the box, so the click's event handling can go on and finish.
            box->accept();
        });
        Find<QToolButton>(button)->click();
        // Lets queued work run, so anything the click started has ended before the recorded
        // messages are returned.
        Idle();
        return messages;
    }

    RecordingOpener Desktop;
    TScopedDocumentOpener Use{Desktop};
};

// Turns the bytes from `DocumentContents` into a `QByteArray` so they can be compared directly
// with a file read from disk. Only the pointer type changes, and the size is carried over
// unchanged.
QByteArray Contents(TReferenceDocument document) {
    const auto bytes = DocumentContents(document);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Returns an empty array when the file cannot be opened, so a missing copy fails the comparison
// rather than stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(DocumentButtons, EachOpensItsOwnDocumentAgainOnEveryClick) {
    for (const auto& button : kButtons) {
        for (int click = 0; click < 2; ++click) {
            EXPECT_TRUE(Click(button.name).empty()) << button.name;
            // This is an `ASSERT` because `back()` on an empty vector would be undefined.
            ASSERT_FALSE(Desktop.Documents.empty());
            const QString path = Desktop.Documents.back();
            EXPECT_EQ(ReadAll(path), Contents(button.document)) << button.name;
            EXPECT_TRUE(path.endsWith(QStringLiteral(".pdf"))) << path.toStdString();
        }
    }
    // Three buttons clicked twice each gives six recorded paths.
    ASSERT_EQ(Desktop.Documents.size(), 6U);
    // Entries 0 and 1 are the two clicks of the first button. Different paths show that the second
    // click wrote a fresh copy rather than reusing the first.
    EXPECT_NE(Desktop.Documents[0], Desktop.Documents[1]) << "every click has a copy of its own";
    EXPECT_TRUE(Desktop.BusyWhileOpening);
    // After all six clicks, no override cursor may be left on the application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DocumentButtons, TheCopyIsReadableByTheUserAlone) {
    ASSERT_TRUE(Click(kButtons[0].name).empty());
    ASSERT_EQ(Desktop.Documents.size(), 1U);
    const QFileInfo file(Desktop.Documents.front());
    const QFileInfo folder(file.absolutePath());
    // Every group and other permission bit. Masking with it must leave nothing for both the copy
    // and its folder, so only owner bits may be set.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(file.permissions() & others, QFile::Permissions());
    EXPECT_TRUE(file.permissions().testFlag(QFile::ReadOwner));
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
}

TEST_F(DocumentButtons, AFolderThatWentIsCreatedAnew) {
    ASSERT_TRUE(Click(kButtons[1].name).empty());
    // Removes the folder that held the first copy, together with everything in it. The next click
    // must rebuild both the folder and the file.
    QDir(QFileInfo(Desktop.Documents.back()).absolutePath()).removeRecursively();
    EXPECT_TRUE(Click(kButtons[1].name).empty());
    EXPECT_EQ(ReadAll(Desktop.Documents.back()), Contents(kButtons[1].document));
}

TEST_F(DocumentButtons, WithoutAViewerAskForAPdfViewerAndOfferToSave) {
    // From here on, every hand-over to the recording opener reports that there is no viewer.
    Desktop.Answer = {TOpenOutcome::NoViewer, {}};
    for (const auto& button : kButtons) {
        const auto messages = Click(button.name);
        ASSERT_EQ(messages.size(), 1U) << button.name;
        EXPECT_EQ(messages[0].caption, QStringLiteral("PDF document"));
        EXPECT_EQ(messages[0].text,
                  QStringLiteral("You have to install a PDF viewer to view this document."));
        EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
        // Ok is the only standard button. The save button is added separately, so it does not
        // appear among `standardButtons()`.
        EXPECT_EQ(messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // `text()` returns the label as set, so the mnemonic ampersand is part of the expected
        // string.
        EXPECT_EQ(messages[0].save, QStringLiteral("&Save..."));
        EXPECT_TRUE(messages[0].cursorRestored) << button.name;
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Desktop.BusyWhileOpening);
}

// "Save..." without a viewer: the document goes to the file chosen in the
// save dialog through the safe writer; a file that cannot be written says
// why and keeps what it held.
TEST_F(DocumentButtons, WithoutAViewerSaveWritesTheDocumentToTheChosenFile) {
    Desktop.Answer = {TOpenOutcome::NoViewer, {}};
    // The cases run in order and the first two share one path: the first creates the file, the
    // second must overwrite it, and the third names a file inside a subfolder that does not exist.
    const struct {
        const char* Name;
        QString File;
        bool Written;
    } cases[] = {
        {"a new file", Directory.filePath(QStringLiteral("derating.pdf")), true},
        {"over a file", Directory.filePath(QStringLiteral("derating.pdf")), true},
        {"in a folder that is not there", Directory.filePath(QStringLiteral("none/derating.pdf")),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Before the second case the file already exists. Overwriting it with a marker means a
        // passing comparison proves the save really replaced it.
        if (QFileInfo::exists(c.File)) {
            QFile earlier(c.File);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier file");
        }
        QString dialogName;
        QString error;
        // The error-box watcher is created only inside the file-dialog handler, so it starts once
        // the dialog is up. It then lives until the end of this loop pass.
        std::unique_ptr<QTimer> errors;
        // Unlike `Click`, this handler presses the save button instead of accepting the box, and
        // that is what leads to the save dialog.
        const auto offer = WhenModal<QMessageBox>([](QMessageBox* box) {
            auto* save = box->findChild<QPushButton*>(QStringLiteral("buttonSaveDocument"));
            ASSERT_NE(save, nullptr);
            save->click();
        });
        const auto choose = WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialogName = dialog->objectName();
            errors = WhenModal<QMessageBox>([&error](QMessageBox* box) {
                error = box->text();
                box->accept();
            });
            dialog->selectFile(c.File);
            // Closes the dialog as accepted, with the file selected on the line above.
            QMetaObject::invokeMethod(dialog, "done", Q_ARG(int, QDialog::Accepted));
        });
        Find<QToolButton>(kButtons[0].name)->click();
        Idle();
        EXPECT_EQ(dialogName, QStringLiteral("dialogSaveDocument"));
        if (c.Written) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(ReadAll(c.File), Contents(kButtons[0].document));
        } else {
            // When the write fails, the error names the target. The check on the next line shows
            // that no file was left behind.
            EXPECT_TRUE(error.startsWith(QStringLiteral("The document could not be saved to ")))
                << error.toStdString();
            EXPECT_FALSE(QFileInfo::exists(c.File));
        }
    }
}

TEST_F(DocumentButtons, AnyOtherFailureShowsItsOwnMessage) {
    // With a failure, the box text is "Error: " followed by the text given here.
    Desktop.Answer = {TOpenOutcome::Failed, QStringLiteral("The viewer stopped.")};
    const auto messages = Click("speedbuttonOtevritFailureRate");
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].caption, QStringLiteral("PDF document"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Error: The viewer stopped."));
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(messages[0].cursorRestored);

    // Nothing is left over: the next click with a viewer opens the document.
    Desktop.Answer = {};
    EXPECT_TRUE(Click("speedbuttonOtevritFailureRate").empty());
    EXPECT_EQ(ReadAll(Desktop.Documents.back()), Contents(TReferenceDocument::FailureRate));
}

TEST_F(DocumentButtons, NeitherReadNorChangeTheInputs) {
    auto* va = Find<QLineEdit>("editVa");
    // Text that is not a number: if the button read this field, it would surely complain, so no
    // message means the field was never read.
    va->setText(QStringLiteral("not a number"));
    EXPECT_TRUE(Click("speedbuttonOtevritRippleCurrent").empty());
    EXPECT_EQ(va->text(), QStringLiteral("not a number"));
    // Exactly one document was handed over for the one click.
    EXPECT_EQ(Desktop.Documents.size(), 1U);
}

// For each reference document: it must start with a PDF 1.4 header and end with `%%EOF` once
// trailing whitespace is trimmed. It must also contain at least one `/Type /Page` object.
// Requiring `\n` or `\r` right after the name keeps `/Type /Pages` from counting as a page.
TEST(ReferenceDocuments, AreWholePdfFiles) {
    for (const TReferenceDocument document : kReferenceDocuments) {
        const QByteArray pdf = Contents(document);
        EXPECT_TRUE(pdf.startsWith("%PDF-1.4")) << DocumentFileName(document);
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << DocumentFileName(document);
        EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1)
            << DocumentFileName(document);
    }
}

} // namespace
} // namespace dorvanta
