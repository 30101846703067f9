// Each window action's bare work (see BareCells), counted as the program does it at the same
// counts.

#include "barework.h"
#include "manualtime.h"
#include "scenario.h"
#include "toolkit/strtoint.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const QString largestCountText = IntToStr(largestCount);

// Both counts converted from their texts, then the grid numbered, as every count change does.
void takeCounts(BareCells& cells, const QString& rowsText) {
    const std::int32_t rows = StrToInt(rowsText);
    cells.number(StrToInt(largestCountText), rows);
}

void randomFill(benchmark::State& state) {
    BareCells cells;
    for (auto _ : state)
        timeStep(state, [&cells] { cells.fillRandom(largestCount, largestCount); });
}

void rowsByKeystroke(benchmark::State& state, const Keystroke& keystroke) {
    BareCells cells;
    const QString rowsText = QString::fromLatin1(keystroke.textAfter);
    for (auto _ : state)
        timeStep(state, [&cells, &rowsText] { takeCounts(cells, rowsText); });
}

void task1(benchmark::State& state) {
    BareCells cells;
    cells.fillRandom(largestCount, largestCount);
    std::vector<std::int32_t> column;
    for (auto _ : state)
        timeStep(state, [&cells, &column] {
            cells.store(0, 0, QStringLiteral("  i"));
            cells.store(1, 0, QStringLiteral(" A[i]"));
            cells.read(1, largestCount, column);
            const auto evens = std::count_if(column.begin(), column.end(),
                                             [](std::int32_t value) { return value % 2 == 0; });
            // The count shown under the grid.
            cells.store(0, 0, IntToStr(static_cast<std::int32_t>(evens)));
        });
}

void task2(benchmark::State& state) {
    BareCells cells;
    cells.fillRandom(largestCount, rowsBeforeTask2);
    const QString kText = QStringLiteral("3");
    std::vector<std::int32_t> matrix;
    for (auto _ : state)
        timeStep(state, [&] {
            cells.store(0, 0, QStringLiteral("A[i,j]"));
            cells.store(1, 0, QStringLiteral(" 1"));
            benchmark::DoNotOptimize(StrToInt(kText));
            cells.read(largestCount, rowsBeforeTask2, matrix);
            // The grown row count goes into the row edit, whose change sizes the grid, and
            // the task sizes it once more.
            takeCounts(cells, IntToStr(largestCount));
            cells.number(largestCount, largestCount);
            matrix.resize(static_cast<std::size_t>(largestCount) * largestCount);
            cells.write(largestCount, largestCount, matrix);
        });
}

bool registerAll() {
    registerCases(rowsUpAndBack, "bare", rowsByKeystroke);
    return registerSteps({
        {"Random/bare", randomFill},
        {"Task 1/bare", task1},
        {"Task 2/bare", task2},
    });
}

[[maybe_unused]] const bool registered = registerAll();

} // namespace
