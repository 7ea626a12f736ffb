#!/usr/bin/env bash
# The desktop entry the install writes starts the program, names its icon and
# the icon is there: run in a folder of its own, removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin with blanks"
printf '#!/bin/sh\n' > "$work/bin with blanks/ledgerline"
chmod +x "$work/bin with blanks/ledgerline"
XDG_DATA_HOME="$work/data" bash "$root/scripts/install-desktop.sh" "$work/bin with blanks/ledgerline" >/dev/null
entry="$work/data/applications/ledgerline.desktop"
icon="$work/data/icons/hicolor/scalable/apps/ledgerline.svg"
fail() { echo "FAIL: $*" >&2; exit 1; }
grep -qx 'Icon=ledgerline' "$entry" || fail "the desktop entry names no icon"
grep -qx "Exec=\"$work/bin with blanks/ledgerline\" %f" "$entry" || fail "the entry does not start the program: $(grep Exec "$entry")"
[ -f "$icon" ] || fail "the icon is not installed"
xmllint --noout "$icon" || fail "the icon is not a well-formed SVG"
grep -q '<svg' "$icon" || fail "the icon is not an SVG"
echo "ok"
