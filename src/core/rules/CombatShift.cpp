/*
 * Adds up the modifier of the combat die from the two hexes and the recorded lists of units. One
 * walk over the causes feeds two callers: CombatShift sums the values, while DieShiftTerms keeps
 * the non-zero ones with their names. Positive values help the attacker, negative ones the
 * defender. CombatLists has to be filled for this combat first, since freshness, formations and
 * armour are read from it; leaders, isolation, river and town come from the hexes.
 */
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
  // One unit below its BaseMP is enough to lose the bonus. An empty list passes, since none_of is
  // true when there is nothing to test.
  return std::none_of(list.begin(), list.end(), [&](int32_t unit) {
    const UnitRec& u = g.Unit(unit);
    return u.MPLeft < u.BaseMP;
  });
}

int32_t LeaderRating(const Game& g, int32_t hex) {
  // A hex without a land unit gives unit 0 here, for which BestSupportHQ finds no leader, so the
  // rating is 0.
  const int32_t leader = BestSupportHQ(g, HexTopLand(g, hex));
  return leader == 0 ? 0 : g.Unit(leader).LdrRtg;
}

int32_t AntiArmourCount(const Game& g, std::span<const int32_t> list) {
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [&](int32_t unit) {
    const UnitRec& u = g.Unit(unit);
    // A unit counts once even when both its class and its AR qualify.
    return u.UnitClass == ClassWehrmachtArmor || u.UnitClass == ClassSovietArmor || u.UnitClass == ClassGuardsArmor ||
           u.AR != 0;
  }));
}

// Hands each modifier of the roll to add with its cause; the roll and the combat report
// share it, so that the report names exactly what was counted.
template <class Add>
void WalkDieShifts(const Game& g, int32_t atkHex, int32_t defHex, Add&& add) {
  const auto& lists = g.Play.CombatLists;
  add("Fresh attackers", AllFresh(g, lists.Attackers) ? 1 : 0);
  add("Fresh defenders", AllFresh(g, lists.Defenders) ? -1 : 0);
  add("Attacker's leader", LeaderRating(g, atkHex));
  add("Defender's leader", -LeaderRating(g, defHex));
  add("Attacking formations", FormationCohesion(g, lists.Attackers));
  add("Defending formations", -FormationCohesion(g, lists.Defenders));
  add("Defenders isolated", HexIsolated(g, defHex));
  add("Minor river", RiverBetween(g, atkHex, defHex) == MinorRiverSide ? -2 : 0);
  add("Armour and anti-armour", AntiArmourShift(g));
  if (const int32_t city = HexCity(g, defHex); city != 0) {
    // Ruins count -2 in place of the town's -1, not on top of it.
    add(g.City(city).CityDmg != 0 ? "Town in ruins" : "Town", g.City(city).CityDmg != 0 ? -2 : -1);
  }
}

}  // namespace

int32_t CombatShift(const Game& g, int32_t atkHex, int32_t defHex) {
  int32_t shift = 0;
  WalkDieShifts(g, atkHex, defHex, [&](const char*, int32_t value) { shift += value; });
  return shift;
}

std::vector<CombatTerm> DieShiftTerms(const Game& g, int32_t atkHex, int32_t defHex) {
  std::vector<CombatTerm> terms;
  WalkDieShifts(g, atkHex, defHex, [&](const char* cause, int32_t value) {
    if (value != 0) terms.push_back({cause, value});
  });
  return terms;
}

int32_t BestSupportHQ(const Game& g, int32_t unit) {
  if (!g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return 0;
  const int32_t side = g.Unit(unit).Side;
  int32_t best = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != side || u.LdrRtg == 0 || u.Status <= 0 || !g.ValidHex(u.Hex)) continue;
    // The unit itself is not excluded, so a unit with a leader rating can be its own leader.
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
    // One unit is taken off before both tests: 4 units of a formation of 5 give 3 * 100 / 5 = 60,
    // which counts; 3 of 4 give 2 * 100 / 4 = 50, which does not.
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
  // Five such attackers against one defender differ by 4, which is cut to 2.
  return std::clamp(AntiArmourCount(g, lists.Attackers) - AntiArmourCount(g, lists.Defenders), -2, 2);
}

}  // namespace ov
