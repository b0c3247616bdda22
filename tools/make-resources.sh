#!/usr/bin/env bash
# Rebuilds every generated resource: pictures and icons, sounds, the example
# passages and the manuals. The outputs are committed, so the normal build
# needs none of this. Needs librsvg2-bin, imagemagick, sox and lame.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VANTOLI_TOOLS_BUILD_DIR:-$root/build-tools}
"$root/tools/make-art.sh"
"$root/tools/make-sounds.sh"
cmake -S "$root" -B "$build" -DVANTOLI_TOOLS=ON -DVANTOLI_TESTS=OFF >/dev/null
cmake --build "$build" -j4 --target vantoli-passagetool vantoli-manualtool
"$root/tools/make-examples.sh" "$build/tools/vantoli-passagetool"
"$root/tools/make-manuals.sh" "$build/tools/vantoli-manualtool"
