/*
 * Keeps one change to a string grid so that it can be undone and redone. It is built once the
 * change is made: the constructor takes the logged writes and a block of cells packed before the
 * change, compares them with what the model shows now and lets go of logged cells that ended as
 * they began. undo and redo both go through show, which swaps the block's texts with the grid's
 * and then writes the logged cells. As each swap turns the block over, undo and redo must take
 * turns, undo first.
 */
#include "toolkit/gridchange.h"

#include "toolkit/stringgrid.h"

#include <algorithm>
#include <utility>

namespace {

bool sameText(const QString& a, const QString& b) {
    // The same characters shared, as most unchanged cells are, need no comparing.
    return a.size() == b.size() &&
           (a.constData() == b.constData() || QStringView(a) == QStringView(b));
}

// Capacity, not size, so the room a text has in reserve counts too: room for 10 characters is 20
// bytes.
std::size_t bytesOf(const QString& text) {
    // A text over static data, as IntToStr's small numbers are, holds no memory.
    return static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
}

} // namespace

namespace {

// The first write of each cell, which saw its text before, in the order of the writes.
void keepFirstWrites(std::vector<GridModel::WrittenCell>& writes) {
    const auto before = [](const GridModel::WrittenCell& a, const GridModel::WrittenCell& b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    };
    // A fill writes each cell once, row by row.
    if (std::adjacent_find(writes.begin(), writes.end(), [&](const auto& a, const auto& b) {
            return !before(a, b);
        }) == writes.end())
        return;
    int cols = 0;
    int rows = 0;
    for (const GridModel::WrittenCell& write : writes) {
        cols = std::max(cols, write.col + 1);
        rows = std::max(rows, write.row + 1);
    }
    // One bit a cell, row after row, just large enough for the writes: with cols 3, column 2 of
    // row 1 is bit 1 * 3 + 2 = 5. Columns and rows must not be negative.
    std::vector<bool> seen(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    const auto firstWrite = [&seen, cols](const GridModel::WrittenCell& write) {
        const auto at = static_cast<std::size_t>(write.row) * static_cast<std::size_t>(cols) +
                        static_cast<std::size_t>(write.col);
        const bool first = !seen[at];
        seen[at] = true;
        return first;
    };
    // The test remembers the cells it has seen, so its answers depend on being asked once a write;
    // the partition is stable to leave the kept writes in their order.
    writes.erase(std::stable_partition(writes.begin(), writes.end(), firstWrite), writes.end());
}

} // namespace

GridChange::Block GridChange::Block::of(const QRect& cells, const GridModel& model) {
    Block block{cells, {}};
    // A negative width would turn into a huge size_t, hence the lower bound of 0.
    const auto width = static_cast<std::size_t>(std::max(cells.width(), 0));
    block.texts.reserve(width * static_cast<std::size_t>(std::max(cells.height(), 0)));
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        if (const QString* texts = model.rowTexts(cells.left(), row, cells.width())) {
            block.texts.append(texts, width);
            continue;
        }
        for (int col = cells.left(); col <= cells.right(); ++col) {
            const QString text = model.cell(col, row);
            block.texts.append(&text, 1);
        }
    }
    return block;
}

bool GridChange::Block::isShownBy(const GridModel& model) const {
    const int width = cells.width();
    PackedTexts::Position at;
    // equals moves the position past the texts that matched, so the loop ends when the block is
    // used up; an empty block counts as shown by any model.
    for (int row = cells.top(); at.code != texts.size(); ++row) {
        if (const QString* shown = model.rowTexts(cells.left(), row, width)) {
            if (!texts.equals(at, shown, static_cast<std::size_t>(width)))
                return false;
            continue;
        }
        for (int col = cells.left(); col <= cells.right(); ++col)
            if (const QString shown = model.cell(col, row); !texts.equals(at, &shown, 1))
                return false;
    }
    return true;
}

bool GridChange::Block::sharedValues(int left, int row, int count, std::int32_t* values) const {
    if (count <= 0 || !cells.contains(QRect(left, row, count, 1)))
        return false;
    // Texts lie row after row: in a block 4 columns wide from cell (2, 3), cell (3, 4) is text 1 *
    // 4 + 1 = 5.
    const auto first =
        static_cast<std::size_t>(row - cells.top()) * static_cast<std::size_t>(cells.width()) +
        static_cast<std::size_t>(left - cells.left());
    return texts.sharedValues(first, static_cast<std::size_t>(count), values);
}

GridChange::GridChange(Counts before, Counts after, std::vector<GridModel::WrittenCell> writes,
                       Block block, const GridModel& model)
    : before_(before), after_(after), block_(std::move(block)) {
    keepFirstWrites(writes);
    cells_.reserve(writes.size());
    std::size_t textBytes = 0;
    for (GridModel::WrittenCell& write : writes) {
        QString after = model.cell(write.col, write.row);
        if (sameText(write.before, after))
            continue;
        // Measured first, as the move on the next line takes the text away.
        textBytes += bytesOf(write.before);
        cells_.push_back({write.col, write.row, std::move(write.before), std::move(after)});
    }
    // Counts that changed make the change one already; only a change of the block's texts alone
    // has them compared.
    if (before_ == after_ && block_.isShownBy(model))
        block_ = Block();
    // Capacity again: the room reserved for writes since left out is held too.
    bytesHeld_ =
        sizeof(*this) + cells_.capacity() * sizeof(Cell) + block_.texts.bytesHeld() + textBytes;
}

void GridChange::undo(TStringGrid& grid) {
    show(grid, before_, &Cell::before);
}

void GridChange::redo(TStringGrid& grid) {
    show(grid, after_, &Cell::after);
}

void GridChange::show(TStringGrid& grid, const Counts& counts, QString Cell::*text) {
    const TStringGrid::UpdateScope update(grid);
    // The block's texts and the grid's change places where they lie, a row at a time.
    const QRect& block = block_.cells;
    PackedTexts::Exchange exchange(block_.texts);
    for (int row = block.top(); row <= block.bottom() && block_.texts.size() != 0; ++row)
        grid.setRowCells(block.left(), row, block.right(),
                         [&exchange](QString& shown) { exchange.next(shown); });
    // After the block, so that for a cell in both the logged text is the one that stays.
    for (const Cell& cell : cells_)
        grid.setCells(cell.col, cell.row, cell.*text);
    if (before_ != after_) {
        grid.setRowCount(counts.rows);
        grid.setColCount(counts.cols);
    }
}
