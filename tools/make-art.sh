#!/usr/bin/env bash
# Renders every picture and icon of the resources from its SVG source.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
art=$root/resources/art
out_icons=$root/resources/icons
out_pics=$root/resources/pictures
mkdir -p "$out_icons" "$out_pics" "$art/examples"

# Toolbar icons at the size the toolbar shows them.
for svg in "$art"/icons/*.svg; do
  rsvg-convert -w 32 -h 32 "$svg" -o "$out_icons/$(basename "$svg" .svg).png"
done

pic() { # name width height
  rsvg-convert -w "$2" -h "$3" "$art/pictures/$1.svg" -o "$out_pics/$1.png"
}
pic iconapp76x761x 76 76
pic PellamyMobile 406 278
pic PellamyMobileDark 406 278
pic ClozeWordmark 150 56
pic ClozeTextBkgnd 607 568
pic ClozeSplash2 487 420
pic iconsplash4 593 103
pic PellamyLoadPic 303 227
pic PellamyLoadPicDark 303 227
rsvg-convert -w 168 -h 200 "$art/pictures/Girl 1 Pict.svg" -o /tmp/vantoli-girl.png
/usr/bin/convert /tmp/vantoli-girl.png -background white -flatten -strip -quality 92 "$out_pics/Girl 1 Pict.jpg"
rm -f /tmp/vantoli-girl.png

# Pictures of the example passages (stored inside the passage files).
rsvg-convert "$art/pictures/ducks.svg" -o "$art/examples/ducks.png"
rsvg-convert "$art/pictures/bears.svg" -o "$art/examples/bears.png"

# The application icon for the desktop (hicolor theme).
cp "$art/pictures/iconapp76x761x.svg" "$out_icons/vantoli-player.svg"
for n in 16 24 32 48 64 128 256; do
  mkdir -p "$out_icons/hicolor/${n}x${n}/apps"
  rsvg-convert -w $n -h $n "$art/pictures/iconapp76x761x.svg" \
    -o "$out_icons/hicolor/${n}x${n}/apps/vantoli-player.png"
done
