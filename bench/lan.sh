#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The network line: the move round trip between two copies of the TCP
# transport on the loopback (goal: median under 1 ms of the program's own
# work) and the CPU while waiting 10 s for a remote move (goal: under 1% of
# one core).
# Usage: bench/lan.sh [moves]    (BUILD=dir picks the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${BUILD:-build}/bin"
[ -x "$BIN/briscola-bench-lan" ] || { echo "build first: $BIN/briscola-bench-lan missing" >&2; exit 1; }
exec "$BIN/briscola-bench-lan" "${1:-400}"
