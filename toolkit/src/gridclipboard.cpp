#include "toolkit/gridclipboard.h"

#include "toolkit/clipboardtext.h"
#include "toolkit/stringgrid.h"
#include "toolkit/strtoint.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QRect>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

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

// Where a tab or a line break lies in eight bytes as they lie in memory: the top bit of each such
// byte set, the lowest of them exact (a zero byte's test borrows only from the bytes above it).
std::uint64_t separatorBytes(std::uint64_t eight) {
    constexpr std::uint64_t ones = 0x0101'0101'0101'0101u;
    constexpr std::uint64_t tops = 0x8080'8080'8080'8080u;
    const auto zeroBytes = [](std::uint64_t bytes) { return (bytes - ones) & ~bytes & tops; };
    return zeroBytes(eight ^ (ones * '\t')) | zeroBytes(eight ^ (ones * '\n'));
}

// Reads a block of UTF-8 row by row and cell by cell, splitting off only the cells asked for,
// so a paste costs what lands in the grid, not what the clipboard holds. A tab and a line break
// are bytes that no other character's UTF-8 holds, so the cells are found in the bytes, eight at
// a time: a cell of a few characters, whatever its length, is found with no branch mispredicted.
class BlockReader {
    static_assert(std::endian::native == std::endian::little, "eight bytes read as one number");

public:
    explicit BlockReader(QByteArrayView text) : rest_(text) {
        // Spreadsheets end the last row with a line break, on Windows with \r\n.
        if (rest_.endsWith('\n')) {
            rest_.chop(1);
            if (rest_.endsWith('\r'))
                rest_.chop(1);
        }
    }

    // The next cell of the current row, and its first eight bytes as SharedTextValue takes them;
    // false once the row has ended.
    bool nextCell(QByteArrayView& cell, std::uint64_t& cellBytes) {
        if (!cellsLeft_)
            return false;
        std::uint64_t eight = 0;
        std::memcpy(&eight, rest_.data(),
                    static_cast<std::size_t>(std::min<qsizetype>(rest_.size(), 8)));
        qsizetype end = rest_.size();
        if (const std::uint64_t separators = separatorBytes(eight); separators != 0)
            end = std::min<qsizetype>(std::countr_zero(separators) / 8, end);
        else if (rest_.size() > 8)
            end = 8 + std::distance(rest_.begin() + 8,
                                    std::find_if(rest_.begin() + 8, rest_.end(), [](char byte) {
                                        return byte == '\t' || byte == '\n';
                                    }));
        cell = rest_.first(end);
        const bool lineBreak = end < rest_.size() && rest_[end] == '\n';
        if (lineBreak && cell.endsWith('\r'))
            cell.chop(1);
        cellBytes = eight;
        cellsLeft_ = end < rest_.size() && !lineBreak;
        rowsLeft_ = lineBreak;
        rest_ = rest_.sliced(std::min(end + 1, rest_.size()));
        return true;
    }

    // Skips what is left of the current row; false when no row follows it.
    bool nextRow() {
        if (cellsLeft_) {
            const qsizetype lineBreak = rest_.indexOf('\n');
            rowsLeft_ = lineBreak >= 0;
            rest_ = rest_.sliced(rowsLeft_ ? lineBreak + 1 : rest_.size());
        }
        cellsLeft_ = rowsLeft_;
        return rowsLeft_;
    }

private:
    QByteArrayView rest_;
    bool cellsLeft_ = true;
    bool rowsLeft_ = false;
};

// The cells that a paste of `text` from `start` writes in a grid of `cols` x `rows`: a line a row
// and a tab between two cells, as far as the grid goes. Its line breaks are found with memchr and
// its tabs counted a line at a time, only until a line reaches the grid's last column, so a block
// costs a small part of what splitting it does.
QRect pastedCells(QByteArrayView text, QPoint start, int cols, int rows) {
    // The last row's line break, as BlockReader takes it.
    if (text.endsWith('\n'))
        text.chop(1);
    const qsizetype widthLeft = cols - start.x();
    qsizetype widest = 0;
    int lines = 0;
    for (bool more = true; more && lines < rows - start.y(); ++lines) {
        const qsizetype lineBreak = text.indexOf('\n');
        more = lineBreak >= 0;
        const QByteArrayView line = more ? text.first(lineBreak) : text;
        if (widest < widthLeft)
            widest = std::max<qsizetype>(widest, 1 + std::count(line.begin(), line.end(), '\t'));
        text = text.sliced(more ? lineBreak + 1 : text.size());
    }
    const auto width = static_cast<int>(std::min(widest, widthLeft));
    return QRect(start, QSize(width, lines));
}

} // namespace

void copyCellsToClipboard(const TStringGrid& grid) {
    const QRect block = selectedBlock(grid);
    if (!block.isNull())
        QGuiApplication::clipboard()->setText(blockText(grid, block));
}

void pasteCellsFromClipboard(TStringGrid& grid, TStringGrid::ChangeRecording& recording) {
    if (!grid.currentIndex().isValid())
        return;
    const QByteArray text = clipboardTextAsUtf8();
    if (text.isEmpty())
        return;
    const QPoint start = gridCellOf(grid, grid.currentIndex());
    // Writing cells changes no count.
    const int cols = grid.ColCount();
    const int rows = grid.RowCount();
    recording.takeWhole(pastedCells(text, start, cols, rows));
    BlockReader block(text);
    // A block of cells is one change to the grid's views, not one a cell.
    const TStringGrid::UpdateScope update(grid);
    QByteArrayView cell;
    std::uint64_t cellBytes = 0;
    for (int row = start.y();; ++row) {
        // A text that IntToStr gives for -255 to 255 is stored as IntToStr's own string, with no
        // allocation; any other as a string of its own.
        grid.setRowCells(start.x(), row, cols - 1, [&](QString& stored) {
            if (!block.nextCell(cell, cellBytes))
                return false;
            std::int32_t value = 0;
            stored = SharedTextValue(cellBytes, cell.size(), value) ? IntToStr(value)
                                                                    : QString::fromUtf8(cell);
            return true;
        });
        // What is left of the block past the last row is never looked at.
        if (row + 1 == rows || !block.nextRow())
            return;
    }
}
