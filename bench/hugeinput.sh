#!/usr/bin/env bash
# Builds the benchmarks in Release and runs those of huge texts, on demand: painting, pasting,
# opening and typing in the cell editor, and the two tasks beside the same on short texts
# (medians of interleaved repetitions), then the memory a 50 MB paste takes, each beside its
# target.
#   bench/hugeinput.sh [Google Benchmark options...]    e.g. --benchmark_filter=Paint
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DMATRIX_BUILD_BENCHMARKS=ON -DMATRIX_BUILD_TESTS=OFF

export QT_QPA_PLATFORM=offscreen
"$root/build-bench/bench/hugeinput_bench" --benchmark_repetitions=10 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true "$@"
echo
"$root/build-bench/bench/paste_memory_probe"
