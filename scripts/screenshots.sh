#!/usr/bin/env bash
# Takes the README's pictures of the program under a virtual display (Xvfb) into docs/:
# the main window, the configuration window against vkt-sim and, where the program has them,
# the data window and the chart.
#   scripts/screenshots.sh                  the README's pictures, in English
#   scripts/screenshots.sh --all DIR        every window in all four languages into DIR/<lang>
# DISPLAY_NUMBER picks the virtual display (default 56).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh --target vkt-screenshots vkt-sim >/dev/null

display=":${DISPLAY_NUMBER:-56}"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

shots() { DISPLAY="$display" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 ./build/vkt-screenshots "$@"; }
if [ "${1:-}" = "--all" ]; then
  out="${2:?give a folder for the pictures}"
  for lang in pl en de nl; do
    shots --all --language "$lang" --out "$out/$lang"
  done
else
  shots --language en --out docs
fi
