#!/usr/bin/env bash
# Installs what is missing (building and testing), builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (the benchmarks are built too, so they keep
# compiling, but not run); then builds the Debian package and checks it.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh --testes
cmake -S . -B build-testes -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERO_SANITIZE=ON -DMERO_TESTS=ON -DMERO_BENCH=ON
cmake --build build-testes
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-testes --output-on-failure -j "$(nproc)" --timeout 600
# The package as suppliers get it: a Release build, its control fields and contents.
# (A real installation on a fresh Debian 12: scripts/verifica-pacote.sh --chroot, as root.)
deb=$(scripts/pacote.sh | tail -n 1)
scripts/verifica-pacote.sh "$deb"
