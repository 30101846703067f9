#pragma once

#include <cstdint>

// PCG32, O'Neill's permuted congruential generator (XSH RR 64/32): a 64-bit linear congruential
// state whose high bits are shifted and rotated into 32 output bits. Fast and statistically sound,
// far beyond what filling a grid asks of it. Seeded as PCG's own reference code seeds it, so that
// its output can be held to the sequence published with it.
class Pcg32 {
public:
    // initialState chooses where the sequence starts, stream which of 2^63 sequences it is.
    Pcg32(std::uint64_t initialState, std::uint64_t stream) : increment_((stream << 1u) | 1u) {
        Next();
        state_ += initialState;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * multiplier + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    }

private:
    static constexpr std::uint64_t multiplier = 6364136223846793005u;

    std::uint64_t state_ = 0;
    std::uint64_t increment_;
};
