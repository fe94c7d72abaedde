#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary root (DESTDIR) and checks what a
# desktop needs of it: the layout, the menu entry and the AppStream file (with
# their validators, when installed), the manual page, --version and --help without a display,
# and the installed program started from a read-only prefix as an ordinary
# user: it finds its data files, its computer list goes to the user's data
# folder, the game itself starts headless, and a moved prefix still works.
# Usage: test_installazione.sh CMAKE BUILD-DIR
set -euo pipefail
CMAKE="$1"
BUILD="$2"
PREFIX=/opt/briscola-prova
ID=org.orvento.briscola

LAVORO="$(mktemp -d)"
pulisci() { chmod -R u+w "$LAVORO" 2>/dev/null || true; rm -rf "$LAVORO"; }
trap pulisci EXIT
chmod 755 "$LAVORO"
fallito=0
errore() { echo "FAIL: $*" >&2; fallito=1; }
ok() { echo "ok: $*"; }

DESTDIR="$LAVORO/radice" "$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$LAVORO/install.log" \
  || { cat "$LAVORO/install.log" >&2; errore "cmake --install"; exit 1; }
P="$LAVORO/radice$PREFIX"

# The layout.
for f in games/briscola \
         share/briscola/carta.wav share/briscola/default.htm share/briscola/default.it.htm \
         share/briscola/music/Zorvala.MID share/briscola/music/Briscola.MID \
         share/briscola/music/Chill1.MID share/briscola/music/Cool1.MID \
         share/briscola/music/Amb_iant.MID share/briscola/music/Gd_vibes.MID \
         share/briscola/decks/piacentine.rcc share/briscola/decks/sicilian.rcc \
         share/briscola/decks/trevisane.rcc share/briscola/decks/bergamasche.rcc \
         share/briscola/decks/french.rcc \
         share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
         share/icons/hicolor/16x16/apps/$ID.png share/icons/hicolor/32x32/apps/$ID.png \
         share/icons/hicolor/48x48/apps/$ID.png share/icons/hicolor/256x256/apps/$ID.png \
         share/man/man6/briscola.6.gz share/doc/briscola/copyright share/doc/briscola/changelog.gz; do
  [ -s "$P/$f" ] || errore "missing $f"
done
[ -x "$P/games/briscola" ] || errore "games/briscola is not executable"
# Nothing of the build's own (tests, tools) comes along.
extra="$(find "$P" -path "$P/share" -prune -o -type f ! -path "$P/games/briscola" -print)"
[ -z "$extra" ] || errore "unexpected files outside share: $extra"
ok "layout"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$P/share/applications/$ID.desktop" || errore "desktop-file-validate"
  grep -q '^Categories=Game;CardGame;$' "$P/share/applications/$ID.desktop" || errore "categories"
  grep -q '^MimeType=x-scheme-handler/briscola;$' "$P/share/applications/$ID.desktop" || errore "invitation links"
  ok "desktop entry"
else
  echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --strict --no-net "$P/share/metainfo/$ID.metainfo.xml" || errore "appstreamcli validate"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$P/share/metainfo/$ID.metainfo.xml" \
    || errore "the AppStream file does not carry the licence"
  if grep -Eq 'example\.(org|com)|proprietary|@[A-Z_]+@' "$P/share/metainfo/$ID.metainfo.xml"; then
    errore "a placeholder in the AppStream file"
  fi
  ok "AppStream file"
else
  echo "skipped: appstreamcli is not installed"
fi

# The manual page reads, and names the options, the port and the record files.
if command -v man >/dev/null; then
  manuale="$(MANWIDTH=80 man -l "$P/share/man/man6/briscola.6.gz" 2>"$LAVORO/man.err")" || errore "man -l"
  [ ! -s "$LAVORO/man.err" ] || { cat "$LAVORO/man.err" >&2; errore "man -l warned"; }
  for voce in --paths --add-computer --version 1001 server.ini numbers.ini BRISCOLA_COM_PORTS; do
    grep -q -- "$voce" <<<"$manuale" || errore "the manual page does not mention $voce"
  done
  ok "manual page"
else
  echo "skipped: man is not installed"
fi

# --version and --help print and end without any display to open a window on.
versione="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$P/games/briscola" --version)" \
  || errore "--version failed"
[[ "$versione" =~ [0-9]+\.[0-9]+\.[0-9]+ ]] || errore "--version printed: $versione"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$P/games/briscola" --help \
  | grep -q -- '--version' || errore "--help"
ok "--version ($versione) and --help"

# From here on the prefix is read-only and the program runs as an ordinary
# user: "nobody" when the test runs as root, else the user running it.
chmod -R a-w "$LAVORO/radice"
DATI="$LAVORO/dati"
mkdir -p "$DATI"
come_utente=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$DATI"
  come_utente=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
esegui() {
  "${come_utente[@]}" env XDG_DATA_HOME="$DATI" QT_QPA_PLATFORM=offscreen BRISCOLA_AUDIO=0 "$@"
}

percorsi="$(esegui "$P/games/briscola" --paths)" || errore "--paths"
for voce in "title song" "table song" "card sound" "rules"; do
  riga="$(grep "^$voce: " <<<"$percorsi" || true)"
  [[ "$riga" == "$voce: $P/share/briscola/"* ]] || errore "$voce not found in the data folder: $riga"
done
ok "data files found in $PREFIX/share/briscola"

esegui "$P/games/briscola" --add-computer "pc-del-salotto" || errore "--add-computer"
lista="$(find "$DATI" -name server.ini)"
if [ -z "$lista" ]; then
  errore "no server.ini in the user's data folder"
else
  [ "$(stat -c %s "$lista")" -eq 260 ] || errore "server.ini is not one 260-byte record"
  [ "$(head -c 14 "$lista")" = "pc-del-salotto" ] || errore "server.ini does not hold the computer"
  grep -q "^server.ini: $lista\$" <<<"$(esegui "$P/games/briscola" --paths)" || errore "--paths does not show $lista"
  ok "computer list written to ${lista#$LAVORO/}"
fi
[ ! -e "$P/games/server.ini" ] || errore "server.ini written beside the installed executable"

# The game itself starts and keeps running (headless) until stopped.
set +e
esegui timeout 5 "$P/games/briscola" >"$LAVORO/gioco.log" 2>&1
esito=$?
set -e
[ "$esito" -eq 124 ] || { cat "$LAVORO/gioco.log" >&2; errore "the game ended by itself (exit $esito)"; }
ok "the installed game starts headless"

# A moved prefix still finds its data: the data folder is found from the
# executable's own place.
chmod -R u+w "$LAVORO/radice"
mv "$LAVORO/radice" "$LAVORO/spostata"
Q="$LAVORO/spostata$PREFIX"
grep -q "^card sound: $Q/share/briscola/carta.wav\$" <<<"$("$Q/games/briscola" --paths)" \
  || errore "a moved prefix does not find its data"
ok "moved prefix"

exit $fallito
