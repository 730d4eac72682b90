#pragma once
// An air wing changing its base: it leaves its stack and joins the stack of the airfield; what
// the player is told of a relocation and why no airfield can be chosen.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t SoundAirMove = 14;

// Puts the air unit on top of the airfield hex's stack and takes it out of its old one,
// redraws the hex it left and plays the air sound to the end. False when hex is not on the
// table, is the unit's own hex or holds 20 units already.
bool RelocateAirUnit(Game& g, Frontend& fe, int32_t unit, int32_t hex);

// The log of a relocation from source to dest of the wings moving, before they move: which
// wings went where, then each wing of the side that stays at source and why (flown already,
// out of range, no room).
std::vector<std::string> RelocationReport(const Game& g, int32_t source, int32_t dest,
                                          std::span<const int32_t> moving);

// Why the ready wings of source reach no airfield: no other airfield held by own units, or
// the nearest such needs more range than they have, or those in range have no room.
std::string WhyNoAirfieldInReach(const Game& g, int32_t source);

}  // namespace ov
