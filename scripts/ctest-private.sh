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
# The program's data, settings and caches (the record of saves under way,
# generated pages, a web view's cache) go to a folder of the run's own, not
# to the account's: the tests leave nothing of theirs behind.
home=$(mktemp -d "${TMPDIR:-/tmp}/ledger-home-XXXXXX")
trap 'rm -rf "$scratch" "$runtime" "$home"' EXIT
status=0
XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}" TMPDIR="$scratch" TEST_TMPDIR="$scratch/" \
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
  ctest --test-dir "$build" "$@" || status=$?
left=$(find "$scratch" -mindepth 1 -maxdepth 1 | sed "s|^$scratch/||")
if [ -n "$left" ]; then
  echo "The tests left these in their temporary folder:" >&2
  echo "$left" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
