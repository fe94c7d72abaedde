#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source of the project with .clang-format, or with --check
# lists the files that differ from it and fails.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
FORMATO="${CLANG_FORMAT:-clang-format}"
if ! command -v "$FORMATO" >/dev/null; then
  echo "skipped: $FORMATO is not installed (the test command, scripts/test.sh, installs it)"
  exit 77
fi
mapfile -t sorgenti < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--check" ]; then
  "$FORMATO" --dry-run -Werror "${sorgenti[@]}"
else
  "$FORMATO" -i "${sorgenti[@]}"
fi
