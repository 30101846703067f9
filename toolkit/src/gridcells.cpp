#include "toolkit/gridcells.h"

#include <algorithm>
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
    // Swaps, bottom up: a string's swap moves no characters and counts no references.
    for (int row = bottom; row > top; --row)
        std::swap_ranges(texts_.begin() + static_cast<std::ptrdiff_t>(offset(left, row - 1)),
                         texts_.begin() + static_cast<std::ptrdiff_t>(offset(right, row - 1)) + 1,
                         texts_.begin() + static_cast<std::ptrdiff_t>(offset(left, row)));
}

void GridCells::growToInclude(int col, int row) {
    const qsizetype cols = grownSize(cols_, col);
    const qsizetype rows = grownSize(rows_, row);
    if (cols == cols_) {
        texts_.resize(static_cast<std::size_t>(rows * cols));
    } else {
        std::vector<QString> texts(static_cast<std::size_t>(rows * cols));
        for (qsizetype r = 0; r < rows_; ++r)
            std::move(texts_.begin() + r * cols_, texts_.begin() + (r + 1) * cols_,
                      texts.begin() + r * cols);
        texts_ = std::move(texts);
    }
    cols_ = cols;
    rows_ = rows;
}
