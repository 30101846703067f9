#include "column_sums.h"

#include "layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using Rows = std::span<VelmoraVector>;

// Columns go in chunks so that their sums fit a fixed buffer on the stack, however wide the rows;
// the program's rows (at most 255 wide) take a single chunk.
constexpr std::size_t chunkWidth = 256;
using ChunkSums = std::array<std::int64_t, chunkWidth>;

struct Columns {
    std::size_t first;
    std::size_t count;
};

// Visits the chunks left to right while visit returns true; tells whether it did so to the end.
template <typename Visit> bool eachChunkWhile(std::size_t width, Visit visit) {
    for (std::size_t first = 0; first < width; first += chunkWidth)
        if (!visit(Columns{first, std::min(chunkWidth, width - first)}))
            return false;
    return true;
}

std::size_t shortestRowLength(Rows rows) {
    std::size_t shortest = std::numeric_limits<std::size_t>::max();
    for (VelmoraVector row : rows)
        shortest = std::min(shortest, velmora::elementsOf(row).size());
    return shortest;
}

// Row by row rather than column by column, so that each pass reads memory in order. 64 bits
// cannot overflow here: that would take more than 2^32 rows.
void sumRowsAbove(Rows rows, std::size_t target, Columns columns, ChunkSums& sums) {
    std::fill_n(sums.begin(), columns.count, 0);
    for (VelmoraVector row : rows.first(target)) {
        const std::int32_t* values = row + columns.first;
        for (std::size_t column = 0; column < columns.count; ++column)
            sums[column] += values[column];
    }
}

bool fitInt32(const ChunkSums& sums, std::size_t count) {
    return std::all_of(sums.begin(), sums.begin() + count, [](std::int64_t sum) {
        return sum >= std::numeric_limits<std::int32_t>::min() &&
               sum <= std::numeric_limits<std::int32_t>::max();
    });
}

void insertSumsAt(Rows rows, std::size_t target, Columns columns, const ChunkSums& sums) {
    // memmove keeps even overlapping rows, which break the contract, well defined.
    for (std::size_t row = rows.size() - 1; row > target; --row)
        std::memmove(rows[row] + columns.first, rows[row - 1] + columns.first,
                     columns.count * sizeof(std::int32_t));
    std::transform(sums.begin(), sums.begin() + columns.count, rows[target] + columns.first,
                   [](std::int64_t sum) { return static_cast<std::int32_t>(sum); });
}

} // namespace

namespace velmora {

bool insertColumnSums(std::uint32_t k, VelmoraMatrix* m) {
    const Rows rows = elementsOf(m ? *m : nullptr);
    if (rows.empty())
        return true;
    const std::size_t width = shortestRowLength(rows);
    // The row that receives the sums, from 0: k clamped to 1..n.
    const std::size_t target = std::clamp<std::size_t>(k, 1, rows.size()) - 1;

    ChunkSums sums;
    // Every column is checked before any is written, so an overflow leaves the matrix untouched.
    const bool fit = eachChunkWhile(width, [&](Columns columns) {
        sumRowsAbove(rows, target, columns, sums);
        return fitInt32(sums, columns.count);
    });
    if (!fit)
        return false;
    const bool sumsStillInBuffer = width <= chunkWidth;
    return eachChunkWhile(width, [&](Columns columns) {
        if (!sumsStillInBuffer)
            sumRowsAbove(rows, target, columns, sums);
        insertSumsAt(rows, target, columns, sums);
        return true;
    });
}

} // namespace velmora
