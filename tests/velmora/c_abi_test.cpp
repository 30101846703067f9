#include "c_abi.h"

#include <gtest/gtest.h>

#include <array>

TEST(VelmoraFromC, CountChetCountsEvens) {
    EXPECT_EQ(c_abi_count_chet(), 3);
}

TEST(VelmoraFromC, SumColWritesSumsIntoTheLastRow) {
    int32_t after[3][2] = {};
    EXPECT_EQ(c_abi_sum_col(after), 1);
    using Row = std::array<int32_t, 2>;
    EXPECT_EQ((Row{after[0][0], after[0][1]}), (Row{1, 2}));
    EXPECT_EQ((Row{after[1][0], after[1][1]}), (Row{3, 4}));
    EXPECT_EQ((Row{after[2][0], after[2][1]}), (Row{4, 6}));
}
