#!/usr/bin/env bash
# Installs what is missing, builds MERO and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_TESTS=OFF
cmake --build build
exec build/bin/mero "$@"
