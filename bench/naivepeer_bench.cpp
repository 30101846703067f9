// "Random" as a typical Qt program would do it: a QTableWidget of the grid's counts, one
// QTableWidgetItem per cell. It stands in the grid's place in the program's window, so that
// both are painted with the same window around them; painting its cells in view is the
// baseline for painting the grid's.

#include "manualtime.h"
#include "scenario.h"
#include "settle.h"
#include "toolkit/random.h"
#include "toolkit/stringgrid.h"
#include "toolkit/strtoint.h"
#include "windowcontrols.h"

#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

// While it lives, the table is shown where the grid was, with the grid's cell sizes, and the
// grid is hidden.
class TableInGridsPlace {
public:
    TableInGridsPlace() : table_(largestCount, largestCount, Form1) {
        TStringGrid& grid = control<TStringGrid>("StringGrid1");
        table_.setGeometry(grid.geometry());
        table_.horizontalHeader()->setDefaultSectionSize(
            grid.horizontalHeader()->defaultSectionSize());
        table_.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        grid.hide();
        table_.show();
        settle();
    }
    ~TableInGridsPlace() {
        table_.hide();
        control<TStringGrid>("StringGrid1").show();
        settle();
    }
    TableInGridsPlace(const TableInGridsPlace&) = delete;
    TableInGridsPlace& operator=(const TableInGridsPlace&) = delete;

    void fillRandom() {
        for (int row = 0; row < largestCount; ++row)
            for (int col = 0; col < largestCount; ++col)
                table_.setItem(row, col, new QTableWidgetItem(IntToStr(Random(100) - 50)));
    }
    QTableWidget& table() { return table_; }

private:
    QTableWidget table_;
};

void randomFill(benchmark::State& state) {
    TableInGridsPlace peer;
    for (auto _ : state)
        timeStep(state, [&peer] {
            peer.fillRandom();
            settle();
        });
}

void paintCells(benchmark::State& state) {
    TableInGridsPlace peer;
    peer.fillRandom();
    settle();
    QWidget& cellsInView = *peer.table().viewport();
    for (auto _ : state)
        timeStep(state, [&cellsInView] {
            cellsInView.update();
            settle();
        });
}

[[maybe_unused]] const bool registered = registerSteps({
    {"Random/peer", randomFill},
    {"Paint cells/peer", paintCells},
});

} // namespace
