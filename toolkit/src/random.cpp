#include "toolkit/random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& generator() {
    static std::mt19937 engine;
    return engine;
}

} // namespace

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

std::int32_t Random(std::int32_t bound) {
    // uniform_int_distribution rejects the uneven tail of the engine's range.
    return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(generator());
}
