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
cd "$build"
log="$(mktemp)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$log"' EXIT
if ctest --output-on-failure --parallel "$(nproc)" 2>&1 | tee "$log"; then
    exit 0
fi
# The leak checker stops every thread to scan memory at exit; now and then its own tracer crashes
# ("LeakSanitizer has encountered a fatal error") after every test function passed. That is the
# tool failing, not a finding, so such a run is tried once more. A leak, a memory error or
# undefined behaviour is reported by the sanitizers in other words and fails the run at once.
if grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
    ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|^FAIL!' "$log"; then
    echo "The leak checker itself failed; running the failed tests once more."
    ctest --rerun-failed --output-on-failure
else
    exit 1
fi
