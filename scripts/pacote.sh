#!/usr/bin/env bash
# Builds the Debian package mero_<versão>_amd64.deb in build-pacote/ (Release, without the
# tests) and prints its path. Install it with: sudo apt-get install ./build-pacote/mero_*.deb
# Needs what building needs (scripts/dependencias.sh) plus dpkg-dev, whose dpkg-shlibdeps
# works out the package's dependencies, and file, which CPack's DEB step runs on every file.
set -euo pipefail
cd "$(dirname "$0")/.."
pasta=${MERO_PASTA_PACOTE:-build-pacote}
cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_TESTS=OFF -DMERO_BENCH=OFF \
      -DMERO_SANITIZE=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$pasta"
rm -f "$pasta"/mero_*.deb
if ! (cd "$pasta" && cpack -G DEB >"cpack.log" 2>&1); then
  cat "$pasta/cpack.log" >&2
  exit 1
fi
ls "$pasta"/mero_*_amd64.deb
