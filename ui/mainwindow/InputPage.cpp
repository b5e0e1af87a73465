// The input page of the main window: the circuit parameters, the two
// criteria, the part-number cascade, the document buttons, the condition of
// Next and the reading of the page into the application data.
#include "ui/mainwindow/InputPage.h"

#include "core/catalogue/Series.h"
#include "core/catalogue/ValueLists.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/desktop/ReferenceDocumentViewer.h"
#include "ui/mainwindow/CircuitSchematic.h"
#include "ui/mainwindow/CriteriaLists.h"
#include "ui/widgets/AccessibleList.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Pictures.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace dorvanta {
namespace {

// The capacitances of the capacitance criterion, in µF, written with ".".
const QStringList kCapacitanceItems = {
    QStringLiteral("0.1"),  QStringLiteral("0.15"), QStringLiteral("0.22"), QStringLiteral("0.33"),
    QStringLiteral("0.47"), QStringLiteral("0.68"), QStringLiteral("1"),    QStringLiteral("1.5"),
    QStringLiteral("2.2"),  QStringLiteral("3.3"),  QStringLiteral("4.7"),  QStringLiteral("6.8"),
    QStringLiteral("10"),   QStringLiteral("15"),   QStringLiteral("22"),   QStringLiteral("33"),
    QStringLiteral("47"),   QStringLiteral("68"),   QStringLiteral("100"),  QStringLiteral("150"),
    QStringLiteral("220"),  QStringLiteral("330"),  QStringLiteral("470"),  QStringLiteral("680"),
    QStringLiteral("1000"),
};

// Turns a caption into a screen-reader name by removing at most one trailing colon and turning
// "&&" into "&". In Qt button and label text "&&" shows one literal ampersand, so "By Capacitance
// Ratio && Case Size:" becomes "By Capacitance Ratio & Case Size".
QString WithoutColon(QString text) {
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A pick-only list named after its label, which a screen reader announces.
QComboBox* CreateList(QWidget* parent, const char* name, QLabel* label, int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setFixedWidth(width);
    // The label is optional. Callers that pass nullptr, such as the two capacitance lists, set the
    // accessible name themselves right after.
    if (label != nullptr) {
        label->setBuddy(list);
        list->setAccessibleName(WithoutColon(label->text()));
    }
    // The accessibility bus reads a list's choice as the selected entry of
    // its drop-down, which the drop-down marks only while it is open.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
        // Mirrors the list's current index into the drop-down view's selection, so the
        // accessibility bus reads the current choice even while the popup is closed.
        list->view()->selectionModel()->select(list->model()->index(index, list->modelColumn()),
                                               QItemSelectionModel::ClearAndSelect);
    });
    return list;
}

// A row of the circuit parameters: label, field, unit.
QLineEdit* AddParameter(QGridLayout* grid, QWidget* parent, const char* labelName,
                        const QString& caption, const char* fieldName, const QString& tooltip,
                        const QString& unit) {
    // Each call appends its row below the rows already in the grid, so the order of calls in
    // CreateCircuitPanel sets the order of the rows on screen.
    const int row = grid->rowCount();
    auto* label = CreateLabel(parent, labelName, caption);
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(fieldName));
    field->setToolTip(tooltip);
    field->setFixedWidth(76);
    field->setAccessibleName(WithoutColon(caption));
    // The unit is appended to the description, so the Rs field is described as "source resistance
    // [Ohm]".
    field->setAccessibleDescription(tooltip + QLatin1Char(' ') + unit);
    label->setBuddy(field);
    auto* unitLabel = new QLabel(unit, parent);
    // The unit label takes the label's name plus a suffix, for example "labelRsJednotka".
    unitLabel->setObjectName(QString::fromLatin1(labelName) + QStringLiteral("Jednotka"));
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(unitLabel, row, 2);
    return field;
}

// Builds a flat tool button of fixed size 89 by 53 with a 33 by 33 PDF icon above an 8-point
// caption. autoRaise keeps it without a frame until the pointer hovers over it.
QToolButton* CreateDocumentButton(QWidget* parent, const char* name, const QString& caption,
                                  const QString& tooltip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(tooltip);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(tooltip);
    button->setIcon(PdfDocumentIcon());
    button->setIconSize(QSize(33, 33));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(89, 53);
    QFont small = button->font();
    small.setPointSizeF(8);
    button->setFont(small);
    return button;
}

// Defaults written by SetCatalogue into Rs, Rl and the first capacitance list. Imax and Va get no
// default, so they stay empty until the user fills them.
constexpr Real kDefaultRs = 0.1L;
constexpr Real kDefaultRl = 0.01L;
// 0.1 is the first entry of kCapacitanceItems, so once formatted it matches an item of the first
// capacitance list.
constexpr Real kDefaultCapacitance = 0.1L;
// The text of the "all" entry, selected as the first choice of every catalogue-filled list.
const QString kAllText = ToQString(kAll);

// Yields no value when the field's text does not parse as a number. Circuit counts such a field as
// missing.
std::optional<Real> ValueOf(const QLineEdit* field) {
    return ParseNumber(field->text());
}

} // namespace

// Installs the accessible lists before any widget of the page is created. The page is then built
// from top to bottom: introduction, circuit panel and criteria beside the document buttons, then
// the notice and the strip.
TInputPage::TInputPage(QWidget* parent) : QWidget(parent) {
    InstallAccessibleLists();
    QWidget* page = this;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(2, 0, 0, 0);
    pageLayout->setSpacing(3);

    labelTitle = CreateLabel(page, "labelTitle", QStringLiteral("Dorvanta"));
    labelUvod1 = CreateLabel(page, "labelUvod1",
                             QStringLiteral("This software suggests recommended Moltren SMD "
                                            "Tantalum and Niobium Oxide capacitors in accordance "
                                            "to"));
    labelUvod2 = CreateLabel(
        page, "labelUvod2",
        QStringLiteral("the application circuit parameters including the appropriate derating."));
    // The serif style hint lets Qt fall back to some serif face when Liberation Serif is not
    // installed.
    QFont title(QStringLiteral("Liberation Serif"));
    title.setStyleHint(QFont::Serif);
    title.setPointSize(19);
    title.setBold(true);
    title.setItalic(true);
    labelTitle->setFont(title);
    labelTitle->setStyleSheet(QStringLiteral("color: #0c2442;"));
    // On a wide face the introduction wraps instead of being cut off.
    QFont introduction = labelUvod1->font();
    introduction.setPointSizeF(8.5);
    for (QLabel* label : {labelUvod1, labelUvod2}) {
        label->setFont(introduction);
        label->setWordWrap(true);
    }
    pageLayout->addWidget(labelTitle);
    pageLayout->addWidget(labelUvod1);
    pageLayout->addWidget(labelUvod2);

    auto* middle = new QHBoxLayout();
    middle->setSpacing(6);
    auto* inputs = new QVBoxLayout();
    inputs->setSpacing(4);
    // CreateCircuitPanel stores the frame in panelVstupniUdaje rather than returning it, so it
    // must run before the frame is added to the layout.
    CreateCircuitPanel();
    inputs->addWidget(panelVstupniUdaje);
    inputs->addWidget(CreateCriteria());
    middle->addLayout(inputs);
    middle->addLayout(CreateDocumentButtons());
    pageLayout->addLayout(middle);

    labelNotice = CreateLabel(
        page, "labelNotice",
        QStringLiteral("NOTICE: Specifications are subject to change without notice. All "
                       "statements, information and data given herein are believed to be "
                       "accurate and reliable, but are presented without guarantee, or "
                       "responsibility of any kind, expressed or implied.  Specifications are "
                       "typical and may not apply to all applications."));
    labelNotice->setWordWrap(true);
    QFont small = labelNotice->font();
    // The notice is drawn at 85% of the label's default point size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    labelNotice->setFont(small);
    labelNotice->setStyleSheet(QStringLiteral("color: #4a5360;"));
    // The stretch takes the spare height above the notice, so the notice and the strip stay at the
    // bottom of the page.
    pageLayout->addStretch(1);
    pageLayout->addWidget(labelNotice);

    imageNiobiumOxide = new TNoticeStrip(page);
    imageNiobiumOxide->setObjectName(QStringLiteral("imageNiobiumOxide"));
    pageLayout->addWidget(imageNiobiumOxide);

    // Kept for maintenance; nothing on the page ever shows it.
    buttonExportDat = new QPushButton(QStringLiteral("Export dat do souboru"), page);
    buttonExportDat->setObjectName(QStringLiteral("buttonExportDat"));
    buttonExportDat->setAutoDefault(false);
    buttonExportDat->setVisible(false);
    connect(buttonExportDat, &QPushButton::clicked, this, &TInputPage::buttonExportDatClick);

    // Both calls need the widgets made above: SetTabOrder links them, and the action is added to
    // the finished page.
    SetTabOrder();
    CreatePartsListAction();
}

void TInputPage::CreatePartsListAction() {
    actionCheckPartsList = new QAction(QStringLiteral("Check Parts List..."), this);
    actionCheckPartsList->setObjectName(QStringLiteral("actionCheckPartsList"));
    // QKeySequence::Open is the platform's Open shortcut, for example Ctrl+O. The action also
    // appears in the page's context menu through the ActionsContextMenu policy.
    actionCheckPartsList->setShortcut(QKeySequence::Open);
    // The shortcut only fires while focus is on this page or one of its children.
    actionCheckPartsList->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actionCheckPartsList);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Triggering the action, by shortcut or from the context menu, is forwarded to
    // CheckPartsListRequested.
    connect(actionCheckPartsList, &QAction::triggered, this, &TInputPage::CheckPartsListRequested);
}

void TInputPage::CreateCircuitPanel() {
    panelVstupniUdaje = new QFrame(this);
    panelVstupniUdaje->setObjectName(QStringLiteral("panelVstupniUdaje"));
    panelVstupniUdaje->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panelVstupniUdaje);
    layout->setContentsMargins(4, 2, 6, 2);

    auto* schematic = new TCircuitSchematic(panelVstupniUdaje);
    // The schematic is kept as imageCurcuit. The power-supply caption is its child, placed at a
    // fixed rectangle given by the schematic rather than by a layout.
    imageCurcuit = schematic;
    imageCurcuit->setObjectName(QStringLiteral("imageCurcuit"));
    labelPowerSupply =
        CreateLabel(imageCurcuit, "labelPowerSupply", QStringLiteral("power supply"));
    labelPowerSupply->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    labelPowerSupply->setAlignment(Qt::AlignCenter);
    labelPowerSupply->setGeometry(schematic->SupplyCaptionRect());
    layout->addWidget(imageCurcuit);
    // The stretch between the schematic and the grid pushes the parameter fields to the right edge
    // of the panel.
    layout->addStretch(1);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const QString ohm = QStringLiteral("[Ohm]");
    // The rows come out in the order Rs, Rl, Imax, Va. That order matches the start of the tab
    // chain in SetTabOrder and the field table in Circuit.
    editRs = AddParameter(grid, panelVstupniUdaje, "labelRs", QStringLiteral("Rs:"), "editRs",
                          QStringLiteral("source resistance"), ohm);
    editRl = AddParameter(grid, panelVstupniUdaje, "labelRl", QStringLiteral("Rl:"), "editRl",
                          QStringLiteral("resistance of leads"), ohm);
    editImax = AddParameter(
        grid, panelVstupniUdaje, "labelImax", QStringLiteral("Imax:"), "editImax",
        QStringLiteral("maximum current surge from the power supply"), QStringLiteral("[A]"));
    editVa = AddParameter(grid, panelVstupniUdaje, "labelVa", QStringLiteral("Va:"), "editVa",
                          QStringLiteral("application voltage"), QStringLiteral("[V]"));
    layout->addLayout(grid);
}

// Builds the criterion frame: two radio buttons above a stack. Stack index 0 holds the capacitance
// page and index 1 the part-number page, and the click handlers switch between them.
QWidget* TInputPage::CreateCriteria() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("panelKriteria"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(2);

    auto* choice = new QHBoxLayout();
    radiobuttonByCapacitance =
        new QRadioButton(QStringLiteral("By Capacitance Ratio && Case Size:"), box);
    radiobuttonByCapacitance->setObjectName(QStringLiteral("radiobuttonByCapacitance"));
    // Capacitance is checked from the start, matching stack index 0 set below. Radio buttons
    // sharing the box are auto-exclusive, so checking one unchecks the other.
    radiobuttonByCapacitance->setChecked(true);
    radiobuttonByPartNumber = new QRadioButton(QStringLiteral("By Part Number:"), box);
    radiobuttonByPartNumber->setObjectName(QStringLiteral("radiobuttonByPartNumber"));
    for (QRadioButton* button : {radiobuttonByCapacitance, radiobuttonByPartNumber}) {
        button->setAccessibleName(WithoutColon(button->text()));
    }
    choice->addWidget(radiobuttonByCapacitance);
    choice->addWidget(radiobuttonByPartNumber);
    choice->addStretch(1);
    layout->addLayout(choice);
    // clicked is emitted on user clicks but not on setChecked. For this reason ShowPart calls
    // radiobuttonByPartNumberClick itself after checking the button.
    connect(radiobuttonByCapacitance, &QRadioButton::clicked, this,
            &TInputPage::radiobuttonByCapacitanceClick);
    connect(radiobuttonByPartNumber, &QRadioButton::clicked, this,
            &TInputPage::radiobuttonByPartNumberClick);

    notebookParametry = new QStackedWidget(box);
    notebookParametry->setObjectName(QStringLiteral("notebookParametry"));
    // The pages are made inside their container: a list made elsewhere and
    // moved in would build its popup anew for the container's font.
    notebookParametry->addWidget(CreateCapacitancePage(notebookParametry));
    notebookParametry->addWidget(CreatePartNumberPage(notebookParametry));
    notebookParametry->setCurrentIndex(0);
    layout->addWidget(notebookParametry);
    return box;
}

QWidget* TInputPage::CreateCapacitancePage(QWidget* notebook) {
    auto* page = new QWidget(notebook);
    page->setObjectName(QStringLiteral("Capacitance"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(18, 2, 0, 2);
    grid->setVerticalSpacing(3);

    auto* labelRange =
        CreateLabel(page, "labelCapacitanceRange", QStringLiteral("Capacitance range:"));
    comboboxOperator = CreateList(page, "comboboxOperator", labelRange, 48);
    // The fourth operator, kOperatorBetween, is the only one that brings the second capacitance
    // list into use. See comboboxOperatorChange.
    comboboxOperator->addItems(
        {QStringLiteral(">"), QStringLiteral("="), QStringLiteral("<"), QString(kOperatorBetween)});
    comboboxCapacitance1 = CreateList(page, "comboboxCapacitance1", nullptr, 68);
    comboboxCapacitance1->setAccessibleName(QStringLiteral("Capacitance"));
    comboboxCapacitance2 = CreateList(page, "comboboxCapacitance2", nullptr, 68);
    comboboxCapacitance2->setAccessibleName(QStringLiteral("Second capacitance"));
    // Here the items still use "." as the separator. SetCatalogue later rewrites them for the
    // locale and copies them into the second list, which starts empty and out of use.
    SetListItems(*comboboxCapacitance1, kCapacitanceItems);
    SetListInUse(*comboboxCapacitance2, false);
    auto* unit = CreateLabel(page, "labelCapacitanceJednotka", QStringLiteral("[uF]"));
    auto* labelCase = CreateLabel(page, "labelCaseSize", QStringLiteral("Case Size:"));
    comboboxCaseSize = CreateList(page, "comboboxCaseSize", labelCase, 68);

    auto* range = new QHBoxLayout();
    range->setSpacing(4);
    range->addWidget(comboboxOperator);
    range->addWidget(comboboxCapacitance1);
    range->addWidget(comboboxCapacitance2);
    range->addWidget(unit);
    range->addStretch(1);
    grid->addWidget(labelRange, 0, 0);
    grid->addLayout(range, 0, 1);
    grid->addWidget(labelCase, 1, 0);
    grid->addWidget(comboboxCaseSize, 1, 1, Qt::AlignLeft);
    // activated is emitted only for a user's pick, so when SetCatalogue selects ">" this handler
    // does not run and the second list stays out of use.
    connect(comboboxOperator, &QComboBox::activated, this, &TInputPage::comboboxOperatorChange);
    return page;
}

QWidget* TInputPage::CreatePartNumberPage(QWidget* notebook) {
    auto* page = new QWidget(notebook);
    page->setObjectName(QStringLiteral("PartNumber"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(18, 2, 0, 2);
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(6);

    auto* labelType = CreateLabel(page, "labelPNtype", QStringLiteral("Series Name:"));
    auto* labelCase = CreateLabel(page, "labelPNCaseSize", QStringLiteral("Case Size:"));
    auto* labelCapacitance =
        CreateLabel(page, "labelPNcapacitance", QStringLiteral("Capacitance:"));
    auto* labelVoltage = CreateLabel(page, "labelPNvoltage", QStringLiteral("Voltage:"));
    // Series names are long: their list takes the whole first row.
    comboboxPNtype = CreateList(page, "comboboxPNtype", labelType, 262);
    comboboxPNtype->setMaxVisibleItems(9);
    // A pick-only list's popup follows maxVisibleItems only as a plain list:
    // styles such as Fusion otherwise open it over the whole screen height.
    comboboxPNtype->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // Every list of the cascade starts empty. SetCatalogue fills all four.
    comboboxPNCaseSize = CreateList(page, "comboboxPNCaseSize", labelCase, 56);
    comboboxPNcapacitance = CreateList(page, "comboboxPNcapacitance", labelCapacitance, 72);
    comboboxPNvoltage = CreateList(page, "comboboxPNvoltage", labelVoltage, 60);
    auto* details = new QHBoxLayout();
    details->setSpacing(6);
    details->addWidget(comboboxPNCaseSize);
    details->addSpacing(6);
    details->addWidget(labelCapacitance);
    details->addWidget(comboboxPNcapacitance);
    details->addSpacing(6);
    details->addWidget(labelVoltage);
    details->addWidget(comboboxPNvoltage);
    details->addStretch(1);
    grid->addWidget(labelType, 0, 0);
    grid->addWidget(comboboxPNtype, 0, 1, Qt::AlignLeft);
    grid->addWidget(labelCase, 1, 0);
    grid->addLayout(details, 1, 1);
    // Only the user's choices start the cascade; the program's do not.
    connect(comboboxPNtype, &QComboBox::activated, this, &TInputPage::comboboxPNtypeChange);
    connect(comboboxPNCaseSize, &QComboBox::activated, this, &TInputPage::comboboxPNCaseSizeChange);
    connect(comboboxPNcapacitance, &QComboBox::activated, this,
            &TInputPage::comboboxPNcapacitanceChange);
    return page;
}

// Builds a column of three document buttons. Each is wired by the local helper to open its own
// reference document, with the document value captured by copy in the slot.
QLayout* TInputPage::CreateDocumentButtons() {
    QWidget* page = this;
    auto* column = new QVBoxLayout();
    column->setSpacing(3);
    speedbuttonOtevritVoltageDerating = CreateDocumentButton(
        page, "speedbuttonOtevritVoltageDerating", QStringLiteral("Voltage derating"),
        QStringLiteral("Open pdf document about Voltage Derating Rules"));
    speedbuttonOtevritRippleCurrent = CreateDocumentButton(
        page, "speedbuttonOtevritRippleCurrent", QStringLiteral("Ripple current"),
        QStringLiteral("Open pdf document about Ripple Current Capability"));
    speedbuttonOtevritFailureRate = CreateDocumentButton(
        page, "speedbuttonOtevritFailureRate", QStringLiteral("Failure rate"),
        QStringLiteral("Open pdf document about Reliability and Failure Rate Calculation"));
    column->addWidget(speedbuttonOtevritVoltageDerating);
    column->addWidget(speedbuttonOtevritRippleCurrent);
    column->addWidget(speedbuttonOtevritFailureRate);
    column->addStretch(1);
    const auto open = [this](QToolButton* button, TReferenceDocument document) {
        connect(button, &QToolButton::clicked, this,
                [this, document] { ShowReferenceDocument(this, document); });
    };
    open(speedbuttonOtevritVoltageDerating, TReferenceDocument::VoltageDerating);
    open(speedbuttonOtevritRippleCurrent, TReferenceDocument::RippleCurrent);
    open(speedbuttonOtevritFailureRate, TReferenceDocument::FailureRate);
    return column;
}

// Fields first, then the criterion, the documents and the wizard's buttons.
void TInputPage::SetTabOrder() {
    const QList<QWidget*> order = {
        editRs,
        editRl,
        editImax,
        editVa,
        radiobuttonByCapacitance,
        radiobuttonByPartNumber,
        comboboxOperator,
        comboboxCapacitance1,
        comboboxCapacitance2,
        comboboxCaseSize,
        comboboxPNtype,
        comboboxPNCaseSize,
        comboboxPNcapacitance,
        comboboxPNvoltage,
        speedbuttonOtevritVoltageDerating,
        speedbuttonOtevritRippleCurrent,
        speedbuttonOtevritFailureRate,
    };
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // The page opens with the cursor in Rs.
    editRs->setFocus();
}

// The export of the built-in catalogue into a catalogue file.
void TInputPage::buttonExportDatClick() {
}

// The span does not own the records. Every later cascade step reads Catalogue, so the catalogue
// must outlive the page, and this call must come before any cascade handler runs.
void TInputPage::SetCatalogue(std::span<const TPartNoRecord> catalogue) {
    Catalogue = catalogue;
    // The items are written with "."; every number on the page uses the
    // locale's separator, so that each item reads back as its own value.
    const QString separator = ToQString(LocaleDecimalSeparator());
    // With a "," locale, "0.15" becomes "0,15", so ParseNumber in CriterionComplete and Input
    // reads it back as 0.15.
    for (int i = 0; i < comboboxCapacitance1->count(); ++i) {
        QString item = comboboxCapacitance1->itemText(i);
        comboboxCapacitance1->setItemText(i, item.replace(QLatin1Char('.'), separator));
    }
    // The second list gets the converted items, so both lists offer the same values.
    SetListItems(*comboboxCapacitance2, ListItems(*comboboxCapacitance1));
    editRs->setText(FormatNumber(kDefaultRs));
    editRl->setText(FormatNumber(kDefaultRl));
    // The operator starts at ">". It is not between, so the second list left out of use at
    // creation stays consistent.
    SelectText(*comboboxOperator, QStringLiteral(">"));
    SelectText(*comboboxCapacitance1, FormatNumber(kDefaultCapacitance));

    TValueList caseSizes;
    // The case sizes come from the whole catalogue (tvAll). One list of them is used by both the
    // capacitance criterion and the part-number case list.
    FillCaseSizeList(Catalogue, tvAll, caseSizes);
    SetListItems(*comboboxCaseSize, caseSizes);
    SelectText(*comboboxCaseSize, kAllText);
    SetListItems(*comboboxPNCaseSize, caseSizes);
    SelectText(*comboboxPNCaseSize, kAllText);

    QStringList series;
    for (const auto name : SeriesNames) {
        series.append(ToQString(name));
    }
    SetListItems(*comboboxPNtype, series);
    SelectText(*comboboxPNtype, kAllText);

    // The separator is passed to the fill functions so that capacitance and voltage texts match
    // what FormatNumber and ParseNumber use elsewhere on the page.
    const std::string decimal = LocaleDecimalSeparator();
    TValueList capacitances;
    // The first capacitance and voltage lists are filtered with "all" for every level above them,
    // so they hold every value in the catalogue.
    FillCapacitanceList(Catalogue, tvAll, kAll, capacitances, decimal);
    SetListItems(*comboboxPNcapacitance, capacitances);
    SelectText(*comboboxPNcapacitance, kAllText);
    TValueList voltages;
    FillVoltageList(Catalogue, tvAll, kAll, kAll, voltages, decimal);
    SetListItems(*comboboxPNvoltage, voltages);
    SelectText(*comboboxPNvoltage, kAllText);
}

void TInputPage::radiobuttonByCapacitanceClick() {
    notebookParametry->setCurrentIndex(0);
}

void TInputPage::radiobuttonByPartNumberClick() {
    notebookParametry->setCurrentIndex(1);
}

// Choosing between brings the second capacitance into use. Any other operator clears its choice to
// index -1 and takes it out of use. CriterionComplete then ignores it and Input stores 0 for it.
void TInputPage::comboboxOperatorChange() {
    if (comboboxOperator->currentText() == kOperatorBetween) {
        SetListInUse(*comboboxCapacitance2, true);
    } else {
        comboboxCapacitance2->setCurrentIndex(-1);
        SetListInUse(*comboboxCapacitance2, false);
    }
}

// Maps the series list's text back to its series value. Every cascade step filters by this value.
TTypVyrobku TInputPage::SelectedSeries() const {
    return SeriesOf(ToStdString(ListText(*comboboxPNtype)));
}

// Each step refills the list below it; a list that comes out empty stops
// the cascade, leaving the lists further down as they were.
void TInputPage::comboboxPNtypeChange() {
    // Refills the case sizes for the chosen series. When RefillList reports a selection, the next
    // step runs, refilling capacitances and then voltages.
    const bool selected = RefillList(*comboboxPNCaseSize, [this](TValueList& list) {
        FillCaseSizeList(Catalogue, SelectedSeries(), list);
    });
    if (selected) {
        comboboxPNCaseSizeChange();
    }
}

void TInputPage::comboboxPNCaseSizeChange() {
    const bool selected = RefillList(*comboboxPNcapacitance, [this](TValueList& list) {
        // Capacitances are filtered by the series and by the case-size text, which may itself be
        // the "all" entry.
        FillCapacitanceList(Catalogue, SelectedSeries(), ToStdString(ListText(*comboboxPNCaseSize)),
                            list, LocaleDecimalSeparator());
    });
    if (selected) {
        comboboxPNcapacitanceChange();
    }
}

void TInputPage::comboboxPNcapacitanceChange() {
    // Voltage is the last level, so RefillList's result is not needed here.
    RefillList(*comboboxPNvoltage, [this](TValueList& list) {
        FillVoltageList(Catalogue, SelectedSeries(), ToStdString(ListText(*comboboxPNCaseSize)),
                        ToStdString(ListText(*comboboxPNcapacitance)), list,
                        LocaleDecimalSeparator());
    });
}

// Next needs all three conditions. Circuit catches text that is present but not a number: "abc" in
// Va passes CircuitFilledIn, but Circuit returns no value.
bool TInputPage::InputComplete() const {
    return CircuitFilledIn() && CriterionComplete() && Circuit().has_value();
}

bool TInputPage::CircuitFilledIn() const {
    return !editRs->text().isEmpty() && !editRl->text().isEmpty() && !editImax->text().isEmpty() &&
           !editVa->text().isEmpty();
}

// Under "between", both values must parse and the first must be strictly smaller. Picking 2.2 and
// then 1, or 1 twice, leaves the criterion incomplete.
bool TInputPage::CriterionComplete() const {
    if (radiobuttonByCapacitance->isChecked()) {
        if (comboboxOperator->currentIndex() < 0 || comboboxCapacitance1->currentIndex() < 0) {
            return false;
        }
        if (comboboxOperator->currentText() == kOperatorBetween) {
            if (comboboxCapacitance2->currentIndex() < 0) {
                return false;
            }
            const auto first = ParseNumber(comboboxCapacitance1->currentText());
            const auto second = ParseNumber(comboboxCapacitance2->currentText());
            if (!first || !second || !(*first < *second)) {
                return false;
            }
        }
        return comboboxCaseSize->currentIndex() >= 0;
    }
    // The part-number criterion needs a choice in each of the four lists. An "all" entry counts as
    // a choice.
    if (radiobuttonByPartNumber->isChecked()) {
        return comboboxPNtype->currentIndex() >= 0 && comboboxPNCaseSize->currentIndex() >= 0 &&
               comboboxPNcapacitance->currentIndex() >= 0 && comboboxPNvoltage->currentIndex() >= 0;
    }
    // Reached only when neither radio button is checked.
    return false;
}

// Reads the page into the application data. Returns no value when a circuit field or a chosen
// capacitance fails to parse. The locale's separator is stored with the data because the
// part-number texts are written with it.
std::optional<TVstupniUdaje> TInputPage::Input() const {
    const std::optional<TCircuit> circuit = Circuit();
    if (!circuit) {
        return std::nullopt;
    }
    TVstupniUdaje input;
    SetCircuit(input, *circuit);
    input.ByPartNumber = radiobuttonByPartNumber->isChecked();
    input.DecimalSeparator = LocaleDecimalSeparator();
    // The part-number branch copies the lists' texts as they are shown, "all" entries included.
    if (input.ByPartNumber) {
        input.Parametry2.Series = SelectedSeries();
        input.Parametry2.CaseSize = ToStdString(ListText(*comboboxPNCaseSize));
        input.Parametry2.Capacitance = ToStdString(ListText(*comboboxPNcapacitance));
        input.Parametry2.Voltage = ToStdString(ListText(*comboboxPNvoltage));
        return input;
    }
    const auto first = ParseNumber(ListText(*comboboxCapacitance1));
    // The second capacitance is 0 when no entry is chosen, which is the state
    // comboboxOperatorChange leaves for every operator but between.
    const auto second = comboboxCapacitance2->currentIndex() < 0
                            ? std::optional<Real>(0)
                            : ParseNumber(comboboxCapacitance2->currentText());
    if (!first || !second) {
        return std::nullopt;
    }
    input.Parametry1.Operator = OperatorFromText(ToStdString(comboboxOperator->currentText()));
    // The first value goes to index 1 and the second to index 2 of Capacitance.
    input.Parametry1.Capacitance[1] = *first;
    input.Parametry1.Capacitance[2] = *second;
    input.Parametry1.CaseSize = ToStdString(ListText(*comboboxCaseSize));
    return input;
}

// Parses the four fields in the order Rs, Rl, Imax, Va. The loop keeps going after a failure, so
// missing collects every bad caption. With Imax empty and "x" in Va, missing gains "Imax" and "Va"
// and no circuit is returned.
std::optional<TCircuit> TInputPage::Circuit(QStringList* missing) const {
    TCircuit circuit;
    const std::tuple<const QLineEdit*, QString, Real*> fields[] = {
        {editRs, QStringLiteral("Rs"), &circuit.Rs},
        {editRl, QStringLiteral("Rl"), &circuit.Rl},
        {editImax, QStringLiteral("Imax"), &circuit.Imax},
        {editVa, QStringLiteral("Va"), &circuit.Va},
    };
    bool complete = true;
    for (const auto& [field, caption, value] : fields) {
        if (const std::optional<Real> number = ValueOf(field)) {
            *value = *number;
        } else {
            complete = false;
            if (missing != nullptr) {
                missing->append(caption);
            }
        }
    }
    return complete ? std::optional<TCircuit>(circuit) : std::nullopt;
}

// Fills the page from a known part and replays the user's cascade. setChecked and SelectText emit
// neither clicked nor activated, so each handler is called directly. Each list must be refilled
// before its value can be selected, hence the strict order.
void TInputPage::ShowPart(const TCircuit& circuit, TTypVyrobku series, const TPartNoInfo& part) {
    editRs->setText(FormatNumber(circuit.Rs));
    editRl->setText(FormatNumber(circuit.Rl));
    editImax->setText(FormatNumber(circuit.Imax));
    editVa->setText(FormatNumber(circuit.Va));
    radiobuttonByPartNumber->setChecked(true);
    radiobuttonByPartNumberClick();
    // SeriesNames is indexed by the numeric value of the series, the same table SetCatalogue loads
    // into the list.
    SelectText(*comboboxPNtype, ToQString(SeriesNames[static_cast<std::size_t>(series)]));
    comboboxPNtypeChange();
    SelectText(*comboboxPNCaseSize, ToQString(part.CaseSize));
    comboboxPNCaseSizeChange();
    // FormatNumber writes the capacitance and voltage with the locale's separator, matching the
    // texts the cascade just put into the lists.
    SelectText(*comboboxPNcapacitance, FormatNumber(part.Capacitance));
    comboboxPNcapacitanceChange();
    SelectText(*comboboxPNvoltage, FormatNumber(part.RatedVoltage));
}

} // namespace dorvanta
