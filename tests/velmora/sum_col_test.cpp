/*
 * Checks Sum_Col and Try_Sum_Col against tables of cases: row k becomes the column sums of the
 * rows above it, the rows from k on move down one, and the last row drops out. The table tests
 * build a CallerMatrix from the case's rows, call through the address of its variable and compare
 * values(), which also checks what surrounds the elements. Overflow cases expect the failure and
 * an unchanged matrix; wide rows and a null address have tests of their own.
 */
#include "case_name.h"
#include "layout_arena.h"
#include "sum_col_failure.h"

#include <cstddef>
#include <limits>

namespace {

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// The program's matrix variable. values() checks that a call kept the variable, the headers, the
// row pointers and the guards as they were, and returns the element values.
class CallerMatrix {
public:
    explicit CallerMatrix(const Rows& rows) : variable_(arena_.matrix(rows)), made_(variable_) {}

    VelmoraMatrix* address() { return &variable_; }

    // These expectations are non-fatal, so the element values are still returned and compared when
    // the variable or a guard has changed.
    Rows values() const {
        EXPECT_EQ(variable_, made_) << "the caller's variable was replaced";
        EXPECT_TRUE(arena_.blocksIntact());
        return valuesOf(variable_);
    }

private:
    // Members are initialised in this order: the arena must exist before it makes the matrix, and
    // made_ copies variable_ before a test can pass its address on.
    LayoutArena arena_;
    VelmoraMatrix variable_;
    const VelmoraMatrix made_;
};

// Rows count from 1 for k, and after has the same shape as before, since the call inserts a row
// without adding one.
struct SumColCase {
    const char* name;
    std::uint32_t k;
    Rows before;
    Rows after;
};

class SumColTable : public ::testing::TestWithParam<SumColCase> {};

TEST_P(SumColTable, InsertsTheSumsOfTheRowsAboveAsRowK) {
    const SumColCase& row = GetParam();
    CallerMatrix matrix(row.before);

    Sum_Col(row.k, matrix.address());

    EXPECT_EQ(matrix.values(), row.after);
}

TEST_P(SumColTable, TrySumColDoesTheSameAndReturnsDone) {
    const SumColCase& row = GetParam();
    CallerMatrix matrix(row.before);

    EXPECT_EQ(Try_Sum_Col(row.k, matrix.address()), VELMORA_DONE);

    EXPECT_EQ(matrix.values(), row.after);
}

const Rows threeRows{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
const Rows threeRowsSummedIntoLast{{1, 2, 3}, {4, 5, 6}, {5, 7, 9}};
const Rows zerosOnTop{{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};

// With k 3 and four rows, row 3 becomes 1+4, 2+5, 3+6 = 5 7 9, the old row 3 moves to row 4 and 10
// 11 12 is lost. SumsAtTheInt32Limits passes the limit midway, int32Max + 1 - 1, so only the final
// sum may decide whether it fits. In the ragged cases the shortest row sets the width: with rows
// of 3, 2 and 4 elements two columns are summed or moved, and the 9 10 at the end of the last row
// stay. A null row makes that width 0, so nothing changes.
INSTANTIATE_TEST_SUITE_P(
    SumCol, SumColTable,
    ::testing::Values(
        SumColCase{"KZeroIsClampedToOne", 0, threeRows, zerosOnTop},
        SumColCase{"KOnePutsZerosOnTop", 1, threeRows, zerosOnTop},
        SumColCase{"KInTheMiddleMovesTheRowsBelowDown",
                   3,
                   {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
                   {{1, 2, 3}, {4, 5, 6}, {5, 7, 9}, {7, 8, 9}}},
        SumColCase{"KTwoCopiesTheFirstRow", 2, threeRows, {{1, 2, 3}, {1, 2, 3}, {4, 5, 6}}},
        SumColCase{"KEqualToRowCountFillsTheLastRow", 3, threeRows, threeRowsSummedIntoLast},
        SumColCase{"KBeyondRowCountIsClamped", 255, threeRows, threeRowsSummedIntoLast},
        SumColCase{"LargestKIsClamped", std::numeric_limits<std::uint32_t>::max(), threeRows,
                   threeRowsSummedIntoLast},
        SumColCase{"OneRowBecomesZeros", 1, {{4, -5, 6}}, {{0, 0, 0}}},
        SumColCase{"OneRowWithLargeKBecomesZeros", 9, {{4, -5, 6}}, {{0, 0, 0}}},
        SumColCase{"OneColumn", 1, {{1}, {2}}, {{0}, {1}}}, SumColCase{"NullMatrix", 2, {}, {}},
        SumColCase{"NullRowsHaveNoColumns", 2, {{}, {}, {}}, {{}, {}, {}}},
        SumColCase{"NegativeValues", 3, {{-1, -2}, {-3, 4}, {9, 9}}, {{-1, -2}, {-3, 4}, {-4, 2}}},
        SumColCase{"RowsFromKOnAreNotAdded",
                   3,
                   {{1, 2}, {3, 4}, {int32Max, int32Min}, {5, 5}},
                   {{1, 2}, {3, 4}, {4, 6}, {int32Max, int32Min}}},
        SumColCase{"SumsAtTheInt32Limits",
                   4,
                   {{int32Max, int32Min}, {1, -1}, {-1, 1}, {7, 7}},
                   {{int32Max, int32Min}, {1, -1}, {-1, 1}, {int32Max, int32Min}}},
        SumColCase{"RaggedCountsColumnsToTheShortestRow",
                   3,
                   {{1, 2, 3}, {4, 5}, {7, 8, 9, 10}},
                   {{1, 2, 3}, {4, 5}, {5, 7, 9, 10}}},
        SumColCase{"RaggedMovesOnlyColumnsOfTheShortestRow",
                   1,
                   {{1, 2, 3}, {4, 5}, {7, 8, 9, 10}},
                   {{0, 0, 3}, {1, 2}, {4, 5, 9, 10}}},
        SumColCase{"RaggedDoesNotAddBeyondTheShortestRow",
                   3,
                   {{1, int32Max}, {1}, {0, 0}},
                   {{1, int32Max}, {1}, {2, 0}}},
        SumColCase{
            "RaggedWithANullRowIsLeftAsItIs", 2, {{1, 2}, {}, {3, 4}}, {{1, 2}, {}, {3, 4}}}),
    CaseName{});

// There is no expected result to store: a failed call must leave the rows as they were.
struct OverflowCase {
    const char* name;
    std::uint32_t k;
    Rows before;
};

class SumColOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(SumColOverflow, RaisesAndChangesNothing) {
    const OverflowCase& row = GetParam();
    CallerMatrix matrix(row.before);

    EXPECT_TRUE(sumColRaisesOutOfRange(row.k, matrix.address()));

    EXPECT_EQ(matrix.values(), row.before);
}

TEST_P(SumColOverflow, TrySumColReturnsOutOfRangeAndChangesNothing) {
    const OverflowCase& row = GetParam();
    CallerMatrix matrix(row.before);

    EXPECT_EQ(Try_Sum_Col(row.k, matrix.address()), VELMORA_SUM_OUT_OF_RANGE);

    EXPECT_EQ(matrix.values(), row.before);
}

// KBeyondRowCount clamps 200 to 3; its first column sums to 11, its second to twice int32Min,
// which does not fit. In RaggedWithinTheShortestRow one column counts, and int32Max is added to
// itself there.
INSTANTIATE_TEST_SUITE_P(
    SumCol, SumColOverflow,
    ::testing::Values(
        OverflowCase{"AboveInt32Max", 3, {{int32Max}, {1}, {0}}},
        OverflowCase{"BelowInt32Min", 3, {{int32Min}, {-1}, {0}}},
        // Earlier columns fit: they must not be written either.
        OverflowCase{"OnlyInTheLastColumn", 3, {{1, 2, int32Max}, {3, 4, 1}, {0, 0, 0}}},
        OverflowCase{"KBeyondRowCount", 200, {{5, int32Min}, {6, int32Min}, {0, 0}}},
        OverflowCase{"RaggedWithinTheShortestRow", 3, {{int32Max, 1}, {int32Max}, {0, 0, 0}}}),
    CaseName{});

// The program's rows are at most 255 wide, but the library takes rows of any width.
constexpr std::size_t wideRowLength = 600;

// Column c sums to c + 1, so the results run from 1 to 600 without repeating, and a skipped or
// shifted column shows. The last row's -7 equals none of them.
Rows wideRows() {
    Rows rows(3, Values(wideRowLength, -7));
    for (std::size_t column = 0; column < wideRowLength; ++column) {
        rows[0][column] = static_cast<std::int32_t>(column);
        rows[1][column] = 1;
    }
    return rows;
}

TEST(SumColWideRows, SumsEveryColumn) {
    CallerMatrix matrix(wideRows());

    Sum_Col(3, matrix.address());

    Rows expected = wideRows();
    for (std::size_t column = 0; column < wideRowLength; ++column)
        expected[2][column] = static_cast<std::int32_t>(column) + 1;
    EXPECT_EQ(matrix.values(), expected);
}

// The first 599 columns fit and only int32Max + 1 in the last one fails, so a sum written before
// the whole width was checked would show.
TEST(SumColWideRows, OverflowInTheLastColumnLeavesEveryColumnUnchanged) {
    Rows before = wideRows();
    before[0].back() = int32Max;
    CallerMatrix matrix(before);

    EXPECT_TRUE(sumColRaisesOutOfRange(3, matrix.address()));

    EXPECT_EQ(matrix.values(), before);
}

// Here the address itself is null, whereas the table's NullMatrix case passes the address of an
// existing variable.
TEST(SumColNullAddress, IsTreatedAsANullMatrix) {
    EXPECT_NO_THROW(Sum_Col(3, nullptr));
    EXPECT_EQ(Try_Sum_Col(3, nullptr), VELMORA_DONE);
}

} // namespace
