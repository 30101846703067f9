#include "toolkit/random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Random, DrawsEveryValueBelowTheBoundAndNothingElse) {
    Randomize();
    std::array<int, 100> seen{};
    for (int draw = 0; draw < 100000; ++draw) {
        const std::int32_t value = Random(100);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 100);
        ++seen[static_cast<std::size_t>(value)];
    }
    // Uniform: each value near 1000 of 100000 (a loose band, many standard deviations wide).
    for (const int count : seen) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

TEST(Random, OneSequenceAcrossCalls) {
    Randomize();
    std::array<std::int32_t, 32> first{};
    std::array<std::int32_t, 32> second{};
    for (auto& value : first)
        value = Random(100);
    for (auto& value : second)
        value = Random(100);
    EXPECT_NE(first, second);
}

} // namespace
