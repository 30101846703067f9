#!/usr/bin/env python3
"""The table of frame and start-up targets from one run of bench/run.sh.

    bench/table.py [BUILD_DIR]

Reads BUILD_DIR/bench.json (matrix_bench, medians of interleaved repetitions) and
BUILD_DIR/startup.json (startup.py) and prints, for each target, the figure beside its
baseline, their ratio and whether the target is met, as a Markdown table.

Baselines:
- painting the visible cells: a QTableWidget painting the same cells in the grid's place;
- a count change by key and Task 1: their bare work plus painting the visible cells, the
  least a frame that shows changed cells can cost;
- Task 2: its bare work; Random: the naive per-item peer; start-up: comparable_window.
"""

import json
import sys
from pathlib import Path

KEYSTROKES = ["Rows 5-2 by key", "Rows 2-25 by key", "Rows 25-255 by key", "Rows 255-5 by key"]


def medians(bench_json):
    """{"what/role": milliseconds} of every benchmark's median."""
    runs = json.loads(bench_json.read_text())["benchmarks"]
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return {
        run["run_name"].removesuffix("/manual_time"): run["real_time"] * factor[run["time_unit"]]
        for run in runs
        if run.get("aggregate_name", "median") == "median"
    }


def ms(value):
    return f"{value:.3f} ms" if value < 1 else f"{value:.2f} ms"


def rows(figure, startup):
    """(measure, target, figure, baseline, ratio, met) for each target."""
    paint = figure["Paint cells/action"]
    yield (
        "Painting the visible cells",
        "<= 0.3 ms",
        ms(paint),
        f"QTableWidget {ms(figure['Paint cells/peer'])}",
        f"{paint / figure['Paint cells/peer']:.2f} x",
        paint <= 0.3,
    )
    for what in KEYSTROKES + ["Task 1"]:
        action = figure[f"{what}/action"]
        floor = figure[f"{what}/bare"] + paint
        yield (
            f"{what}, whole frame",
            "<= 1 ms",
            ms(action),
            f"bare + cells {ms(floor)}",
            f"{action / floor:.2f} x",
            action <= 1,
        )
    task2, bare = figure["Task 2/action"], figure["Task 2/bare"]
    yield ("Task 2, whole frame", "<= 2 x bare", ms(task2), f"bare {ms(bare)}", f"{task2 / bare:.2f} x", task2 <= 2 * bare)
    random, peer = figure["Random/action"], figure["Random/peer"]
    yield (
        "Random, whole frame",
        ">= 10 x faster than the peer",
        ms(random),
        f"QTableWidget items {ms(peer)}",
        f"{peer / random:.1f} x faster",
        peer >= 10 * random,
    )
    if startup:
        program, comparable = startup["program_first_frame_ms"], startup["comparable_first_frame_ms"]
        yield (
            "Start-up, exec to first frame",
            "<= 1.05 x the comparable window",
            f"{program:.1f} ms",
            f"comparable window {comparable:.1f} ms",
            f"{program / comparable:.3f} x",
            program <= 1.05 * comparable,
        )
        growth = startup["rss_growth_mib"]
        yield (
            "Resident memory, first frame to a 255 x 255 Random",
            "<= +8 MiB",
            f"{startup['rss_start_mib']:.1f} -> {startup['rss_filled_mib']:.1f} MiB",
            "",
            f"+{growth:.1f} MiB",
            growth <= 8,
        )


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "build-bench"
    startup_json = build / "startup.json"
    startup = json.loads(startup_json.read_text()) if startup_json.exists() else None
    print("| measure | target | figure | baseline | ratio | result |")
    print("|---|---|---:|---:|---:|---|")
    table = rows(medians(build / "bench.json"), startup)
    while True:
        try:
            measure, target, value, baseline, ratio, met = next(table)
        except StopIteration:
            break
        except KeyError as missing:
            sys.exit(f"no figure for {missing}: run every benchmark (no --benchmark_filter)")
        print(f"| {measure} | {target} | {value} | {baseline} | {ratio} | {'met' if met else 'missed'} |")
    if startup:
        print(f"\nStart-up: medians of {startup['runs']} alternated runs each, on {startup['platform']}.")


if __name__ == "__main__":
    main()
