#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, on demand (they are not part of the tests):
# the window's actions at 255 x 255, each frame as Qt paints it offscreen, beside their
# baselines (bare work, painting the cells in view, a plain QTableWidget); the same actions as
# the user gives them on an X server, timed until the server has the frame's last image, beside
# a typical Qt program's (visible.py); one key typed in an edit holding 50 MB (hugeinput_bench);
# then start-up and memory beside a comparable Qt window
# (startup.py). Prints only the table of targets (table.py) and the machine's load; everything
# the benchmarks print goes to build-bench/bench-output.txt.
# Repetitions run interleaved, so that an action and the figures it is measured against see the
# same machine even when its load drifts; each figure is a median.
#   bench/run.sh [Google Benchmark options...]    e.g. --benchmark_repetitions=20
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
raw=$build/bench-output.txt
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMATRIX_BUILD_BENCHMARKS=ON -DMATRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel >/dev/null

echo "Load before: $(uptime)" | tee "$raw"
# Each step's output goes to the raw file; a failing step shows its end and stops the run.
step() {
    "$@" >>"$raw" 2>&1 || { tail -n 30 "$raw"; echo "Failed: $*; all output in $raw"; exit 1; }
}
step env QT_QPA_PLATFORM=offscreen "$build/bench/matrix_bench" \
    --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$build/bench.json" --benchmark_out_format=json "$@"
# One key typed in an edit holding 50 MB, beside 3 characters: the cell editor and both counts.
# A short minimum time, as each of these steps is set up afresh untimed.
step env QT_QPA_PLATFORM=offscreen "$build/bench/hugeinput_bench" --benchmark_filter='^Type in ' \
    --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 \
    --benchmark_out="$build/keys.json" --benchmark_out_format=json
# Debian's own interpreter, which has python3-xlib.
step /usr/bin/python3 "$root/bench/visible.py" "$build"
step /usr/bin/python3 "$root/bench/startup.py" "$build"
echo "Load after: $(uptime)" | tee -a "$raw"
echo "Raw benchmark output: $raw"

echo
python3 "$root/bench/table.py" "$build"
echo
echo "Machine: $(nproc) CPUs"
lscpu | head
