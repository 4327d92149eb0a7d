#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail

# ccache: builds in a fresh folder or clone compile only what changed (cmake/BuildCache.cmake).
# poppler-utils: the printing tests read their PDFs back with pdftotext; valgrind runs one window
# test under memcheck; clang-format-14 checks the layout of the code (scripts/check-format.sh);
# python3 runs scripts/check-layers; weston and qt6-wayland run the start-up once as a Wayland client
# of a headless compositor (scripts/wayland-check.sh).
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite fonts-dejavu-core
          poppler-utils valgrind clang-format-14 ccache python3 weston qt6-wayland "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    # The package lists may be stale on a fresh machine.
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
