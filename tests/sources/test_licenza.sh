#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence (SPDX) near its top.
# Usage: test_licenza.sh SOURCE-DIR
set -euo pipefail
cd "$1"
command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "skipped: not a git work tree"; exit 77; }
fallito=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  # The AppStream file's metadata is CC0, as AppStream asks; the rest GPL.
  licenza='GPL-3.0-or-later'
  case "$f" in *.metainfo.xml.in) licenza='CC0-1.0' ;; esac
  if ! head -n 3 "$f" | grep -q "SPDX-License-Identifier: $licenza"; then
    echo "FAIL: $f has no SPDX line for $licenza" >&2
    fallito=1
  fi
done < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*CMakeLists.txt' '*.htm' '*.desktop' '*.metainfo.xml.in' '*.6' .ci/run)
[ "$fallito" -eq 0 ] && echo "ok: every source file names its licence"
exit "$fallito"
