#!/usr/bin/env bash
# MERO for 64-bit Windows, built on this Debian 12 machine and tested under Wine.
#   scripts/windows.sh              everything: what is missing, Qt and libxlsxwriter for
#                                   Windows (once, into the cache), MERO, its tests under Wine
#                                   and the round trips against the Linux build
#   scripts/windows.sh bibliotecas  only what is missing and the libraries in the cache
# The libraries for Windows are built from Debian's own sources (apt-get source) into
# ${MERO_CACHE_WINDOWS:-~/.cache/mero-windows}, outside the checkout; a later run reuses them.
# MERO itself is built in build-windows/ (Release). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD

cache=${MERO_CACHE_WINDOWS:-$HOME/.cache/mero-windows}
prefixo=$cache/prefixo
construcao=${MERO_BUILD_WINDOWS:-$raiz/build-windows}
tarefas=${MERO_TAREFAS:-$(nproc)}
toolchain=$raiz/cmake/ToolchainWindows.cmake
qt_versao=6.4.2

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

etapa() { printf '== %s (%s)\n' "$1" "$(date -u +%H:%M:%S)"; }

# The cross compiler (the posix flavour: Qt needs std::thread), Wine to run what it builds
# (wine64 alone: everything built here is 64-bit), NSIS for the installer, Xvfb for windows
# under Wine, zlib for Windows, Wine's fonts, and what fetching Debian's sources needs.
instalar_pacotes() {
  local pacotes=(
    g++-mingw-w64-x86-64-posix
    wine
    wine64
    nsis
    xvfb
    libz-mingw-w64-dev
    fonts-wine
    dpkg-dev
    googletest
  )
  local faltando=() p
  for p in "${pacotes[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || faltando+=("$p")
  done
  [ ${#faltando[@]} -eq 0 ] && return
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${faltando[@]}"
}

# apt-get source needs a deb-src entry for the release this machine runs.
garantir_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local codinome
  codinome=$(. /etc/os-release && echo "$VERSION_CODENAME")
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/mero-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codinome $codinome-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo_cmd[@]}" apt-get update
}

# fonte <package> <folder glob>: Debian's source of a package, unpacked once in the cache.
fonte() {
  local pasta
  mkdir -p "$cache/fontes"
  pasta=$(find "$cache/fontes" -maxdepth 1 -type d -name "$2" | head -n 1)
  if [ -z "$pasta" ]; then
    garantir_deb_src
    (cd "$cache/fontes" && apt-get source -q "$1" >&2)
    pasta=$(find "$cache/fontes" -maxdepth 1 -type d -name "$2" | head -n 1)
  fi
  [ -n "$pasta" ] || { echo "fonte de $1 não encontrada em $cache/fontes" >&2; exit 1; }
  echo "$pasta"
}

# Qt Base for Windows: Core, Gui, Widgets, Print Support, Test and the qwindows plugin. The
# host tools (moc, rcc, uic) are the Linux ones of the same version. Debian's source leaves
# out the tablet header the Windows plugin needs; SQL, D-Bus and OpenGL are not used.
construir_qt() {
  [ -f "$prefixo/lib/cmake/Qt6/Qt6Config.cmake" ] && return
  etapa "Qt $qt_versao para Windows"
  local fontes
  fontes=$(fonte qt6-base "qt6-base-$qt_versao*")
  rm -rf "$cache/construcao-qt"
  cmake -S "$fontes" -B "$cache/construcao-qt" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefixo" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_mimetype_database=OFF \
    -DFEATURE_icu=OFF
  cmake --build "$cache/construcao-qt" -j "$tarefas"
  cmake --install "$cache/construcao-qt"
  rm -rf "$cache/construcao-qt"
}

# libxlsxwriter with its bundled minizip and zlib for Windows.
construir_xlsxwriter() {
  [ -f "$prefixo/lib/pkgconfig/xlsxwriter.pc" ] && return
  etapa "libxlsxwriter para Windows"
  local fontes
  fontes=$(fonte libxlsxwriter 'libxlsxwriter-*')
  rm -rf "$cache/construcao-xlsxwriter"
  cmake -S "$fontes" -B "$cache/construcao-xlsxwriter" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefixo" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
  cmake --build "$cache/construcao-xlsxwriter" -j "$tarefas"
  cmake --install "$cache/construcao-xlsxwriter"
  rm -rf "$cache/construcao-xlsxwriter"
}

# GoogleTest from Debian's source in /usr/src/googletest (package googletest).
construir_googletest() {
  [ -f "$prefixo/lib/cmake/GTest/GTestConfig.cmake" ] && return
  etapa "GoogleTest para Windows"
  rm -rf "$cache/construcao-googletest"
  cmake -S /usr/src/googletest -B "$cache/construcao-googletest" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefixo" \
    -DBUILD_SHARED_LIBS=OFF
  cmake --build "$cache/construcao-googletest" -j "$tarefas"
  cmake --install "$cache/construcao-googletest"
  rm -rf "$cache/construcao-googletest"
}

etapa "pacotes do Debian"
instalar_pacotes
inicio_bibliotecas=$(date +%s)
construir_qt
construir_xlsxwriter
construir_googletest
echo "bibliotecas para Windows prontas em $prefixo ($(( $(date +%s) - inicio_bibliotecas )) s)"
[ "${1:-}" = bibliotecas ] && exit 0

# Wine in a prefix of its own in the cache: made once, and nothing of it in $HOME's ~/.wine.
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offer to install Mono or Gecko
# The DLLs a program built here needs: Qt's, and the compiler's own (C++ library, threads).
export WINEPATH="$prefixo/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  etapa "prefixo do Wine"
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi

etapa "MERO para Windows (Release)"
PKG_CONFIG_LIBDIR="$prefixo/lib/pkgconfig" PKG_CONFIG_PATH="" cmake -S . -B "$construcao" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DMERO_PREFIXO_WINDOWS="$prefixo" \
  -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DMERO_TESTS=ON -DMERO_BENCH=OFF -DMERO_SANITIZE=OFF
cmake --build "$construcao" -j "$tarefas"

etapa "testes do núcleo sob o Wine"
# The layers are the same on every platform and checked by the Linux tests.
ctest --test-dir "$construcao" --output-on-failure --timeout 900 -E '^Camadas\.'

# The Linux build to compare with: the test build when there is one (scripts/testar.sh),
# otherwise a Release build of mero-lct alone.
lct_linux=${MERO_LCT_LINUX:-}
if [ -z "$lct_linux" ]; then
  if [ -x build-testes/bin/mero-lct ]; then
    lct_linux=$raiz/build-testes/bin/mero-lct
  else
    etapa "mero-lct para Linux (referência)"
    cmake -S . -B "$construcao/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERO_TESTS=OFF -DMERO_BENCH=OFF
    cmake --build "$construcao/linux" -j "$tarefas" --target mero-lct
    lct_linux=$construcao/linux/bin/mero-lct
  fi
fi

# lct <linux|windows> <arguments...>: mero-lct of that build, run from the checkout, so that
# both see the same relative paths; a leak report of a sanitized Linux build is no output.
lct() {
  local lado=$1
  shift
  if [ "$lado" = linux ]; then
    ASAN_OPTIONS=detect_leaks=0 "$lct_linux" "$@"
  else
    wine "$construcao/bin/mero-lct.exe" "$@"
  fi
}

# The same inputs through both builds: each sample quotation's info --json, its price sheet,
# a proposal priced from that sheet (file, pages, stylesheet), and a registration file
# written back from the JSON of a registration file. Every output is compared byte for byte.
etapa "ida e volta: mero-lct.exe contra o mero-lct do Linux"
comparacao=$(realpath --relative-to=. "$construcao")/ida-e-volta
rm -rf "$comparacao"
for lado in linux windows; do
  for cotacao in examples/*.LCT; do
    nome=$(basename "$cotacao" .LCT)
    pasta=$comparacao/$lado/$nome
    mkdir -p "$pasta/proposta"
    lct "$lado" info "$cotacao" --json >"$pasta/info.json"
    lct "$lado" planilha "$cotacao" -o "$pasta/planilha.csv" >/dev/null
    # A price and a brand in every line; the brand has letters only the code page holds.
    awk 'BEGIN { FS = OFS = ";" } NR > 1 && $1 != "" { $8 = $1 ",2345"; $9 = "MARCA ÇÃO € " $1 } { print }' \
      "$pasta/planilha.csv" >"$pasta/precos.csv"
    lct "$lado" proposta "$cotacao" --planilha "$pasta/precos.csv" --cnpj 11.222.333/0001-81 \
      --nome "PAPELARIA BOA VISTA LTDA" --validade 31/01/2027 --pasta "$pasta/proposta" >/dev/null
  done
  pasta=$comparacao/$lado/cadastro
  mkdir -p "$pasta/gerado"
  lct "$lado" info tests/data/cadastros/Cadastro_Fornecedor_CNPJ_11222333000181.LCT --json >"$pasta/cadastro.json"
  lct "$lado" cadastro "$pasta/cadastro.json" --pasta "$pasta/gerado" >/dev/null
done
diff -r "$comparacao/linux" "$comparacao/windows"
echo "ida e volta: $(find "$comparacao/linux" -type f | wc -l) arquivos iguais nas duas builds"

# The installer of what builds for Windows today: mero-lct.exe with the DLLs it loads, the
# icon, Qt's Portuguese texts and the sample quotations, in one folder as Windows programs are.
etapa "instalador"
versao=$(sed -n 's/^project(MERO VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
montagem=$construcao/instalador
origem=$montagem/MERO
rm -rf "$montagem"
mkdir -p "$origem/exemplos" "$origem/translations"
cp "$construcao/bin/mero-lct.exe" "$origem/"
cp "$prefixo/bin/Qt6Core.dll" "$origem/"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
   /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
   /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$origem/"
cp resources/mero.ico "$origem/"
cp examples/*.LCT "$origem/exemplos/"
cp /usr/share/qt6/translations/qtbase_pt_BR.qm "$origem/translations/"
# What the uninstaller removes: exactly the files installed, then their folders.
(
  cd "$origem"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$montagem/desinstalar.nsh"
instalador=$construcao/MERO-$versao-instalador.exe
makensis -V2 -DVERSAO="$versao" -DORIGEM="$origem" -DSAIDA="$instalador" resources/windows/MERO.nsi

# Installed silently under Wine, run from where it went, and removed again.
programa="$WINEPREFIX/drive_c/Program Files/MERO"
wine "$instalador" /S
wineserver --wait
[ -x "$programa/mero-lct.exe" ] || { echo "o instalador não pôs mero-lct.exe em $programa" >&2; exit 1; }
instalada=$(wine "$programa/mero-lct.exe" --version | tr -d '\r')
[ "$instalada" = "$(lct linux --version)" ] || { echo "versão instalada: $instalada" >&2; exit 1; }
wine "$programa/Desinstalar.exe" /S
wineserver --wait
[ ! -e "$programa" ] || { echo "a desinstalação deixou $programa" >&2; exit 1; }
echo "instalador: $instalador ($(du -h "$instalador" | cut -f1)), instalado e removido sob o Wine"
