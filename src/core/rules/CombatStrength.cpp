/*
 * Sums what the units of a hex bring to a combat, with one filter for attackers and another for
 * defenders. The same two sums serve a plain query and the combat being resolved; only the Record
 * call also stores the units that counted in CombatLists. CombatList, ListAvgEfficiency and the
 * die modifier read those lists, so both sides must be recorded before they are used. Armour of
 * the attack is taken from MovingList instead.
 */
#include "rules/CombatStrength.h"

#include <algorithm>
#include <vector>

#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "state/Vocab.h"

namespace ov {

namespace {

bool CountsInAttack(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  // A unit that fails one of these tests adds no strength and stays out of the attackers' list.
  return !IsAirUnit(u) && u.Attacked == 0 && u.OnRail == 0 && u.CSSrc != 0 && u.Status == StActive && u.MPLeft > 0 &&
         UnitEfficiency(g, unit) > EffShot;
}

int32_t DefenceOf(const UnitRec& u) {
  int32_t s = u.DefStr;
  // A Rabble remnant is always cut off; it still stands with its whole defence.
  if (u.CSSrc == 0 && u.Status != StRabble) s /= 2;
  // The rail limit comes after the halving and only lowers: a strength of 7 out of supply is 3,
  // and 1 on rail, while 0 stays 0.
  if (u.OnRail != 0) s = std::min(s, 1);
  return s;
}

// With list, the units that count are put in it.
int32_t AttackStrength(const Game& g, int32_t hex, std::vector<int32_t>* list, bool wholeStack = false) {
  std::span<const int32_t> units = StackOf(g, hex);
  if (g.Play.CmdMode == CmdUnit && !wholeStack) {
    // Bound by reference because the span below points at SelUnit itself; a local copy would be
    // gone once this block ends.
    const int32_t& sel = g.Play.SelUnit;
    // Without a valid selection the span is empty, so the strength is 0 and a given list is left
    // empty.
    units = g.ValidUnit(sel) ? std::span<const int32_t>(&sel, 1) : std::span<const int32_t>();
  }
  int32_t sum = 0;
  if (list != nullptr) list->clear();
  for (int32_t unit : units) {
    if (!CountsInAttack(g, unit)) continue;
    sum += g.Unit(unit).AtkStr;
    if (list != nullptr) list->push_back(unit);
  }
  return sum;
}

int32_t DefenceStrength(const Game& g, int32_t hex, std::vector<int32_t>* list) {
  int32_t sum = 0;
  if (list != nullptr) list->clear();
  for (int32_t unit : StackOf(g, hex)) {
    const UnitRec& u = g.Unit(unit);
    if (IsAirUnit(u) || u.Status < StActive) continue;
    sum += DefenceOf(u);
    if (list != nullptr) list->push_back(unit);
  }
  return sum;
}

}  // namespace

int32_t HexCombatStrength(const Game& g, int32_t hex, int32_t kind) {
  switch (kind) {
    case CombatAttack:
      return AttackStrength(g, hex, nullptr);
    case CombatDefence:
      return DefenceStrength(g, hex, nullptr);
    default:
      return 0;
  }
}

int32_t StackAttackStrength(const Game& g, int32_t hex) { return AttackStrength(g, hex, nullptr, true); }

// Each call replaces that half of CombatLists; an unknown kind leaves both halves as they were.
int32_t RecordCombatStrength(Game& g, int32_t hex, int32_t kind) {
  switch (kind) {
    case CombatAttack:
      return AttackStrength(g, hex, &g.Play.CombatLists.Attackers);
    case CombatDefence:
      return DefenceStrength(g, hex, &g.Play.CombatLists.Defenders);
    default:
      return 0;
  }
}

int32_t RangedFireSupport(const Game& g, int32_t unit, bool attacking, int32_t target) {
  if (!g.ValidUnit(unit)) return 0;
  const UnitRec& u = g.Unit(unit);
  if (u.Status == StRabble) return 0;
  // A defender is supported against fire on its own hex, so target is ignored then.
  const int32_t aim = attacking ? target : u.Hex;
  if (!g.ValidHex(aim)) return 0;
  int32_t best = 0;
  int32_t bestDistance = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& s = g.Unit(n);
    if (s.Side != u.Side || s.Status <= 0 || s.RF == 0 || !g.ValidHex(s.Hex)) continue;
    // Having attacked already bars a unit from supporting an attack, but not from supporting a
    // defence.
    if (attacking && s.Attacked != 0) continue;
    const int32_t d = HexDistance(g, s.Hex, aim);
    // The range must exceed the distance: RF 3 reaches a distance of 2 but not 3.
    if (s.RF <= d) continue;
    if (best == 0 || d < bestDistance) {
      best = n;
      bestDistance = d;
    }
  }
  return best;
}

int32_t ArmourValue(const Game& g, int32_t hex, bool attacking) {
  int32_t sum = 0;
  if (attacking) {
    for (int32_t unit : g.Play.MovingList) {
      const UnitRec& u = g.Unit(unit);
      if (TypeInfo(u.UnitType).Armour) sum += u.AtkStr;
    }
    return sum;
  }
  for (int32_t unit : StackOf(g, hex)) {
    const UnitRec& u = g.Unit(unit);
    if (TypeInfo(u.UnitType).Armour && u.UnitClass != ClassLuftwaffe) sum += u.DefStr;
  }
  return sum;
}

int32_t UnitAttackValue(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  return std::max(u.AtkStr, u.DefStr);
}

int32_t ListAttackValue(const Game& g, std::span<const int32_t> list) {
  int32_t sum = 0;
  for (int32_t unit : list) {
    if (!IsAirUnit(g.Unit(unit))) sum += UnitAttackValue(g, unit);
  }
  return sum;
}

// The span views the live list, so recording that side again can invalidate it.
std::span<const int32_t> CombatList(const Game& g, int32_t which) {
  return which == AttackerList ? g.Play.CombatLists.Attackers : g.Play.CombatLists.Defenders;
}

int32_t ListAvgEfficiency(const Game& g, int32_t which) {
  int32_t sum = 0;
  int32_t n = 0;
  for (int32_t unit : CombatList(g, which)) {
    if (g.Unit(unit).IsHQ != 0) continue;
    sum += UnitEfficiency(g, unit);
    ++n;
  }
  // The division drops the fraction, unlike HexEfficiency: ratings 4, 4 and 3 average 3 here and 4
  // there.
  return n == 0 ? 0 : sum / n;
}

}  // namespace ov
