#pragma once
// A unit destroyed in play leaves the map; its leader may be lost or come back later, an
// HQ may be replaced, and the Rabble an HQ had taken in for reorganisation is lost with it.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// Turns after which a returning leader or HQ arrives.
inline constexpr int32_t LeaderReturnTurns = 2;  // + 1 on an odd roll
inline constexpr int32_t HQReturnMinTurns = 4;   // .. + 8
inline constexpr int32_t HQReturnSpread = 5;
// IsHQ of a returning leader or HQ: placed near a victory hex of its side.
inline constexpr int32_t IsHQReturning = 10;

// Destroys the unit and takes it out of its hex (its Hex stays where it was lost). Rolls:
// for a leader a die of 6 (1 or 2 loses it) and an odd/even number (returns after 2 or 3
// turns); for an HQ under the replacement rule the return turn (after 4..8 turns).
void RemoveUnitFromMap(Game& g, int32_t unit);

// The units the HQ absorbed for reorganisation are destroyed with it.
void ReleaseReplacements(Game& g, int32_t hq);

}  // namespace ov
