// Huge texts in the program's window at 255 x 255, each beside the same action on the short
// texts the window usually holds: painting the visible cells, pasting, opening the editor of a
// cell, and the two tasks.
//   QT_QPA_PLATFORM=offscreen hugeinput_bench [Google Benchmark options...]

#include "Unit1.h"
#include "hugeinput.h"
#include "manualtime.h"
#include "scenario.h"
#include "settle.h"
#include "toolkit/stringgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

const QString& megabyteOfDigits() {
    static const QString text(1'000'000, u'4');
    return text;
}

const QString& fiftyMegabytesOfDigits() {
    static const QString text(50'000'000, u'4');
    return text;
}

// A valid integer text of a megabyte: leading zeros, then 7.
const QString& megabyteInteger() {
    static const QString text = QString(999'999, u'0') + u'7';
    return text;
}

void writeAllCells(const QString& text) {
    TStringGrid& grid = matrixGrid();
    for (int row = 1; row <= largestCount; ++row)
        for (int col = 1; col <= largestCount; ++col)
            grid.setCells(col, row, text);
    settle();
}

void paintCells(benchmark::State& state) {
    QWidget& cells = *matrixGrid().viewport();
    for (auto _ : state)
        timeStep(state, [&cells] { cells.repaint(); });
}

void paintShortCells(benchmark::State& state) {
    showLargestMatrix();
    paintCells(state);
}

void paintMegabyteCells(benchmark::State& state) {
    showLargestMatrix();
    writeAllCells(megabyteOfDigits()); // one text shared by every cell
    paintCells(state);
    showLargestMatrix();
}

void paintShortCellsWithQtsDelegate(benchmark::State& state) {
    showLargestMatrix();
    TStringGrid& grid = matrixGrid();
    QAbstractItemDelegate* own = grid.itemDelegate();
    QStyledItemDelegate qts;
    grid.setItemDelegate(&qts);
    paintCells(state);
    grid.setItemDelegate(own);
}

void paste(benchmark::State& state, const QString& text) {
    showLargestMatrix();
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state)
        timeStep(state, [] {
            pasteAt(1, 1);
            settle();
        });
    QGuiApplication::clipboard()->clear();
}

void pasteFiftyMegabyteLine(benchmark::State& state) {
    paste(state, fiftyMegabyteLine());
}

void pasteOneRow(benchmark::State& state) {
    paste(state, block(1, largestCount));
}

void pasteThousandByThousand(benchmark::State& state) {
    paste(state, block(1000, 1000));
}

// The toolkit's grid alone, large enough for every cell of the block to land.
void pasteThousandByThousandAllLanding(benchmark::State& state) {
    TStringGrid grid;
    grid.setRowCount(1001);
    grid.setColCount(1001);
    grid.show();
    QGuiApplication::clipboard()->setText(block(1000, 1000));
    for (auto _ : state)
        timeStep(state, [&grid] {
            QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
            settle();
        });
    QGuiApplication::clipboard()->clear();
}

// The largest matrix with the text in cell (1, 1), the current cell, and the focus on the grid.
TStringGrid& gridWithCurrentCell(const QString& text) {
    showLargestMatrix();
    TStringGrid& grid = matrixGrid();
    grid.setCells(1, 1, text);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // A failure report a task showed before may have left the window inactive.
    Form1->activateWindow();
    grid.setFocus();
    settle();
    return grid;
}

QWidget& cellEditor(const TStringGrid& grid) {
    return *grid.indexWidget(grid.currentIndex());
}

// F2 on the cell, until the editor has shown its first frame; Esc then puts the text back for
// the next.
void openCellEditor(benchmark::State& state, const QString& text) {
    TStringGrid& grid = gridWithCurrentCell(text);
    for (auto _ : state) {
        timeStep(state, [&grid] {
            QTest::keyClick(&grid, Qt::Key_F2);
            settle();
        });
        QTest::keyClick(&cellEditor(grid), Qt::Key_Escape);
        settle();
    }
}

// A digit typed at the end of the text in the open editor, which writes the whole text into the
// cell, until its frame is shown; Backspace then takes it away again.
void typeInCellEditor(benchmark::State& state, const QString& text) {
    TStringGrid& grid = gridWithCurrentCell(text);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = &cellEditor(grid);
    QTest::keyClick(editor, Qt::Key_End);
    settle();
    for (auto _ : state) {
        timeStep(state, [editor] {
            QTest::keyClick(editor, Qt::Key_5);
            settle();
        });
        QTest::keyClick(editor, Qt::Key_Backspace);
        settle();
    }
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
}

// Closes the failure report as soon as a handler opens it, so a run that reports ends there.
void closeReportOnceShown() {
    QTimer::singleShot(0, [] {
        if (QWidget* report = QApplication::activeModalWidget())
            report->close();
    });
}

// A task on the largest matrix it can run on, from the matrix view, with text in cell (1, 1),
// which both read.
void runTask(benchmark::State& state, const char* buttonName, const QString& text) {
    showLargestMatrix();
    const bool growsTheMatrix = std::strcmp(buttonName, "Button4") == 0;
    for (auto _ : state) {
        backToMatrixView(growsTheMatrix ? rowsBeforeTask2 : largestCount);
        matrixGrid().setCells(1, 1, text);
        settle();
        closeReportOnceShown();
        timeStep(state, [buttonName] {
            button(buttonName).click();
            settle();
        });
    }
}

[[maybe_unused]] const bool registered = registerSteps({
    {"Paint cells/3 characters each", paintShortCells},
    {"Paint cells/1 MB each", paintMegabyteCells},
    {"Paint cells/3 characters each, Qt's own delegate", paintShortCellsWithQtsDelegate},
    {"Paste/one row of 255 cells", pasteOneRow},
    {"Paste/50 MB line", pasteFiftyMegabyteLine},
    {"Paste/1000 x 1000 cells", pasteThousandByThousand},
    {"Paste/1000 x 1000 cells, all landing in a grid of 1001 x 1001",
     pasteThousandByThousandAllLanding},
    {"Open the cell editor/3 characters",
     [](benchmark::State& s) { openCellEditor(s, u"-50"_qs); }},
    {"Open the cell editor/50 MB",
     [](benchmark::State& s) { openCellEditor(s, fiftyMegabytesOfDigits()); }},
    {"Type in the cell editor/3 characters",
     [](benchmark::State& s) { typeInCellEditor(s, u"-50"_qs); }},
    {"Type in the cell editor/50 MB",
     [](benchmark::State& s) { typeInCellEditor(s, fiftyMegabytesOfDigits()); }},
    {"Task 1/3 characters", [](benchmark::State& s) { runTask(s, "Button2", u"-50"_qs); }},
    {"Task 1/1 MB integer", [](benchmark::State& s) { runTask(s, "Button2", megabyteInteger()); }},
    {"Task 1/1 MB refused", [](benchmark::State& s) { runTask(s, "Button2", megabyteOfDigits()); }},
    {"Task 1/50 MB refused",
     [](benchmark::State& s) { runTask(s, "Button2", fiftyMegabytesOfDigits()); }},
    {"Task 2/3 characters", [](benchmark::State& s) { runTask(s, "Button4", u"-50"_qs); }},
    {"Task 2/1 MB integer", [](benchmark::State& s) { runTask(s, "Button4", megabyteInteger()); }},
    {"Task 2/1 MB refused", [](benchmark::State& s) { runTask(s, "Button4", megabyteOfDigits()); }},
});

} // namespace
