#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicking an invitation while the game runs: the desktop starts a second
# copy with the briscola:// link; it hands the link to the running copy and
# ends at once, and the running copy goes on. With no copy running, a copy
# started with a link is the game itself and stays. Each copy runs offscreen
# and silent, with a temporary folder of its own for the mailbox and the
# settings, so a player's game or another test run is never reached.
# Usage: test_consegna_invito.sh <briscola executable>
set -u
programma="$1"
cartella=$(mktemp -d)
primo=""
trap 'if [ -n "$primo" ]; then kill "$primo" 2>/dev/null; wait "$primo" 2>/dev/null; fi; rm -rf "$cartella"' EXIT
export TMPDIR="$cartella" HOME="$cartella" XDG_CONFIG_HOME="$cartella/config" XDG_DATA_HOME="$cartella/data"
export XDG_RUNTIME_DIR="$cartella" QT_QPA_PLATFORM=offscreen BRISCOLA_AUDIO=0

# Whether a process is still running after about `$2` seconds.
vive() { for _ in $(seq 1 $(($2 * 10))); do kill -0 "$1" 2>/dev/null || return 1; sleep 0.1; done; return 0; }

"$programma" >"$cartella/primo.log" 2>&1 &
primo=$!
# The first copy has opened its mailbox once its window is up.
for _ in $(seq 1 50); do
  ls "$cartella"/org.orvento.briscola-inviti-* >/dev/null 2>&1 && break
  sleep 0.1
done
ls "$cartella"/org.orvento.briscola-inviti-* >/dev/null 2>&1 || { echo "FAIL: the first copy opened no mailbox"; cat "$cartella/primo.log"; exit 1; }

for link in "briscola://192.168.1.20:1001" "briscola://[2001:db8::7]:1001" "briscola://friend.example"; do
  timeout 10 "$programma" "$link" >"$cartella/secondo.log" 2>&1
  esito=$?
  if [ "$esito" -ne 0 ]; then
    echo "FAIL: the copy started with $link did not hand it over (exit $esito)"; cat "$cartella/secondo.log"; exit 1
  fi
done
vive "$primo" 1 || { echo "FAIL: the running copy ended"; cat "$cartella/primo.log"; exit 1; }
kill "$primo"; wait "$primo" 2>/dev/null; primo=""
rm -f "$cartella"/org.orvento.briscola-inviti-*

# Nobody to hand it to: this copy is the game.
"$programma" "briscola://192.168.1.20:1001" >"$cartella/solo.log" 2>&1 &
primo=$!
vive "$primo" 3 || { echo "FAIL: a copy with a link and no other copy ended"; cat "$cartella/solo.log"; exit 1; }
echo "OK"
