#!/usr/bin/env bash
# Builds Vesk Edit and starts it. With a directory argument the editor starts
# there (its data directory is the directory it starts in); without one it
# starts on a generated demo directory holding sample slots 30 and 31.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Without a display Qt stops with a platform error that does not say what
# to do; say it in one line instead.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set): start it in a desktop session, or run QT_QPA_PLATFORM=offscreen ./run.sh for a smoke run without windows" >&2
  exit 1
fi
"$here/scripts/setup.sh"
build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target vesk-edit vesk-sample-data
data="${1:-}"
if [ -z "$data" ]; then
  data="$build/demo-data"
  [ -f "$data/tqs030.dat" ] || "$build/vesk-sample-data" "$data"
fi
cd "$data"
exec "$build/vesk-edit"
