#!/bin/sh
# Builds the benchmarks in Release, without sanitizers, and runs them.
# Extra arguments go to Google Benchmark, e.g. --benchmark_repetitions=5.
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$raiz" -B "$raiz/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_BENCH=ON -DMERO_TESTS=OFF >/dev/null
cmake --build "$raiz/build-bench" --target mero_bench_cotacao
exec "$raiz/build-bench/bin/mero_bench_cotacao" "$@"
