/*
 * Measures hexes for the move rules without changing the game. EstimateOdds gathers the enemies
 * around a hex, puts each through EstimateColumn and keeps the best or worst column, while the
 * other tests answer questions of safety, forests, objectives and forts. VPAdjacent and
 * FortExposed take no side and use the side to move, so their answers hold only for that side's
 * own units. Owner 0 counts as held by nobody, neither friend nor enemy.
 */
#include "ai/HexScores.h"

#include <algorithm>

#include "ai/NearestHex.h"
#include "rules/CombatOdds.h"
#include "rules/CombatStrength.h"
#include "rules/Engineers.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/OddsColumns.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"

namespace ov {

std::vector<int32_t> EnemyNeighbourHexes(const Game& g, int32_t hex, int32_t side) {
  std::vector<int32_t> out;
  if (!g.ValidHex(hex)) return out;
  // The directions are 1 to 6 and index the neighbour list directly, so slot 0 is passed over.
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = ListNeighbours(g, hex)[static_cast<size_t>(d)];
    if (!g.ValidHex(n)) continue;
    const int32_t owner = HexOwner(g, n);
    if (owner != 0 && owner != side) out.push_back(n);
  }
  return out;
}

int32_t EstimateColumn(const Game& g, int32_t attack, int32_t fromHex, int32_t defHex) {
  const int32_t d = HexCombatStrength(g, defHex, CombatDefence);
  const int32_t support = RangedFireSupport(g, HexTopLand(g, fromHex), true, defHex);
  if (support != 0) attack += g.Unit(support).AtkStr;
  // Multiplying before the integer division keeps two decimals of the ratio: 7 against 4 gives
  // 175. A defence of 0 takes the fixed ratio instead of dividing by zero.
  const int32_t ratio = d == 0 ? RatioAgainstNothing : attack * 100 / d;
  int32_t column = OddsColumnForRatio(ratio) - HexDefTerrain(g, defHex);
  if (g.Hex(defHex).Fort != 0 && HexEngineerUnit(g, fromHex) != 0) ++column;
  if (RiverBetween(g, fromHex, defHex) == MajorRiverSide) --column;
  if (g.Hex(fromHex).AirSupport != 0) ++column;
  const int32_t atkArmour = ArmourValue(g, fromHex, true);
  const int32_t defArmour = ArmourValue(g, defHex, false);
  if (atkArmour > defArmour) ++column;
  if (atkArmour < defArmour) --column;
  // Terrain and the shifts can push the column past either end, so it is brought back into the
  // valid range last, after all of them have counted.
  return std::clamp(column, FirstOddsColumn, LastOddsColumn);
}

int32_t EstimateOdds(const Game& g, int32_t unit, int32_t hex, int32_t mode) {
  const UnitRec& u = g.Unit(unit);
  const std::vector<int32_t> enemies = EnemyNeighbourHexes(g, hex, u.Side);
  const int32_t own = HexCombatStrength(g, u.Hex, CombatAttack);
  if (enemies.empty() || own == 0) return 0;
  // The unit joins whatever already stands in hex (none of it when hex is its own).
  const int32_t attack = own + (hex == u.Hex ? 0 : StackAttackStrength(g, hex));
  // The start value 99 lies above the columns EstimateColumn returns, so the first enemy replaces
  // it in the worst case. The early return for no enemies keeps 99 from getting out.
  int32_t result = mode == EstimateBest ? 0 : 99;
  for (int32_t e : enemies) {
    const int32_t c = EstimateColumn(g, attack, hex, e);
    result = mode == EstimateBest ? std::max(result, c) : std::min(result, c);
  }
  return result;
}

bool IsSafeHex(const Game& g, int32_t hex, int32_t side) {
  // The extra 1 tolerates a slightly stronger enemy: with a defence of 4, a stack attacking with 5
  // leaves the hex safe and one with 6 does not. Each stack is compared alone, not added to the
  // others.
  const int32_t def = HexCombatStrength(g, hex, CombatDefence) + 1;
  // Path distance below 4 means HexDistance + 1 <= 4: the hexes a range of 4 covers.
  for (int32_t i : HexesInRange(g, hex, 4)) {
    if (g.Hex(i).UnitCnt == 0 || HexOwner(g, i) == side) continue;
    if (HexDistance(g, hex, i, HexDistanceGrid) >= 6) continue;
    if (StackAttackStrength(g, i) > def) return false;
  }
  return true;
}

int32_t ForestDistance(const Game& g, int32_t hex, int32_t within) {
  // Ring by ring outwards: the first ring that holds a forest gives the distance.
  const RowCol c = HexRowCol(g, hex);
  // No two hexes of the map are further apart than its rows plus columns, so a large within costs
  // no extra rings.
  const int32_t reach = std::min(within, g.Hdr.MapRows + g.Hdr.MapCols);
  auto forest = [&](int32_t row, int32_t col) {
    if (row < 0 || row >= g.Hdr.MapRows || col < 0 || col >= g.Hdr.MapCols) return false;
    const int32_t h = row * g.Hdr.MapCols + col;
    return h < g.Hdr.HexCount && HexHasForest(g, h);
  };
  for (int32_t d = 0; d <= reach; ++d) {
    for (int32_t dr = -d; dr <= d; ++dr) {
      const int32_t dc = d - std::abs(dr);
      // Each row of a ring has two hexes, dc columns to either side: for d 3 and dr -1 they lie 2
      // columns left and right. At dc 0 both are the same hex, which is tested once.
      if (forest(c.Row + dr, c.Col - dc) || (dc != 0 && forest(c.Row + dr, c.Col + dc))) return d;
    }
  }
  return 999;
}

bool VPAdjacent(const Game& g, int32_t hex, int32_t mode) {
  const int32_t side = g.Play.CurSide;
  for (int32_t n : ListNeighbours(g, hex)) {
    if (!g.ValidHex(n) || g.Hex(n).HexVP == 0) continue;
    const int32_t owner = HexOwner(g, n);
    if (mode == VPHeldByEnemy && owner != 0 && owner != side) return true;
    if (mode == VPHeldByOwn && owner == side) return true;
  }
  return false;
}

bool FortExposed(const Game& g, int32_t hex) {
  int32_t empty = 0;
  for (int32_t n : ListNeighbours(g, hex)) {
    if (!g.ValidHex(n) || g.Hex(n).Fort == 0) continue;
    const int32_t owner = HexOwner(g, n);
    if (owner != 0 && owner != g.Play.CurSide) return true;
    // An own fort neighbour needs no further test. An empty one is tolerated once, and only if the
    // zone of control there is German alone; a second empty one makes the count exceed 1.
    if (owner != 0) continue;
    ++empty;
    if (g.Hex(n).ZocSide != ZocGerman) return true;
  }
  return empty > 1;
}

int32_t GermanFallbackTarget(const Game& g, int32_t hex) {
  const int32_t col = HexRowCol(g, hex).Col;
  // The test asks for units of either side, so an objective held by the enemy can be the target
  // too.
  auto held = [&](int32_t h) { return g.Hex(h).HexVP != 0 && g.Hex(h).UnitCnt != 0; };
  // Column col - 1 is the last one searched, which makes west strict. From column 0 the limit is
  // -1, the search returns -1 at once and the whole map is tried next.
  const int32_t west = NearestHexWhere(g, hex, held, col - 1);
  return west >= 0 ? west : NearestHexWhere(g, hex, held);
}

}  // namespace ov
