#!/usr/bin/env bash
# Checks a Debian package of MERO: its name, its control fields and its contents; with
# --chroot, also installs it with apt-get on a fresh Debian 12 made by debootstrap (needs root
# and a reachable Debian mirror; not run by CI) and uses the installed programs there.
#   verifica-pacote.sh [--chroot] build-pacote/mero_<versão>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
chroot_tambem=0
if [ "${1:-}" = "--chroot" ]; then chroot_tambem=1; shift; fi
deb=$1
versao=$(sed -n 's/^project(MERO VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }
campo() { dpkg-deb --field "$deb" "$1"; }

[ "$(basename "$deb")" = "mero_${versao}_amd64.deb" ] || falha "nome do pacote: $(basename "$deb")"
dpkg-deb --info "$deb" >/dev/null || falha "dpkg-deb --info"
[ "$(campo Package)" = mero ] || falha "Package"
[ "$(campo Version)" = "$versao" ] || falha "Version"
[ "$(campo Architecture)" = amd64 ] || falha "Architecture"
depende=$(campo Depends)
nomes=$(tr ',|' '\n\n' <<<"$depende" | sed 's/^ *//; s/[ (].*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$lib" <<<"$nomes" || falha "Depends sem $lib: $depende"
done
# A package built from a sanitized build would pull the sanitizer runtimes.
if grep -Eq 'libasan|libubsan' <<<"$depende"; then falha "Depends com sanitizadores: $depende"; fi

listagem=$(dpkg-deb --contents "$deb")
conteudo=$(awk '{print $NF}' <<<"$listagem")
id=br.com.mero.cotacao
for f in ./usr/bin/mero ./usr/bin/mero-lct ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/mime/packages/$id.xml \
         ./usr/share/icons/hicolor/48x48/apps/mero.png ./usr/share/icons/hicolor/256x256/apps/mero.png \
         ./usr/share/icons/hicolor/scalable/apps/mero.svg ./usr/share/mero/mero.ico \
         ./usr/share/mero/translations/qtbase_pt_BR.qm ./usr/share/mero/exemplos/COTACAO_SEM_LOTES.LCT; do
  grep -qx -- "$f" <<<"$conteudo" || falha "fora do pacote: $f"
done
fora=$(grep -v '^\./usr/' <<<"$conteudo" || true)
[ -z "$fora" ] || falha "fora de /usr: $fora"
for f in mero mero-lct; do
  grep -Eq -- "^-rwxr-xr-x .* \./usr/bin/$f\$" <<<"$listagem" || falha "/usr/bin/$f sem permissão de execução"
done

[ "$falhas" -eq 0 ] || { echo "$falhas falha(s) em $deb" >&2; exit 1; }
echo "pacote conferido: $deb"
[ "$chroot_tambem" -eq 1 ] || exit 0

# --- A real installation on a fresh Debian 12 ---
[ "$(id -u)" -eq 0 ] || { echo "--chroot precisa de root" >&2; exit 2; }
raiz=$(mktemp -d /tmp/mero-chroot.XXXXXX)
chmod 755 "$raiz" # the root folder of the new system, which every user must enter
limpa() {
  umount "$raiz/proc" 2>/dev/null || true
  rm -rf --one-file-system "$raiz"
}
trap limpa EXIT
espelho=${MERO_ESPELHO_DEBIAN:-http://deb.debian.org/debian}
debootstrap --variant=minbase bookworm "$raiz" "$espelho" >"$raiz.log" 2>&1 ||
  { echo "debootstrap falhou (espelho inacessível?): veja $raiz.log" >&2; exit 2; }
rm -f "$raiz.log"
mount -t proc proc "$raiz/proc"
cp "$deb" "$raiz/tmp/"
dentro() { chroot "$raiz" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
dentro apt-get update -qq
# What a desktop already has: the databases a double click reads, filled by the package's triggers.
dentro apt-get install -y -qq --no-install-recommends desktop-file-utils shared-mime-info >/dev/null
dentro apt-get install -y -qq "/tmp/$(basename "$deb")" >/dev/null || falha "apt-get install ./$(basename "$deb")"

[ "$(dentro mero --version)" = "MERO $versao" ] || falha "mero --version instalado"
[ "$(dentro mero-lct --version)" = "MERO $versao" ] || falha "mero-lct --version instalado"
grep -qx "application/x-mero-lct=$id.desktop;" "$raiz/usr/share/applications/mimeinfo.cache" ||
  falha ".LCT não abre o MERO (mimeinfo.cache)"
grep -qx 'application/x-mero-lct:\*\.lct' "$raiz/usr/share/mime/globs" || falha "*.lct sem tipo (globs)"
# The window program starts and stays up (no display: the offscreen platform).
status=0
dentro env QT_QPA_PLATFORM=offscreen timeout 5 mero /usr/share/mero/exemplos/COTACAO_SEM_LOTES.LCT || status=$?
[ "$status" -eq 124 ] || falha "mero terminou com $status em vez de continuar aberto"
# A person's working folders go to the documents folder; nothing is written beside the program.
dentro useradd -m fornecedor
dentro mero-lct info /usr/share/mero/exemplos/COTACAO_SEM_LOTES.LCT | grep -q '^Processo/Ano: 000457/2026' ||
  falha "mero-lct info instalado"
chroot --userspec=fornecedor:fornecedor "$raiz" env -i PATH=/usr/bin:/bin HOME=/home/fornecedor \
  mero-lct planilha /usr/share/mero/exemplos/COTACAO_SEM_LOTES.LCT -o /home/fornecedor/precos.csv >/dev/null ||
  falha "mero-lct planilha como fornecedor"
[ -d "$raiz/home/fornecedor/Documents/MERO/Arquivos" ] || falha "pastas de trabalho fora de ~/Documents/MERO"
[ ! -e "$raiz/usr/bin/Arquivos" ] || falha "Arquivos gravado em /usr/bin"
dentro apt-get remove -y -qq mero >/dev/null || falha "apt-get remove mero"
[ ! -e "$raiz/usr/bin/mero" ] || falha "mero ficou depois da remoção"

[ "$falhas" -eq 0 ] || { echo "$falhas falha(s) na instalação em chroot" >&2; exit 1; }
echo "pacote instalado, usado e removido num Debian 12 novo (chroot)"
