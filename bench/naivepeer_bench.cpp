// "Random" as a typical Qt program would do it: a QTableWidget of the grid's counts, one
// QTableWidgetItem per cell. It stands in the grid's place in the program's window, so that
// both fills are painted with the same window around them.

#include "Unit1.h"
#include "manualtime.h"
#include "random.h"
#include "scenario.h"
#include "settle.h"
#include "strtoint.h"

#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

// While it lives, the table is shown where the grid was, with the grid's cell sizes, and the
// grid is hidden.
class TableInGridsPlace {
public:
    TableInGridsPlace() : table_(largestCount, largestCount, Form1) {
        TStringGrid& grid = *Form1->StringGrid1;
        table_.setGeometry(grid.geometry());
        table_.horizontalHeader()->setDefaultSectionSize(
            grid.horizontalHeader()->defaultSectionSize());
        table_.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        grid.hide();
        table_.show();
        settle(*Form1);
    }
    ~TableInGridsPlace() {
        Form1->StringGrid1->show();
        settle(*Form1);
    }
    TableInGridsPlace(const TableInGridsPlace&) = delete;
    TableInGridsPlace& operator=(const TableInGridsPlace&) = delete;

    QTableWidget& table() { return table_; }

private:
    QTableWidget table_;
};

void randomFill(benchmark::State& state) {
    TableInGridsPlace peer;
    QTableWidget& table = peer.table();
    for (auto _ : state)
        timeStep(state, [&table] {
            for (int row = 0; row < largestCount; ++row)
                for (int col = 0; col < largestCount; ++col)
                    table.setItem(row, col, new QTableWidgetItem(IntToStr(Random(100) - 50)));
            settle(*Form1);
        });
}

[[maybe_unused]] const bool registered = registerSteps({{"Random/peer", randomFill}});

} // namespace
