#!/bin/sh
# Checks the sources' format, builds the program and runs every test: once in
# a release build, and once in a debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the replay sessions and one round of the
# plotting bench in a build that checks every point the plotting runs pass
# over against the canvas's exact test (with the canvas's plain dot code);
# then checks the launcher, the metadata and the Debian package. Warnings are
# errors.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="${AW_JOBS:-$(nproc)}"  # AW_JOBS: fewer on a shared machine
export QT_QPA_PLATFORM=offscreen

# The sources are kept as .clang-format has them: those git tracks, or, in a
# tree that is not a git checkout (a tarball), all but the build folders'. A
# check that finds no file to check fails.
sources="$(mktemp)"
trap 'rm -f "$sources"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' >"$sources"
else
    find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 >"$sources"
fi
[ -s "$sources" ] || { echo "no .cpp or .h file found to check the format of" >&2; exit 1; }
if ! xargs -0 clang-format --dry-run --Werror <"$sources"; then
    echo "clang-format would change the files above: run clang-format -i on them" >&2
    exit 1
fi

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DAW_BUILD_TESTS=ON -DAW_BUILD_BENCH=ON -DAW_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DAW_SANITIZE=ON -DAW_BUILD_TESTS=ON -DAW_BUILD_BENCH=OFF -DAW_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$(pwd)/tests/support/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Release -DAW_CHECK_FAST_PATH=ON -DAW_PLAIN_DOTS=ON \
    -DAW_BUILD_TESTS=ON -DAW_BUILD_BENCH=ON -DAW_WERROR=ON
cmake --build build/check -j "$jobs" --target replay_tests canvas_tests command_tests plot_bench
ctest --test-dir build/check --output-on-failure -j "$jobs" -R '^(Replay/|CanvasSieve\.|CanvasDots\.|PlotRun\.)'
build/check/bench/plot_bench 1 >/dev/null

./scripts/check-package.sh build/release
