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
#include <vector>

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

// Where a tab lies in eight bytes as they lie in memory: the top bit of each such byte set, and
// no other.
std::uint64_t tabBytes(std::uint64_t eight) {
    constexpr std::uint64_t lows = 0x7F7F'7F7F'7F7F'7F7Fu;
    const std::uint64_t zeroIfTab = eight ^ (0x0101'0101'0101'0101u * '\t');
    // A byte's low seven bits plus 0x7F carry into its top bit unless all are clear, and no
    // carry leaves the byte: each byte is tested on its own.
    return ~(((zeroIfTab & lows) + lows) | zeroIfTab | lows);
}

// How many bytes of eight have their top bit set (and no other): a sum of the bytes by one
// multiplication, where std::popcount is a library call on a processor without an instruction for
// it.
int bytesSet(std::uint64_t tops) {
    return static_cast<int>(((tops >> 7) * 0x0101'0101'0101'0101u) >> 56);
}

// Reads a block of UTF-8 row by row and, of each row, the cells asked for, so a paste costs what
// lands in the grid, not what the clipboard holds. A tab and a line break are bytes that no other
// character's UTF-8 holds, so a row's cells are found in its bytes, eight at a time, before any
// is read: where each cell ends does not wait on the cell before it, and a cell of a few
// characters, whatever its length, costs no branch mispredicted.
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
        end_ = rest_.data() + rest_.size();
    }

    // Splits off the next row's first `count` cells (all of them where it has fewer); false when
    // no row is left.
    bool nextRow(qsizetype count) {
        if (!rowsLeft_)
            return false;
        const qsizetype lineBreak = rest_.indexOf('\n');
        rowsLeft_ = lineBreak >= 0;
        line_ = rowsLeft_ ? rest_.first(lineBreak) : rest_;
        if (rowsLeft_ && line_.endsWith('\r'))
            line_.chop(1);
        rest_ = rest_.sliced(rowsLeft_ ? lineBreak + 1 : rest_.size());
        findCellEnds(count);
        return true;
    }

    // The cells of the row split off last.
    qsizetype cellCount() const { return cellCount_; }
    // Its cell `index`, and the cell's first eight bytes as SharedTextValue takes them.
    QByteArrayView cell(qsizetype index, std::uint64_t& firstEight) const {
        const qsizetype begin = index == 0 ? 0 : cellEnds_[static_cast<std::size_t>(index) - 1] + 1;
        firstEight = eightAt(line_.data() + begin);
        return line_.sliced(begin, cellEnds_[static_cast<std::size_t>(index)] - begin);
    }

private:
    // The eight bytes from `at` on, as far as the block goes.
    std::uint64_t eightAt(const char* at) const {
        std::uint64_t eight = 0;
        // A copy of a fixed eight bytes is one load; only the block's last few take the other.
        if (end_ - at >= 8) [[likely]]
            std::memcpy(&eight, at, 8);
        else
            std::memcpy(&eight, at, static_cast<std::size_t>(end_ - at));
        return eight;
    }

    // Where each of the line's first `count` cells ends, found from its tabs.
    void findCellEnds(qsizetype count) {
        // Room for the eight tabs that eight bytes may hold past the last cell asked for.
        cellEnds_.resize(static_cast<std::size_t>(count) + 8);
        qsizetype* const ends = cellEnds_.data();
        qsizetype found = 0;
        for (qsizetype at = 0; at < line_.size() && found < count; at += 8) {
            const qsizetype left = line_.size() - at;
            const std::uint64_t inLine =
                left >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * left)) - 1;
            std::uint64_t tabs = tabBytes(eightAt(line_.data() + at)) & inLine;
            const int tabCount = bytesSet(tabs);
            // Four written whatever the count, as cells of a character or more hold no more in
            // eight bytes: the loop below runs only for empty cells. A write past the tabs found
            // is overwritten by the next or lies past the cells used.
            for (int i = 0; i < 4; ++i, tabs &= tabs - 1)
                ends[found + i] = at + std::countr_zero(tabs) / 8;
            for (int i = 4; i < tabCount; ++i, tabs &= tabs - 1)
                ends[found + i] = at + std::countr_zero(tabs) / 8;
            found += tabCount;
        }
        // The last cell of a line with fewer tabs ends with the line.
        if (found < count)
            ends[found++] = line_.size();
        cellCount_ = std::min(found, count);
    }

    QByteArrayView rest_;
    // Where the block ends, a last line break left out.
    const char* end_;
    bool rowsLeft_ = true;
    QByteArrayView line_;
    std::vector<qsizetype> cellEnds_;
    qsizetype cellCount_ = 0;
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
    // What is left of the block past the last row is never looked at.
    for (int row = start.y(); row < rows && block.nextRow(cols - start.x()); ++row) {
        qsizetype index = 0;
        // A text that IntToStr gives for -255 to 255 is stored as IntToStr's own string, with no
        // allocation; any other as a string of its own.
        grid.setRowCells(start.x(), row, start.x() + static_cast<int>(block.cellCount()) - 1,
                         [&block, &index](QString& stored) {
                             std::uint64_t firstEight = 0;
                             const QByteArrayView cell = block.cell(index++, firstEight);
                             // Apart, so that the shared text's string is made in registers
                             // rather than in the other's place on the stack.
                             if (std::int32_t value = 0;
                                 SharedTextValue(firstEight, cell.size(), value))
                                 stored = IntToStr(value);
                             else
                                 stored = QString::fromUtf8(cell);
                         });
    }
}
