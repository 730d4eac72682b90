#!/usr/bin/env bash
# Installs what is missing, builds Ordavin (Release) and starts it on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORDAVIN_BUILD_TESTS=OFF -DORDAVIN_BUILD_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "There is no display to open the Ordavin window on." >&2
  echo "Start it under a virtual X server instead:" >&2
  echo "  (cd build/run && xvfb-run -a -s '-screen 0 1280x1024x24' ./ordavin)" >&2
  exit 1
fi
cd build/run
exec ./ordavin "$@"
