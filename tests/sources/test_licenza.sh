#!/usr/bin/env bash
# Every source file of the project names its licence (SPDX) near its top.
# Usage: test_licenza.sh SOURCE-DIR
set -euo pipefail
cd "$1"
command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: not a git work tree"; exit 77; }
fallito=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "FAIL: $f has no SPDX licence line" >&2
    fallito=1
  fi
done < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*CMakeLists.txt' '*.htm' '*.desktop' '*.metainfo.xml.in' '*.6' .ci/run)
[ "$fallito" -eq 0 ] && echo "ok: every source file names its licence"
exit "$fallito"
