#!/usr/bin/env bash
# Formats every C++ source of the project with .clang-format, or with --check
# lists the files that differ from it and fails.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
FORMATO="${CLANG_FORMAT:-clang-format}"
mapfile -t sorgenti < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--check" ]; then
  "$FORMATO" --dry-run -Werror "${sorgenti[@]}"
else
  "$FORMATO" -i "${sorgenti[@]}"
fi
