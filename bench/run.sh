#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, on demand (they are not part of the tests):
# the window's actions at 255 x 255, each frame as Qt paints it, beside their baselines (bare
# work, painting the cells in view, a plain QTableWidget), then start-up and memory beside a
# comparable Qt window (startup.py). Ends with the table of targets (table.py) and the machine.
# Repetitions run interleaved, so that an action and the figures it is measured against see the
# same machine even when its load drifts; each figure is a median.
#   bench/run.sh [Google Benchmark options...]    e.g. --benchmark_repetitions=20
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMATRIX_BUILD_BENCHMARKS=ON -DMATRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel

QT_QPA_PLATFORM=offscreen "$build/bench/matrix_bench" \
    --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$build/bench.json" --benchmark_out_format=json "$@"
python3 "$root/bench/startup.py" "$build"

echo
python3 "$root/bench/table.py" "$build"
echo
echo "Machine: $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
lscpu | head
