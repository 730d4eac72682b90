/*
 * Spreads each unit's strength into its six neighbouring hexes and turns the sums into odds and
 * movement costs. ComputeZonesOfControl asks UnitZoCStrength about each neighbour and adds the
 * answers up per side in the hex table. ZoCOdds reads those sums, so they must be rebuilt after
 * units move or change; ZocExitCost prices the column it gives.
 */
#include "rules/ZonesOfControl.h"

#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/OddsColumns.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

bool MajorRiverBetween(const Game& g, int32_t from, int32_t to) {
  const Direction dir = HexDirection(g, from, to);
  if (dir.DirFrom == 0) return false;
  // A river marked in either hex is enough: DirFrom is the shared side seen from one hex, DirBack
  // from the other.
  return HexRiverSides(g, from).Major[static_cast<size_t>(dir.DirFrom)] != 0 ||
         HexRiverSides(g, to).Major[static_cast<size_t>(dir.DirBack)] != 0;
}

bool IsWaterHex(int32_t terrain) { return terrain == TerLake || terrain == TerSea; }

}  // namespace

void ComputeZonesOfControl(Game& g) {
  for (HexRec& h : g.HexTable) h.ZocSide = h.ZocStrGer = h.ZocStrSov = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (!InPlay(u) || !g.ValidHex(u.Hex)) continue;
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t to = HexNeighbour(g, d, u.Hex);
      if (to < 0) continue;
      const int32_t strength = UnitZoCStrength(g, n, u.Hex, to);
      if (strength == 0) continue;
      if (u.Side == SideGerman) g.Hex(to).ZocStrGer += strength;
      else if (u.Side == SideSoviet) g.Hex(to).ZocStrSov += strength;
    }
  }
  // Strengths of 4 and 6 on the two sides give 1 | 2 = 3, ZocBoth.
  for (HexRec& h : g.HexTable) h.ZocSide = (h.ZocStrGer != 0 ? ZocGerman : 0) | (h.ZocStrSov != 0 ? ZocSoviet : 0);
}

int32_t UnitZoCStrength(const Game& g, int32_t unit, int32_t from, int32_t to) {
  if (!g.ValidHex(to)) return 0;
  const UnitRec& u = g.Unit(unit);
  if (u.ZocLost != 0 || u.Status == StRabble || u.AtkStr == 0 || u.OnRail != 0) return 0;
  if (IsPartisan(u) || IsAirUnit(u)) return 0;
  const int32_t terrain = HexMoveTerrain(g, to);
  if (terrain < 0) return 0;
  const int32_t category = UnitCategory(u);
  // Boats reach only along rivers and over water; nothing else stops them.
  if (category == CatNaval) return IsWaterHex(terrain) || HexRiverSides(g, to).Count > 0 ? u.AtkStr : 0;
  if (terrain == TerSwamp || IsWaterHex(terrain) || terrain == TerMapBorder) return 0;
  if (terrain == TerHeavyForest && (category == CatMotorised || category == CatSupport)) return 0;
  if (MajorRiverBetween(g, from, to)) return 0;
  return u.AtkStr;
}

int32_t ZoCOdds(const Game& g, int32_t side, int32_t strength, int32_t hex) {
  const HexRec& h = g.Hex(hex);
  const int32_t z = side == SideGerman ? h.ZocStrSov : h.ZocStrGer;
  // The ratio is in whole hundredths, rounded down: 10 against 3 gives 333. An empty zone takes
  // RatioAgainstNothing, which also avoids dividing by zero.
  return OddsColumnForRatio(z == 0 ? RatioAgainstNothing : strength * 100 / z);
}

// Better odds make leaving cheaper: column 4 costs 3, column 5 costs 2, and from column 11 on it
// is free.
int32_t ZocExitCost(int32_t column) {
  if (column <= 4) return 3;
  if (column <= 7) return 2;
  if (column <= 10) return 1;
  return 0;
}

}  // namespace ov

