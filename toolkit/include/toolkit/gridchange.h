#pragma once

#include "toolkit/gridmodel.h"

#include <QString>

#include <cstddef>
#include <vector>

class TStringGrid;

// What a stretch of writes did to a grid: its row and column counts before and after, and each
// cell whose text it changed, with the text before and after. The texts are the grid's own,
// shared, so keeping a change copies none of them: a cell of fifty million characters is held
// once, wherever it is.
class GridChange {
public:
    struct Counts {
        int rows;
        int cols;
        bool operator==(const Counts&) const = default;
    };

    // From a grid's write log (GridModel::setWriteLog), the counts before and after the writes
    // and the model that took them; a cell written more than once counts once.
    GridChange(Counts before, Counts after, std::vector<GridModel::WrittenCell> writes,
               const GridModel& model);

    // Nothing changed.
    bool isEmpty() const { return cells_.empty() && before_ == after_; }
    // Its records and the texts undo() brings back.
    std::size_t bytesHeld() const;
    // The counts and texts before the writes, or after them, in one update of the grid's views.
    void undo(TStringGrid& grid) const;
    void redo(TStringGrid& grid) const;

private:
    struct Cell {
        int col;
        int row;
        QString before;
        QString after;
    };
    void show(TStringGrid& grid, const Counts& counts, QString Cell::*text) const;

    Counts before_;
    Counts after_;
    std::vector<Cell> cells_;
};
