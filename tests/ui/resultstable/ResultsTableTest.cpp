// The results table of the last search: opened from the tree's menu and by
// Ctrl+T, its values against the details table and the companion's JSON,
// sorting, filtering, the count, the selection kept in step with the tree,
// Compare Selected, Copy, Save as CSV, what a screen reader reads, Escape,
// and what a new search does to it.
#include "tests/ui/ModalDialogs.h"
#include "tests/ui/ResultsFixture.h"

#include "core/display/NumberText.h"
#include "core/engine/DeratingRule.h"
#include "core/export/ResultsCsv.h"
#include "ui/compare/CompareWindow.h"
#include "ui/resultstable/ResultsTableWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace dorvanta {
namespace {

constexpr int kBroadSearchParts = 1357;

// The columns the tests read by name.
constexpr int kCase = 2;
constexpr int kCapacitance = 4;
constexpr int kESR = 7;
constexpr int kFIT = 14;
constexpr int kSurgeMargin = 18;

// The details table's value label of each column from the case on.
const std::map<int, const char*> kDetailLabels = {
    {2, "labelCaseSizeData"},
    {3, "labelDimensionData"},
    {4, "labelCapacitanceData"},
    {5, "labelRatedVoltageData"},
    {6, "labelVoltageDeratingData"},
    {7, "labelESRmaxData"},
    {8, "labelDFData"},
    {9, "labelDCLmaxData"},
    {10, "labelDCLtypicalData"},
    {11, "labelIrmsData"},
    {12, "labelVrmsData"},
    {13, "labelFailureRateData"},
    {14, "labelFITData"},
    {15, "labelMTBFData"},
    {16, "labelApplicationSurgeData"},
    {17, "labelMoltrenTestSurgeData"},
};

// The five temperature buttons with the index each chooses.
const std::vector<std::pair<const char*, int>> kTemperatures = {{"radiobutton55stupnu", 0},
                                                                {"radiobutton25stupnu", 1},
                                                                {"radiobutton40stupnu", 2},
                                                                {"radiobutton85stupnu", 3},
                                                                {"radiobutton125stupnu", 5}};

class ResultsTable : public ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        Search(QStringLiteral("10"), QStringLiteral("5"));
        ASSERT_EQ(PageIndex(), 1);
    }

    // The window through the tree's menu command.
    TResultsTableWindow* Open() const {
        Find<QAction>("actionResultsTable")->trigger();
        Idle();
        return Window();
    }

    [[nodiscard]] TResultsTableWindow* Window() const {
        return Form->findChild<TResultsTableWindow*>(QStringLiteral("formResultsTable"));
    }

    static QTableView* Table(const TResultsTableWindow* window) {
        return FindIn<QTableView>(*window, "tableResults");
    }

    static QString Cell(const TResultsTableWindow* window, int row, int column) {
        return Table(window)->model()->index(row, column).data().toString();
    }

    static void Type(const TResultsTableWindow* window, const QString& edit, const QString& text) {
        FindIn<QLineEdit>(*window, edit.toLatin1().constData())->setText(text);
        Idle();
    }

    static QString Count(const TResultsTableWindow* window) {
        return FindIn<QLabel>(*window, "labelCount")->text();
    }

    static void ChooseTemperature(const QWidget& owner, const char* button) {
        FindIn<QRadioButton>(owner, button)->click();
        Idle();
    }

    static void ClickRow(const TResultsTableWindow* window, int row,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTableView* table = Table(window);
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        Idle();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                          table->visualRect(index).center());
        Idle();
    }

    // The current part node's part number in the tree.
    [[nodiscard]] QString TreePart() const { return Tree()->currentIndex().data().toString(); }

    // The parts that the companion's JSON of the same search lists.
    static QJsonArray CompanionParts() {
        QProcess cli;
        cli.start(QStringLiteral(DORVANTA_CLI),
                  {QStringLiteral("search"), QStringLiteral("--rs"), QStringLiteral("0.1"),
                   QStringLiteral("--rl"), QStringLiteral("0.01"), QStringLiteral("--imax"),
                   QStringLiteral("10"), QStringLiteral("--va"), QStringLiteral("5"),
                   QStringLiteral("--operator"), QStringLiteral(">"), QStringLiteral("--cap1"),
                   QStringLiteral("0.1"), QStringLiteral("--format"), QStringLiteral("json")});
        EXPECT_TRUE(cli.waitForFinished(60000));
        return QJsonDocument::fromJson(cli.readAllStandardOutput())
            .object()[QStringLiteral("parts")]
            .toArray();
    }
};

TEST_F(ResultsTable, TheMenuAndCtrlTOpenItWithEveryPartOfTheSearch) {
    auto* menu = Find<QMenu>("popupSeznamTypu");
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts.append(action->text());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Results Table...")));

    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_T, Qt::ControlModifier);
    Idle();
    TResultsTableWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Results Table"));
    EXPECT_EQ(Table(window)->model()->rowCount(), kBroadSearchParts);
    EXPECT_EQ(Count(window), QStringLiteral("1357 of 1357 parts"));
    // The rows stand in the tree's order, the tree's current part current.
    EXPECT_EQ(Cell(window, 0, 0), TreePart());
    EXPECT_EQ(Table(window)->currentIndex().row(), 0);

    QStringList headings;
    for (int column = 0; column < kResultsColumnCount; ++column) {
        headings.append(Table(window)->model()->headerData(column, Qt::Horizontal).toString());
    }
    const char* expected[] = {"Part Number",
                              "Series",
                              "Case",
                              "LxWxH [mm]",
                              "Capacitance [µF]",
                              "Rated Voltage [V]",
                              "Derating [%]",
                              "ESR [Ohm]",
                              "DF [%]",
                              "DCL Max. [µA]",
                              "DCL Typical [µA]",
                              "Irms [mA]",
                              "Vrms [mV]",
                              "Failure Rate [%/1000 hrs]",
                              "FIT [FITs]",
                              "MTBF [years]",
                              "Application Surge [A]",
                              "Test Surge [A]",
                              "Surge Margin [%]"};
    QStringList typed;
    for (const char* heading : expected) {
        typed.append(QString::fromUtf8(heading));
    }
    EXPECT_EQ(headings, typed);
}

// Every value of sampled rows, clicked in the table, reads as the details
// table shows it for the part that the click selects in the tree, at each of
// the five temperatures; the KMD parts among them at 85 and 125 °C show no
// temperature values, as the details do.
TEST_F(ResultsTable, EveryValueReadsAsTheDetailsTableShowsIt) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const auto* page = Find<QWidget>("pageTabulka");
    std::vector<int> rows;
    for (int row = 0; row < kBroadSearchParts; row += 97) {
        rows.push_back(row);
    }
    // A KMD part with 68.75 % derating: no values at 125 °C.
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("KMDA336M016#1800"));
    ASSERT_EQ(Table(window)->model()->rowCount(), 1);
    const std::size_t kmd = window->Model().LineOfRow(0);
    Type(window, QStringLiteral("editFilterText"), QString());
    rows.push_back(*window->Model().RowOfLine(kmd));
    for (const auto& [button, index] : kTemperatures) {
        ChooseTemperature(*page, button);
        ChooseTemperature(*window, button);
        ASSERT_EQ(window->TemperatureIndex(), index);
        for (const int row : rows) {
            ClickRow(window, row);
            ASSERT_EQ(TreePart(), Cell(window, row, 0)) << row;
            for (const auto& [column, label] : kDetailLabels) {
                EXPECT_EQ(Cell(window, row, column), Text(label))
                    << button << " row " << row << " " << label;
            }
        }
    }
}

// How a numeric column's cell is held against the companion's JSON: the
// JSON's value × scale, shown with `decimals` decimals (-1: the general
// number format, exactly; kScientific: "0.0e-0"). The JSON's doubles may
// fall on the other side of a half than the window's extended reals, so a
// pattern's cell may stand half a unit of its last digit off.
constexpr int kGeneral = -1;
constexpr int kScientific = -2;
struct TJsonColumn {
    int Column;
    const char* Key;
    int Decimals;
    double Scale;
    bool ByTemperature;
};
const TJsonColumn kJsonColumns[] = {
    {4, "capacitance", kGeneral, 1, false},
    {5, "rated_voltage", kGeneral, 1, false},
    {6, "derating", 1, 1, false},
    {7, "esr_max", 3, 0.001, false},
    {8, "df", kGeneral, 1, false},
    {9, "dcl_max", 1, 1, false},
    {10, "dcl", 2, 1, true},
    {11, "irms", 0, 1, true},
    {12, "vrms", 0, 1, true},
    {13, "failure_rate", kScientific, 1, true},
    {14, "fit", 2, 1, true},
    {15, "mtbf", 0, 1, true},
    {16, "app_surge", 1, 1, false},
    {17, "test_surge", 1, 1, false},
};

// The acceptance check: every numeric cell of every row against the
// companion's JSON of the same search, at every temperature, and the surge
// margin as (1 - application surge / test surge) × 100.
TEST_F(ResultsTable, TheRowsMatchTheCompanionsJson) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const QJsonArray parts = CompanionParts();
    ASSERT_EQ(parts.size(), kBroadSearchParts);
    std::multimap<QString, QJsonObject> byLine;
    for (const auto& part : parts) {
        byLine.emplace(part[QStringLiteral("line")].toString(), part.toObject());
    }
    const TResultsTableModel& model = window->Model();
    // Each row's JSON part: the one of its line text and ESR (a part number
    // may stand twice with different ESR).
    std::vector<QJsonObject> jsonOfRow;
    for (int row = 0; row < model.rowCount(); ++row) {
        const TResultLine& line = model.Parts()[model.LineOfRow(row)];
        const auto esr = static_cast<double>(CandidateInfo(line).ESRmax);
        const auto [first, last] = byLine.equal_range(ToQString(line.Text));
        const auto match = std::find_if(first, last, [esr](const auto& entry) {
            return entry.second[QStringLiteral("esr_max")].toDouble() == esr;
        });
        ASSERT_NE(match, last) << line.Text;
        jsonOfRow.push_back(match->second);
    }
    for (const auto& [button, index] : kTemperatures) {
        ChooseTemperature(*window, button);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QJsonObject& json = jsonOfRow[static_cast<std::size_t>(row)];
            const TTypVyrobku series = SeriesOf(model.Parts()[model.LineOfRow(row)].PartNumber());
            const auto at =
                static_cast<qsizetype>(CaptionIndexOf(series, static_cast<std::size_t>(index)));
            for (const TJsonColumn& c : kJsonColumns) {
                const QJsonValue value = c.ByTemperature ? json[QString::fromLatin1(c.Key)][at]
                                                         : json[QString::fromLatin1(c.Key)];
                const QString cell = Cell(window, row, c.Column);
                SCOPED_TRACE(std::string(button) + " row " + std::to_string(row) + " " + c.Key);
                // The JSON writes the values that the details table hides
                // behind the derating note of a KMD or KYD part.
                const bool hidden = c.ByTemperature &&
                                    !HasTemperatureValues(
                                        series, index, json[QStringLiteral("derating")].toDouble());
                if (value.isNull() || hidden) {
                    EXPECT_EQ(cell, QString());
                } else if (c.Decimals == kGeneral) {
                    const double number = value.toDouble();
                    EXPECT_EQ(cell, c.Column == 8 && number == 0
                                        ? QStringLiteral("-")
                                        : ToQString(FormatGeneral(number)));
                } else {
                    const double number = value.toDouble() * c.Scale;
                    double unit = std::pow(10.0, -c.Decimals);
                    if (c.Decimals == kScientific) {
                        unit = 0.1 * std::pow(10.0, std::floor(std::log10(std::fabs(number))));
                    }
                    EXPECT_NEAR(cell.toDouble(), number, unit / 2 * (1 + 1e-9))
                        << cell.toStdString();
                }
            }
            const double margin = (1 - json[QStringLiteral("app_surge")].toDouble() /
                                           json[QStringLiteral("test_surge")].toDouble()) *
                                  100;
            EXPECT_NEAR(Cell(window, row, kSurgeMargin).toDouble(), margin, 0.05 * (1 + 1e-9));
        }
    }
}

TEST_F(ResultsTable, SortsByValueStablyBothWays) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseTemperature(*window, "radiobutton85stupnu");
    const TResultsTableModel& model = window->Model();
    QHeaderView* header = Table(window)->horizontalHeader();
    const auto esr = [&](int row) {
        return CandidateInfo(model.Parts()[model.LineOfRow(row)]).ESRmax;
    };

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(kESR) + 10, header->height() / 2));
    Idle();
    ASSERT_EQ(header->sortIndicatorSection(), kESR);
    const Qt::SortOrder first = header->sortIndicatorOrder();
    // The lowest-ESR part first ascending; ties keep the tree's order.
    Real lowest = esr(0);
    for (const TResultLine& line : model.Parts()) {
        lowest = std::min(lowest, CandidateInfo(line).ESRmax);
    }
    for (const Qt::SortOrder order :
         {first, first == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder}) {
        header->setSortIndicator(kESR, order);
        Idle();
        const bool ascending = order == Qt::AscendingOrder;
        if (ascending) {
            EXPECT_EQ(esr(0), lowest);
        } else {
            EXPECT_EQ(esr(model.rowCount() - 1), lowest);
        }
        for (int row = 1; row < model.rowCount(); ++row) {
            const Real a = esr(row - 1);
            const Real b = esr(row);
            ASSERT_TRUE(ascending ? a <= b : a >= b) << row;
            if (a == b) {
                ASSERT_LT(model.LineOfRow(row - 1), model.LineOfRow(row)) << "stable at " << row;
            }
        }
    }
    // By a number, not by its text: "10" after "9".
    header->setSortIndicator(kCapacitance, Qt::AscendingOrder);
    Idle();
    Real previous = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const Real capacitance = CandidateInfo(model.Parts()[model.LineOfRow(row)]).Capacitance;
        ASSERT_LE(previous, capacitance) << row;
        previous = capacitance;
    }
    // Text columns by their shown texts, letter case ignored.
    for (const int column : {0, 1, kCase, 3}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            header->setSortIndicator(column, order);
            Idle();
            for (int row = 1; row < model.rowCount(); ++row) {
                const int c = QString::compare(Cell(window, row - 1, column),
                                               Cell(window, row, column), Qt::CaseInsensitive);
                ASSERT_TRUE(order == Qt::AscendingOrder ? c <= 0 : c >= 0)
                    << column << " row " << row << " "
                    << Cell(window, row - 1, column).toStdString() << " / "
                    << Cell(window, row, column).toStdString();
            }
        }
    }
    // Parts without values at the temperature come last either way.
    ChooseTemperature(*window, "radiobutton125stupnu");
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        header->setSortIndicator(kFIT, order);
        Idle();
        EXPECT_EQ(Cell(window, model.rowCount() - 1, kFIT), QString());
        EXPECT_NE(Cell(window, 0, kFIT), QString());
    }
    // The list's own order again for a new search.
    Back();
    Next();
    EXPECT_EQ(window->Model().LineOfRow(0), 0U);
    EXPECT_EQ(header->sortIndicatorSection(), -1);
}

// "capacitance 100 to 100, FIT at most 100": exactly the parts that the
// companion's JSON says meet it, at each temperature.
TEST_F(ResultsTable, BoundsLeaveThePartsThatMeetThem) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const QJsonArray parts = CompanionParts();
    Type(window, QStringLiteral("editMinCapacitance"), QStringLiteral("100"));
    Type(window, QStringLiteral("editMaxCapacitance"), QStringLiteral("100"));
    Type(window, QStringLiteral("editMaxFIT"), QStringLiteral("100"));
    for (const auto& [button, index] : kTemperatures) {
        ChooseTemperature(*window, button);
        QStringList expected;
        for (const auto& part : parts) {
            const QString line = part[QStringLiteral("line")].toString();
            const TTypVyrobku series = SeriesOf(LinePartNumber(line.toStdString()));
            const QJsonValue fit = part[QStringLiteral("fit")][static_cast<qsizetype>(
                CaptionIndexOf(series, static_cast<std::size_t>(index)))];
            // A part that the details table shows without values at the
            // temperature (a KMD or KYD part's derating note) has no FIT.
            const bool shown =
                HasTemperatureValues(series, index, part[QStringLiteral("derating")].toDouble());
            if (part[QStringLiteral("capacitance")].toDouble() == 100 && !fit.isNull() && shown &&
                fit.toDouble() <= 100) {
                expected.append(part[QStringLiteral("line")].toString());
            }
        }
        QStringList shown;
        for (int row = 0; row < window->Model().rowCount(); ++row) {
            shown.append(ToQString(window->Model().Parts()[window->Model().LineOfRow(row)].Text));
        }
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected) << button;
        EXPECT_EQ(Count(window), QStringLiteral("%1 of 1357 parts").arg(expected.size())) << button;
    }
}

TEST_F(ResultsTable, FiltersByTextSeriesCaseAndTypedBounds) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const TResultList list = SearchedList();
    const auto countWhere = [&](const auto& keep) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), keep));
    };
    const auto rows = [&] {
        return Table(window)->model()->rowCount();
    };

    // Any letter case, the part number or the series name.
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("kmd"));
    const int kmd =
        countWhere([](const TResultLine& line) { return SeriesOf(line.PartNumber()) == tvKMD; });
    ASSERT_GT(kmd, 0);
    EXPECT_EQ(rows(), kmd);
    for (int row = 0; row < rows(); ++row) {
        EXPECT_TRUE(Cell(window, row, 0).startsWith(QStringLiteral("KMD"))) << row;
    }
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("107*006"));
    EXPECT_EQ(rows(), countWhere([](const TResultLine& line) {
                  return line.PartNumber().find("107*006") != std::string_view::npos;
              }));
    Type(window, QStringLiteral("editFilterText"), QString());
    EXPECT_EQ(rows(), kBroadSearchParts);

    auto* series = FindIn<QComboBox>(*window, "comboFilterSeries");
    auto* cases = FindIn<QComboBox>(*window, "comboFilterCase");
    EXPECT_EQ(series->itemText(0), QStringLiteral("all"));
    series->setCurrentText(QStringLiteral("KEL Low ESR Tantalum"));
    cases->setCurrentText(QStringLiteral("D"));
    Idle();
    EXPECT_EQ(rows(), countWhere([](const TResultLine& line) {
                  return SeriesOf(line.PartNumber()) == tvKEL &&
                         CandidateInfo(line).CaseSize == "D";
              }));
    for (int row = 0; row < rows(); ++row) {
        EXPECT_EQ(Cell(window, row, kCase), QStringLiteral("D"));
    }
    series->setCurrentIndex(0);
    cases->setCurrentIndex(0);
    Idle();

    // A bound that is not a number is not applied, and the edit says so.
    auto* minimum = FindIn<QLineEdit>(*window, "editMinESRmax");
    minimum->setText(QStringLiteral("abc"));
    Idle();
    EXPECT_EQ(rows(), kBroadSearchParts);
    EXPECT_FALSE(minimum->toolTip().isEmpty());
    // ESR in ohm as shown, bounds inclusive.
    minimum->setText(QStringLiteral("1.5"));
    Idle();
    EXPECT_TRUE(minimum->toolTip().isEmpty());
    EXPECT_EQ(rows(), countWhere([](const TResultLine& line) {
                  return CandidateInfo(line).ESRmax >= 1500;
              }));
}

TEST_F(ResultsTable, BoundsAreTypedWithTheLocalesSeparator) {
    const TResultList list = SearchedList();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Type(window, QStringLiteral("editMinESRmax"), QStringLiteral("1,5"));
    const auto expected = std::count_if(list.begin(), list.end(), [](const TResultLine& line) {
        return CandidateInfo(line).ESRmax >= 1500;
    });
    EXPECT_EQ(Table(window)->model()->rowCount(), static_cast<int>(expected));
    EXPECT_TRUE(Cell(window, 0, kESR).contains(QLatin1Char(',')));
    QLocale::setDefault(before);
}

TEST_F(ResultsTable, TheSelectionFollowsTheTreeBothWays) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // A row clicked: the tree selects its part and the details show it.
    ClickRow(window, 700);
    EXPECT_EQ(TreePart(), Cell(window, 700, 0));
    EXPECT_EQ(Text("labelCapacitanceData"), Cell(window, 700, kCapacitance));
    // The tree's current part: the table's current row, also after a sort.
    Table(window)->horizontalHeader()->setSortIndicator(kESR, Qt::DescendingOrder);
    Idle();
    const QModelIndex node = PartNode(QStringLiteral("KMDA336M016#1800"));
    Select(node);
    const int row = Table(window)->currentIndex().row();
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(window, row, 0), QStringLiteral("KMDA336M016#1800"));
    // A part that the filter hides leaves no current row.
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("KEL"));
    Select(PartNode(QStringLiteral("KMDA336M016#1800")));
    EXPECT_FALSE(Table(window)->currentIndex().isValid());
    // The kept current row survives a change of the filter.
    ClickRow(window, 3);
    const QString part = Cell(window, 3, 0);
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("KE"));
    EXPECT_EQ(Cell(window, Table(window)->currentIndex().row(), 0), part);
}

TEST_F(ResultsTable, CompareSelectedShowsTheRowsInTheCompareWindow) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* button = FindIn<QPushButton>(*window, "buttonCompareSelected");
    ChooseTemperature(*window, "radiobutton85stupnu");
    ClickRow(window, 2);
    EXPECT_FALSE(button->isEnabled());
    ClickRow(window, 5, Qt::ControlModifier);
    ClickRow(window, 9, Qt::ControlModifier);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    Idle();
    auto* compare = Form->findChild<TCompareWindow*>(QStringLiteral("formCompare"));
    ASSERT_NE(compare, nullptr);
    auto* table = FindIn<QTableWidget>(*compare, "tableCompare");
    ASSERT_EQ(table->columnCount(), 3);
    for (const int column : {0, 1, 2}) {
        EXPECT_EQ(table->horizontalHeaderItem(column)->text(),
                  Cell(window, std::array{2, 5, 9}[static_cast<std::size_t>(column)], 0));
    }
    EXPECT_TRUE(FindIn<QRadioButton>(*compare, "radiobutton85stupnu")->isChecked());
}

TEST_F(ResultsTable, CopyAndSaveTakeTheShownRows) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("KMDA"));
    const int rows = Table(window)->model()->rowCount();
    ASSERT_GT(rows, 1);
    QTest::mouseClick(FindIn<QPushButton>(*window, "buttonCopy"), Qt::LeftButton);
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), rows + 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Part Number\tSeries\tCase\tLxWxH [mm]\t")));
    QStringList cells;
    for (int column = 0; column < kResultsColumnCount; ++column) {
        cells.append(Cell(window, 1, column));
    }
    EXPECT_EQ(lines[2], cells.join(QLatin1Char('\t')));

    const QString file = Directory.filePath(QStringLiteral("table.csv"));
    EXPECT_EQ(SaveThroughDialog(
                  [window] {
                      QTest::mouseClick(FindIn<QPushButton>(*window, "buttonSaveCsv"),
                                        Qt::LeftButton);
                  },
                  file),
              QString());
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(in.readAll());
    EXPECT_EQ(csv, ToQString(ResultsCsv(window->Model().ShownParts())));
    const QStringList csvRows = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(csvRows.size(), rows + 1);
    EXPECT_EQ(csvRows[0] + QLatin1Char('\n'), ToQString(ResultsCsvHeader()));
    EXPECT_TRUE(csvRows[1].startsWith(Cell(window, 0, 0)));
}

TEST_F(ResultsTable, AScreenReaderReadsCellsWithCaptionAndUnitAndHearsTheCount) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseTemperature(*window, "radiobutton85stupnu");
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(Table(window))->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), kBroadSearchParts);
    EXPECT_EQ(table->columnCount(), kResultsColumnCount);
    const QString esr = Cell(window, 0, kESR);
    EXPECT_EQ(table->cellAt(0, kESR)->text(QAccessible::Name),
              QStringLiteral("ESR Max. @ 25°C, 100 kHz: ") + esr + QStringLiteral(" Ohm"));
    EXPECT_EQ(table->cellAt(0, kFIT)->text(QAccessible::Name),
              QStringLiteral("Failures in Time (10⁹ hrs) @ 85°C: ") + Cell(window, 0, kFIT) +
                  QStringLiteral(" FITs"));
    EXPECT_EQ(table->cellAt(0, kESR)->text(QAccessible::Description), QStringLiteral("ESR [Ohm]"));

    // Filter fields named after their labels.
    const std::vector<std::pair<const char*, QString>> names = {
        {"editFilterText", QStringLiteral("Find")},
        {"comboFilterSeries", QStringLiteral("Series")},
        {"comboFilterCase", QStringLiteral("Case")},
        {"editMinCapacitance", QStringLiteral("Minimum Capacitance [µF]")},
        {"editMaxFIT", QStringLiteral("Maximum FIT [FITs]")},
        {"editMaxSurgeMargin", QStringLiteral("Maximum Surge Margin [%]")},
    };
    for (const auto& [name, spoken] : names) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(FindIn<QWidget>(*window, name))
                      ->text(QAccessible::Name),
                  spoken)
            << name;
    }

    // The count is the label's name, which QLabel announces as changed
    // with every new text as long as no fixed name stands in for it.
    auto* count = FindIn<QLabel>(*window, "labelCount");
    EXPECT_TRUE(count->accessibleName().isEmpty());
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("KMD"));
    EXPECT_NE(Count(window), QStringLiteral("1357 of 1357 parts"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Name), Count(window));
}

// Tab goes from the filters through the limits to the table and on to the
// buttons; the window opens with every column in view where the screen has
// room.
TEST_F(ResultsTable, TheKeyboardGoesThroughFiltersLimitsTableAndButtons) {
    TResultsTableWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, 1000);
    const std::vector<const char*> chain = {"editFilterText",     "comboFilterSeries",
                                            "comboFilterCase",    "editMinCapacitance",
                                            "editMaxCapacitance", "editMinRatedVoltage"};
    FindIn<QWidget>(*window, chain.front())->setFocus();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), FindIn<QWidget>(*window, chain[i])) << chain[i];
    }
    FindIn<QWidget>(*window, "editMaxSurgeMargin")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Table(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FindIn<QWidget>(*window, "buttonCopy"))
        << "Compare Selected is disabled with one row selected";

    const QHeaderView* header = Table(window)->horizontalHeader();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    if (header->length() + 400 < screen.width()) {
        EXPECT_GE(Table(window)->viewport()->width(), header->length());
    }
}

TEST_F(ResultsTable, EscapeClosesIt) {
    QPointer<TResultsTableWindow> window = Open();
    ASSERT_FALSE(window.isNull());
    QTest::keyClick(Table(window), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(Form->isVisible());
}

// A new search refreshes an open table with its own parts; a search that
// finds nothing closes it; Cancel closes it with the main window.
TEST_F(ResultsTable, ANewSearchRefreshesOrClosesIt) {
    QPointer<TResultsTableWindow> window = Open();
    ASSERT_FALSE(window.isNull());
    Type(window, QStringLiteral("editFilterText"), QStringLiteral("KMD"));
    Back();
    Search(QStringLiteral("10"), QStringLiteral("20"));
    ASSERT_EQ(PageIndex(), 1);
    ASSERT_FALSE(window.isNull());
    const int parts = static_cast<int>(SearchedList().size());
    EXPECT_EQ(Count(window), QStringLiteral("%1 of %1 parts").arg(parts));
    EXPECT_EQ(FindIn<QLineEdit>(*window, "editFilterText")->text(), QString());
    EXPECT_EQ(Cell(window, 0, 0), TreePart());

    Back();
    {
        // Whatever the empty search says is answered with its cancel.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        });
        answer.start(20);
        Circuit(QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("10"),
                QStringLiteral("500"));
        Next();
    }
    ASSERT_EQ(PageIndex(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    Search(QStringLiteral("10"), QStringLiteral("5"));
    window = Open();
    ASSERT_FALSE(window.isNull());
    Find<QAction>("actionCancel")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace dorvanta
