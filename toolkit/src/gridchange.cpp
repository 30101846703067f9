#include "toolkit/gridchange.h"

#include "toolkit/stringgrid.h"

#include <algorithm>
#include <utility>

namespace {

bool sameText(const QString& a, const QString& b) {
    // The same characters shared, as most unchanged cells are, need no comparing.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

std::size_t bytesOf(const QString& text) {
    // A text over static data, as IntToStr's small numbers are, holds no memory.
    return static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
}

} // namespace

GridChange::GridChange(Counts before, Counts after, std::vector<GridModel::WrittenCell> writes,
                       const GridModel& model)
    : before_(before), after_(after) {
    // The first write of a cell saw its text before; a fill writes row by row, so mostly in order.
    const auto byPlace = [](const GridModel::WrittenCell& a, const GridModel::WrittenCell& b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    };
    if (!std::is_sorted(writes.begin(), writes.end(), byPlace))
        std::stable_sort(writes.begin(), writes.end(), byPlace);
    const auto samePlace = [](const GridModel::WrittenCell& a, const GridModel::WrittenCell& b) {
        return a.row == b.row && a.col == b.col;
    };
    writes.erase(std::unique(writes.begin(), writes.end(), samePlace), writes.end());
    cells_.reserve(writes.size());
    for (GridModel::WrittenCell& write : writes) {
        QString after = model.cell(write.col, write.row);
        if (!sameText(write.before, after))
            cells_.push_back({write.col, write.row, std::move(write.before), std::move(after)});
    }
    cells_.shrink_to_fit();
}

std::size_t GridChange::bytesHeld() const {
    std::size_t bytes = sizeof(*this) + cells_.capacity() * sizeof(Cell);
    for (const Cell& cell : cells_)
        bytes += bytesOf(cell.before);
    return bytes;
}

void GridChange::undo(TStringGrid& grid) const {
    show(grid, before_, &Cell::before);
}

void GridChange::redo(TStringGrid& grid) const {
    show(grid, after_, &Cell::after);
}

void GridChange::show(TStringGrid& grid, const Counts& counts, QString Cell::*text) const {
    const TStringGrid::UpdateScope update(grid);
    for (const Cell& cell : cells_)
        grid.setCells(cell.col, cell.row, cell.*text);
    if (before_ != after_) {
        grid.setRowCount(counts.rows);
        grid.setColCount(counts.cols);
    }
}
