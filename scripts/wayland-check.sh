#!/usr/bin/env bash
# Runs the suite's start-up check (build/tests/app/tst_StartUp) once as a Wayland client of a
# headless Weston: the main window reaches the screen, a program opens, the journal opens and the
# suite quits. Then the saved-entry check (tst_OpenSavedEntries), where a file handed to the
# running suite asks for its window to come forward, which Wayland may refuse. Weston gets a runtime folder and socket name of its own, so a desktop session on
# this machine is neither used nor disturbed, and is ended by its process id.
# Usage: scripts/wayland-check.sh [build folder]   (needs the Debian packages weston and qt6-wayland)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
checks=("$build/tests/app/tst_StartUp" "$build/tests/app/tst_OpenSavedEntries")
for check in "${checks[@]}"; do
    if [ ! -x "$check" ]; then
        echo "wayland-check: $check is missing (build the tests first)" >&2
        exit 1
    fi
done

runtime="$(mktemp -d)"
chmod 0700 "$runtime"
socket="tavren-check-$$"
weston_pid=""
finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap finish EXIT

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "wayland-check: Weston did not start; its log:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

# Only Wayland: no X display to fall back to, and the checks fail unless Qt's Wayland plugin runs them.
for check in "${checks[@]}"; do
    echo "== $(basename "$check") under Wayland (headless Weston)"
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        TAVREN_EXPECT_PLATFORM=wayland "$check"
done
