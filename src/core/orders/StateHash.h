#pragma once
// A fingerprint of the battle (never of the view, the selection or the search marks):
// equal for equal battles, different for any change of a unit, hex, city, group, score,
// weather, turn or the state of the dice.

#include <cstdint>

#include "state/Game.h"

namespace ov {

uint64_t StateHash(const Game& g);
// The same for a kept state: equal to the hash of the game it was taken from.
uint64_t StateHash(const BattleSnapshot& s);

}  // namespace ov
