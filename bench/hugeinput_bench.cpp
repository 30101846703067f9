// Huge texts in the program's window at 255 x 255, each beside the same action on the short
// texts the window usually holds: painting the visible cells, pasting, opening the editor of a
// cell, and the two tasks.
//   QT_QPA_PLATFORM=offscreen hugeinput_bench [Google Benchmark options...]

#include "Unit1.h"
#include "hugeinput.h"
#include "manualtime.h"
#include "scenario.h"
#include "settle.h"
#include "toolkit/edit.h"
#include "toolkit/stringgrid.h"
#include "windowcontrols.h"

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

// The largest count, 255, after leading zeros: 3 characters or 50 MB.
QString largestCountSpelled(qsizetype length) {
    return QString(length - 3, u'0') + u"255"_qs;
}

// The text pasted over the whole text of the count of columns, which stays 255.
void pasteIntoCountEdit(benchmark::State& state, const QString& text) {
    showLargestMatrix();
    TEdit& edit = control<TEdit>("Edit2");
    edit.setFocus();
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        edit.selectAll();
        timeStep(state, [&edit] {
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            settle();
        });
    }
    QGuiApplication::clipboard()->clear();
    edit.setText(QString::number(largestCount));
}

// A zero typed before the count that the text spells in the named edit (Edit1 the rows, Edit2
// the columns), which leaves it 255; Delete then takes it away again.
void typeInCountEdit(benchmark::State& state, const char* name, const QString& text) {
    showLargestMatrix();
    TEdit& edit = control<TEdit>(name);
    // A text of its own, as one typed or pasted from another program is.
    edit.setText(QString(text.constData(), text.size()));
    edit.setFocus();
    settle();
    for (auto _ : state) {
        QTest::keyClick(&edit, Qt::Key_Home);
        timeStep(state, [&edit] {
            QTest::keyClick(&edit, Qt::Key_0);
            settle();
        });
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_Delete);
    }
    edit.setText(QString::number(largestCount));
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
// The cell holds a copy of its own, as a text typed or pasted into it does, not one shared with
// the benchmark's.
TStringGrid& gridWithCurrentCell(const QString& text) {
    showLargestMatrix();
    TStringGrid& grid = matrixGrid();
    grid.setCells(1, 1, QString(text.constData(), text.size()));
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

// Esc in the open editor, and the closed editor deleted as the event loop deletes it once the
// key's handling returns: a closed editor kept alive would still share the cell's text.
void closeCellEditor(QWidget& editor) {
    QTest::keyClick(&editor, Qt::Key_Escape);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        closeCellEditor(cellEditor(grid));
    }
}

// The text pasted over the cell's in the open editor, which writes it into the cell, until its
// frame is shown; Esc then puts the cell's text back.
void pasteInCellEditor(benchmark::State& state, const QString& text) {
    TStringGrid& grid = gridWithCurrentCell(u"-50"_qs);
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = &cellEditor(grid);
        settle();
        timeStep(state, [editor] {
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            settle();
        });
        closeCellEditor(*editor);
    }
    QGuiApplication::clipboard()->clear();
}

// A digit typed at the end of the text in the open editor, which writes the whole text into the
// cell, until its frame is shown; Backspace then takes it away again. The text is the cell's
// when the editor opens, or pasted at the end of "-50" in the open editor.
void typeInCellEditor(benchmark::State& state, const QString& text, bool pasted = false) {
    TStringGrid& grid = gridWithCurrentCell(pasted ? u"-50"_qs : text);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = &cellEditor(grid);
    QTest::keyClick(editor, Qt::Key_End);
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
    }
    settle();
    for (auto _ : state) {
        timeStep(state, [editor] {
            QTest::keyClick(editor, Qt::Key_5);
            settle();
        });
        QTest::keyClick(editor, Qt::Key_Backspace);
        settle();
    }
    closeCellEditor(*editor);
}

// The first digit typed at the end of the cell's text in an editor just opened on it, until its
// frame is shown; Esc then puts the cell's text back for the next.
void typeFirstKeyInCellEditor(benchmark::State& state, const QString& text) {
    TStringGrid& grid = gridWithCurrentCell(text);
    for (auto _ : state) {
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = &cellEditor(grid);
        QTest::keyClick(editor, Qt::Key_End);
        settle();
        timeStep(state, [editor] {
            QTest::keyClick(editor, Qt::Key_5);
            settle();
        });
        closeCellEditor(*editor);
    }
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
    {"Type in the cell editor/first key after opening on 3 characters",
     [](benchmark::State& s) { typeFirstKeyInCellEditor(s, u"-50"_qs); }},
    {"Type in the cell editor/first key after opening on 50 MB",
     [](benchmark::State& s) { typeFirstKeyInCellEditor(s, fiftyMegabytesOfDigits()); }},
    {"Type in the cell editor/after a paste of 3 characters",
     [](benchmark::State& s) { typeInCellEditor(s, u"-50"_qs, true); }},
    {"Type in the cell editor/after a paste of 50 MB",
     [](benchmark::State& s) { typeInCellEditor(s, fiftyMegabytesOfDigits(), true); }},
    {"Paste in the cell editor/3 characters",
     [](benchmark::State& s) { pasteInCellEditor(s, u"-50"_qs); }},
    {"Paste in the cell editor/50 MB",
     [](benchmark::State& s) { pasteInCellEditor(s, fiftyMegabytesOfDigits()); }},
    {"Paste in a count edit/3 characters",
     [](benchmark::State& s) { pasteIntoCountEdit(s, largestCountSpelled(3)); }},
    {"Paste in a count edit/50 MB",
     [](benchmark::State& s) { pasteIntoCountEdit(s, largestCountSpelled(50'000'000)); }},
    {"Type in a count edit/columns, 3 characters",
     [](benchmark::State& s) { typeInCountEdit(s, "Edit2", largestCountSpelled(3)); }},
    {"Type in a count edit/columns, 50 MB",
     [](benchmark::State& s) { typeInCountEdit(s, "Edit2", largestCountSpelled(50'000'000)); }},
    {"Type in a count edit/rows, 3 characters",
     [](benchmark::State& s) { typeInCountEdit(s, "Edit1", largestCountSpelled(3)); }},
    {"Type in a count edit/rows, 50 MB",
     [](benchmark::State& s) { typeInCountEdit(s, "Edit1", largestCountSpelled(50'000'000)); }},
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
