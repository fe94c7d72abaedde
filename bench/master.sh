#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The master computer against the designed one (goal: 83% of the games that
# are not 60-60 draws, the 95% interval's lower end at least 81%) and against
# the strong one (goal: 55%, lower end above 50%), with classic against classic
# and strong against classic as baselines on the same decks in the same run;
# and the time of each master decision on one core (goals: median at most
# 50 ms, worst at most 500 ms). Arguments go to the program:
# [N games per seat] [--seed S] [--ideas] [--only-classic] [--no-baselines]
# [--jobs J] [name=value ...].
# With one job the program is held to one core; with more, each match runs
# on a thread of its own, and the CPU time of the master's own thread is the
# figure that tells its speed on one core.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${BUILD:-build}/bin"
[ -x "$BIN/briscola-bench-master" ] || { echo "build first: $BIN/briscola-bench-master missing" >&2; exit 1; }
uptime
case " $* " in
*" --jobs "*) exec "$BIN/briscola-bench-master" "$@" ;;
*) exec taskset -c 0 "$BIN/briscola-bench-master" "$@" ;;
esac
