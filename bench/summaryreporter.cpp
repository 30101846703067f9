/*
 * Prints the usual console report as runs arrive, then a Markdown table that sets each action
 * against its bare work and its peer. ReportRuns files one time per benchmark in figures_, under
 * the name before the last slash, so the roles of one row may arrive in any order. Finalize sorts
 * and prints the rows once all are in. A time of -1 means not measured.
 */
#include "summaryreporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace {

// The first limit must be undercut; exactly 3 x the bare work or 10 x the peer still meets its
// target.
constexpr double frameMs = 16;
constexpr double bareFactorLimit = 3;
constexpr double peerFactorTarget = 10;

std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// An unmeasured time gives an empty cell; 0.1234 gives "0.123 ms" and 12.5 gives "12.50 ms".
std::string milliseconds(double ms) {
    return ms < 0 ? "" : fixed(ms, ms < 1 ? 3 : 2) + " ms";
}

// With repetitions the median stands for the benchmark, otherwise its one run.
bool standsForItsBenchmark(const benchmark::BenchmarkReporter::Run& run) {
    if (run.error_occurred)
        return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    // Single runs of a repeated benchmark are passed over, as its median comes as an aggregate.
    return run.repetitions <= 1;
}

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!standsForItsBenchmark(run))
            continue;
        const std::string& name = run.run_name.function_name;
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos)
            continue;
        // Dividing by the unit's multiplier gives seconds: 2.5 in milliseconds becomes 0.0025,
        // then 2.5 ms again, so any unit works.
        const double ms =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        Figures& figures = figuresOf(name.substr(0, slash), run.family_index);
        const std::string role = name.substr(slash + 1);
        if (role == "action") {
            figures.actionMs = ms;
            if (const auto frames = run.counters.find("frames"); frames != run.counters.end())
                figures.frames = frames->second.value;
        } else if (role == "bare")
            figures.bareMs = ms;
        else if (role == "peer")
            figures.peerMs = ms;
    }
}

void SummaryReporter::Finalize() {
    std::sort(figures_.begin(), figures_.end(), [](const Figures& left, const Figures& right) {
        return left.firstFamily < right.firstFamily;
    });
    printTable();
    ConsoleReporter::Finalize();
}

// Finds or adds the entry for a name. The reference holds only until the next call, which may grow
// the vector.
SummaryReporter::Figures& SummaryReporter::figuresOf(const std::string& what, std::int64_t family) {
    const auto found =
        std::find_if(figures_.begin(), figures_.end(),
                     [&what](const Figures& figures) { return figures.what == what; });
    Figures& figures =
        found != figures_.end() ? *found : figures_.emplace_back(Figures{what, family});
    // If a peer of family 4 reports before its action of family 1, the row still sorts as 1.
    figures.firstFamily = std::min(figures.firstFamily, family);
    return figures;
}

void SummaryReporter::printTable() const {
    const auto floor = std::find_if(figures_.begin(), figures_.end(), [](const Figures& figures) {
        return figures.what == repaintFloor;
    });
    const double repaintMs = floor == figures_.end() ? -1 : floor->actionMs;
    std::ostream& out = GetOutputStream();
    out << "\nMedians; targets: under " << frameMs << " ms, at most " << bareFactorLimit
        << " x the bare work, at least " << peerFactorTarget << " x faster than the peer.\n\n"
        << "| action | time | bare work | x bare | frames | x (bare + frames) | naive peer | "
           "peer / action | targets |\n"
        << "|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const Figures& figures : figures_) {
        // An entry with only bare or peer times has nothing to judge.
        if (figures.actionMs < 0)
            continue;
        std::vector<std::string> misses;
        if (figures.actionMs >= frameMs)
            misses.push_back("over " + fixed(frameMs, 0) + " ms");
        std::string bareFactor;
        std::string floorFactor;
        if (figures.bareMs > 0) {
            const double factor = figures.actionMs / figures.bareMs;
            bareFactor = fixed(factor, 1);
            if (factor > bareFactorLimit)
                misses.push_back("over " + fixed(bareFactorLimit, 0) + " x bare");
            // For information only, never a miss: action 6 ms, bare 2 ms, one frame and a 1 ms
            // repaint give 6 / 3 = 2.0. Blank if the repaint floor was not measured.
            if (repaintMs > 0 && figures.frames > 0)
                floorFactor =
                    fixed(figures.actionMs / (figures.bareMs + figures.frames * repaintMs), 1);
        }
        std::string peerFactor;
        if (figures.peerMs > 0) {
            const double factor = figures.peerMs / figures.actionMs;
            peerFactor = fixed(factor, 1);
            if (factor < peerFactorTarget)
                misses.push_back("under " + fixed(peerFactorTarget, 0) + " x the peer");
        }
        // A missing bare or peer time adds no miss, so "met" covers only what was measured.
        std::string verdict = misses.empty() ? "met" : "missed:";
        // The address comparison finds the last miss, which takes no comma, so the loop must go by
        // reference.
        for (const std::string& miss : misses)
            verdict += " " + miss + (&miss == &misses.back() ? "" : ",");
        const std::string frames = figures.frames > 0 ? fixed(figures.frames, 0) : "";
        out << "| " << figures.what << " | " << milliseconds(figures.actionMs) << " | "
            << milliseconds(figures.bareMs) << " | " << bareFactor << " | " << frames << " | "
            << floorFactor << " | " << milliseconds(figures.peerMs) << " | " << peerFactor << " | "
            << verdict << " |\n";
    }
}
