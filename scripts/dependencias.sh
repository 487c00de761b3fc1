#!/usr/bin/env bash
# Installs the Debian packages and the npm dependency the build needs, only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

pacotes=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n qt6-webengine-dev
         libgl-dev libgtest-dev libgmock-dev libbenchmark-dev chromium poppler-utils)
faltando=()
for p in "${pacotes[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || faltando+=("$p")
done
# Node.js and npm may come from elsewhere than Debian (Debian's npm then conflicts with it):
# only ask Debian for them when they are missing.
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
