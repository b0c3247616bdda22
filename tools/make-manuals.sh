#!/usr/bin/env bash
# Renders the four help manuals from their Markdown sources to PDF.
#   tools/make-manuals.sh <path of vantoli-manualtool>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:?path of vantoli-manualtool}
render() { QT_QPA_PLATFORM=offscreen "$tool" "$root/tools/manuals/$1.md" "$root/resources/files/$1.pdf" "$2"; }
render ClozeManualV3 "Vantoli Player 3 — User Manual"
render ClozeManualV3FR "Vantoli Player 3 — Manuel d'utilisation"
render ClozeManualV3DE "Vantoli Player 3 — Benutzerhandbuch"
render ClozeManualV3ES "Vantoli Player 3 — Manual de usuario"
