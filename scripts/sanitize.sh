#!/usr/bin/env bash
# Builds the suite as a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there. Memory errors, leaks and undefined behaviour fail the test
# that caused them. Leaks inside system libraries are listed in scripts/lsan.supp.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"

# Also for the build: it runs a tool of our own to paint the program icon.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Warnings are errors here as in the plain build of the test command.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAVREN_SANITIZE=ON -DTAVREN_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
# Each run gets its own runtime folder, so a running copy of the suite cannot disturb the tests.
export XDG_RUNTIME_DIR="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
