#!/usr/bin/env bash
# Makes the desktop know the program for the current user: a menu entry with
# the program's icon that opens ".X19" files handed to it, and the file types
# ".X19" and ".X18".
# Usage: install-desktop.sh <path of the ledgerline executable>
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "$1")
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p "$data/applications" "$data/mime/packages" "$data/icons/hicolor/scalable/apps"
# The path is written quoted: a folder name with blanks still starts the program.
escaped=$(printf '%s' "$exe" | sed -e 's/[\\"`$]/\\&/g' -e 's/[&|]/\\&/g')
sed "s|@LEDGERLINE@|$escaped|" desktop/ledgerline.desktop.in > "$data/applications/ledgerline.desktop"
cp desktop/ledgerline-mime.xml "$data/mime/packages/ledgerline.xml"
cp desktop/ledgerline.svg "$data/icons/hicolor/scalable/apps/ledgerline.svg"
if command -v update-mime-database >/dev/null; then update-mime-database "$data/mime" || true; fi
if command -v update-desktop-database >/dev/null; then update-desktop-database "$data/applications" || true; fi
