#!/bin/sh
# Builds the benchmarks in Release, without sanitizers, and runs every one of them.
# Extra arguments go to each Google Benchmark program, e.g. --benchmark_repetitions=5.
# One program alone: MERO_BENCH_PROGRAMAS="mero_bench_lotes" bench/executar.sh
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
programas=${MERO_BENCH_PROGRAMAS:-"mero_bench_cotacao mero_bench_carrega_arquivo mero_bench_busca mero_bench_lotes mero_bench_rascunho mero_bench_proposta mero_bench_info mero_bench_planilha mero_bench_memoria_planilha mero_bench_papel mero_bench_inicio"}
cmake -S "$raiz" -B "$raiz/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_BENCH=ON -DMERO_TESTS=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$raiz/build-bench" --target $programas
for p in $programas; do
    echo "== $p"
    "$raiz/build-bench/bin/$p" "$@"
done
