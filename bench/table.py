#!/usr/bin/env python3
"""The table of frame and start-up targets from one run of bench/run.sh.

    bench/table.py [BUILD_DIR]

Reads BUILD_DIR/bench.json (matrix_bench on Qt's offscreen platform, medians of interleaved
repetitions), BUILD_DIR/keys.json (hugeinput_bench's keys typed beside 50 MB, the same way),
BUILD_DIR/visible.json (visible.py, frames timed at the X server) and
BUILD_DIR/startup.json (startup.py) and prints, for each target, the figure beside its
baseline, their ratio and whether the target is met, as a Markdown table whose first column
says which kind of figure it is; then the frames at the X server of the program beside the
peer's.

Baselines:
- offscreen, painting the visible cells: a QTableWidget painting the same cells in the grid's
  place; a count change by key and Task 1: their bare work plus painting the visible cells, the
  least a frame that shows changed cells can cost; Task 2: its bare work; Random: the naive
  per-item peer;
- a key typed beside 50 MB: the same key beside 3 characters;
- at the X server: the program's PageDown frame, and for Random the peer too;
- start-up: comparable_window.
"""

import json
import statistics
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


def spread(values):
    """The median with the middle half of the values: "m ms (q1-q3)"."""
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    digits = 3 if median < 1 else 2 if median < 100 else 1
    return f"{statistics.median(values):.{digits}f} ms ({q1:.{digits}f}-{q3:.{digits}f})"


# At the X server, the most each action may take beside the program's PageDown frame.
VISIBLE_TARGETS = {
    "Rows 255-25 by key": 1.2,
    "Random": 1.2,
    "Task 1": 1.2,
    "Task 2": 1.1,
    "Task 2 after Task 1": 1.4,
    "Paste 255 x 255": 1.5,
}

# Undo and Redo of an action, each beside the action's own frame, offscreen and at the X server.
UNDONE_ACTIONS = {"Random": "Random", "paste 255 x 255": "Paste 255 x 255"}
MOST_BESIDE_THE_ACTION = 1.2


def undo_rows(kind, figure_of, spread_of):
    for undone, action in UNDONE_ACTIONS.items():
        for step in ("Undo", "Redo"):
            name = f"{step} {undone}"
            figure, own = figure_of(name), figure_of(action)
            yield (
                kind,
                f"{name}, whole frame" if kind == "offscreen" else f"{name}, input to last image",
                f"<= {MOST_BESIDE_THE_ACTION} x {action}",
                spread_of(name),
                f"{action} {spread_of(action)}",
                f"{figure / own:.2f} x",
                figure <= MOST_BESIDE_THE_ACTION * own,
            )


def visible_rows(visible):
    program, peer = visible["samples"]["program"], visible["samples"]["peer"]
    floor = statistics.median(program["PageDown"])
    for action, most in VISIBLE_TARGETS.items():
        figure = statistics.median(program[action])
        yield (
            "X server",
            f"{action}, input to last image",
            f"<= {most} x PageDown",
            spread(program[action]),
            f"PageDown {spread(program['PageDown'])}",
            f"{figure / floor:.2f} x",
            figure <= most * floor,
        )
    yield from undo_rows("X server", lambda name: statistics.median(program[name]),
                         lambda name: spread(program[name]))
    random, naive = statistics.median(program["Random"]), statistics.median(peer["Random"])
    yield (
        "X server",
        "Random, input to last image",
        ">= 10 x faster than the peer",
        spread(program["Random"]),
        f"QTableWidget items {spread(peer['Random'])}",
        f"{naive / random:.1f} x faster",
        naive >= 10 * random,
    )


# One key typed in an edit holding 50 MB: the measure, then the benchmark of each way the edit
# came to hold it, with the 3-character baseline of each.
KEYS_BESIDE_50_MB = {
    "One key typed in the cell editor holding 50 MB (opened on it / first key / after pasting it)": [
        "Type in the cell editor/50 MB",
        "Type in the cell editor/first key after opening on 50 MB",
        "Type in the cell editor/after a paste of 50 MB",
    ],
    "One key typed into «Количество строк:» holding 50 MB": ["Type in a count edit/rows, 50 MB"],
    "One key typed into «Количество столбцов:» holding 50 MB": [
        "Type in a count edit/columns, 50 MB"
    ],
}
MOST_FOR_A_KEY_MS = 16


def key_rows(keys):
    for measure, names in KEYS_BESIDE_50_MB.items():
        figures = [keys[name] for name in names]
        baselines = [keys[name.replace("50 MB", "3 characters")] for name in names]
        yield (
            "offscreen",
            measure,
            f"<= {MOST_FOR_A_KEY_MS} ms",
            " / ".join(ms(figure) for figure in figures),
            "3 characters " + " / ".join(ms(baseline) for baseline in baselines),
            f"{max(figures) / max(baselines):.0f} x",
            max(figures) <= MOST_FOR_A_KEY_MS,
        )


def rows(figure, keys, visible, startup):
    """(measure, target, figure, baseline, ratio, met) for each target."""
    paint = figure["Paint cells/action"]
    yield (
        "offscreen",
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
            "offscreen",
            f"{what}, whole frame",
            "<= 1 ms",
            ms(action),
            f"bare + cells {ms(floor)}",
            f"{action / floor:.2f} x",
            action <= 1,
        )
    task2, bare = figure["Task 2/action"], figure["Task 2/bare"]
    yield ("offscreen", "Task 2, whole frame", "<= 2 x bare", ms(task2), f"bare {ms(bare)}", f"{task2 / bare:.2f} x", task2 <= 2 * bare)
    random, peer = figure["Random/action"], figure["Random/peer"]
    yield (
        "offscreen",
        "Random, whole frame",
        ">= 10 x faster than the peer",
        ms(random),
        f"QTableWidget items {ms(peer)}",
        f"{peer / random:.1f} x faster",
        peer >= 10 * random,
    )
    yield from undo_rows("offscreen", lambda name: figure[f"{name}/action"],
                         lambda name: ms(figure[f"{name}/action"]))
    if keys:
        yield from key_rows(keys)
    if visible:
        yield from visible_rows(visible)
    if startup:
        program, comparable = startup["program_first_frame_ms"], startup["comparable_first_frame_ms"]
        yield (
            "start-up",
            "Start-up, exec to first frame",
            "<= 1.05 x the comparable window",
            spread(startup["program_first_frames_ms"]),
            f"comparable window {spread(startup['comparable_first_frames_ms'])}",
            f"{program / comparable:.3f} x",
            program <= 1.05 * comparable,
        )
        growth = startup["rss_growth_mib"]
        yield (
            "start-up",
            "Resident memory, first frame to a 255 x 255 Random",
            "<= +8 MiB",
            f"{startup['rss_start_mib']:.1f} -> {startup['rss_filled_mib']:.1f} MiB",
            "",
            f"+{growth:.1f} MiB",
            growth <= 8,
        )


def print_peer_table(visible):
    """The program's frames at the X server beside the peer's, action by action."""
    program, peer = visible["samples"]["program"], visible["samples"]["peer"]
    print("| action, input to last image at the X server | program | peer | peer / program |")
    print("|---|---:|---:|---:|")
    for action in peer:
        ratio = statistics.median(peer[action]) / statistics.median(program[action])
        print(f"| {action} | {spread(program[action])} | {spread(peer[action])} | {ratio:.2f} x |")


def read(path):
    return json.loads(path.read_text()) if path.exists() else None


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "build-bench"
    startup, visible = read(build / "startup.json"), read(build / "visible.json")
    print("| kind | measure | target | figure | baseline | ratio | result |")
    print("|---|---|---|---:|---:|---:|---|")
    keys = medians(build / "keys.json") if (build / "keys.json").exists() else None
    table = rows(medians(build / "bench.json"), keys, visible, startup)
    while True:
        try:
            kind, measure, target, value, baseline, ratio, met = next(table)
        except StopIteration:
            break
        except KeyError as missing:
            sys.exit(f"no figure for {missing}: run every benchmark (no --benchmark_filter)")
        print(f"| {kind} | {measure} | {target} | {value} | {baseline} | {ratio} | {'met' if met else 'missed'} |")
    print("\nFigures: offscreen, medians of interleaved repetitions on Qt's offscreen platform; "
          "X server and start-up, median (25th-75th percentile).")
    if visible:
        runs = len(visible["samples"]["program"]["PageDown"])
        print(f"X server: {runs} samples of each, program and peer in alternating processes, "
              f"on {visible['platform']}; load average {visible['load_before'][0]:.2f} before, "
              f"{visible['load_after'][0]:.2f} after.\n")
        print_peer_table(visible)
    if startup:
        print(f"\nStart-up: {startup['runs']} alternated runs each, on {startup['platform']}.")


if __name__ == "__main__":
    main()
