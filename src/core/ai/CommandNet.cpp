/*
 * Judges whether moving a unit to a hex would cost its formation command or supply. CutsCommand
 * picks the test by task: StrandsUnits for an HQ, LeavesCommandNet for line and support units, and
 * no objection for other tasks. The tests read the net marks and supply sources as they stand and
 * change nothing.
 */
#include "ai/CommandNet.h"

#include "ai/TaskUnits.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "turn/CommandSupply.h"

namespace ov {

namespace {

bool InNet(const Game& g, int32_t unit, int32_t hex) {
  return g.Hex(hex).CSNetMark[static_cast<size_t>(NetLevel(g, unit))] != 0;
}

// Supply is traced along roads and railways, or drawn from the map's edge or a German Festung.
bool TracesSupplyFrom(const Game& g, int32_t side, int32_t hex) {
  if (HexHasRoad(g, hex) || HexHasRail(g, hex) || IsOffMap(g, hex)) return true;
  return side == SideGerman && g.Hex(hex).CSNetMark[0] > CSFestungBase;
}

}  // namespace

bool LeavesCommandNet(const Game& g, int32_t unit, int32_t hex) {
  const int32_t here = g.Unit(unit).Hex;
  // A unit already outside the net has nothing to lose, so no hex is refused to it.
  if (!g.ValidHex(here) || !g.ValidHex(hex) || !InNet(g, unit, here) || InNet(g, unit, hex)) return false;
  if (IsOffMap(g, hex)) return false;
  // Taking an objective is worth being cut off for a while.
  return g.Hex(hex).HexVP == 0 || HexOwner(g, hex) == g.Unit(unit).Side;
}

bool StrandsUnits(const Game& g, int32_t hq, int32_t hex) {
  const int32_t radius = CommandRadius(g, hq);
  const int32_t from = g.Unit(hq).Hex;
  if (radius == 0 || !g.ValidHex(from) || !g.ValidHex(hex)) return false;
  if (!TracesSupplyFrom(g, g.Unit(hq).Side, hex)) return true;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (n == hq || u.CSSrc != hq || !InPlay(u) || !g.ValidHex(u.Hex)) continue;
    // With a radius of 4, a unit 3 away now and 5 away from the new hex is stranded. One already 6
    // away does not count, as the move is not what loses it.
    if (HexDistance(g, from, u.Hex, HexDistanceGrid) <= radius &&
        HexDistance(g, hex, u.Hex, HexDistanceGrid) > radius) {
      return true;
    }
  }
  return false;
}

bool CutsCommand(const Game& g, int32_t unit, int32_t task, int32_t hex) {
  switch (task) {
    case TaskHQ: return StrandsUnits(g, unit, hex);
    case TaskLine:
    case TaskSupport: return LeavesCommandNet(g, unit, hex);
    default: return false;
  }
}

}  // namespace ov
