// The header's helpers that lay arrays out in the caller's memory: the sizes they ask for, and
// layouts that fill exactly that much, which the library then reads as its own.
#include "case_name.h"
#include "layout_arena.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

// Chooses which of the two expected sizes in a SizeCase applies to this build.
constexpr bool wordIs64Bits = sizeof(std::intptr_t) == 8;
constexpr std::intptr_t intptrMax = std::numeric_limits<std::intptr_t>::max();

// A block from malloc of exactly the size asked for, so that AddressSanitizer reports any write
// beyond it.
struct FreeBlock {
    // unique_ptr's default deleter cannot delete a void pointer, and memory from malloc has to go
    // back through free.
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<void, FreeBlock>;

Block allocate(std::size_t size) {
    Block block(std::malloc(size));
    if (!block)
        throw std::bad_alloc();
    return block;
}

bool isAligned(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address) % alignof(std::intptr_t) == 0;
}

std::intptr_t referenceCountOf(const void* array) {
    // Counts in words from element 0: the reference count is two words before it and the length
    // one. The array must not be null.
    return static_cast<const std::intptr_t*>(array)[-2];
}

struct SizeCase {
    const char* name;
    std::intptr_t rows; // unused for a vector
    std::intptr_t columns;
    std::size_t bytes64;
    std::size_t bytes32;
    std::size_t bytes() const { return wordIs64Bits ? bytes64 : bytes32; }
};

class VectorSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(VectorSize, IsTheHeaderAndTheElementsInWholeWords) {
    EXPECT_EQ(velmora_vector_size(GetParam().columns), GetParam().bytes());
}

// With 8-byte words the header takes 16 bytes and elements are rounded up to whole words: one
// element (4 bytes) and two (8 bytes) both give 24, three (12 bytes) give 32. With 4-byte words
// nothing needs rounding: 8 + 3 * 4 = 20. A length that is negative or whose bytes cannot be
// counted gives 0.
INSTANTIATE_TEST_SUITE_P(LayoutHelpers, VectorSize,
                         ::testing::Values(SizeCase{"Empty", 0, 0, 16, 8},
                                           SizeCase{"OneElement", 0, 1, 24, 12},
                                           SizeCase{"TwoElements", 0, 2, 24, 16},
                                           SizeCase{"ThreeElements", 0, 3, 32, 20},
                                           SizeCase{"NegativeLength", 0, -1, 0, 0},
                                           SizeCase{"BeyondMemory", 0, intptrMax, 0, 0}),
                         CaseName{});

class MatrixSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MatrixSize, IsTheRowPointersAndEveryRow) {
    EXPECT_EQ(velmora_matrix_size(GetParam().rows, GetParam().columns), GetParam().bytes());
}

// TwoRowsOfThree with 8-byte words is 16 + 2 * 8 = 32 for the row pointers plus 2 * 32 for the
// rows, 96 in all; with 4-byte words it is 16 + 2 * 20 = 56. Rows of no elements add only their
// pointers. In CellsBeyondMemory the number of cells still fits intptr_t, but their size in bytes
// does not, so a check on the product of rows and columns alone would miss it.
INSTANTIATE_TEST_SUITE_P(LayoutHelpers, MatrixSize,
                         ::testing::Values(SizeCase{"NoRows", 0, 5, 16, 8},
                                           SizeCase{"RowsOfNoElements", 2, 0, 32, 16},
                                           SizeCase{"OneByOne", 1, 1, 48, 24},
                                           SizeCase{"TwoRowsOfThree", 2, 3, 96, 56},
                                           SizeCase{"NegativeRows", -1, 2, 0, 0},
                                           SizeCase{"NegativeColumns", 2, -1, 0, 0},
                                           SizeCase{"RowsBeyondMemory", intptrMax, 0, 0, 0},
                                           SizeCase{"CellsBeyondMemory", intptrMax / 64, 64, 0, 0}),
                         CaseName{});

struct ShapeCase {
    const char* name;
    std::intptr_t rows;
    std::intptr_t columns;
};

class MatrixLayout : public ::testing::TestWithParam<ShapeCase> {};

// Walks the rows in order while previousEnd marks the end of what is already taken, first the row
// pointers and then each row's elements. A header that starts before that mark overlaps, and the
// last mark must lie within the size asked for.
TEST_P(MatrixLayout, WritesEveryHeaderAndZerosInsideTheBlock) {
    const auto [name, rows, columns] = GetParam();
    const std::size_t size = velmora_matrix_size(rows, columns);
    const Block block = allocate(size);
    const auto* first = static_cast<const std::byte*>(block.get());

    const VelmoraMatrix matrix = velmora_matrix_layout(block.get(), rows, columns);

    // Fatal on failure, because the lines below read headers and rows through this pointer.
    ASSERT_EQ(static_cast<const void*>(matrix), first + 2 * sizeof(std::intptr_t));
    EXPECT_EQ(velmora_length(matrix), rows);
    EXPECT_EQ(referenceCountOf(matrix), 1);
    const std::byte* previousEnd = reinterpret_cast<const std::byte*>(matrix + rows);
    for (std::intptr_t row = 0; row < rows; ++row) {
        const VelmoraVector vector = matrix[row];
        // Such a row has no header to read and takes no room, so previousEnd stays where it is.
        if (columns == 0) {
            EXPECT_EQ(vector, nullptr) << "row " << row;
            continue;
        }
        const auto* header = reinterpret_cast<const std::byte*>(vector) - 2 * sizeof(intptr_t);
        EXPECT_TRUE(isAligned(header)) << "row " << row;
        // A gap is allowed, since padding may follow an odd number of elements where words have 8
        // bytes.
        EXPECT_GE(header, previousEnd) << "row " << row << " overlaps what stands before it";
        EXPECT_EQ(velmora_length(vector), columns) << "row " << row;
        EXPECT_EQ(referenceCountOf(vector), 1) << "row " << row;
        EXPECT_EQ(valuesOf(vector), Values(static_cast<std::size_t>(columns), 0)) << "row " << row;
        previousEnd = reinterpret_cast<const std::byte*>(vector + columns);
    }
    // May fall short of the end by the last row's padding: OddWidth with 8-byte words asks for 40
    // + 3 * 24 = 112 bytes, of which the last 4 are padding.
    EXPECT_LE(previousEnd, first + size);
}

INSTANTIATE_TEST_SUITE_P(LayoutHelpers, MatrixLayout,
                         ::testing::Values(ShapeCase{"NoRows", 0, 3},
                                           ShapeCase{"RowsOfNoElements", 3, 0},
                                           ShapeCase{"OddWidth", 3, 1},
                                           ShapeCase{"EvenWidth", 2, 4},
                                           ShapeCase{"ProgramsLargest", 255, 255}),
                         CaseName{});

TEST(LayoutHelpers, VectorLayoutWritesTheHeaderAndZeros) {
    const Block block = allocate(velmora_vector_size(3));
    const VelmoraVector vector = velmora_vector_layout(block.get(), 3);

    EXPECT_EQ(static_cast<void*>(vector),
              static_cast<std::byte*>(block.get()) + 2 * sizeof(std::intptr_t));
    EXPECT_EQ(velmora_length(vector), 3);
    EXPECT_EQ(referenceCountOf(vector), 1);
    EXPECT_EQ(valuesOf(vector), (Values{0, 0, 0}));
}

// The result of a failed malloc can thus be passed straight on and comes out as a null array, with
// no header written.
TEST(LayoutHelpers, NullBlockGivesTheNullArray) {
    EXPECT_EQ(velmora_vector_layout(nullptr, 3), nullptr);
    EXPECT_EQ(velmora_matrix_layout(nullptr, 3, 3), nullptr);
}

// The library works on a laid-out matrix as on one of separate blocks: the rows sharing one block
// must not share any element.
TEST(LayoutHelpers, SumColWorksOnALaidOutMatrix) {
    const Block block = allocate(velmora_matrix_size(3, 3));
    VelmoraMatrix matrix = velmora_matrix_layout(block.get(), 3, 3);
    // The last row starts at -1 so that a sum that wrongly included it would show: the first
    // column would give 4 instead of 1 + 4 = 5.
    const Rows before{{1, 2, 3}, {4, 5, 6}, {-1, -1, -1}};
    for (std::size_t row = 0; row < before.size(); ++row)
        std::copy(before[row].begin(), before[row].end(), matrix[row]);

    Sum_Col(3, &matrix);

    EXPECT_EQ(valuesOf(matrix), (Rows{{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}));
    // Reads the last row as a vector through its own header; 5, 7 and 9 hold no even value.
    EXPECT_EQ(Count_Chet(matrix[2]), 0);
}

} // namespace
