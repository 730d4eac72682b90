#pragma once
// An air wing changing its base: it leaves its stack and joins the stack of the airfield.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t SoundAirMove = 14;

// Puts the air unit on top of the airfield hex's stack and takes it out of its old one,
// redraws the hex it left and plays the air sound to the end. False when hex is not on the
// table, is the unit's own hex or holds 20 units already.
bool RelocateAirUnit(Game& g, Frontend& fe, int32_t unit, int32_t hex);

}  // namespace ov
