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
# under Wine, zlib for Windows, Wine's fonts, what fetching Debian's sources needs, and what
# the tests read with: the PDF's text, the window's title, a screenshot of it, the workbook's
# parts.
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
    poppler-utils
    xdotool
    imagemagick
    unzip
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
# What the Linux build needs too (the stylesheet's npm package, for both builds; the Linux
# compiler and Qt, for the build to compare with): a clean clone has none of it yet.
scripts/dependencias.sh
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
    cmake --build "$construcao/linux" -j "$tarefas" --target mero-lct mero
    lct_linux=$construcao/linux/bin/mero-lct
  fi
fi
mero_linux=${MERO_LINUX:-$(dirname "$lct_linux")/mero}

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

# The same inputs through both builds: each sample quotation's info --json, its price sheet
# (CSV and Excel workbook), a proposal priced from that sheet (file, pages, stylesheet, PDF),
# and a registration file written back from the JSON of a registration file. Every output is
# compared byte for byte but two that hold their own creation time: the PDF, whose text is
# compared, laid out as on paper, and the workbook, whose parts are compared unpacked (the
# sheet's cells and their styles, the workbook, ...) without the one that holds the
# time (docProps/core.xml).
etapa "ida e volta: mero-lct.exe contra o mero-lct do Linux"
comparacao=$(realpath --relative-to=. "$construcao")/ida-e-volta
rm -rf "$comparacao" "$comparacao-pdf" "$comparacao-xlsx"
for lado in linux windows; do
  for cotacao in examples/*.LCT; do
    nome=$(basename "$cotacao" .LCT)
    pasta=$comparacao/$lado/$nome
    pdf=$comparacao-pdf/$lado/$nome.pdf
    mkdir -p "$pasta/proposta" "$(dirname "$pdf")"
    lct "$lado" info "$cotacao" --json >"$pasta/info.json"
    lct "$lado" planilha "$cotacao" -o "$pasta/planilha.csv" >/dev/null
    xlsx=$comparacao-xlsx/$lado/$nome.xlsx
    mkdir -p "$(dirname "$xlsx")"
    lct "$lado" planilha "$cotacao" -o "$xlsx" >/dev/null
    unzip -q "$xlsx" -d "$pasta/planilha.xlsx"
    [ -s "$pasta/planilha.xlsx/xl/worksheets/sheet1.xml" ] || { echo "$xlsx sem folha" >&2; exit 1; }
    rm "$pasta/planilha.xlsx/docProps/core.xml"
    # A price and a brand in every line; the brand has letters only the code page holds.
    awk 'BEGIN { FS = OFS = ";" } NR > 1 && $1 != "" { $8 = $1 ",2345"; $9 = "MARCA ÇÃO € " $1 } { print }' \
      "$pasta/planilha.csv" >"$pasta/precos.csv"
    lct "$lado" proposta "$cotacao" --planilha "$pasta/precos.csv" --cnpj 11.222.333/0001-81 \
      --nome "PAPELARIA BOA VISTA LTDA" --validade 31/01/2027 --pasta "$pasta/proposta" --pdf "$pdf" >/dev/null
    pdftotext -layout "$pdf" "$pasta/proposta.pdf.txt"
  done
  pasta=$comparacao/$lado/cadastro
  mkdir -p "$pasta/gerado"
  lct "$lado" info tests/data/cadastros/Cadastro_Fornecedor_CNPJ_11222333000181.LCT --json >"$pasta/cadastro.json"
  lct "$lado" cadastro "$pasta/cadastro.json" --pasta "$pasta/gerado" >/dev/null
done
diff -r "$comparacao/linux" "$comparacao/windows"
echo "ida e volta: $(find "$comparacao/linux" -type f | wc -l) arquivos iguais nas duas builds"

# mero.exe is a window program, which Windows starts with no console: typed in a console
# (cmd, here on a terminal of its own, as wide as the longest line), it answers --version
# and --help in that console, with the Linux build's very text, accents too (a console shows
# UTF-8 bytes in its own code page). What the terminal receives is read as it shows it: the
# console's cursor moves over blanks, and its other controls show nothing.
etapa "mero.exe --version e --help num console"
[ -x "$mero_linux" ] || { echo "sem o mero do Linux em $mero_linux (MERO_LINUX)" >&2; exit 1; }
mero_exe=$(winepath -w "$construcao/bin/mero.exe")
no_console() {
  script -qec "stty cols 200; wine cmd /c '$mero_exe' $1" /dev/null </dev/null \
    | perl -pe 's/\r//g; s/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[?0-9;]*[a-zA-Z]//g'
}
for opcao in --version --help; do
  console=$(no_console "$opcao")
  linux=$(ASAN_OPTIONS=detect_leaks=0 "$mero_linux" "$opcao")
  if [ "$console" != "$linux" ]; then
    echo "mero.exe $opcao no console:" >&2
    diff <(echo "$linux") <(echo "$console") >&2 || true
    exit 1
  fi
done
echo "mero.exe no console: \"$(no_console --version)\", como o mero do Linux"

# The window program under Wine, on a display of its own (Xvfb): with a sample quotation
# it opens its main window, found by its title; a screenshot stays for a person to look at.
etapa "janela: mero.exe sob o Xvfb e o Wine"
# Wine's desktop process, once started without a display by the programs above, would keep
# the window off this one: everything of theirs ends first.
wineserver --wait
titulo="MERO - Sistema de Cotação de Preço - Vs: $(lct linux --version | grep -o '[0-9][0-9.]*' | head -n 1)"
tela_arquivo=$(mktemp)
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$tela_arquivo" 2>/dev/null &
xvfb_pid=$!
mero_pid=
encerrar_janela() {
  [ -n "$mero_pid" ] && kill "$mero_pid" 2>/dev/null
  wineserver --wait 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -f "$tela_arquivo"
}
trap encerrar_janela EXIT
for _ in $(seq 50); do [ -s "$tela_arquivo" ] && break; sleep 0.2; done
[ -s "$tela_arquivo" ] || { echo "o Xvfb não abriu uma tela" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$tela_arquivo")
# Qt's plugins (the qwindows platform) from the cache, as Windows names the folder.
QT_PLUGIN_PATH=$(winepath -w "$prefixo/plugins" 2>/dev/null) wine "$construcao/bin/mero.exe" examples/COTACAO_SEM_LOTES.LCT &
mero_pid=$!
janela=
for _ in $(seq 120); do
  janela=$(xdotool search --name "^$titulo\$" 2>/dev/null | head -n 1) && [ -n "$janela" ] && break
  kill -0 "$mero_pid" 2>/dev/null || { echo "mero.exe terminou antes de abrir a janela" >&2; exit 1; }
  sleep 1
done
[ -n "$janela" ] || { echo "nenhuma janela \"$titulo\" sob o Wine" >&2; exit 1; }
sleep 3 # the screens are drawn after the window maps
import -window root "$construcao/janela-wine.png"
echo "janela \"$titulo\" aberta sob o Wine; tela em $construcao/janela-wine.png"
kill "$mero_pid"
wait "$mero_pid" 2>/dev/null || true
mero_pid=
encerrar_janela
trap - EXIT

# The installer: mero.exe and mero-lct.exe with the paper module, every DLL they load that
# Windows itself does not have (found by walking their imports), Qt's plugins for the screen,
# the style and the images, the icon, Qt's Portuguese texts and the sample quotations, in
# one folder as Windows programs are. Qt 6 prints on Windows from Print Support itself: it
# has no print support plugin to ship.
etapa "instalador"
versao=$(sed -n 's/^project(MERO VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
montagem=$construcao/instalador
origem=$montagem/MERO
rm -rf "$montagem"
mkdir -p "$origem/exemplos" "$origem/translations" "$origem/platforms" "$origem/styles" "$origem/imageformats"
cp "$construcao/bin/mero.exe" "$construcao/bin/mero-lct.exe" "$construcao/bin/mero-papel.dll" "$origem/"
cp "$prefixo/plugins/platforms/qwindows.dll" "$origem/platforms/"
cp "$prefixo/plugins/styles/"*.dll "$origem/styles/"
cp "$prefixo/plugins/imageformats/"*.dll "$origem/imageformats/"
pastas_dll=("$prefixo/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin)
# dlls_de <file>: the DLLs it imports that come from this build's libraries, not from Windows.
dlls_de() {
  local nome pasta
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r' | while read -r nome; do
    for pasta in "${pastas_dll[@]}"; do
      [ -f "$pasta/$nome" ] && { echo "$pasta/$nome"; break; }
    done
  done
}
pendentes=$(find "$origem" -name '*.exe' -o -name '*.dll')
while [ -n "$pendentes" ]; do
  novos=
  for arquivo in $pendentes; do
    for dll in $(dlls_de "$arquivo"); do
      [ -e "$origem/$(basename "$dll")" ] && continue
      cp "$dll" "$origem/"
      novos+=" $origem/$(basename "$dll")"
    done
  done
  pendentes=$novos
done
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
for exe in mero.exe mero-lct.exe; do
  [ -x "$programa/$exe" ] || { echo "o instalador não pôs $exe em $programa" >&2; exit 1; }
  # Run from where it went, with nothing of this build on the path: what it needs went with it.
  instalada=$(WINEPATH= wine "$programa/$exe" --version | tr -d '\r')
  [ "$instalada" = "$(lct linux --version)" ] || { echo "$exe instalado diz: $instalada" >&2; exit 1; }
done
atalho="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/MERO.lnk"
[ -f "$atalho" ] || { echo "o menu Iniciar não tem a entrada MERO" >&2; exit 1; }
# A double click on a quotation opens it with the installed mero.exe.
abrir=$(wine reg query 'HKLM\Software\Classes\MERO.ArquivoLCT\shell\open\command' /ve | tr -d '\r')
tipo=$(wine reg query 'HKLM\Software\Classes\.LCT' /ve | tr -d '\r')
case "$tipo" in *MERO.ArquivoLCT*) ;; *) echo "os arquivos .LCT não abrem no MERO: $tipo" >&2; exit 1 ;; esac
case "$abrir" in *'Program Files\MERO\mero.exe" "%1"'*) ;; *) echo "comando de abrir .LCT: $abrir" >&2; exit 1 ;; esac
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\MERO' /v UninstallString >/dev/null \
  || { echo "o MERO não está na lista de programas" >&2; exit 1; }
wine "$programa/Desinstalar.exe" /S
wineserver --wait
[ ! -e "$programa" ] || { echo "a desinstalação deixou $programa" >&2; exit 1; }
[ ! -e "$atalho" ] || { echo "a desinstalação deixou a entrada do menu Iniciar" >&2; exit 1; }
if wine reg query 'HKLM\Software\Classes\.LCT' /ve >/dev/null 2>&1; then
  echo "a desinstalação deixou a associação dos arquivos .LCT" >&2
  exit 1
fi
echo "instalador: $instalador ($(du -h "$instalador" | cut -f1)), instalado e removido sob o Wine"
