#include "turn/AirEvacuation.h"

#include <vector>

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/Losses.h"
#include "rules/Stacking.h"
#include "rules/UnitKinds.h"
#include "turn/AirRelocation.h"

namespace ov {

namespace {

// An air loss no wing survives.
constexpr int32_t AirLossDestroying = 999;

std::vector<int32_t> AirUnitsIn(const Game& g, int32_t hex) {
  std::vector<int32_t> air;
  for (int32_t unit : StackOf(g, hex)) {
    if (g.ValidUnit(unit) && IsAirUnit(g.Unit(unit))) air.push_back(unit);
  }
  return air;
}

// Who holds a hex for an air unit of side: its units' side, else the side whose zone of
// control covers it alone, else side itself.
bool HeldFor(const Game& g, int32_t hex, int32_t side) {
  const HexRec& h = g.Hex(hex);
  if (h.UnitCnt > 0) return HexOwner(g, hex) == side;
  if (h.ZocSide != 0) return h.ZocSide == side;
  return true;
}

int32_t EvacuationAirfield(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  const int32_t range = u.BaseMP / 2;
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (g.Hex(hex).AirField == 0 || hex == u.Hex) continue;
    if (HexDistance(g, u.Hex, hex) > range || !HeldFor(g, hex, u.Side)) continue;
    if (StackingAllows(g, hex, unit)) return hex;
  }
  return NoHex;
}

}  // namespace

void EvacuateAir(Game& g, Frontend& fe, int32_t hex) {
  if (!g.ValidHex(hex)) return;
  for (int32_t unit : AirUnitsIn(g, hex)) {
    const int32_t airfield = EvacuationAirfield(g, unit);
    if (airfield != NoHex) RelocateAirUnit(g, fe, unit, airfield);
  }
}

int32_t DestroyAir(Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return 0;
  int32_t destroyed = 0;
  for (int32_t unit : AirUnitsIn(g, hex)) {
    if (ApplyAirLosses(g, unit, AirLossDestroying) == SideDestroyed) ++destroyed;
  }
  return destroyed;
}

}  // namespace ov
