#!/usr/bin/env bash
# Configures (once) and builds the project in build/ as a Release build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# TAVREN_WERROR=ON (as the test command sets it) makes every warning an error. Left unset, the
# build keeps what it was configured with, so that a later step (the package) reuses the test
# command's build instead of building everything again.
options=(-DCMAKE_BUILD_TYPE=Release)
if [ -n "${TAVREN_WERROR:-}" ]; then options+=(-DTAVREN_WERROR="$TAVREN_WERROR"); fi
cmake -S "$root" -B "$build" "${options[@]}"
cmake --build "$build" --parallel "$(nproc)"
