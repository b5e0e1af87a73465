/*
 * Builds a fixed-size About window from absolutely placed pictures and labels, fills in the
 * version, operating system and memory lines, and fades the window in whenever it becomes active.
 * The constructor lays out the controls, makes the window the event filter of every child, and
 * then calls FormCreate to fill the texts. Activation queues FormActivate, whose fade loop pumps
 * events itself. That loop shares flags with showEvent and done: fading_ blocks nesting,
 * fadeRestart_ asks a running fade to start over, and closing_ stops it once the dialog ends. Key
 * presses and link clicks reach the window through eventFilter.
 */
#include "ui/dialogs/frmOAplikaci.h"

#include "ProgramVersion.h"
#include "core/display/MemoryText.h"
#include "core/display/VersionText.h"
#include "ui/desktop/DesktopServices.h"
#include "ui/desktop/SystemInfo.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ProgramIcon.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace dorvanta {

namespace {

constexpr int kClientWidth = 366;
constexpr int kClientHeight = 237;
constexpr int kFadeSteps = 86; // alpha 0, 3, ..., 255
constexpr int kAlphaStep = 3;
constexpr int kTextLeft = 52; // the text column, right of the icon
constexpr int kTextRight = 354;
const QColor kNavy(0x00, 0x00, 0x80);

// The label is moved first and then sized to its text, so its right edge is known to any control
// placed after it.
QLabel* CreatePlacedLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* label = CreateLabel(parent, name, text);
    label->move(at);
    label->adjustSize();
    return label;
}

// The picture is scaled to fill `at`, whatever the image's own size.
QLabel* CreatePicture(QWidget* parent, const char* name, const QImage& image, QRect at) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(at);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(image));
    return picture;
}

// Navy, underlined, with the hand pointer; the window handles its clicks.
void MakeLink(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
}

} // namespace

// Wraps the core's text for kFileVersion as a QString for labelVerze.
QString VersionText() {
    return QString::fromStdString(VersionText(kFileVersion));
}

TformOAplikaci::TformOAplikaci(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formOAplikaci"));
    setWindowTitle(QStringLiteral("About"));
    // A dialog frame with the close box alone: no minimise, maximise or help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    // The window starts fully transparent; FormActivate raises it to opaque.
    setWindowOpacity(0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    panelProRam = new QFrame(this);
    panelProRam->setObjectName(QStringLiteral("panelProRam"));
    panelProRam->setGeometry(0, 0, kClientWidth, kClientHeight);
    panelProRam->setFrameStyle(QFrame::Box | QFrame::Plain);
    panelProRam->setLineWidth(1);
    panelSplashScreen = new QFrame(panelProRam);
    panelSplashScreen->setObjectName(QStringLiteral("panelSplashScreen"));
    // The inner panel sits 1 pixel inside the outer frame at 364 by 235, so the frame's 1-pixel
    // box stays visible around it.
    panelSplashScreen->setGeometry(1, 1, kClientWidth - 2, kClientHeight - 2);
    panelSplashScreen->setAutoFillBackground(true);
    CreateTexts(panelSplashScreen);

    // The window sees every key before its controls, and the clicks on the
    // two links.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Only the children that exist now get the filter, so controls added later are not
        // watched.
        child->installEventFilter(this);
    }
    // FormCreate fills labels that CreateTexts makes, so it has to come last.
    FormCreate();
}

void TformOAplikaci::CreateTexts(QWidget* panel) {
    const int width = panel->width();
    imageProuzek = CreatePicture(panel, "imageProuzek", ResourcePicture(kStripPicture),
                                 QRect(0, 0, width, 24));
    // The background picture is anchored bottom-left: with the panel 235 high, it spans y 95 to
    // 234.
    imagePozadi = CreatePicture(panel, "imagePozadi", ResourcePicture(kBackgroundPicture),
                                QRect(0, panel->height() - 140, 170, 140));
    imageIkona = new QLabel(panel);
    imageIkona->setObjectName(QStringLiteral("imageIkona"));
    imageIkona->setGeometry(12, 34, 32, 32);
    imageTitulek = CreatePicture(panel, "imageTitulek", ResourcePicture(kTitlePicture),
                                 QRect(kTextLeft, 32, 200, 36));

    labelVerze = CreatePlacedLabel(panel, "labelVerze", QString(), QPoint(kTextLeft, 72));
    QFont bold = labelVerze->font();
    bold.setBold(true);
    labelVerze->setFont(bold);
    labelVerze->setFixedWidth(kTextRight - kTextLeft);
    labelIssued = CreatePlacedLabel(panel, "labelIssued",
                                    QStringLiteral("Issued by Moltren Technical Marketing Tantalum "
                                                   "Division"),
                                    QPoint(kTextLeft, 90));
    labelContact = CreatePlacedLabel(panel, "labelContact", QStringLiteral("Contact:"),
                                     QPoint(kTextLeft, 108));
    labelMailTo = CreatePlacedLabel(panel, "labelMailTo", QString::fromLatin1(kMakerMailAddress),
                                    QPoint(labelContact->geometry().right() + 6, 108));
    MakeLink(labelMailTo);
    labelSeeMore =
        CreatePlacedLabel(panel, "labelSeeMore", QStringLiteral("See more detailed information:"),
                          QPoint(kTextLeft, 126));
    labelWeb = CreatePlacedLabel(panel, "labelWeb", QString::fromLatin1(kMakerWebHost),
                                 QPoint(labelSeeMore->geometry().right() + 6, 126));
    MakeLink(labelWeb);

    bevelOddelovac = new QFrame(panel);
    bevelOddelovac->setObjectName(QStringLiteral("bevelOddelovac"));
    bevelOddelovac->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevelOddelovac->setGeometry(kTextLeft, 146, kTextRight - kTextLeft, 2);

    labelVerzeWindows =
        CreatePlacedLabel(panel, "labelVerzeWindows", QString(), QPoint(kTextLeft, 154));
    labelVerzeWindows->setFixedWidth(kTextRight - kTextLeft);
    labelPametKDispozici =
        CreatePlacedLabel(panel, "labelPametKDispozici", QString(), QPoint(kTextLeft, 172));
    labelPametKDispozici->setFixedWidth(180);
    // The memory line splits the text column: 180 pixels for the caption, and the remaining 122
    // (354 − 52 − 180) for the value, aligned right.
    labelPamet = CreatePlacedLabel(panel, "labelPamet", QString(), QPoint(kTextLeft + 180, 172));
    labelPamet->setFixedWidth(kTextRight - kTextLeft - 180);
    labelPamet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    buttonOK = new QPushButton(QStringLiteral("OK"), panel);
    buttonOK->setObjectName(QStringLiteral("buttonOK"));
    // OK's right edge lines up with the text column, so it spans x 279 to 354.
    buttonOK->setGeometry(kTextRight - 75, 200, 75, 25);
    buttonOK->setDefault(true);
    buttonOK->setFocus();
    connect(buttonOK, &QPushButton::clicked, this, &TformOAplikaci::buttonOKClick);
}

void TformOAplikaci::FormCreate() {
    imageIkona->setPixmap(ProgramIcon().pixmap(32, 32));
    setWindowIcon(ProgramIcon());
    labelVerze->setText(VersionText());
    ShowWindowsVersion();
    ShowMemory();
}

void TformOAplikaci::ShowWindowsVersion() {
    labelVerzeWindows->setText(OperatingSystemLine(RunningOperatingSystem()));
}

void TformOAplikaci::ShowMemory() {
    labelPametKDispozici->setText(MemoryCaption(RunningOperatingSystem()));
    const auto bytes = PhysicalMemoryBytes();
    // The byte count is divided by 1024 before formatting, so 8589934592 bytes become 8388608.
    // With no count the value stays blank.
    labelPamet->setText(bytes ? QString::fromStdString(MemoryText(*bytes / 1024)) : QString());
}

void TformOAplikaci::showEvent(QShowEvent* event) {
    // Reset here so a dialog shown again after being closed fades in fully instead of stopping at
    // its first step.
    closing_ = false;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window on its screen's available area. A 1920 by 1040 area has centre (959,
        // 519), which puts the 366 by 237 window's top-left at (776, 401).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    buttonOK->setFocus();
    QDialog::showEvent(event);
}

void TformOAplikaci::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Once the activation is complete (the focus is on OK by then): the
        // fade handles events, and the window may be gone when it ends.
        QMetaObject::invokeMethod(this, &TformOAplikaci::FormActivate, Qt::QueuedConnection);
    }
}

void TformOAplikaci::FormActivate() {
    if (fading_) {
        // Activated again in the middle of a fade: start it over.
        fadeRestart_ = true;
        return;
    }
    fading_ = true;
    // The QPointer becomes null if the window is destroyed during processEvents; it is the only
    // way this loop can notice that.
    const QPointer<TformOAplikaci> self(this);
    // There are 86 steps, raising alpha by 3 from 0 to 255; step 10, for example, gives opacity
    // 30/255. The loop also keeps going past the last step if a restart arrived during it.
    for (int step = 0; step < kFadeSteps || fadeRestart_; ++step) {
        if (std::exchange(fadeRestart_, false)) {
            // A restart sets step back to 0, so the fade begins again from transparent.
            step = 0;
        }
        const int alpha = kAlphaStep * step;
        setWindowOpacity(alpha / 255.0);
        // Each alpha is announced to whatever is connected to FadeStepped.
        emit FadeStepped(alpha);
        // A click on OK or Escape handled here closes the window, and the
        // main window may then destroy it: from here on `this` may be gone.
        if (self && !closing_) {
            QCoreApplication::processEvents();
        }
        if (!self) {
            return;
        }
        if (closing_) {
            break;
        }
    }
    // This is not reached when the window is destroyed mid-fade, because then there is no object
    // left to update.
    fading_ = false;
}

void TformOAplikaci::done(int result) {
    // Set before the base class ends the dialog, so a running fade stops at its next check;
    // showEvent clears it again.
    closing_ = true;
    QDialog::done(result);
}

bool TformOAplikaci::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Every key press on a child arrives here. Only Escape is consumed; other keys go on to
        // the child.
        return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
    }
    // Releasing the left button, not pressing it, opens a link.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == labelMailTo) {
            labelMailToClick();
            return true;
        }
        if (watched == labelWeb) {
            labelWebClick();
            return true;
        }
    }
    // Everything else goes on to the base class untouched.
    return QDialog::eventFilter(watched, event);
}

bool TformOAplikaci::FormKeyPress(int key) {
    if (key != Qt::Key_Escape) {
        return false;
    }
    close();
    return true;
}

void TformOAplikaci::buttonOKClick() {
    close();
}

void TformOAplikaci::labelMailToClick() {
    // Both links open through the desktop service: this one as a mailto address, the web label as
    // an http address.
    Desktop().OpenAddress(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kMakerMailAddress)));
}

void TformOAplikaci::labelWebClick() {
    Desktop().OpenAddress(QUrl(QStringLiteral("http://") + QString::fromLatin1(kMakerWebHost)));
}

} // namespace dorvanta
