#!/usr/bin/env bash
# Configures (once) and builds the project in build/ as a Release build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# TAVREN_WERROR=ON (as the test command sets it) makes every warning an error.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVREN_WERROR="${TAVREN_WERROR:-OFF}"
cmake --build "$build" --parallel "$(nproc)"
