#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU and peak memory while the table's song plays through the real sound path
# (FluidSynth with the General MIDI soundfont, SDL's "disk" driver in place of
# a sound card). Goals: under 5% of one core, under 100 MB.
# Usage: bench/music.sh [seconds]    (BUILD=dir picks the build folder)
# For the whole game with its music on, the screens bench gives the peak too:
#   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null bench/screens.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${BUILD:-build}/bin"
[ -x "$BIN/briscola-bench-music" ] || { echo "build first: $BIN/briscola-bench-music missing" >&2; exit 1; }
# SDL announces its disk driver on stderr; the figures go to stdout.
exec "$BIN/briscola-bench-music" "${1:-20}" 2>/dev/null
