/*
 * Runs Count_Chet over a table of vectors, each built in an arena of its own, and checks the count
 * first, then that the call left elements, header and guards as they were.
 */
#include "case_name.h"
#include "layout_arena.h"

#include <limits>

namespace {

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

struct CountChetCase {
    const char* name;
    Values values;
    std::int32_t evens;
};

class CountChetTable : public ::testing::TestWithParam<CountChetCase> {};

TEST_P(CountChetTable, CountsEvenElementsAndOnlyReads) {
    const CountChetCase& row = GetParam();
    LayoutArena arena;
    const VelmoraVector vector = arena.vector(row.values);

    EXPECT_EQ(Count_Chet(vector), row.evens);
    EXPECT_EQ(valuesOf(vector), row.values);
    EXPECT_TRUE(arena.blocksIntact());
}

// Int32Limits gives 1 because the minimum, -2147483648, is even and the maximum, 2147483647, is
// odd. Negatives matter since -1 % 2 is -1 in C++, so a comparison with 1 would miss odd values.
INSTANTIATE_TEST_SUITE_P(
    CountChet, CountChetTable,
    ::testing::Values(CountChetCase{"NullVector", {}, 0}, CountChetCase{"Zeros", {0, 0, 0}, 3},
                      CountChetCase{"OneOdd", {7}, 0}, CountChetCase{"OneEven", {8}, 1},
                      CountChetCase{"Negatives", {-2, -1, -4, -3}, 2},
                      CountChetCase{"Int32Limits", {int32Min, int32Max}, 1},
                      CountChetCase{"Mixed", {1, 2, 3, 4, 0, -6, -7, 9, 10}, 5}),
    CaseName{});

} // namespace
