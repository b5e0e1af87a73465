// The results table window over a large search, on the offscreen platform:
// opening it (the main window's copy of the list, the sort keys, the first
// paint), sorting by a column, and filtering as each key is typed. The
// lines repeat those of the built-in catalogue's broad search (Rs 0.1 + Rl
// 0.01 ohm, Imax 10 A, Va 5 V, "> 0.1": 1357 parts) up to the asked size.
#include "core/catalogue/Catalogue.h"
#include "core/engine/SearchRun.h"
#include "ui/resultstable/ResultsTableWindow.h"

#include "bench/BroadSearch.h"
#include "bench/WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include <map>

namespace {

using namespace dorvanta;

// A sorted list of `size` lines.
TResultList Results(std::int64_t size) {
    const TResultList found =
        SearchCatalogue(BuiltInCatalogue(), BroadSearchApplication(), false).Parts;
    TResultList list;
    list.Reserve(static_cast<std::size_t>(size));
    for (std::int64_t i = 0; i < size; ++i) {
        list.Add(found[static_cast<std::size_t>(i) % found.size()]);
    }
    list.Sort();
    return list;
}

// What the main window does to open or refresh the window: copies its list.
TResultList Copy(const TResultList& list) {
    TResultList copy;
    copy.Reserve(list.size());
    for (const TResultLine& line : list) {
        copy.Add(line);
    }
    return copy;
}

class TTable {
public:
    explicit TTable(std::int64_t size) : List(Results(size)), Window(nullptr) {
        Window.resize(1200, 700);
        Window.show();
        Window.ShowResults(Copy(List), 1, 0);
        QApplication::processEvents();
    }

    QTableView* Table() { return Window.findChild<QTableView*>(QStringLiteral("tableResults")); }
    QLineEdit* Edit(const char* name) {
        return Window.findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    TResultList List;
    TResultsTableWindow Window;
};

void BM_OpenTable(benchmark::State& state) {
    TTable table(state.range(0));
    for (auto _ : state) {
        table.Window.ShowResults(Copy(table.List), 1, 0);
        table.Table()->repaint();
        QApplication::processEvents();
    }
    state.counters["parts"] = static_cast<double>(table.Window.Model().TotalCount());
}
BENCHMARK(BM_OpenTable)->Arg(1357)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A click on a heading: by ESR, then the other way, and so on.
void BM_SortColumn(benchmark::State& state) {
    TTable table(state.range(0));
    constexpr int kESR = 7;
    QHeaderView* header = table.Table()->horizontalHeader();
    bool ascending = true;
    for (auto _ : state) {
        header->setSortIndicator(kESR, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        table.Table()->repaint();
        QApplication::processEvents();
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortColumn)->Arg(1357)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One key typed into a filter field, the text growing a letter at a time
// and cleared again: "KEL" into "Find" with the table sorted by FIT, "100"
// into the minimum capacitance.
void BM_TypeKey(benchmark::State& state, const char* edit, const char* text, int sortColumn) {
    TTable table(state.range(0));
    table.Table()->horizontalHeader()->setSortIndicator(sortColumn, Qt::AscendingOrder);
    QLineEdit* field = table.Edit(edit);
    const QString word = QString::fromLatin1(text);
    int typed = 0;
    for (auto _ : state) {
        typed = (typed + 1) % (static_cast<int>(word.size()) + 1);
        field->setText(word.left(typed));
        table.Table()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_TypeKey, find, "editFilterText", "KEL", 14)
    ->Arg(1357)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeKey, bound, "editMinCapacitance", "100", -1)
    ->Arg(1357)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return dorvanta::RunWidgetBenchmarks(argc, argv);
}
