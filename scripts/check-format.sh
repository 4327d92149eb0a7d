#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as the committed .clang-format says, by
# Debian 12's clang-format 14 (other versions lay some constructs out differently). Names each file
# that differs and fails when there is one; `clang-format-14 -i FILE` puts a file right.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tool="$(command -v clang-format-14 || true)"
if [ -z "$tool" ]; then
    echo "clang-format-14 is missing; scripts/deps.sh installs it" >&2
    exit 1
fi
cd "$root"
mapfile -t files < <(find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
"$tool" --dry-run --Werror "${files[@]}"
echo "Formatting: ${#files[@]} files as .clang-format says."
