#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in build-fuzz/ and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per harness, default 60]
# Findings (crash-*, leak-*, timeout-* files) are left in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/deps.sh" clang
build="$root/build-fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
    CXX=clang++ CC=clang cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREN_FUZZ=ON
fi
cmake --build "$build" --parallel "$(nproc)" --target fuzz_SavedEntryFile fuzz_UnscrambleText
mkdir -p "$build/findings"
status=0
for pair in fuzz_SavedEntryFile:saved-entry fuzz_UnscrambleText:scramble; do
    harness="${pair%%:*}"
    corpus="$build/corpus/${pair#*:}"
    mkdir -p "$corpus"
    # The committed seeds are copied so that the run's own discoveries stay in the build folder.
    cp -n "$root/fuzz/corpus/${pair#*:}"/* "$corpus"/
    "$build/fuzz/$harness" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$harness-" "$corpus" || status=1
done
exit $status
