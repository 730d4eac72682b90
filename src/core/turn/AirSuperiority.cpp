/*
 * Weighs the counted superiority wings of the two sides over each hex they can reach and leaves
 * the stronger side in AirSupSide, 0 where the sums cancel or no wing reaches.
 */
#include "turn/AirSuperiority.h"

#include <vector>

#include "rules/AirUnits.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"

namespace ov {

void ComputeAirSuperiority(Game& g, int32_t mode) {
  std::vector<int32_t> sum(static_cast<size_t>(g.Hdr.HexCount), 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.AirMission != MsnSuperiority || u.Status != StActive || !g.ValidHex(u.Hex)) continue;
    const bool counted = mode == AirSupTurnStart ? u.Side != g.Play.CurSide && u.AirReady == 1
                                                 : u.AirReady == 1 || u.AirReady == 2;
    if (!counted) continue;
    // With German 6 and Soviet 4 the sum is +2, so the sky is German.
    const int32_t strength = u.Side == SideGerman ? u.AtkStr : -u.AtkStr;
    for (int32_t h : AirRangeHexes(g, n)) sum[static_cast<size_t>(h)] += strength;
  }
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    const int32_t s = sum[static_cast<size_t>(h)];
    g.Hex(h).AirSupSide = s > 0 ? SideGerman : s < 0 ? SideSoviet : 0;
  }
}

}  // namespace ov
