#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

// Every random choice of a run comes from here, so one seed replays the same actions.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : engine_(seed) {}

    // From low to high, both included.
    template <class Integer> Integer between(Integer low, Integer high) {
        return std::uniform_int_distribution<Integer>(low, high)(engine_);
    }
    bool percent(int chance) { return between(1, 100) <= chance; }
    template <class T> T oneOf(std::initializer_list<T> values) {
        return values.begin()[between<std::size_t>(0, values.size() - 1)];
    }

private:
    std::mt19937_64 engine_;
};
