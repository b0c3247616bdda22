#!/usr/bin/env bash
# Builds the eight example passages from tools/examples/*.txt and checks each.
#   tools/make-examples.sh <path of vantoli-passagetool>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:?path of vantoli-passagetool}
export QT_QPA_PLATFORM=offscreen
for src in "$root"/tools/examples/*.txt; do
  out="$root/resources/files/$(basename "$src" .txt).vtp"
  "$tool" build "$src" "$out"
  "$tool" check "$out" >/dev/null
done
