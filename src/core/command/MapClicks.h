#pragma once
// What a click on the map does in game mode while no air or engineering target is being
// chosen: select, move, attack, or refuse; the right button moves or lists a stack.

#include <cstdint>

#include "state/Game.h"

namespace ov {

enum class ClickAction {
  Select,  // the hex's top unit is of the side to move
  Move,    // a unit is selected and the hex is in its reach
  Attack,  // the hex is the one whose odds are shown
  Refuse,  // sound 17
  List,    // right button: the units-in-hex list opens or closes
};

// The left button on hex.
ClickAction LeftClickAction(const Game& g, int32_t hex);
// The right or middle button on hex.
ClickAction RightClickAction(const Game& g, int32_t hex);

}  // namespace ov
