// The program's own window, as created at start-up and shown, at the largest matrix; each step
// is one user action with the frame it causes: the handler, then the paint of what it marked
// dirty (see settle.h).

#include "Unit1.h"
#include "manualtime.h"
#include "scenario.h"
#include "settle.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/stringgrid.h"
#include "toolkit/strtoint.h"
#include "toolkit/undohistory.h"
#include "windowcontrols.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

TStringGrid& grid() {
    return control<TStringGrid>("StringGrid1");
}

// The matrix view as start-up leaves it, at rows x cols, filled or not.
void showMatrix(int rows, int cols) {
    control<TEdit>("Edit2").setText(IntToStr(cols));
    control<TEdit>("Edit1").setText(IntToStr(rows));
    for (const char* shown : {"Label4", "Edit2", "Label5", "Edit3"})
        control<QWidget>(shown).show();
    for (const char* hidden : {"Label7", "Label8"})
        control<QWidget>(hidden).hide();
    grid().setCells(0, 0, QStringLiteral("A[i,j]"));
    SetupGrid(MatrixRows, MatrixCols);
    settle();
}

void clickAndSettle(const char* button) {
    control<TButton>(button).click();
    settle();
}

void showFilledMatrix(int rows, int cols) {
    showMatrix(rows, cols);
    clickAndSettle("Button1");
}

void randomFill(benchmark::State& state) {
    showMatrix(largestCount, largestCount);
    for (auto _ : state)
        timeStep(state, [] { clickAndSettle("Button1"); });
}

// One key typed into the row count, from the text before it, with its frame.
void rowsByKeystroke(benchmark::State& state, const Keystroke& keystroke) {
    showFilledMatrix(largestCount, largestCount);
    TEdit& rowsEdit = control<TEdit>("Edit1");
    rowsEdit.setFocus();
    for (auto _ : state) {
        rowsEdit.setText(QString::fromLatin1(keystroke.textBefore));
        if (keystroke.selectsAllFirst)
            rowsEdit.selectAll();
        settle();
        timeStep(state, [&rowsEdit, &keystroke] {
            QTest::keyClick(&rowsEdit, keystroke.key);
            settle();
        });
    }
}

// A task run on a filled matrix of rows x 255, the matrix view put back before each run as
// start-up leaves it.
void runTask(benchmark::State& state, int rows, const char* button) {
    showFilledMatrix(rows, largestCount);
    for (auto _ : state) {
        showMatrix(rows, largestCount);
        timeStep(state, [button] { clickAndSettle(button); });
    }
}

// A change of the whole matrix, made untimed before each step that takes it back or makes it
// again: a fill, or a fill and then the paste of a 255 x 255 block over it.
using Change = void (*)();

void fill() {
    clickAndSettle("Button1");
}

void fillAndPaste() {
    fill();
    grid().setFocus();
    grid().setCurrentIndex(grid().model()->index(0, 0));
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
    settle();
}

void putBlockOnClipboard() {
    QStringList lines;
    for (int row = 0; row < largestCount; ++row) {
        QStringList cells;
        for (int col = 0; col < largestCount; ++col)
            cells << IntToStr((row * largestCount + col) % 100 - 50);
        lines << cells.join(u'\t');
    }
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void trigger(QAction* action) {
    action->trigger();
    settle();
}

// The paste itself, over a fresh fill each time.
void paste(benchmark::State& state) {
    showFilledMatrix(largestCount, largestCount);
    putBlockOnClipboard();
    for (auto _ : state) {
        fill();
        grid().setCurrentIndex(grid().model()->index(0, 0));
        timeStep(state, [] {
            QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
            settle();
        });
    }
}

// Undo of the change just made, with its frame.
void undoChange(benchmark::State& state, Change change) {
    showFilledMatrix(largestCount, largestCount);
    putBlockOnClipboard();
    for (auto _ : state) {
        change();
        timeStep(state, [] { trigger(grid().history().undoAction()); });
    }
}

// Redo of the change just made and taken back, with its frame.
void redoChange(benchmark::State& state, Change change) {
    showFilledMatrix(largestCount, largestCount);
    putBlockOnClipboard();
    for (auto _ : state) {
        change();
        trigger(grid().history().undoAction());
        timeStep(state, [] { trigger(grid().history().redoAction()); });
    }
}

// The least any frame that changes the grid's cells paints: the cells in view.
void paintCells(benchmark::State& state) {
    showFilledMatrix(largestCount, largestCount);
    for (auto _ : state)
        timeStep(state, [] {
            grid().viewport()->update();
            settle();
        });
}

bool registerAll() {
    registerCases(rowsUpAndBack, "action", rowsByKeystroke);
    return registerSteps({
        {"Paint cells/action", paintCells},
        {"Random/action", randomFill},
        {"Undo Random/action", [](benchmark::State& state) { undoChange(state, fill); }},
        {"Redo Random/action", [](benchmark::State& state) { redoChange(state, fill); }},
        {"Paste 255 x 255/action", paste},
        {"Undo paste 255 x 255/action",
         [](benchmark::State& state) { undoChange(state, fillAndPaste); }},
        {"Redo paste 255 x 255/action",
         [](benchmark::State& state) { redoChange(state, fillAndPaste); }},
        {"Task 1/action", [](benchmark::State& state) { runTask(state, largestCount, "Button2"); }},
        {"Task 2/action",
         [](benchmark::State& state) { runTask(state, rowsBeforeTask2, "Button4"); }},
    });
}

[[maybe_unused]] const bool registered = registerAll();

} // namespace
