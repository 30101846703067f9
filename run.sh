#!/usr/bin/env bash
# Builds the program (installing what building and running it need, if missing) and starts it.
# The tests and benchmarks are left out of the build; ./test.sh adds them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --program
scripts/build.sh build -DMATRIX_BUILD_TESTS=OFF -DMATRIX_BUILD_BENCHMARKS=OFF
exec build/bin/matrix "$@"
