/*
 * Tests stacking limits by tallying a hex's units as air, HQ or ground, adding the newcomers and
 * comparing the sums with the limits. The public tests differ in how newcomers are given: as
 * units, as a ready tally or as one unit of a kind. Counting a list once lets it be tried against
 * many hexes without reading its units again.
 */
#include "rules/Stacking.h"

#include "rules/HexContents.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

struct StackTally {
  int32_t Air = 0;
  int32_t HQ = 0;
  int32_t Ground = 0;

  void Add(const UnitRec& u) {
    // Air is tested first, so an air unit with IsHQ set uses air room and not HQ room.
    if (IsAirUnit(u)) ++Air;
    else if (u.IsHQ != 0) ++HQ;
    else ++Ground;
  }
  int32_t Total() const { return Air + HQ + Ground; }
};

StackTally CountHex(const Game& g, int32_t hex) {
  StackTally c;
  for (int32_t n : StackOf(g, hex)) {
    if (g.ValidUnit(n)) c.Add(g.Unit(n));
  }
  return c;
}

bool WithinLimits(const Game& g, int32_t hex, const StackTally& c, int32_t side) {
  const bool city = HexCity(g, hex) != 0;
  if (c.Total() > (city ? 16 : MaxStack)) return false;
  if (c.HQ > 4 || c.Air > 8) return false;
  // In a city this gives 6 for the German side and 4 for the Soviet side.
  const int32_t ground = (side == SideGerman ? 8 : 6) - (city ? 2 : 0);
  return c.Ground <= ground;
}

}  // namespace

JoiningUnits CountJoining(const Game& g, int32_t unit, std::span<const int32_t> list) {
  StackTally c;
  int32_t side = 0;
  auto join = [&](int32_t n) {
    if (!g.ValidUnit(n)) return;
    // The first valid unit sets the side for the whole group; later units are not compared with
    // it.
    if (side == 0) side = g.Unit(n).Side;
    c.Add(g.Unit(n));
  };
  // A non-zero unit takes precedence and the list is then ignored.
  if (unit != 0) join(unit);
  else for (int32_t n : list) join(n);
  return {c.Air, c.HQ, c.Ground, side};
}

bool StackingAllowsJoining(const Game& g, int32_t hex, const JoiningUnits& joining) {
  if (!g.ValidHex(hex)) return false;
  // With nothing joining the answer is yes, even for a hex already at its limits.
  if (joining.Side == 0) return true;
  StackTally c = CountHex(g, hex);
  c.Air += joining.Air;
  c.HQ += joining.HQ;
  c.Ground += joining.Ground;
  return WithinLimits(g, hex, c, joining.Side);
}

bool StackingAllows(const Game& g, int32_t hex, int32_t unit, std::span<const int32_t> list) {
  return StackingAllowsJoining(g, hex, CountJoining(g, unit, list));
}

bool StackingRoom(const Game& g, int32_t hex, int32_t kind, int32_t side) {
  if (!g.ValidHex(hex)) return false;
  StackTally c = CountHex(g, hex);
  if (kind == StackHQ) ++c.HQ;
  else if (kind == StackAir) ++c.Air;
  else ++c.Ground;
  return WithinLimits(g, hex, c, side);
}

}  // namespace ov
