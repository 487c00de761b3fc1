#!/usr/bin/env bash
# Installs what is missing on Debian 12, and the pinned npm package the stylesheet step reads.
#   scripts/dependencias.sh            what building and running MERO need
#   scripts/dependencias.sh --testes   that, and what the tests need besides
# One package a line, so that additions merge cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running: compiler, CMake, Qt (with its Portuguese texts), the workbook and
# PDF libraries, the paper's font (compiled in).
pacotes=(
  build-essential
  cmake
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-translations-l10n
  fonts-liberation2
  libgl-dev
  libxlsxwriter-dev
  zlib1g-dev
)

# The tests: GoogleTest and Google Benchmark, a real browser, LibreOffice and the PDF tools
# that read what we write, clang and its libFuzzer runtime, the desktop-file and AppStream
# validators, and what building and checking the Debian package uses (CPack's DEB step runs
# file(1) on what it packs).
pacotes_testes=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  chromium
  libreoffice-calc-nogui
  poppler-utils
  clang
  libclang-rt-14-dev
  desktop-file-utils
  appstream
  shared-mime-info
  dpkg-dev
  file
)

case "${1:-}" in
  "") ;;
  --testes) pacotes+=("${pacotes_testes[@]}") ;;
  *) echo "uso: $0 [--testes]" >&2; exit 2 ;;
esac

faltando=()
for p in "${pacotes[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || faltando+=("$p")
done
# Node.js and npm (the stylesheet step) may come from elsewhere than Debian (Debian's npm then
# conflicts with it): only ask Debian for them when they are missing.
command -v node >/dev/null 2>&1 || faltando+=(nodejs)
command -v npm >/dev/null 2>&1 || faltando+=(npm)
if [ ${#faltando[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${faltando[@]}"
fi

# The proposal stylesheet is generated from this pinned package at build time.
if [ ! -f node_modules/bootstrap/package.json ] || \
   ! grep -q '"version": "3.3.7"' node_modules/bootstrap/package.json; then
  npm ci --no-audit --no-fund
fi
