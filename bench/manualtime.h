#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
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

using StepBenchmark = void (*)(benchmark::State&);

// Registers benchmarks that time their steps with timeStep, reported in milliseconds. Names
// are "what/role", the role being action, bare or peer, for SummaryReporter.
inline bool registerSteps(std::initializer_list<std::pair<std::string, StepBenchmark>> steps) {
    for (const auto& [name, benchmark] : steps)
        benchmark::RegisterBenchmark(name.c_str(), benchmark)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}
