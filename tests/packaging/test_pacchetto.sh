#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the finished build into a temporary folder
# and checks it as a distribution's reviewer would: lintian with no error and
# no warning, the game in /usr/games with its manual page, the licence terms
# and the changelog where Debian looks for them.
# Usage: test_pacchetto.sh CPACK BUILD-DIR
set -euo pipefail
CPACK="$1"
BUILD="$2"

command -v lintian >/dev/null || { echo "skipped: lintian is not installed"; exit 77; }
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }

LAVORO="$(mktemp -d)"
trap 'rm -rf "$LAVORO"' EXIT
fallito=0
errore() { echo "FAIL: $*" >&2; fallito=1; }
ok() { echo "ok: $*"; }

"$CPACK" --config "$BUILD/CPackConfig.cmake" -B "$LAVORO" >"$LAVORO/cpack.log" 2>&1 \
  || { cat "$LAVORO/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb="$(find "$LAVORO" -maxdepth 1 -name 'briscola_*.deb')"
[ -n "$deb" ] || { echo "FAIL: no package made" >&2; exit 1; }
ok "package $(basename "$deb")"

contenuto="$(dpkg-deb -c "$deb")"
for f in ./usr/games/briscola ./usr/share/man/man6/briscola.6.gz \
         ./usr/share/doc/briscola/copyright ./usr/share/doc/briscola/changelog.gz; do
  grep -q " $f\$" <<<"$contenuto" || errore "the package has no $f"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || errore "section is not games"
ok "contents"

if lintian --fail-on error,warning "$deb" >"$LAVORO/lintian.log" 2>&1 \
   && ! grep -qE '^[EW]: ' "$LAVORO/lintian.log"; then
  ok "lintian: no error, no warning"
else
  cat "$LAVORO/lintian.log" >&2
  errore "lintian reported errors or warnings"
fi

exit $fallito
