#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

// Times one iteration's step alone, so what an iteration sets up around it is not counted.
template <class Step> void timeStep(benchmark::State& state, Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

using StepBenchmark = std::function<void(benchmark::State&)>;

// Registers a benchmark that times its steps with timeStep, reported in milliseconds. Names
// are "what/role", the role being action, bare or peer, for bench/table.py.
inline void registerStep(const std::string& name, StepBenchmark measure) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(measure))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// One benchmark "case.name/role" for each case of a table, running `measure` on it.
template <class Case, std::size_t count>
void registerCases(const std::array<Case, count>& cases, const std::string& role,
                   void (*measure)(benchmark::State&, const Case&)) {
    for (const Case& each : cases)
        registerStep(std::string(each.name) + "/" + role,
                     [&each, measure](benchmark::State& state) { measure(state, each); });
}

inline bool registerSteps(std::initializer_list<std::pair<std::string, StepBenchmark>> steps) {
    for (const auto& [name, measure] : steps)
        registerStep(name, measure);
    return true;
}
