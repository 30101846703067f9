/*
 * Drives the window through its named controls, by setting texts, clicking buttons and sending
 * keys; showLargestMatrix() builds on backToMatrixView() to reach its state.
 */
#include "hugeinput.h"

#include "Unit1.h"
#include "scenario.h"
#include "settle.h"
#include "toolkit/edit.h"
#include "toolkit/stringgrid.h"
#include "windowcontrols.h"

#include <QAbstractButton>
#include <QTest>

TStringGrid& matrixGrid() {
    return control<TStringGrid>("StringGrid1");
}

QAbstractButton& button(const char* name) {
    return control<QAbstractButton>(name);
}

void backToMatrixView(int rows) {
    // Task 2 reads this cell, so a text it would refuse is replaced before the click.
    matrixGrid().setCells(1, 1, QStringLiteral("-50"));
    control<TEdit>("Edit1").setText(QString::number(rowsBeforeTask2));
    button("Button4").click();
    control<TEdit>("Edit1").setText(QString::number(rows));
}

void showLargestMatrix() {
    control<TEdit>("Edit2").setText(QString::number(largestCount));
    control<TEdit>("Edit1").setText(QString::number(rowsBeforeTask2));
    // Random first, so that no text an earlier run left makes Task 2 refuse.
    button("Button1").click();
    backToMatrixView(largestCount);
    // Fills the matrix anew at its full size, replacing the -50 too.
    button("Button1").click();
    settle();
}

void pasteAt(int col, int row) {
    TStringGrid& grid = matrixGrid();
    // The model leaves out the fixed cells: with one fixed row and column, grid cell (1, 1) is
    // index (0, 0).
    grid.setCurrentIndex(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
}

QString fiftyMegabyteLine() {
    return QStringLiteral("1\t").repeated(25'000'000);
}

QString block(int rows, int cols) {
    QString line = QStringLiteral("-50\t").repeated(cols);
    // The last tab becomes the row's end, so two columns give "-50\t-50\n"; cols must be at least
    // 1, as back() needs a character.
    line.back() = u'\n';
    return line.repeated(rows);
}
