#!/usr/bin/env bash
# usage: ctest-private.sh BUILD_DIR [ctest options...]
# Runs the tests of BUILD_DIR with a temporary folder of their own, and fails
# when they leave anything in it: a test writes only in its own folder and
# removes it, whatever it holds (tax files hold a SIN).
set -euo pipefail
build=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ledger-tests-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
status=0
TMPDIR="$scratch" TEST_TMPDIR="$scratch/" ctest --test-dir "$build" "$@" || status=$?
left=$(find "$scratch" -mindepth 1 -maxdepth 1 | sed "s|^$scratch/||")
if [ -n "$left" ]; then
  echo "The tests left these in their temporary folder:" >&2
  echo "$left" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
