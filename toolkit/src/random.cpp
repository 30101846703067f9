#include "toolkit/random.h"

#include "toolkit/randomengine.h"

#include <chrono>
#include <cstdint>

namespace {

// The stream of increment 1442695040888963407, PCG's default where one stream is enough.
constexpr std::uint64_t programStream = 1442695040888963407u >> 1u;

Pcg32& generator() {
    static Pcg32 engine(0, programStream);
    return engine;
}

} // namespace

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator() = Pcg32(static_cast<std::uint64_t>(ticks), programStream);
}

std::int32_t Random(std::int32_t bound) {
    // The high 32 bits of draw x bound fall on 0..bound-1; the draws whose low 32 bits lie
    // below 2^32 mod bound are the uneven surplus and are drawn again, so every value has
    // exactly as many draws behind it (multiply-and-reject, without a division on most draws).
    const auto range = static_cast<std::uint32_t>(bound);
    std::uint64_t product = std::uint64_t{generator().Next()} * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t surplus = (0u - range) % range;
        while (static_cast<std::uint32_t>(product) < surplus)
            product = std::uint64_t{generator().Next()} * range;
    }
    return static_cast<std::int32_t>(product >> 32u);
}
