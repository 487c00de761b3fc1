#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test (the benchmarks are built too, so they keep compiling, but not run).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
cmake -S . -B build-testes -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERO_SANITIZE=ON -DMERO_TESTS=ON -DMERO_BENCH=ON
cmake --build build-testes
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-testes --output-on-failure -j "$(nproc)" --timeout 600
