#!/bin/sh
# Writes the PNG set of the desktop icon (resources/icones/mero-<N>.png) from the program's
# icon, resources/mero.ico, with ImageMagick. Run by hand when the icon changes; the PNGs are
# committed so that building needs no ImageMagick. The box filter averages whole pixels: the
# sizes that are multiples of 32 are the same picture, pixel for pixel, only larger.
set -eu
cd "$(dirname "$0")/.."
for n in 16 22 24 32 48 64 128 256; do
  convert resources/mero.ico -filter box -resize "${n}x${n}" -strip "PNG32:resources/icones/mero-$n.png"
done
