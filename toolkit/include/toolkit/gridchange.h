#pragma once

#include "toolkit/gridmodel.h"
#include "toolkit/packedtexts.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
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

    // A block of ordinary cells taken whole, row by row, rather than write by write: the texts of
    // its cells that the grid does not show, those before the writes while the change is done,
    // those after it while it is undone. Undo and Redo exchange them with the grid's where they
    // lie, so the change holds one text a cell, packed.
    struct Block {
        QRect cells;
        PackedTexts texts;
        // The block's texts as they stand.
        static Block of(const QRect& cells, const GridModel& model);
        // Whether the model's cells hold the same texts.
        bool isShownBy(const GridModel& model) const;
        // Sets values to those of the block's texts in `count` cells of row `row` from column
        // `left` on, one a cell, and answers whether every one of them is one of IntToStr's
        // shared texts (sharedtexts.h); false too where the block does not hold all those cells.
        // Two bytes a cell to read, where the grid's strings are 24.
        bool sharedValues(int left, int row, int count, std::int32_t* values) const;
    };

    // From a grid's write log (GridModel::setWriteLog) and the block taken whole beside it
    // (none, or its texts before the writes), the counts before and after the writes and the
    // model that took them; a cell written more than once counts once.
    GridChange(Counts before, Counts after, std::vector<GridModel::WrittenCell> writes, Block block,
               const GridModel& model);

    // Nothing changed.
    bool isEmpty() const { return cells_.empty() && block_.texts.size() == 0 && before_ == after_; }
    // Its records and the texts undo() brings back.
    std::size_t bytesHeld() const { return bytesHeld_; }
    // The counts and texts before the writes, or after them, in one update of the grid's views.
    void undo(TStringGrid& grid);
    void redo(TStringGrid& grid);

private:
    struct Cell {
        int col;
        int row;
        QString before;
        QString after;
    };
    void show(TStringGrid& grid, const Counts& counts, QString Cell::*text);

    Counts before_;
    Counts after_;
    std::vector<Cell> cells_;
    Block block_;
    std::size_t bytesHeld_;
};
