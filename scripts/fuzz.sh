#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/CMakeLists.txt) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS seconds (default 60), starting from
# its seeds and from the corpus earlier runs left in build-fuzz/corpus/<target>.
# Exits non-zero when any target crashes, leaks, times out, runs out of memory or breaks an
# invariant of its check; the input that did it is saved in build-fuzz/reproducoes/<target>/
# (copy it to tests/data/fuzz/<target>/ to keep it as a regression test).
#
#   scripts/fuzz.sh [SECONDS]
#   MERO_FUZZ_ALVOS="numero_texto planilha_csv" scripts/fuzz.sh 30   # only these targets
#   MERO_FUZZ_OPCOES="-fork=4" scripts/fuzz.sh 3600                  # more libFuzzer options
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-60}
case "$segundos" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2;; esac

# What building and testing need (clang and libFuzzer's runtime among it); should the clang
# found be another version than the runtime listed there, its own libclang-rt-N-dev too.
scripts/dependencias.sh --testes
faltando=()
command -v clang++ >/dev/null 2>&1 || faltando+=(clang)
if [ ${#faltando[@]} -eq 0 ]; then
  versao=$(clang++ -dumpversion | cut -d. -f1)
  dpkg -s "libclang-rt-${versao}-dev" >/dev/null 2>&1 || faltando+=("libclang-rt-${versao}-dev")
fi
if [ ${#faltando[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends clang
  versao=$(clang++ -dumpversion | cut -d. -f1)
  dpkg -s "libclang-rt-${versao}-dev" >/dev/null 2>&1 || \
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "libclang-rt-${versao}-dev"
fi

construcao=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMERO_FUZZ=ON -DMERO_TESTS=OFF -DMERO_BENCH=OFF >/dev/null
cmake --build "$construcao" --target mero_fuzz

lista="$construcao/alvos-fuzz.txt"
[ -s "$lista" ] || { echo "fuzz.sh: no target listed in $lista" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
falhas=()
while IFS='|' read -r nome executavel maxLen sementes linhas; do
  [ -n "$nome" ] || continue
  if [ -n "${MERO_FUZZ_ALVOS:-}" ] && [[ " $MERO_FUZZ_ALVOS " != *" $nome "* ]]; then continue; fi
  corpus="$construcao/corpus/$nome"
  reproducoes="$construcao/reproducoes/$nome"
  mkdir -p "$corpus" "$reproducoes"
  # Seeds: every file given (a folder gives all of its files), and every line of the line files.
  IFS=',' read -r -a listaSementes <<<"$sementes"
  for s in "${listaSementes[@]}"; do
    [ -n "$s" ] || continue
    if [ -d "$s" ]; then find "$s" -type f -exec cp -f {} "$corpus/" \;; elif [ -f "$s" ]; then cp -f "$s" "$corpus/"; fi
  done
  IFS=',' read -r -a listaLinhas <<<"$linhas"
  for arquivo in "${listaLinhas[@]}"; do
    [ -f "$arquivo" ] || continue
    n=0
    while IFS= read -r linha || [ -n "$linha" ]; do
      n=$((n + 1))
      printf '%s' "$linha" >"$corpus/linha-$(basename "$arquivo")-$n"
    done <"$arquivo"
  done
  echo "== $nome: ${segundos}s"
  # -timeout: one input taking longer is a hang; -rss_limit_mb: memory beyond a small
  # multiple of any input this size is a fault.
  set +e
  # shellcheck disable=SC2086
  "$executavel" -max_total_time="$segundos" -max_len="$maxLen" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$reproducoes/" -print_final_stats=1 ${MERO_FUZZ_OPCOES:-} "$corpus" \
    2>"$construcao/$nome.log"
  rc=$?
  set -e
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ *DONE' "$construcao/$nome.log" || true
  if [ $rc -ne 0 ]; then
    tail -n 40 "$construcao/$nome.log" >&2
    echo "fuzz.sh: $nome failed (exit $rc); reproducer(s) in $reproducoes/:" >&2
    ls -1 "$reproducoes" >&2 || true
    falhas+=("$nome")
  fi
done <"$lista"

if [ ${#falhas[@]} -gt 0 ]; then
  echo "fuzz.sh: failed: ${falhas[*]}" >&2
  exit 1
fi
echo "fuzz.sh: every target ran ${segundos}s without a fault"
