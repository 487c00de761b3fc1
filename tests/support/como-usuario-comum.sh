#!/bin/sh
# Runs a test program as an ordinary user (nobody) when ctest runs as root, as CI and
# containers do: root writes into any folder whatever its permission bits, so a read-only
# program folder shows nothing to root. The program is copied into a folder of its own first,
# since the build folder may lie under a home no other user can enter.
set -eu
programa=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$programa" "$@"
fi
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cp "$programa" "$pasta/"
chmod 755 "$pasta"
cd "$pasta"
TMPDIR="$pasta/tmp" && mkdir "$TMPDIR" && chmod 1777 "$TMPDIR" && export TMPDIR
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$TMPDIR" "$pasta/$(basename "$programa")" "$@"
