#pragma once
// Playing a battle again from its record: from its start for a load or a check, and the
// side-turn before the present one for the player to watch.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// g's battle rebuilt from the start of its record by its first count orders, carried out
// through fe (a silent one for checks and loads). Null when the record does not reach back
// to the start, or an order is refused on the way (the record does not fit the battle).
std::unique_ptr<Game> ReplayFromStart(const Game& g, size_t count, Frontend& fe);

// The side-turn before the present one, the computer's too: the battle as it began and the
// orders given in it (End Turn left out). Null state when there is none to show.
struct SideTurnReplay {
  std::unique_ptr<Game> Battle;
  std::span<const Order> Orders;
};
SideTurnReplay LastSideTurnReplay(const Game& g);

// Why "Replay Last Side-Turn" has nothing to show; empty when it has.
std::string WhyNoReplay(const Game& g);

}  // namespace ov
