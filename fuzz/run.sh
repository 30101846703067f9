#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each, side by side, for
# SECONDS (default 30) on a copy of its seed corpus, so the committed seeds stay as they are.
#   fuzz/run.sh [SECONDS]
# Installs nothing: scripts/install-deps.sh (run by test.sh) brings clang and its run-times.
# An input that fails is kept in build-fuzz/fuzz/artifacts/; run the target on it to replay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=$root/build-fuzz

"$root/scripts/build.sh" "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DMATRIX_BUILD_FUZZERS=ON -DMATRIX_BUILD_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz/artifacts"

targets=(strtoint velmora)
for target in "${targets[@]}"; do
    cp -r "$root/fuzz/corpus/$target" "$work/$target"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/artifacts/$target-" "$work/$target" \
        >"$work/$target.log" 2>&1 &
    echo $! >"$work/$target.pid"
done

failed=0
for target in "${targets[@]}"; do
    if wait "$(cat "$work/$target.pid")"; then
        executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
        coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$work/$target.log" | tail -1)
        echo "fuzz_$target: $executions executions in ${seconds} s, no failure ($coverage)"
    else
        failed=1
        echo "fuzz_$target: FAILED; its log:"
        cat "$work/$target.log"
    fi
done
exit $failed
