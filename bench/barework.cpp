/*
 * Keeps a square of texts in one flat vector, row after row; each access finds its cell through
 * offset(), and each write goes through store().
 */
#include "barework.h"

#include "toolkit/random.h"
#include "toolkit/strtoint.h"

#include <cstddef>

namespace {

// With side 256, cell (2, 1) is at 1 * 256 + 2 = 258; col must stay below side, or it names a cell
// of the next row.
std::size_t offset(int col, int row, int side) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(side) +
           static_cast<std::size_t>(col);
}

} // namespace

// One past the last row's start: 256 * 256 = 65536 texts.
BareCells::BareCells() : texts_(offset(0, side, side)) {}

void BareCells::fillRandom(int cols, int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            store(c, r, IntToStr(Random(100) - 50));
}

void BareCells::number(int cols, int rows) {
    for (int r = 1; r <= rows; ++r)
        store(0, r, IntToStr(r));
    for (int c = 1; c <= cols; ++c)
        store(c, 0, IntToStr(c));
}

void BareCells::read(int cols, int rows, std::vector<std::int32_t>& values) const {
    // Clearing keeps the capacity, so repeated reads reuse the buffer.
    values.clear();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            values.push_back(StrToInt(texts_[offset(c, r, side)]));
}

void BareCells::write(int cols, int rows, const std::vector<std::int32_t>& values) {
    // Needs at least cols * rows values, in read()'s order.
    auto value = values.begin();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            store(c, r, IntToStr(*value++));
}

void BareCells::store(int col, int row, const QString& text) {
    texts_[offset(col, row, side)] = text;
}
