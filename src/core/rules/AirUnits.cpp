/*
 * Selects the air units that can fly a mission and finds the hexes they reach, and rates one air
 * unit against another. MarkMissionRange answers for the whole map at once, MissionRangeUnit for a
 * single hex without building that map. Both start from AirUnitsOfMission and keep the last unit
 * that reaches a hex, so their answers must be kept in step when either is changed.
 */
#include "rules/AirUnits.h"

#include <algorithm>

#include "rules/HexGrid.h"
#include "state/Vocab.h"

namespace ov {

int32_t AirOdds(const Game& g, int32_t unitA, int32_t unitB) {
  const int32_t b = g.Unit(unitB).AtkStr;
  if (b == 0) return 5;
  // The ratio is in whole percent, truncated: 30 against 40 gives 75 and column 3, 20 against 10
  // gives 200 and still column 4.
  const int32_t r = g.Unit(unitA).AtkStr * 100 / b;
  if (r <= 33) return 1;
  if (r <= 50) return 2;
  if (r <= 100) return 3;
  if (r <= 200) return 4;
  return 5;
}

std::vector<int32_t> AirUnitsOfMission(const Game& g, int32_t side, int32_t mission) {
  std::vector<int32_t> units;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == side && u.Status > 0 && u.AirMission == mission && u.ActTurn <= g.Play.CurTurn &&
        u.AirReady == AirReadyToFly) {
      units.push_back(n);
    }
  }
  return units;
}

}  // namespace ov

namespace ov {

std::vector<int32_t> AirRangeHexes(const Game& g, int32_t unit) {
  std::vector<int32_t> hexes = HexesInRange(g, g.Unit(unit).Hex, AirRadius(g.Unit(unit)));
  std::erase_if(hexes, [&g](int32_t h) { return !IsPlayableHex(g, h); });
  return hexes;
}

namespace {

bool MissionReaches(const Game& g, int32_t mission, int32_t hex) {
  return mission != MsnBombing || !IsOffMap(g, hex);
}

}  // namespace

MissionRange MarkMissionRange(const Game& g, int32_t side, int32_t mission) {
  MissionRange range;
  range.UnitAt.assign(static_cast<size_t>(std::max(g.Hdr.HexCount, 0)), 0);
  for (int32_t unit : AirUnitsOfMission(g, side, mission)) {
    if (!g.ValidHex(g.Unit(unit).Hex)) continue;
    for (int32_t h : AirRangeHexes(g, unit)) {
      if (!MissionReaches(g, mission, h)) continue;
      int32_t& mark = range.UnitAt[static_cast<size_t>(h)];
      // Counted only at the first mark, so a hex reached by several units adds one to Count while
      // the later unit replaces the earlier.
      if (mark == 0) ++range.Count;
      mark = unit;
    }
  }
  return range;
}

int32_t MissionRangeUnit(const Game& g, int32_t side, int32_t mission, int32_t hex) {
  if (!IsPlayableHex(g, hex) || !MissionReaches(g, mission, hex)) return 0;
  int32_t found = 0;
  for (int32_t unit : AirUnitsOfMission(g, side, mission)) {
    const UnitRec& u = g.Unit(unit);
    // The same reach as AirRangeHexes: a BaseMP of 10 gives a radius of 5, which covers hexes up
    // to distance 4.
    if (g.ValidHex(u.Hex) && HexDistance(g, u.Hex, hex) + 1 <= AirRadius(u)) found = unit;
  }
  return found;
}

}  // namespace ov
