#!/usr/bin/env python3
"""Start-up and memory of the program against a comparable Qt window, from outside the program.

    bench/startup.py [BUILD_DIR] [--runs N]

BUILD_DIR is a build with -DMATRIX_BUILD_BENCHMARKS=ON (default: build-bench beside this
folder). Both probes are started alternately, after a warm-up run of each, and report the time
from just before the launch (passed on their command line, read with the same steady clock) to
the first painted frame of their window. startup_probe runs the program's own start-up;
comparable_window is a QMainWindow of the same size with a 6 x 6 QTableWidget and four buttons.
The memory figures are the program's resident memory at the first frame and after a full
255 x 255 "Random". Medians, and each run's first frame, go to BUILD_DIR/startup.json for
bench/table.py.

Runs under a private Xvfb with Qt's xcb platform when Xvfb is installed, else on the
offscreen platform; the figures say which. The pointer rests at the screen's far corner, clear of
both windows: the server starts it at the centre, inside the centred program's window and
outside the comparable window's, and Qt asks the server about the input devices when the pointer
enters a window, so the centre would charge the program alone for that. Needs Debian's
python3-xlib, hence Debian's own interpreter.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

from Xlib import display as xdisplay

from xvfb import start_xvfb


def probe(executable, environment, *arguments):
    """Runs one probe and returns what it printed as {name: number}."""
    launched = time.monotonic_ns()
    done = subprocess.run(
        [str(executable), str(launched), *arguments],
        env=environment,
        capture_output=True,
        text=True,
        timeout=60,
        check=True,
    )
    figures = {}
    for line in done.stdout.splitlines():
        name, value = line.split()
        figures[name] = float(value)
    return figures


def pointer_to_far_corner(display):
    connection = xdisplay.Display(display)
    screen = connection.screen()
    screen.root.warp_pointer(screen.width_in_pixels - 1, screen.height_in_pixels - 1)
    connection.sync()
    connection.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=Path(__file__).resolve().parent.parent / "build-bench")
    parser.add_argument("--runs", type=int, default=31)
    options = parser.parse_args()

    programs = {
        "program": Path(options.build) / "bench" / "startup_probe",
        "comparable window": Path(options.build) / "bench" / "comparable_window",
    }
    for executable in programs.values():
        if not executable.exists():
            sys.exit(f"{executable} is missing: build with -DMATRIX_BUILD_BENCHMARKS=ON")

    environment = dict(os.environ)
    server, display = start_xvfb()
    if server:
        environment.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)
        platform = f"xcb on a private Xvfb ({display})"
        pointer_to_far_corner(display)
    else:
        environment["QT_QPA_PLATFORM"] = "offscreen"
        platform = "offscreen (no Xvfb installed)"

    try:
        for executable in programs.values():
            probe(executable, environment)
        first_frames = {name: [] for name in programs}
        for _ in range(options.runs):
            for name, executable in programs.items():
                first_frames[name].append(probe(executable, environment)["first_frame_ms"])
        filled = [probe(programs["program"], environment, "--fill") for _ in range(options.runs)]
    finally:
        if server:
            server.terminate()
            server.wait()

    figures = {
        "platform": platform,
        "runs": options.runs,
        "program_first_frame_ms": statistics.median(first_frames["program"]),
        "comparable_first_frame_ms": statistics.median(first_frames["comparable window"]),
        "program_first_frames_ms": first_frames["program"],
        "comparable_first_frames_ms": first_frames["comparable window"],
        "rss_start_mib": statistics.median(run["rss_start_kib"] for run in filled) / 1024,
        "rss_filled_mib": statistics.median(run["rss_filled_kib"] for run in filled) / 1024,
        "rss_growth_mib": statistics.median(
            (run["rss_filled_kib"] - run["rss_start_kib"]) / 1024 for run in filled
        ),
    }
    out = Path(options.build) / "startup.json"
    out.write_text(json.dumps(figures, indent=2) + "\n")
    print(json.dumps(figures, indent=2))


if __name__ == "__main__":
    main()
