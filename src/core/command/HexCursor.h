#pragma once
// The keyboard's hex cursor: where it starts and where an arrow key takes it. The window
// treats Enter on the cursor's hex as a left click there.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// The selected unit's hex, else the hex in the middle of the view.
int32_t HexCursorStart(const Game& g);

// The hex dCol columns across and dRow rows down from hex, held at the map's edges.
int32_t StepHexCursor(const Game& g, int32_t hex, int32_t dCol, int32_t dRow);

// Whether hex lies inside the part of the map the view shows.
bool HexInView(const Game& g, int32_t hex);

}  // namespace ov
