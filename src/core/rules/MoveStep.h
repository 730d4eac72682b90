#pragma once
// The cost of one step, worked from what the two hexes hold; shared by MoveCost and the
// reach search, which reads each hex it visits only once.

#include <array>
#include <cstdint>
#include <span>

#include "rules/Stacking.h"
#include "state/Game.h"

namespace ov {

// The moving stack as the cost of a step sees it.
struct Mover {
  int32_t Unit = 0;
  int32_t UnitHex = NoHex;
  int32_t Side = 0;
  int32_t StartHex = NoHex;
  JoiningUnits Joining;           // the units that move, as the stacking test counts them
  bool Rail = false;
  bool Retreat = false;
  bool Force = false;
  int32_t Weather = 0;
  int32_t MoverAtk = 0;
  int32_t Gov = 0;
  std::array<bool, 7> Present{};
};

using ClassCosts = std::array<int32_t, 7>;

// The mover of the stack headed by unit, from the game's movement state; retreat: the stack
// is driven back by combat.
Mover MoverOf(const Game& g, int32_t unit, std::span<const int32_t> list, bool retreat);

// What a step into or out of hex needs to know, read in one pass over its layers and stack.
void ReadStepInfo(const Game& g, const Mover& m, int32_t hex, HexStepInfo& info);

// The governing cost of the step from -> to in direction dir (0 when not adjacent), or a
// MoveRefusal; cost receives every class's cost.
int32_t StepCost(const Mover& m, const HexStepInfo& from, const HexStepInfo& to, int32_t toHex, int32_t dir,
                 ClassCosts& cost);

}  // namespace ov
