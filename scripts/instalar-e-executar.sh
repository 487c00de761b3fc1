#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds MERO and starts it.
# Arguments go to the program: scripts/instalar-e-executar.sh examples/COTACAO_SEM_LOTES.LCT
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_TESTS=OFF
cmake --build build
exec build/bin/mero "$@"
