#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up (install what is missing, the test tools too; build everything with
# warnings as errors) and run the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
BRISCOLA_TESTS=ON BRISCOLA_WERROR=ON scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
