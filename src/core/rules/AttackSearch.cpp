/*
 * Finds targets for automatic attacks and sets the odds they must reach. AutoAttackMinOdds gives
 * the lowest column accepted, and FindAttackAtOdds looks for a neighbour at one given column,
 * using ListEnemyNeighbours for the candidates. AnyStackCanAttack asks only whether an attack is
 * possible at all, without weighing odds.
 */
#include "rules/AttackSearch.h"

#include <algorithm>

#include "rules/CombatOdds.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"

namespace ov {

int32_t AutoAttackMinOdds(Game& g) {
  if (!ComputerMoving(g)) {
    const int32_t side = g.Play.CurSide;
    // Without a valid side to move, the last column is asked for, the strictest demand there is.
    return side >= 1 && side <= 2 ? g.Set.AttackThreshold[static_cast<size_t>(side)] : LastOddsColumn;
  }
  const int32_t style = ComputerStyle(g);
  int32_t column = style == 1 ? 8 : style == 2 ? 7 : 9;
  // Draws from the battle's dice whenever the computer moves, so an added or dropped call shifts
  // the rolls that follow. Style 1 asks for column 8 or 7, style 2 for 7 or 6, any other for 9 or
  // 8.
  if (g.Rng.Draw(100) > 75) --column;
  return column;
}

EnemyNeighbours ListEnemyNeighbours(const Game& g, int32_t unit) {
  EnemyNeighbours targets;
  targets.fill(NoHex);
  if (!g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return targets;
  const NeighbourList neighbours = ListNeighbours(g, g.Unit(unit).Hex);
  for (size_t d = 1; d <= 6; ++d) {
    if (neighbours[d] != NoHex && IsEnemyOccupied(g, unit, neighbours[d])) targets[d] = neighbours[d];
  }
  return targets;
}

int32_t FindAttackAtOdds(Game& g, int32_t column, int32_t unit, int32_t hex) {
  if (!g.ValidHex(hex) || HexCombatStrength(g, hex, CombatAttack) == 0) return -1;
  const EnemyNeighbours targets = ListEnemyNeighbours(g, unit);
  for (size_t d = 1; d <= 6; ++d) {
    // Equal, not at least: a target at column 9 is not found when 8 is asked for, so a caller with
    // a minimum has to try the columns one by one.
    if (targets[d] != NoHex && PredictOdds(g, hex, targets[d], 0) == column) return targets[d];
  }
  return -1;
}

bool AnyStackCanAttack(const Game& g) {
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (g.Hex(hex).UnitCnt == 0) continue;
    const int32_t top = HexTopGround(g, hex);
    if (top == 0 || g.Unit(top).Side != g.Play.CurSide) continue;
    const EnemyNeighbours targets = ListEnemyNeighbours(g, top);
    const bool enemy = std::any_of(targets.begin() + 1, targets.end(), [](int32_t h) { return h != NoHex; });
    if (enemy && StackAttackStrength(g, hex) > 0) return true;
  }
  return false;
}

}  // namespace ov
