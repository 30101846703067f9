#include "toolkit/gridclipboard.h"

#include "toolkit/stringgrid.h"
#include "toolkit/strtoint.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QRect>

#include <algorithm>
#include <optional>

namespace {

// The grid cell (column, row) that a model index of the grid shows.
QPoint gridCellOf(const TStringGrid& grid, const QModelIndex& index) {
    return {index.column() + grid.FixedCols(), index.row() + grid.FixedRows()};
}

// The selected block in grid cells; the current cell alone when nothing is selected.
QRect selectedBlock(const TStringGrid& grid) {
    QRect block;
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

// Reads a block row by row and cell by cell, splitting off only the cells asked for, so a
// paste costs what lands in the grid, not what the clipboard holds.
class BlockReader {
public:
    explicit BlockReader(QStringView text) : rest_(text) {
        // Spreadsheets end the last row with a line break, on Windows with \r\n.
        if (rest_.endsWith(u'\n')) {
            rest_.chop(1);
            if (rest_.endsWith(u'\r'))
                rest_.chop(1);
        }
    }

    // The next cell of the current row; none once the row has ended.
    std::optional<QStringView> nextCell() {
        if (!cellsLeft_)
            return std::nullopt;
        qsizetype end = 0;
        while (end < rest_.size() && rest_[end] != u'\t' && rest_[end] != u'\n')
            ++end;
        QStringView cell = rest_.first(end);
        const bool lineBreak = end < rest_.size() && rest_[end] == u'\n';
        if (lineBreak && cell.endsWith(u'\r'))
            cell.chop(1);
        cellsLeft_ = end < rest_.size() && !lineBreak;
        rowsLeft_ = lineBreak;
        rest_ = rest_.sliced(std::min(end + 1, rest_.size()));
        return cell;
    }

    // Skips what is left of the current row; false when no row follows it.
    bool nextRow() {
        if (cellsLeft_) {
            const qsizetype lineBreak = rest_.indexOf(u'\n');
            rowsLeft_ = lineBreak >= 0;
            rest_ = rest_.sliced(rowsLeft_ ? lineBreak + 1 : rest_.size());
        }
        cellsLeft_ = rowsLeft_;
        return rowsLeft_;
    }

private:
    QStringView rest_;
    bool cellsLeft_ = true;
    bool rowsLeft_ = false;
};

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
    BlockReader block(text);
    // Writing cells changes no count.
    const int cols = grid.ColCount();
    const int rows = grid.RowCount();
    // A block of cells is one change to the grid's views, not one a cell.
    const TStringGrid::UpdateScope update(grid);
    for (int row = start.y();; ++row) {
        int col = start.x();
        for (std::optional<QStringView> cell; col < cols && (cell = block.nextCell()); ++col)
            grid.setCells(col, row, SharedTextOf(*cell));
        // What is left of the block past the last row is never looked at.
        if (row + 1 == rows || !block.nextRow())
            return;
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
