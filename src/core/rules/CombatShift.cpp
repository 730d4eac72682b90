#include "rules/CombatShift.h"

#include <algorithm>
#include <map>

#include "rules/CombatOdds.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"

namespace ov {

namespace {

inline constexpr int32_t LeaderRange = 6;
inline constexpr int32_t ClassWehrmachtArmor = 2;
inline constexpr int32_t ClassSovietArmor = 13;
inline constexpr int32_t ClassGuardsArmor = 15;

// +1 (or -1 for the defenders) when no unit of the list has spent movement points.
bool AllFresh(const Game& g, std::span<const int32_t> list) {
  return std::none_of(list.begin(), list.end(), [&](int32_t unit) {
    const UnitRec& u = g.Unit(unit);
    return u.MPLeft < u.BaseMP;
  });
}

int32_t LeaderRating(const Game& g, int32_t hex) {
  const int32_t leader = BestSupportHQ(g, HexTopLand(g, hex));
  return leader == 0 ? 0 : g.Unit(leader).LdrRtg;
}

int32_t AntiArmourCount(const Game& g, std::span<const int32_t> list) {
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [&](int32_t unit) {
    const UnitRec& u = g.Unit(unit);
    return u.UnitClass == ClassWehrmachtArmor || u.UnitClass == ClassSovietArmor || u.UnitClass == ClassGuardsArmor ||
           u.AR != 0;
  }));
}

}  // namespace

int32_t CombatShift(const Game& g, int32_t atkHex, int32_t defHex) {
  const auto& lists = g.Play.CombatLists;
  int32_t shift = 0;
  if (AllFresh(g, lists.Attackers)) ++shift;
  if (AllFresh(g, lists.Defenders)) --shift;
  shift += LeaderRating(g, atkHex) - LeaderRating(g, defHex);
  shift += FormationCohesion(g, lists.Attackers) - FormationCohesion(g, lists.Defenders);
  shift += HexIsolated(g, defHex);
  if (RiverBetween(g, atkHex, defHex) == MinorRiverSide) shift -= 2;
  shift += AntiArmourShift(g);
  if (const int32_t city = HexCity(g, defHex); city != 0) {
    shift -= g.City(city).CityDmg != 0 ? 2 : 1;
  }
  return shift;
}

int32_t BestSupportHQ(const Game& g, int32_t unit) {
  if (!g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return 0;
  const int32_t side = g.Unit(unit).Side;
  int32_t best = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != side || u.LdrRtg == 0 || u.Status <= 0 || !g.ValidHex(u.Hex)) continue;
    if (UnitDistance(g, unit, n) > LeaderRange) continue;
    if (best == 0 || u.LdrRtg > g.Unit(best).LdrRtg) best = n;
  }
  return best;
}

int32_t FormationCohesion(const Game& g, std::span<const int32_t> list) {
  if (list.size() < 2) return 0;
  std::map<int32_t, int32_t> inList;
  for (int32_t unit : list) {
    if (const int32_t group = g.Unit(unit).Group; group != 0) ++inList[group];
  }
  int32_t count = 0;
  for (const auto& [group, units] : inList) {
    const int32_t p = units - 1;
    int32_t n = 0;
    for (int32_t u = 1; u <= g.UnitCount; ++u) {
      if (g.Unit(u).Group == group) ++n;
    }
    if (p >= 2 && p * 100 / n >= 60) ++count;
  }
  return count;
}

int32_t AntiArmourShift(const Game& g) {
  const auto& lists = g.Play.CombatLists;
  return std::clamp(AntiArmourCount(g, lists.Attackers) - AntiArmourCount(g, lists.Defenders), -2, 2);
}

}  // namespace ov
