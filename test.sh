#!/usr/bin/env bash
# Builds everything (installing what is missing: the program's packages and those of the tests and
# benchmarks) and runs every test.
#   ./test.sh              the release build, in build/
#   ./test.sh --sanitize   the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
#                          in build-sanitize/
# Either way a compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

if [ "${1:-}" = --sanitize ]; then
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    scripts/build.sh build-sanitize -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Debug \
        -DMATRIX_BUILD_TESTS=ON -DMATRIX_TEST_PACKAGES=OFF \
        "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
        "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    build=build-sanitize
else
    # The benchmarks are built, not run, so that they keep building. The tests are switched on
    # again in a build that ./run.sh made without them.
    scripts/build.sh build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DMATRIX_BUILD_TESTS=ON \
        -DMATRIX_BUILD_BENCHMARKS=ON
    build=build
fi

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
