#!/usr/bin/env bash
# Remakes the README's pictures, docs/images/battle.png and docs/images/new-game.png, with the
# window tests' screenshot hook: the Vistula battle in play and the New Game dialog, offscreen.
#   scripts/screenshots.sh [BUILD-DIR]   (default build-screens, a Release build with the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-screens}
scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORDAVIN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target app_tests
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
ORDAVIN_SCREENSHOTS="$shots" QT_QPA_PLATFORM=offscreen \
  "$build/tests/app/app_tests" --gtest_filter='BattleWindow.APlayerSelectsMovesSeesTheOddsAttacksAndEndsTheTurn'
cp "$shots/play-4-odds.png" docs/images/battle.png
cp "$shots/play-new-game.png" docs/images/new-game.png
echo "docs/images/battle.png and docs/images/new-game.png made"
