#!/bin/sh
# Builds the program and opens its window.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DAW_BUILD_TESTS=OFF -DAW_BUILD_BENCH=OFF
cmake --build build/release --target algebra-workbench -j "$(nproc)"
exec ./build/release/app/algebra-workbench "$@"
