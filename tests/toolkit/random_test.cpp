#include "toolkit/random.h"
#include "toolkit/randomengine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// The first outputs of PCG32 seeded with initial state 42 and stream 54, as the demonstration
// program of PCG's minimal C implementation (pcg32-demo) prints them.
TEST(Pcg32, GivesThePublishedReferenceSequence) {
    Pcg32 engine(42, 54);
    std::array<std::uint32_t, 6> drawn{};
    for (auto& value : drawn)
        value = engine.Next();
    EXPECT_EQ(drawn, (std::array<std::uint32_t, 6>{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                   0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}));
}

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

// Chi-square over a million draws of 0..99: 99 degrees of freedom, mean 99 and standard
// deviation 14; a sound sequence stays below 99 + 7 standard deviations but for once in 10^9 runs.
TEST(Random, ValuesUniformByChiSquare) {
    Randomize();
    constexpr int draws = 1'000'000;
    std::array<int, 100> seen{};
    for (int draw = 0; draw < draws; ++draw)
        ++seen[static_cast<std::size_t>(Random(100))];
    constexpr double expected = draws / 100.0;
    double chiSquare = 0;
    for (const int count : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 99 + 7 * 14);
}

// With a bound of 3 x 2^29, a 32-bit draw reduced modulo the bound lands below 2^30 three times
// in four, where an unbiased draw does so two times in three: 100,000 draws tell them apart by
// 50 standard deviations.
TEST(Random, LargeBoundFavoursNoValues) {
    Randomize();
    constexpr std::int32_t bound = 3 << 29;
    constexpr int draws = 100'000;
    int low = 0;
    for (int draw = 0; draw < draws; ++draw) {
        const std::int32_t value = Random(bound);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, bound);
        low += value < (1 << 30);
    }
    EXPECT_NEAR(static_cast<double>(low) / draws, 2.0 / 3.0, 0.01);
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
