/*
 * Decides whether a unit may follow up into a hex, as a chain of refusals that runs from cheap
 * checks of the numbers to the river crossing. Who holds the hex and what its terrain is count for
 * all units; the bridge test at the end concerns motorised and support units alone. Nothing is
 * changed, so the question can be asked for any number of hexes before a move.
 */
#include "rules/Advance.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

bool HasPontoonOfSide(const Game& g, int32_t hex, int32_t side) {
  for (int32_t unit : StackOf(g, hex)) {
    const UnitRec& u = g.Unit(unit);
    if (u.UnitType == TypePontoon && u.Side == side) return true;
  }
  return false;
}

// The hex marks a major river on that hexside; true when it also spans it with an intact
// road bridge or holds a pontoon bridge of side.
bool BridgedAt(const Game& g, int32_t hex, int32_t dir, int32_t side) {
  // Bomb damage on the hex rules out its road bridges in every direction. A pontoon bridge serves
  // whichever hexside is asked about, but only for its own side.
  if (g.Hex(hex).BombDmg == 0 && HexBridgeSides(g, hex).Road[static_cast<size_t>(dir)] != 0) return true;
  return HasPontoonOfSide(g, hex, side);
}

bool TerrainTakes(int32_t category, int32_t terrain) {
  // Border, swamp and negative terrain refuse every category. Below, lake and sea refuse the three
  // land categories, and heavy forest refuses motorised and support units while leg units pass.
  if (terrain < 0 || terrain == TerMapBorder || terrain == TerSwamp) return false;
  const bool water = terrain == TerLake || terrain == TerSea;
  const bool land = category == CatMotorised || category == CatLeg || category == CatSupport;
  if (water && land) return false;
  if (terrain == TerHeavyForest && (category == CatMotorised || category == CatSupport)) return false;
  return true;
}

}  // namespace

bool CanAdvanceInto(const Game& g, int32_t unit, int32_t from, int32_t to) {
  if (!g.ValidUnit(unit) || !g.ValidHex(from) || !g.ValidHex(to) || to == from) return false;
  if (IsOffMap(g, to)) return false;
  const UnitRec& u = g.Unit(unit);
  const int32_t owner = HexOwner(g, to);
  if (owner != 0 && owner != u.Side) return false;

  const int32_t category = UnitCategory(u);
  const int32_t terrain = HexMoveTerrain(g, to);
  if (!TerrainTakes(category, terrain)) return false;
  // Outside lakes and seas a naval unit needs river sides on both hexes, the one it leaves and the
  // one it enters.
  if (category == CatNaval && terrain != TerLake && terrain != TerSea &&
      (HexRiverSides(g, from).Count == 0 || HexRiverSides(g, to).Count == 0)) {
    return false;
  }

  if (category != CatMotorised && category != CatSupport) return true;
  const Direction dir = HexDirection(g, from, to);
  if (dir.DirFrom == 0) return true;
  // The shared hexside can be marked on either hex, so both are read, each in its own direction. A
  // bridge counts only on a hex that carries the mark; one such bridge is enough.
  const bool markedFrom = HexRiverSides(g, from).Major[static_cast<size_t>(dir.DirFrom)] != 0;
  const bool markedTo = HexRiverSides(g, to).Major[static_cast<size_t>(dir.DirBack)] != 0;
  if (!markedFrom && !markedTo) return true;
  return (markedFrom && BridgedAt(g, from, dir.DirFrom, u.Side)) || (markedTo && BridgedAt(g, to, dir.DirBack, u.Side));
}

}  // namespace ov
