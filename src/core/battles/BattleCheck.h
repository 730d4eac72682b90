#pragma once
// The checks a battle passes before it is shipped: it loads without a message, every
// unit stands where it may, every reinforcement can enter, every HQ tree is well formed,
// cities, bridges and labels agree with their hexes, and a city meant to be Warsaw is
// named so that the uprising finds it.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

struct BattleProblem {
  std::string Text;
  // What the problem is about, where it is one of these (0 / NoHex otherwise).
  int32_t Unit = 0;
  int32_t City = 0;
  int32_t Group = 0;
  int32_t Hex = NoHex;
};
using BattleProblems = std::vector<BattleProblem>;

// Checks a battle loaded for play (its stacks built).
BattleProblems CheckBattle(const Game& g);

// Loads the tables of a battle as a file load does, through its bytes, and checks the
// result; every message the load shows is a problem.
BattleProblems CheckCompiledBattle(const Game& raw);

// Why a unit may not stand in hex at the start of a battle; empty when it may.
std::string PlacementProblem(const Game& g, const UnitRec& u, int32_t hex);

}  // namespace ov
