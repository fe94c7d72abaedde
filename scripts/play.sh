#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up (install what is missing, build the game alone: no tests, no
# benchmarks) and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build briscola
exec build/bin/briscola "$@"
