#!/bin/sh
# Builds the program and opens its window.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# A build folder of its own: test.sh configures build/release with the tests,
# and neither rebuilds the other's.
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DAW_BUILD_TESTS=OFF -DAW_BUILD_BENCH=OFF
cmake --build build/run --target algebra-workbench -j "$(nproc)"
exec ./build/run/app/algebra-workbench "$@"
