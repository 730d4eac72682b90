/*
 * Finds a placement hex with one scan of the hex table, which returning HQs and other units share
 * with different filters. Nothing in the game is changed, so the caller does the placing.
 */
#include "rules/Reinforcements.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/Stacking.h"

namespace ov {

namespace {

inline constexpr int32_t ReturningHQ = 10;

// The hex nearest to `near` among those accept() takes, the lowest index on ties.
template <typename Accept>
int32_t Nearest(const Game& g, int32_t near, Accept accept) {
  int32_t best = NoHex;
  int32_t bestDist = 0;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (!accept(h)) continue;
    const int32_t d = HexDistance(g, near, h);
    // The strict comparison keeps the earlier hex on a tie: with distances 4, 2, 2 the second hex
    // stays chosen.
    if (best == NoHex || d < bestDist) {
      best = h;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace

int32_t ReinforcementHex(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (u.IsHQ == ReturningHQ) {
    return Nearest(g, u.Hex, [&](int32_t h) {
      return g.Hex(h).HexVP != 0 && HexOwner(g, h) == u.Side && StackingRoom(g, h, StackHQ, u.Side);
    });
  }
  auto fits = [&](int32_t h) {
    const int32_t owner = HexOwner(g, h);
    return (owner == 0 || owner == u.Side) && StackingAllows(g, h, unit);
  };
  // Validity is tested first because fits looks the hex up.
  if (g.ValidHex(u.Hex) && fits(u.Hex)) return u.Hex;
  return Nearest(g, u.Hex, [&](int32_t h) { return IsMapEdgeRing(g, h) && !IsOffMap(g, h) && fits(h); });
}

}  // namespace ov
