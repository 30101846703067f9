#include "toolkit/gridcells.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Doubling keeps a cell-by-cell fill from copying the block once per new row or column.
qsizetype grownSize(qsizetype size, int index) {
    return index < size ? size : std::max<qsizetype>(qsizetype{index} + 1, 2 * size);
}

} // namespace

void GridCells::setTextBeyond(int col, int row, QString text) {
    // An empty text there reads as empty already.
    if (col < 0 || row < 0 || text.isEmpty())
        return;
    growToInclude(col, row);
    texts_[offset(col, row)] = std::move(text);
}

void GridCells::rotateRowsDown(int left, int right, int top, int bottom) {
    if (left < 0 || top < 0 || left > right || top >= bottom)
        return;
    growToInclude(right, bottom);
    const qsizetype inside = qsizetype{right} - left + 1;
    if (cols_ - inside < inside) {
        // The rows move by their index; the few columns beside the block are moved back.
        const auto first = blockRows_.begin() + top;
        std::rotate(first, blockRows_.begin() + bottom, blockRows_.begin() + bottom + 1);
        for (int col = 0; col < cols_; ++col)
            if (col < left || col > right)
                rotateColumnUp(col, top, bottom);
        return;
    }
    // A narrow block in a wide store: its own texts move, by swaps bottom up (a string's swap
    // moves no characters and counts no references).
    for (int row = bottom; row > top; --row)
        std::swap_ranges(texts_.begin() + static_cast<std::ptrdiff_t>(offset(left, row - 1)),
                         texts_.begin() + static_cast<std::ptrdiff_t>(offset(right, row - 1)) + 1,
                         texts_.begin() + static_cast<std::ptrdiff_t>(offset(left, row)));
}

void GridCells::rotateColumnUp(int col, int top, int bottom) {
    for (int row = top; row < bottom; ++row)
        std::swap(texts_[offset(col, row)], texts_[offset(col, row + 1)]);
}

void GridCells::growToInclude(int col, int row) {
    const qsizetype cols = grownSize(cols_, col);
    const qsizetype rows = grownSize(rows_, row);
    if (cols == cols_) {
        texts_.resize(static_cast<std::size_t>(rows * cols));
        // The block's new rows are the new grid rows' own.
        blockRows_.resize(static_cast<std::size_t>(rows));
        std::iota(blockRows_.begin() + rows_, blockRows_.end(), rows_);
    } else {
        // A wider block is laid out anew, each grid row in the block's row of its own index.
        std::vector<QString> texts(static_cast<std::size_t>(rows * cols));
        for (qsizetype r = 0; r < rows_; ++r) {
            const auto from =
                texts_.begin() + static_cast<std::ptrdiff_t>(offset(0, static_cast<int>(r)));
            std::move(from, from + cols_, texts.begin() + r * cols);
        }
        texts_ = std::move(texts);
        blockRows_.resize(static_cast<std::size_t>(rows));
        std::iota(blockRows_.begin(), blockRows_.end(), qsizetype{0});
    }
    cols_ = cols;
    rows_ = rows;
}
