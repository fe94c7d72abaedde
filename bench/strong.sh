#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The strong computer against the designed one: the share of games it wins
# (goal: 60% of the games that are not 60-60 draws, with the 95% interval)
# and the time of each decision on one core (goals: median under 50 ms, worst
# under 200 ms). The baseline in the same run is classic against classic on
# the same decks. Arguments go to the program: [N games per seat] [--seed S].
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${BUILD:-build}/bin"
[ -x "$BIN/briscola-bench-strong" ] || { echo "build first: $BIN/briscola-bench-strong missing" >&2; exit 1; }
exec taskset -c 0 "$BIN/briscola-bench-strong" "$@"
