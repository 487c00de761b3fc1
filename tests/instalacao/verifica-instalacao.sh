#!/bin/sh
# Installs a build into a fresh prefix and checks what a desktop will read from it: the tree,
# the desktop entry and AppStream file through their validators, the .LCT file type and its
# association with the menu entry, the installed programs themselves, and the folder rule of
# an installed copy (a person who cannot write beside the program works in Documents/MERO).
#   verifica-instalacao.sh PASTA_DA_CONSTRUCAO VERSAO
set -eu
construcao=$1
versao=$2
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
chmod 755 "$raiz"
prefixo=$raiz/prefixo
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

cmake --install "$construcao" --prefix "$prefixo" >/dev/null

id=br.com.mero.cotacao
for f in bin/mero bin/mero-lct lib/mero/libmero-papel.so \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
         share/icons/hicolor/16x16/apps/mero.png share/icons/hicolor/22x22/apps/mero.png \
         share/icons/hicolor/24x24/apps/mero.png share/icons/hicolor/32x32/apps/mero.png \
         share/icons/hicolor/48x48/apps/mero.png share/icons/hicolor/64x64/apps/mero.png \
         share/icons/hicolor/128x128/apps/mero.png share/icons/hicolor/256x256/apps/mero.png \
         share/icons/hicolor/scalable/apps/mero.svg \
         share/mero/mero.ico share/mero/translations/qtbase_pt_BR.qm \
         share/mero/exemplos/COTACAO_SEM_LOTES.LCT share/mero/exemplos/COTACAO_COM_LOTES.LCT \
         share/mero/exemplos/COTACAO_LAYOUT_ANTIGO.LCT; do
  [ -f "$prefixo/$f" ] || falha "não instalado: $f"
done
for f in bin/mero bin/mero-lct; do [ -x "$prefixo/$f" ] || falha "não executável: $f"; done
# Nothing the program writes may be installed, nor anything from the build folder.
extra=$(cd "$prefixo" && find . -type f | grep -Ev '^\./(bin/mero|bin/mero-lct|lib/mero/libmero-papel\.so|share/(applications|metainfo|mime/packages|icons/hicolor|mero)/.*)$' || true)
[ -z "$extra" ] || falha "instalado sem ser esperado: $extra"

desktop=$prefixo/share/applications/$id.desktop
desktop-file-validate "$desktop" || falha "desktop-file-validate"
appstreamcli validate --no-net "$prefixo/share/metainfo/$id.metainfo.xml" || falha "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefixo" || falha "appstreamcli validate-tree"
grep -qx 'Name=MERO' "$desktop" || falha "Name"
grep -qx 'Categories=Office;' "$desktop" || falha "Categories"
grep -qx 'Exec=mero %f' "$desktop" || falha "Exec sem o arquivo"
grep -q '^Comment=.*cotações de preço' "$desktop" || falha "Comment em português"
grep -q "<release version=\"$versao\"" "$prefixo/share/metainfo/$id.metainfo.xml" || falha "versão no metainfo"

# The chain a double click follows: the name gives the type, the type gives the entry.
update-mime-database "$prefixo/share/mime" >/dev/null 2>&1
grep -qx 'application/x-mero-lct:\*\.lct' "$prefixo/share/mime/globs" || falha "*.lct não dá application/x-mero-lct"
update-desktop-database "$prefixo/share/applications"
grep -qx "application/x-mero-lct=$id.desktop;" "$prefixo/share/applications/mimeinfo.cache" ||
  falha "application/x-mero-lct não abre $id.desktop"

[ "$("$prefixo/bin/mero" --version)" = "MERO $versao" ] || falha "mero --version"
[ "$("$prefixo/bin/mero-lct" --version)" = "MERO $versao" ] || falha "mero-lct --version"
"$prefixo/bin/mero" --help | head -1 | grep -q '^Uso: mero' || falha "mero --help"
"$prefixo/bin/mero-lct" --help | grep -q '^Uso:' || falha "mero-lct --help"

# An ordinary person using the installed copy: its folder takes no files, so the working
# folders go to the person's documents. As root, the check runs as nobody.
casa=$raiz/casa
mkdir -p "$casa"
exemplo=$prefixo/share/mero/exemplos/COTACAO_SEM_LOTES.LCT
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$casa"
  como() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$casa" XDG_CONFIG_HOME="$casa/.config" "$@"; }
else
  chmod a-w "$prefixo/bin"
  como() { env HOME="$casa" XDG_CONFIG_HOME="$casa/.config" "$@"; }
fi
"$prefixo/bin/mero-lct" info "$exemplo" | grep -q '^Processo/Ano: 000457/2026' || falha "mero-lct info instalado"
# "planilha" opens the proposal screen's model, which makes its working folders.
como "$prefixo/bin/mero-lct" planilha "$exemplo" -o "$casa/precos.csv" >/dev/null || falha "mero-lct planilha instalado"
[ -s "$casa/precos.csv" ] || falha "planilha não gravada"
# The PDF through the installed paper module, as that person, with no display.
sed 's/"0,000"/"2,00"/' "$casa/precos.csv" > "$casa/precos-preenchidos.csv"
como env -u DISPLAY -u QT_QPA_PLATFORM "$prefixo/bin/mero-lct" proposta "$exemplo" --planilha "$casa/precos-preenchidos.csv" \
  --cnpj 11222333000181 --nome "PAPELARIA INSTALADA" --validade 31/12/2099 --pasta "$casa" --pdf "$casa/proposta.pdf" \
  >/dev/null || falha "mero-lct --pdf instalado"
[ -s "$casa/proposta.pdf" ] || falha "PDF não gravado pelo mero-lct instalado"
[ -d "$casa/Documents/MERO/Arquivos" ] || falha "pastas de trabalho fora de Documents/MERO: $(cd "$casa" && find . | tr '\n' ' ')"
[ "$(ls "$prefixo/bin" | sort | tr '\n' ' ')" = "mero mero-lct " ] || falha "algo foi gravado em bin/"
chmod u+w "$prefixo/bin"

[ "$falhas" -eq 0 ] || { echo "$falhas falha(s)" >&2; exit 1; }
echo "instalação conferida em $prefixo"
