#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

// The console report, then a table of each action's median time beside its bare work's and
// the naive peer's, with the targets it meets or misses. Benchmarks are named "what/role",
// the role being action, bare or peer; an action's "frames" counter says how many repaints it
// includes, for a second floor: its bare work plus that many repaints of the unchanged window,
// the action named repaintFloor.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    static constexpr const char* repaintFloor = "Repaint only";

    // Plain text, so that a saved run reads as it printed.
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figures {
        std::string what;
        // Rows follow the order the benchmarks were registered in, whatever order they ran in.
        std::int64_t firstFamily = 0;
        double actionMs = -1;
        double bareMs = -1;
        double peerMs = -1;
        double frames = 0;
    };

    Figures& figuresOf(const std::string& what, std::int64_t family);
    void printTable() const;

    std::vector<Figures> figures_;
};
