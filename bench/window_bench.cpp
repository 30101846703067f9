// The program's own window, as created at start-up and shown, at the largest matrix; each step
// is one user action with the repaint it causes.

#include "Unit1.h"
#include "manualtime.h"
#include "scenario.h"
#include "settle.h"
#include "strtoint.h"
#include "summaryreporter.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The matrix view as start-up leaves it, at rows x cols, filled or not.
void showMatrix(int rows, int cols) {
    Form1->Edit2->setText(IntToStr(cols));
    Form1->Edit1->setText(IntToStr(rows));
    for (QWidget* matrixControl :
         {static_cast<QWidget*>(Form1->Label4), static_cast<QWidget*>(Form1->Edit2),
          static_cast<QWidget*>(Form1->Label5), static_cast<QWidget*>(Form1->Edit3)})
        matrixControl->show();
    Form1->Label7->hide();
    Form1->Label8->hide();
    Form1->StringGrid1->setCells(0, 0, QStringLiteral("A[i,j]"));
    SetupGrid(MatrixRows, MatrixCols);
    settle(*Form1);
}

void showFilledMatrix(int rows, int cols) {
    showMatrix(rows, cols);
    Form1->Button1->click();
    settle(*Form1);
}

void clickAndSettle(QAbstractButton& button) {
    button.click();
    settle(*Form1);
}

// How many frames (settle calls) one step paints, for the summary's floor of bare work plus
// that many repaints of the unchanged window.
void countFrames(benchmark::State& state, int frames) {
    state.counters["frames"] = frames;
}

void randomFill(benchmark::State& state) {
    showMatrix(largestCount, largestCount);
    for (auto _ : state)
        timeStep(state, [] { clickAndSettle(*Form1->Button1); });
    countFrames(state, 1);
}

void rowsByKeystroke(benchmark::State& state) {
    showMatrix(5, largestCount);
    TEdit& rowsEdit = *Form1->Edit1;
    rowsEdit.setFocus();
    for (auto _ : state)
        timeStep(state, [&rowsEdit] {
            for (const Keystroke& keystroke : rowsUpAndBack) {
                if (keystroke.selectsAllFirst)
                    rowsEdit.selectAll();
                QTest::keyClick(&rowsEdit, keystroke.key);
                settle(*Form1);
            }
        });
    countFrames(state, static_cast<int>(rowsUpAndBack.size()));
}

// A task run on a filled matrix of rows x 255, the matrix view put back before each run as
// start-up leaves it.
void runTask(benchmark::State& state, int rows, QAbstractButton& button) {
    showFilledMatrix(rows, largestCount);
    for (auto _ : state) {
        showMatrix(rows, largestCount);
        timeStep(state, [&button] { clickAndSettle(button); });
    }
    countFrames(state, 1);
}

void task1(benchmark::State& state) {
    runTask(state, largestCount, *Form1->Button2);
}

void task2(benchmark::State& state) {
    runTask(state, rowsBeforeTask2, *Form1->Button4);
}

// The floor under every action above: painting the unchanged window once.
void repaintOnly(benchmark::State& state) {
    showFilledMatrix(largestCount, largestCount);
    for (auto _ : state)
        timeStep(state, [] { settle(*Form1); });
}

[[maybe_unused]] const bool registered = registerSteps({
    {"Random/action", randomFill},
    {"Rows 5-255-5 by key/action", rowsByKeystroke},
    {"Task 1/action", task1},
    {"Task 2/action", task2},
    {std::string(SummaryReporter::repaintFloor) + "/action", repaintOnly},
});

} // namespace
