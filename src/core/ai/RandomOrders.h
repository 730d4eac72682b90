#pragma once
// The yardstick the computer's styles are measured against: a player that gives random orders
// among those the battle accepts. Its draws come from dice of its own, so the battle's dice
// (and the replay of its log) do not depend on them, and the same dice give the same game.

#include "frontend/Frontend.h"
#include "state/Game.h"
#include "state/Random.h"

namespace ov {

// Plays the side to move as a player would: each ground unit, in an order drawn from dice,
// stays on one draw in four, else moves to a hex drawn among those a Move order accepts, and
// then attacks an enemy beside it drawn among those an Attack order accepts on one draw in
// two. Every order goes through WhyNot and Apply; the side-turn always ends with End Turn.
// Nobody may play the side as the computer (Set.ComputerSide) while it acts.
void RandomSideTurn(Game& g, Frontend& fe, Random& dice);

}  // namespace ov
