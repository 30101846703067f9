/*
 * Checks what library calls made from C give back. The array tests call a c_abi function that
 * builds its own input in C, and those on matrices pass a local 3 by 2 array, which comes back
 * holding the rows as they stand after the call.
 */
#include "c_abi.h"

#include "velmora.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

using Row = std::array<int32_t, 2>;

// EXPECT_EQ on two built-in arrays would compare their addresses; as std::array the rows compare
// by value.
Row rowOf(const int32_t (&row)[2]) {
    return {row[0], row[1]};
}

} // namespace

TEST(VelmoraFromC, CountChetCountsEvens) {
    EXPECT_EQ(c_abi_count_chet(), 3);
}

TEST(VelmoraFromC, SumColWritesSumsIntoTheLastRow) {
    int32_t after[3][2] = {};
    EXPECT_EQ(c_abi_sum_col(after), 1);
    EXPECT_EQ(rowOf(after[0]), (Row{1, 2}));
    EXPECT_EQ(rowOf(after[1]), (Row{3, 4}));
    // 1 + 3 and 2 + 4: the nines that stood here are overwritten, not added in.
    EXPECT_EQ(rowOf(after[2]), (Row{4, 6}));
}

TEST(VelmoraFromC, TrySumColReturnsOutOfRangeAndChangesNothing) {
    int32_t after[3][2] = {};
    EXPECT_EQ(c_abi_try_sum_col_out_of_range(after), VELMORA_SUM_OUT_OF_RANGE);
    EXPECT_EQ(rowOf(after[0]), (Row{std::numeric_limits<int32_t>::max(), 1}));
    EXPECT_EQ(rowOf(after[1]), (Row{1, 1}));
    // The second column's sum, 1 + 1, would fit, yet its 9 must stay too: no partial result is
    // written.
    EXPECT_EQ(rowOf(after[2]), (Row{9, 9}));
}

// A caller tells the library it runs with from the header it was built with.
TEST(VelmoraFromC, VersionIsTheHeadersVersion) {
    const std::string expected = std::to_string(VELMORA_VERSION_MAJOR) + "." +
                                 std::to_string(VELMORA_VERSION_MINOR) + "." +
                                 std::to_string(VELMORA_VERSION_PATCH);
    EXPECT_EQ(VELMORA_VERSION_STRING, expected);
    EXPECT_STREQ(c_abi_version(), VELMORA_VERSION_STRING);
    // On two char pointers EXPECT_EQ compares addresses, where the line before compares text.
    EXPECT_EQ(c_abi_version(), Velmora_Version()) << "one string in static storage";
}
