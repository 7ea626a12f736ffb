#!/usr/bin/env bash
# Fuzzes the tax file reader with libFuzzer for a bounded time (default 60
# seconds): bash tests/fuzz/run.sh [seconds]. Builds its own clang build in
# build-fuzz/ (or $LEDGER_FUZZ_BUILD) with AddressSanitizer and
# UndefinedBehaviorSanitizer; a crash, a sanitizer report, a refusal without
# a message or a written file that does not read back fails the run, and the
# failing input is left in <build>/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
bash scripts/install-deps.sh
build="${LEDGER_FUZZ_BUILD:-build-fuzz}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DLEDGER_FUZZ=ON -DLEDGER_BUILD_UI=OFF >/dev/null
cmake --build "$build" --target fuzz_storage_reader ledger_config
corpus="$build/fuzz-corpus/storage"
mkdir -p "$corpus" "$build/fuzz-artifacts"
cp -n fuzz/storage/corpus/* fuzz/storage/hostile/* "$corpus"/ 2>/dev/null || true
LEDGER_CONFIG_DIR="$(cd "$build" && pwd)/config" ASAN_OPTIONS=detect_leaks=0 \
  "$build/fuzz_storage_reader" "$corpus" -dict=fuzz/storage/taxfile.dict \
  -max_total_time="$seconds" -max_len=8388608 -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1
