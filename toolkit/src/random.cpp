#include "toolkit/random.h"

#include <chrono>
#include <cstdint>

namespace {

// A permuted congruential generator (PCG32, XSH RR): a 64-bit linear congruential state whose
// high bits are shifted and rotated into 32 output bits. Fast and statistically sound, far
// beyond what filling a grid asks of it.
class Pcg32 {
public:
    void seed(std::uint64_t value) {
        state_ = 0;
        next();
        state_ += value;
        next();
    }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * multiplier + increment;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    }

private:
    static constexpr std::uint64_t multiplier = 6364136223846793005u;
    static constexpr std::uint64_t increment = 1442695040888963407u;

    std::uint64_t state_ = 0x853c49e6748fea9bu;
};

Pcg32& generator() {
    static Pcg32 engine;
    return engine;
}

} // namespace

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::uint64_t>(ticks));
}

std::int32_t Random(std::int32_t bound) {
    // The high 32 bits of draw x bound fall on 0..bound-1; the draws whose low 32 bits lie
    // below 2^32 mod bound are the uneven surplus and are drawn again, so every value has
    // exactly as many draws behind it (multiply-and-reject, without a division on most draws).
    const auto range = static_cast<std::uint32_t>(bound);
    std::uint64_t product = std::uint64_t{generator().next()} * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t surplus = (0u - range) % range;
        while (static_cast<std::uint32_t>(product) < surplus)
            product = std::uint64_t{generator().next()} * range;
    }
    return static_cast<std::int32_t>(product >> 32u);
}
