#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (fuzz/) with clang, libFuzzer and the address and
# undefined-behaviour sanitizers in build-fuzz/, and runs each one for a fixed
# time on its seeds. Fails when any target finds a crash, a sanitizer report,
# a broken promise, a hang or runaway memory; the input that did it is kept in
# build-fuzz/trovati/. Run after scripts/test.sh, which installs the libraries.
# Usage: scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDI="${1:-20}"
BUILD=build-fuzz

# clang and its sanitizer runtimes (libFuzzer among them).
PACCHETTI=(clang libclang-rt-14-dev)
mancanti=()
for p in "${PACCHETTI[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    mancanti+=("$p")
  fi
done
if ((${#mancanti[@]})); then
  echo "Installing: ${mancanti[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${mancanti[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISCOLA_FUZZ=ON
cmake --build "$BUILD" -j"$(nproc)" --target briscola_fuzz

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$BUILD/trovati"
falliti=()
for seme in fuzz/corpus/*/; do
  nome="$(basename "$seme")"
  # Inputs the run finds go to a scratch corpus; the seeds stay as checked in.
  lavoro="$BUILD/corpus/$nome"
  mkdir -p "$lavoro"
  echo "== $nome: ${SECONDI}s"
  if ! "$BUILD/bin/$nome" -max_total_time="$SECONDI" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$BUILD/trovati/$nome-" \
       "$lavoro" "$seme" 2>"$BUILD/trovati/$nome.log"; then
    tail -n 60 "$BUILD/trovati/$nome.log"
    falliti+=("$nome")
  else
    grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$BUILD/trovati/$nome.log" | tr '\n' ' '
    echo
  fi
done

if ((${#falliti[@]})); then
  echo "Fuzz findings in: ${falliti[*]} (inputs and logs in $BUILD/trovati/)"
  exit 1
fi
echo "No findings."
