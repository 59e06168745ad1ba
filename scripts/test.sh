#!/bin/sh
# Builds the program and runs every test: once in a release build, once in a
# debug build under AddressSanitizer and UndefinedBehaviorSanitizer; then the
# replay sessions and one round of the plotting bench in a build that checks
# every point the plotting runs pass over against the canvas's exact test
# (with the canvas's plain dot code). AW_JOBS sets the parallel jobs.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="${AW_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DAW_BUILD_TESTS=ON -DAW_BUILD_BENCH=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DAW_SANITIZE=ON -DAW_BUILD_TESTS=ON -DAW_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$(pwd)/tests/support/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Release -DAW_CHECK_FAST_PATH=ON -DAW_PLAIN_DOTS=ON \
    -DAW_BUILD_TESTS=ON -DAW_BUILD_BENCH=ON
cmake --build build/check -j "$jobs" --target replay_tests plot_bench
ctest --test-dir build/check --output-on-failure -j "$jobs" -R '^Replay/'
build/check/bench/plot_bench 1 >/dev/null
