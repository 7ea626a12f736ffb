#!/usr/bin/env bash
# usage: ctest-private.sh BUILD_DIR [ctest options...]
# Runs the tests of BUILD_DIR with a temporary folder of their own, and fails
# when they leave anything in it: a test writes only in its own folder and
# removes it, whatever it holds (tax files hold a SIN).
set -euo pipefail
build=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ledger-tests-XXXXXX")
# Qt makes a runtime folder in the temporary folder when the session has
# none: give it one of its own beside it.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/ledger-runtime-XXXXXX")
trap 'rm -rf "$scratch" "$runtime"' EXIT
status=0
XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}" TMPDIR="$scratch" TEST_TMPDIR="$scratch/" \
  ctest --test-dir "$build" "$@" || status=$?
left=$(find "$scratch" -mindepth 1 -maxdepth 1 | sed "s|^$scratch/||")
if [ -n "$left" ]; then
  echo "The tests left these in their temporary folder:" >&2
  echo "$left" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
