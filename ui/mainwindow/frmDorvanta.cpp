/*
 * Builds the main wizard window and routes its actions. The constructor makes the actions, the
 * picture frame with the two-page stack and the button row, then loads the catalogue. Each button
 * only triggers its action and copies the action's enabled state, and UpdateActions resets those
 * states each time the event loop is about to block. Next runs the wizard search into ResultList
 * and SearchConditions, which the results page, printing and the compare, curves and results-table
 * windows then read. Each tool window is made on first use and held by a QPointer, which reads as
 * null once that window has been destroyed.
 */
#include "ui/mainwindow/frmDorvanta.h"

#include "core/catalogue/PartNumbers.h"
#include "ui/compare/CompareWindow.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/desktop/ApplicationTitle.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/dialogs/ReportPrinting.h"
#include "ui/dialogs/frmOAplikaci.h"
#include "ui/mainwindow/InputPage.h"
#include "ui/mainwindow/ResultsPage.h"
#include "ui/mainwindow/WizardSearch.h"
#include "ui/resultstable/ResultsTableWindow.h"
#include "ui/review/PartsListReviewer.h"
#include "ui/review/ReviewWindow.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FirstPaint.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/ToolWindow.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <initializer_list>

// Resources of a static library must be registered from outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(dorvanta);
}

namespace dorvanta {
namespace {

// Fixed client area in pixels; kMargin is the gap around the picture frame, the page stack and the
// button row, all of which are placed by hand.
constexpr int kClientWidth = 691;
constexpr int kClientHeight = 389;
constexpr int kMargin = 8;

// The action is owned by the group and added to it; its object name lets it be looked up by name.
QAction* CreateAction(QActionGroup* list, const char* name, const QString& caption) {
    auto* action = new QAction(caption, list);
    action->setObjectName(QString::fromLatin1(name));
    list->addAction(action);
    return action;
}

// A push button shows its own caption (with its accelerator) and follows the
// action's enabled state; clicking it triggers the action.
QPushButton* CreateActionButton(QWidget* parent, const char* name, const QString& caption,
                                QAction* action, int x) {
    // With client height 389, margin 8 and button height 25, each button's top is 389 - 8 - 25 - 4
    // = 352, below the bevel line at 8 + 326 + 6 = 340.
    constexpr int kButtonWidth = 75;
    constexpr int kButtonHeight = 25;
    QPushButton* button = CreateButton(parent, name, caption, TDefaultButton::Allowed);
    // The accessible name is the action's plain caption, without the & accelerator marker that the
    // button's caption carries.
    button->setAccessibleName(action->text());
    button->setGeometry(x, kClientHeight - kMargin - kButtonHeight - 4, kButtonWidth,
                        kButtonHeight);
    // The button takes the state once here; the changed connection below keeps it in step
    // afterwards.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

} // namespace

// The window has a title bar, a system menu, and minimize and close buttons but no maximize
// button, and its size is fixed so the hand-placed geometry below stays valid.
TformDorvanta::TformDorvanta(const QString& catalogueDirectory, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Registers the embedded resources before any widget below can need them.
    InitResources();
    setObjectName(QStringLiteral("formDorvanta"));
    setWindowTitle(ApplicationTitle());
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);
    // The fixed frame is laid out for a face of Arial's widths.
    QFont face = font();
    // The first of these families that is installed is used.
    face.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    face.setPointSizeF(9);
    setFont(face);

    // The actions come first because CreateButtons binds each button to one of them. FormCreate
    // comes last because it hands the catalogue to the input page that CreateFrame makes.
    CreateActions();
    CreateFrame();
    CreateButtons();
    FormCreate(catalogueDirectory);

    // The enabling rules run each time the event loop is about to wait, that
    // is after every input event has been handled, and once now.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TformDorvanta::UpdateActions);
    UpdateActions();
}

TformDorvanta::~TformDorvanta() {
    // The results are emptied, tree first, before ClearPartNumbers is called.
    FormDestroy();
}

void TformDorvanta::CreateActions() {
    actionlistDorvanta = new QActionGroup(this);
    actionlistDorvanta->setObjectName(QStringLiteral("actionlistDorvanta"));
    // With exclusion policy None the group only collects the actions and never unchecks one when
    // another is triggered.
    actionlistDorvanta->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    actionBack = CreateAction(actionlistDorvanta, "actionBack", QStringLiteral("< Back"));
    actionNext = CreateAction(actionlistDorvanta, "actionNext", QStringLiteral("Next >"));
    actionPrint = CreateAction(actionlistDorvanta, "actionPrint", QStringLiteral("Print..."));
    actionAbout = CreateAction(actionlistDorvanta, "actionAbout", QStringLiteral("About..."));
    actionCancel = CreateAction(actionlistDorvanta, "actionCancel", QStringLiteral("Cancel"));
    connect(actionBack, &QAction::triggered, this, &TformDorvanta::actionBackExecute);
    connect(actionNext, &QAction::triggered, this, &TformDorvanta::actionNextExecute);
    connect(actionPrint, &QAction::triggered, this, &TformDorvanta::actionPrintExecute);
    connect(actionAbout, &QAction::triggered, this, &TformDorvanta::actionAboutExecute);
    connect(actionCancel, &QAction::triggered, this, &TformDorvanta::actionCancelExecute);
}

void TformDorvanta::CreateFrame() {
    constexpr int kPictureWidth = 124;
    constexpr int kPagesTop = kMargin;
    constexpr int kPagesHeight = 326;

    shapeRamecek = new QFrame(this);
    shapeRamecek->setObjectName(QStringLiteral("shapeRamecek"));
    shapeRamecek->setFrameShape(QFrame::Box);
    shapeRamecek->setFrameShadow(QFrame::Sunken);
    shapeRamecek->setGeometry(kMargin, kPagesTop, kPictureWidth, kPagesHeight);
    auto* frameLayout = new QVBoxLayout(shapeRamecek);
    // The one-pixel inset keeps the picture inside the frame's border.
    frameLayout->setContentsMargins(1, 1, 1, 1);
    imageDorvanta = new TDorvantaPicture(shapeRamecek);
    imageDorvanta->setObjectName(QStringLiteral("imageDorvanta"));
    frameLayout->addWidget(imageDorvanta);

    notebookDorvanta = new QStackedWidget(this);
    notebookDorvanta->setObjectName(QStringLiteral("notebookDorvanta"));
    // The picture frame is 124 wide at the left. The page stack starts at 8 + 124 + 8 = 140 and is
    // 691 - 140 - 8 = 543 wide. Both are 326 high.
    const int pagesLeft = kMargin + kPictureWidth + kMargin;
    notebookDorvanta->setGeometry(pagesLeft, kPagesTop, kClientWidth - pagesLeft - kMargin,
                                  kPagesHeight);
    pageZadani = new TInputPage(notebookDorvanta);
    pageZadani->setObjectName(QStringLiteral("Zadani"));
    auto* tabulka = new QWidget(notebookDorvanta);
    tabulka->setObjectName(QStringLiteral("Tabulka"));
    // The pages sit at fixed indices, which the enabling rules compare against. The host widget at
    // kPageIndexTabulka stays empty until ResultsPage fills it.
    notebookDorvanta->insertWidget(kPageIndexZadani, pageZadani);
    notebookDorvanta->insertWidget(kPageIndexTabulka, tabulka);
    // The results page is made once the window has been painted (or when it
    // is first needed, if sooner): the input page comes first.
    AfterFirstPaint(*this, [this] { (void)ResultsPage(); });
    notebookDorvanta->setCurrentIndex(kPageIndexZadani);
    // The reviewer is owned by the window through its parent.
    reviewer_ = new TPartsListReviewer(this);
    connect(pageZadani, &TInputPage::CheckPartsListRequested, this,
            &TformDorvanta::actionCheckPartsListExecute);
    // Drops are allowed in general; dragEnterEvent decides which drags qualify.
    setAcceptDrops(true);

    bevelTlacitka = new QFrame(this);
    bevelTlacitka->setObjectName(QStringLiteral("bevelTlacitka"));
    bevelTlacitka->setFrameShape(QFrame::HLine);
    bevelTlacitka->setFrameShadow(QFrame::Sunken);
    // A 2-pixel sunken line sits 6 pixels below the pages and spans the width between the margins.
    bevelTlacitka->setGeometry(kMargin, kPagesTop + kPagesHeight + 6, kClientWidth - 2 * kMargin,
                               2);
}

void TformDorvanta::CreateButtons() {
    // Back and Next are 75 apart, so they touch. Print, About and Cancel follow with 4-pixel gaps,
    // and Cancel ends at 608 + 75 = 683, the right margin.
    buttonBack = CreateActionButton(this, "buttonBack", QStringLiteral("< &Back"), actionBack, 289);
    buttonNext = CreateActionButton(this, "buttonNext", QStringLiteral("&Next >"), actionNext, 364);
    buttonPrint =
        CreateActionButton(this, "buttonPrint", QStringLiteral("&Print..."), actionPrint, 450);
    buttonAbout =
        CreateActionButton(this, "buttonAbout", QStringLiteral("&About..."), actionAbout, 529);
    buttonCancel =
        CreateActionButton(this, "buttonCancel", QStringLiteral("Cancel"), actionCancel, 608);
    // Enter runs Next wherever the focus is, unless another button has it.
    buttonNext->setDefault(true);
}

// Builds the results page into the empty host widget on the first call. Callers that need the page
// go through here, so it exists before it is used.
TResultsPage* TformDorvanta::ResultsPage() {
    if (pageTabulka == nullptr) {
        CreateTabulkaPage(notebookDorvanta->widget(kPageIndexTabulka));
    }
    return pageTabulka;
}

void TformDorvanta::CreateTabulkaPage(QWidget* page) {
    // Zero margins make the results page fill its host page.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    pageTabulka = new TResultsPage(page);
    pageTabulka->setObjectName(QStringLiteral("pageTabulka"));
    layout->addWidget(pageTabulka);
    connect(pageTabulka, &TResultsPage::ComparePartsRequested, this,
            &TformDorvanta::ShowComparedParts);
    connect(pageTabulka, &TResultsPage::ResultsTableRequested, this,
            &TformDorvanta::ShowResultsTable);
    // An open results table follows the current line of the results page. The connection at the
    // table's creation links them the other way round.
    connect(pageTabulka, &TResultsPage::CurrentLineChanged, this, [this](std::size_t line) {
        if (formResultsTable != nullptr) {
            formResultsTable->SelectLine(line);
        }
    });
    connect(pageTabulka, &TResultsPage::CurvesRequested, this, &TformDorvanta::ShowPartCurves);
    // FormCreate gave the part numbers only to the input page. When the catalogue is already
    // loaded, this later-made page gets them here.
    if (CatalogueLoaded) {
        pageTabulka->SetCatalogue(PartNumbers());
    }
}

void TformDorvanta::FormCreate(const QString& catalogueDirectory) {
    // The wizard state is reset before the load can set StartMessage again.
    ClosestMatch = false;
    StartMessage.clear();
    CatalogueLoaded = LoadCatalogue(catalogueDirectory);
    if (CatalogueLoaded) {
        pageZadani->SetCatalogue(PartNumbers());
    }
}

bool TformDorvanta::LoadCatalogue(const QString& catalogueDirectory) {
    // The catalogue file is looked for as kCatalogueFileName inside the given directory.
    const TCatalogueLoad load = LoadPartNumbers(
        QDir(catalogueDirectory).filesystemPath() / kCatalogueFileName, CurrentLocaleTexts());
    CatalogueNote = ToQString(load.CaptionNote);
    // The caption note is appended to the title set in the constructor.
    setWindowTitle(windowTitle() + CatalogueNote);
    // StartMessage is kept for FormShow, which shows it once the window has appeared.
    StartMessage = ToQString(load.StartMessage);
    switch (load.Result) {
    case TCatalogueLoad::Outcome::External:
    case TCatalogueLoad::Outcome::Internal:
        return true;
    // An out-of-memory load is reported but still returns true, so the pages are given the part
    // numbers.
    case TCatalogueLoad::Outcome::OutOfMemory:
        ShowError(ToQString(load.ErrorText));
        return true;
    case TCatalogueLoad::Outcome::IoFailure:
        // The window opens without criteria lists, so Next stays disabled.
        ShowError(ToQString(load.ErrorText));
        return false;
    }
    // This is reached only for an Outcome value outside the four cases above.
    return false;
}

void TformDorvanta::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void TformDorvanta::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a show made by the program queues FormShow.
    if (!event->spontaneous()) {
        // After the window has appeared, not while it is still being shown.
        QMetaObject::invokeMethod(this, &TformDorvanta::FormShow, Qt::QueuedConnection);
    }
}

void TformDorvanta::FormShow() {
    // When the load left no message, nothing is shown.
    if (StartMessage.isEmpty()) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), StartMessage, QMessageBox::Ok, this);
    box.exec();
}

void TformDorvanta::FormDestroy() {
    ClearResults();
    ClearPartNumbers();
}

void TformDorvanta::ClearResults() {
    // The tree's nodes point into the list: they go first.
    if (pageTabulka != nullptr) {
        pageTabulka->ClearTree();
    }
    ResultList.Clear();
}

// UpdateActions runs from the dispatcher's aboutToBlock signal and once from the constructor.
void TformDorvanta::UpdateActions() {
    actionBackUpdate();
    actionNextUpdate();
    actionPrintUpdate();
}

void TformDorvanta::actionBackUpdate() {
    // Back is enabled on any page after the input page; with two pages, that is only the results
    // page.
    actionBack->setEnabled(notebookDorvanta->currentIndex() > kPageIndexZadani);
}

void TformDorvanta::actionPrintUpdate() {
    actionPrint->setEnabled(notebookDorvanta->currentIndex() == kPageIndexTabulka);
}

void TformDorvanta::actionNextUpdate() {
    // Next needs the input page to be current and its input to be complete.
    actionNext->setEnabled(notebookDorvanta->currentIndex() == kPageIndexZadani &&
                           pageZadani->InputComplete());
}

void TformDorvanta::actionBackExecute() {
    // Back always returns to the input page. The results stay in ResultList until the next Next
    // clears them.
    notebookDorvanta->setCurrentIndex(kPageIndexZadani);
}

// The printed report of every part in ResultList.
void TformDorvanta::actionPrintExecute() {
    // The report is printed from ResultList, with the note state of the results page and the
    // conditions of the last search, and SayIfNotPrinted is given the outcome.
    QPrinter printer(QPrinter::HighResolution);
    SayIfNotPrinted(
        this,
        PrintReport(this, ResultList, ResultsPage()->CurrentNoteShown(), SearchConditions, printer),
        QStringLiteral("report"));
}

// The about window.
void TformDorvanta::actionAboutExecute() {
    // A fresh window for every use, released when it closes.
    const auto form = std::make_unique<TformOAplikaci>(this);
    form->exec();
}

void TformDorvanta::actionCancelExecute() {
    // The tool windows are closed first; then the dialog's own reject ends the window.
    CloseToolWindows();
    QDialog::reject();
}

void TformDorvanta::CloseToolWindows() {
    // Each QPointer converts to a raw pointer, which is null once its window has been destroyed.
    const std::initializer_list<TToolWindow*> windows = {formCompare, formCurves, formReview,
                                                         formResultsTable};
    for (TToolWindow* window : windows) {
        if (window != nullptr) {
            window->close();
        }
    }
}

void TformDorvanta::actionNextExecute() {
    // Next does nothing on the results page. ShowReviewedPart relies on this and goes Back first.
    if (notebookDorvanta->currentIndex() == kPageIndexTabulka) {
        return;
    }
    // The busy cursor is held for the whole function, on every return path.
    const TBusyCursor busy;
    ClosestMatch = false;
    // The closest-match note is hidden before the search and shown again below only when the new
    // result is a closest match.
    ResultsPage()->ShowCurrentNote(false);
    const std::optional<TVstupniUdaje> input = pageZadani->Input();
    // The old results are cleared even when the input is not valid, so no earlier list survives a
    // Next.
    ClearResults();
    if (!input) {
        return; // Next is disabled while a text is not a number
    }
    // When the input page gives no circuit, a default-constructed TCircuit is used, and the third
    // member keeps its default.
    SearchConditions = {pageZadani->Circuit().value_or(TCircuit{}), *input, {}};
    TWizardResult result = RunWizardSearch(this, *input);
    ClosestMatch = result.ClosestMatch;
    ResultList = std::move(result.Parts);
    // An empty result leaves the input page shown, and RefreshResultsTable closes any open results
    // table.
    if (ResultList.empty()) {
        RefreshResultsTable();
        return; // the search has told the user why
    }
    // The note is set and the tree is built before the page switches, and the first part is
    // selected after that. The results table is refreshed last so it starts on the line that this
    // selection made current.
    ResultsPage()->ShowCurrentNote(ClosestMatch);
    ResultsPage()->BuildTree(ResultList);
    notebookDorvanta->setCurrentIndex(kPageIndexTabulka);
    ResultsPage()->SelectFirstPart();
    RefreshResultsTable();
}

// The selected parts side by side; a compare window that is open already
// shows them instead of its former parts.
void TformDorvanta::ShowComparedParts() {
    CompareParts(ResultsPage()->SelectedParts(), ResultsPage()->ChosenTemperature());
}

void TformDorvanta::CompareParts(TResultList parts, int temperatureIndex) {
    // The compare window is made once and reused. After it has been destroyed the QPointer is
    // null, and the next call makes a new one.
    if (formCompare == nullptr) {
        formCompare = new TCompareWindow(this);
        connect(formCompare, &TCompareWindow::CurvesRequested, this,
                &TformDorvanta::ShowComparedCurves);
    }
    // Each call replaces the parts the window shows, along with the note state and the conditions
    // of the last search.
    formCompare->ShowParts(std::move(parts), temperatureIndex, ResultsPage()->CurrentNoteShown(),
                           SearchConditions);
    formCompare->ShowInFront();
}

// The window takes a copy of the list: it never points into the lines that
// the next search frees.
void TformDorvanta::ShowResultsTable() {
    // Without a search result there is nothing to show, and no window is made.
    if (ResultList.empty()) {
        return;
    }
    if (formResultsTable == nullptr) {
        formResultsTable = new TResultsTableWindow(this);
        connect(formResultsTable, &TResultsTableWindow::CurrentLineChanged, ResultsPage(),
                &TResultsPage::SelectLine);
        connect(formResultsTable, &TResultsTableWindow::CompareSelectedRequested, this, [this] {
            CompareParts(formResultsTable->SelectedParts(), formResultsTable->TemperatureIndex());
        });
        // A new window is filled at once. An existing one was kept current by RefreshResultsTable
        // after each search.
        RefreshResultsTable();
    }
    formResultsTable->ShowInFront();
}

void TformDorvanta::RefreshResultsTable() {
    if (formResultsTable == nullptr) {
        return;
    }
    // A search without result closes the table instead of leaving it with the former parts.
    if (ResultList.empty()) {
        formResultsTable->close();
        return;
    }
    TResultList copy;
    copy.Reserve(ResultList.size());
    for (const TResultLine& line : ResultList) {
        copy.Add(line);
    }
    formResultsTable->ShowResults(std::move(copy), ResultsPage()->ChosenTemperature(),
                                  ResultsPage()->CurrentLineIndex().value_or(0));
}

// The curves window is made on first use and reused while it exists.
TCurvesWindow* TformDorvanta::CurvesWindow() {
    if (formCurves == nullptr) {
        formCurves = new TCurvesWindow(this);
    }
    return formCurves;
}

void TformDorvanta::ShowPartCurves() {
    // When the results page has no current part, nothing happens.
    if (const TResultLine* line = ResultsPage()->CurrentPart()) {
        CurvesWindow()->ShowPart(*line, SearchConditions.Circuit);
        formCurves->ShowInFront();
    }
}

void TformDorvanta::ShowComparedCurves() {
    // Only the compare window asks for these curves; when it is gone, nothing is shown.
    if (formCompare != nullptr) {
        CurvesWindow()->ShowComparison(formCompare->ShownParts(), formCompare->TemperatureIndex(),
                                       SearchConditions.Circuit);
        formCurves->ShowInFront();
    }
}

// Accepting the proposed action is what lets the drop reach dropEvent; other drags are refused.
void TformDorvanta::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedPartsListFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

// A local parts-list file dropped on the window is reviewed.
void TformDorvanta::dropEvent(QDropEvent* event) {
    const QString file = DroppedPartsListFile(event->mimeData());
    if (file.isEmpty()) {
        return;
    }
    // The drop is accepted before the review runs, so it counts as taken even when the review then
    // fails.
    event->acceptProposedAction();
    CheckPartsList(file);
}

void TformDorvanta::actionCheckPartsListExecute() {
    // An empty file name ends the command without a review.
    const QString file = reviewer_->ChooseFile();
    if (!file.isEmpty()) {
        CheckPartsList(file);
    }
}

// One review window at a time: a new review takes the place of the last.
void TformDorvanta::CheckPartsList(const QString& file) {
    QStringList missing;
    // Circuit fills missing. The possibly empty circuit and the missing list both go to the
    // reviewer.
    const std::optional<TCircuit> circuit = pageZadani->Circuit(&missing);
    TReviewWindow* window = reviewer_->Review(file, circuit, missing, CatalogueNote);
    // When the reviewer gives no window, the last review window stays open.
    if (window == nullptr) {
        return;
    }
    // The previous review window is closed only once a new one exists.
    if (formReview != nullptr) {
        formReview->close();
    }
    formReview = window;
    connect(window, &TReviewWindow::PartChosen, this, &TformDorvanta::ShowReviewedPart);
    window->ShowInFront();
}

void TformDorvanta::ShowReviewedPart(const TCircuit& circuit, const TCheckedPart& part) {
    // A part without Info cannot fill the input page, so the choice is ignored.
    if (!part.Info) {
        return;
    }
    // Next does nothing on the results page, so the wizard goes back first.
    if (notebookDorvanta->currentIndex() == kPageIndexTabulka) {
        actionBackExecute();
    }
    pageZadani->ShowPart(circuit, part.Series, *part.Info);
    // The main window comes in front of the review window before the search runs.
    activateWindow();
    raise();
    actionNextExecute();
    // The results page is current only when the search found parts; the reviewed part is then
    // selected among them.
    if (notebookDorvanta->currentIndex() == kPageIndexTabulka) {
        ResultsPage()->SelectPart(ToQString(part.PartNumber));
    }
}

void TformDorvanta::reject() {
    // Escape and the close button go through actionCancel, so they close the tool windows just as
    // Cancel does.
    actionCancel->trigger();
}

} // namespace dorvanta
