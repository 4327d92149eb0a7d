#!/usr/bin/env bash
# Runs the suite's start-up check (build/tests/app/tst_StartUp) once as a Wayland client of a
# headless Weston: the main window reaches the screen, a program opens, the journal opens and the
# suite quits. Then the saved-entry check (tst_OpenSavedEntries), where a file handed to the
# running suite asks for its window to come forward, which a compositor may refuse.
# Weston gets a fresh runtime folder (0700) and a socket name of its own, so a desktop session on
# this machine is neither used nor disturbed, and it is ended by its process id. Every step has a
# time limit: when Weston cannot start, or a check stops answering, the script says so and fails
# instead of waiting for ever.
# Usage: scripts/wayland-check.sh [build folder]   (needs the Debian packages weston and qt6-wayland,
# which scripts/deps.sh installs)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
checks=("$build/tests/app/tst_StartUp" "$build/tests/app/tst_OpenSavedEntries")
# Seconds Weston has to open its socket, and each check to finish.
weston_start_limit=15
check_limit=240

fail() {
    echo "wayland-check: $*" >&2
    exit 1
}

for check in "${checks[@]}"; do
    [ -x "$check" ] || fail "$check is missing (build the tests first)"
done
command -v weston >/dev/null 2>&1 || fail "weston is not installed (scripts/deps.sh installs it)"
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed' ||
    fail "qt6-wayland, Qt's Wayland platform plugin, is not installed (scripts/deps.sh installs it)"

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
for _ in $(seq $((weston_start_limit * 10))); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    if kill -0 "$weston_pid" 2>/dev/null; then
        echo "wayland-check: Weston did not open its socket within ${weston_start_limit} s; its log:" >&2
    else
        echo "wayland-check: Weston could not start; its log:" >&2
    fi
    cat "$runtime/weston.log" >&2
    exit 1
fi

# Only Wayland: no X display to fall back to, and no platform named, so Qt has to choose Wayland by
# itself from WAYLAND_DISPLAY, as it does in a desktop session; the checks fail on any other platform.
for check in "${checks[@]}"; do
    name="$(basename "$check")"
    echo "== $name under Wayland (headless Weston)"
    status=0
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
        TAVREN_EXPECT_PLATFORM=wayland timeout --kill-after=10 "$check_limit" "$check" || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "wayland-check: $name did not finish within ${check_limit} s under Weston; its log:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    [ "$status" -eq 0 ] || fail "$name failed under Wayland (status $status)"
done
kill -0 "$weston_pid" 2>/dev/null || fail "Weston ended while the checks ran; its log: $(cat "$runtime/weston.log")"
