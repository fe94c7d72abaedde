#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle CPU while the program waits, launch to first paint, and peak memory.
# Runs under Xvfb when it is there (a real window), offscreen otherwise or
# when asked for: QT_QPA_PLATFORM=offscreen bench/screens.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${BUILD:-build}/bin"
if [ "${QT_QPA_PLATFORM:-}" != offscreen ] && command -v xvfb-run >/dev/null; then
  exec env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" "$BIN/briscola-bench-screens"
else
  QT_QPA_PLATFORM=offscreen exec "$BIN/briscola-bench-screens"
fi
