#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what this project needs on Debian 12 (idempotent: nothing is asked
# of apt when every package is there already), then configures and builds:
# everything (program, tests, benchmarks, tools), or only the targets named.
# Usage: scripts/setup.sh [build-dir [target...]]
#   scripts/setup.sh build briscola   the game and the files it reads beside it
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
TARGETS=("${@:2}")

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qcoro-qt6-dev
  # Qt Charts' CMake files need Qt OpenGL's, which its package does not pull in.
  qt6-charts-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libfluidsynth-dev fluid-soundfont-gm libsdl2-dev libasound2-dev
  fonts-liberation xvfb xauth xdg-utils
  desktop-file-utils appstream
  # Asking the home router to forward the game's port (UPnP IGD, NAT-PMP), and
  # announcing and finding hosts on the local network (DNS-SD through Avahi).
  libminiupnpc-dev libnatpmp-dev libavahi-client-dev
)
# Only for the test suite (BRISCOLA_TESTS=ON, set by scripts/test.sh), so the
# play command never puts a router daemon on a player's desktop: the
# package's own checks (lintian, man), the formatter, and network namespaces
# with a real router (miniupnpd, nftables) and a real Avahi daemon on a bus
# of its own.
if [ "${BRISCOLA_TESTS:-}" = ON ]; then
  PACKAGES+=(lintian man-db clang-format
             iproute2 nftables miniupnpd miniupnpd-nftables avahi-daemon dbus-daemon)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# BRISCOLA_WERROR=ON (the test command sets it) makes warnings errors.
OPZIONI=(-DCMAKE_BUILD_TYPE=Release)
if [ "${BRISCOLA_WERROR:-}" = ON ]; then OPZIONI+=(-DBRISCOLA_WERROR=ON); fi
cmake -S . -B "$BUILD" "${OPZIONI[@]}"
if ((${#TARGETS[@]})); then
  cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]}"
else
  cmake --build "$BUILD" -j"$(nproc)"
fi
