/*
 * Carries blocks of grid cells to and from the clipboard as plain text, with a tab between cells
 * and a line break between rows. exchangeCellsWithClipboard picks copy or paste from the key event
 * and tells the caller whether the key was one of them. Both work in grid coordinates, fixed cells
 * included, so model indexes go through gridCellOf first.
 */
#include "gridclipboard.h"

#include "stringgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QRect>

#include <algorithm>

namespace {

// The grid cell (column, row) that a model index of the grid shows.
QPoint gridCellOf(const TStringGrid& grid, const QModelIndex& index) {
    return {index.column() + grid.FixedCols(), index.row() + grid.FixedRows()};
}

// The selected block in grid cells; the current cell alone when nothing is selected.
QRect selectedBlock(const TStringGrid& grid) {
    QRect block;
    // Separate ranges are united into their bounding rectangle, so unselected cells between them
    // are copied too.
    for (const QItemSelectionRange& range : grid.selectionModel()->selection())
        block |= QRect(gridCellOf(grid, range.topLeft()), gridCellOf(grid, range.bottomRight()));
    if (block.isNull() && grid.currentIndex().isValid())
        block = QRect(gridCellOf(grid, grid.currentIndex()), QSize(1, 1));
    return block;
}

QString blockText(const TStringGrid& grid, const QRect& block) {
    QStringList lines;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        QStringList cells;
        for (int col = block.left(); col <= block.right(); ++col)
            cells << grid.Cells(col, row);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// Spreadsheets end the last row with a line break, on Windows with \r\n.
QList<QStringList> blockRows(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one line break is dropped, so "a\n" is one row while "a\n\n" keeps an empty second one.
    if (text.endsWith(u'\n'))
        text.chop(1);
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n'))
        rows << line.split(u'\t');
    return rows;
}

void copySelectedBlock(const TStringGrid& grid) {
    const QRect block = selectedBlock(grid);
    if (!block.isNull())
        QGuiApplication::clipboard()->setText(blockText(grid, block));
}

void pasteAtCurrentCell(TStringGrid& grid) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() || !grid.currentIndex().isValid())
        return;
    const QPoint start = gridCellOf(grid, grid.currentIndex());
    const QList<QStringList> rows = blockRows(text);
    // Rows past the grid's edge are dropped: four rows pasted at row 3 of a 5-row grid give min(5,
    // 7) - 1 = 4, so rows 3 and 4 are written.
    const int lastRow = std::min<qsizetype>(grid.RowCount(), start.y() + rows.size()) - 1;
    for (int row = start.y(); row <= lastRow; ++row) {
        const QStringList& cells = rows[row - start.y()];
        // Each line has its own width, so a short one leaves the cells to its right untouched.
        const int lastCol = std::min<qsizetype>(grid.ColCount(), start.x() + cells.size()) - 1;
        for (int col = start.x(); col <= lastCol; ++col)
            grid.setCells(col, row, cells[col - start.x()]);
    }
}

} // namespace

bool exchangeCellsWithClipboard(TStringGrid& grid, const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) {
        copySelectedBlock(grid);
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        pasteAtCurrentCell(grid);
        return true;
    }
    return false;
}
