#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' include paths stop an include that names a higher layer; this
# catches the two ways around them, which the compiler resolves from the
# including file's own folder: a path that climbs with "..", and a core file
# reaching into its folder's screens.
# Usage: test_inclusioni.sh SOURCE-DIR
set -euo pipefail
cd "$1"
fallito=0
if grep -rnE '^\s*#\s*include\s*"[^"]*\.\./' src tests tools bench fuzz; then
  echo "FAIL: an include climbs with '..'" >&2
  fallito=1
fi
while IFS= read -r f; do
  if grep -nE '^\s*#\s*include\s*"([^"]*/)?screens/' "$f"; then
    echo "FAIL: $f is core and includes a screen" >&2
    fallito=1
  fi
done < <(find src -name '*.cpp' -o -name '*.h' | grep -v '/screens/' | grep -v '^src/shell/main.cpp$')
[ "$fallito" -eq 0 ] && echo "ok: no include gets around the layers"
exit "$fallito"
