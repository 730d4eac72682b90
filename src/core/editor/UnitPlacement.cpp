/*
 * Moves units between hexes by map click and takes them out of play. A click sets the selection in
 * g.Play, and the units to lift are worked out from it and the command mode at each call, so no
 * list of them is kept. A placement is checked in full before any table changes. Stacks run top
 * first, and slot 1 of a hex's list is the top.
 */
#include "editor/UnitPlacement.h"

#include <algorithm>

#include "battles/BattleCheck.h"
#include "editor/UnitEdit.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {

namespace {

constexpr int32_t CityStack = 16;
constexpr int32_t MaxHQs = 4;
constexpr int32_t MaxAir = 8;
// Taken off the ground limit in a city or town: 8 German units become 6, and 6 Soviet ones become
// 4.
constexpr int32_t CityGroundLess = 2;

}  // namespace

// The first unit's side sets the ground limit, so the list must hold one side only. An air unit
// counts as air even if its IsHQ is set. Only the first limit broken is named, the total before
// the kinds.
std::string StackExcessText(const Game& g, int32_t hex, const std::vector<const UnitRec*>& units) {
  if (units.empty()) return {};
  int32_t air = 0, hqs = 0, ground = 0;
  for (const UnitRec* u : units) {
    if (IsAirUnit(*u)) ++air;
    else if (u->IsHQ != 0) ++hqs;
    else ++ground;
  }
  const bool city = HexCity(g, hex) != 0;
  const int32_t side = units.front()->Side;
  const int32_t total = city ? CityStack : MaxStack;
  const int32_t groundLimit = (side == SideGerman ? 8 : 6) - (city ? CityGroundLess : 0);
  std::string excess;
  if (air + hqs + ground > total) {
    excess = "more than " + std::to_string(total) + " units" + (city ? " in a city or town" : "");
  } else if (hqs > MaxHQs) {
    excess = "more than " + std::to_string(MaxHQs) + " HQs";
  } else if (air > MaxAir) {
    excess = "more than " + std::to_string(MaxAir) + " air units";
  } else if (ground > groundLimit) {
    excess = "more than " + std::to_string(groundLimit) + (side == SideGerman ? " German" : " Soviet") +
             " ground units" + (city ? " in a city or town" : "");
  }
  return excess.empty() ? std::string() : "Hex " + HexLabel(g, hex) + " would hold " + excess + ".";
}

std::vector<int32_t> LiftedUnits(const Game& g) {
  const int32_t sel = g.Play.SelUnit;
  if (!g.ValidUnit(sel) || !g.ValidHex(g.Unit(sel).Hex) || g.Unit(sel).Status <= 0) return {};
  if (g.Play.CmdMode == CmdUnit) return {sel};
  const auto stack = StackOf(g, g.Unit(sel).Hex);
  return {stack.begin(), stack.end()};
}

std::string PlacementRefusal(const Game& g, int32_t target) {
  const std::vector<int32_t> lifted = LiftedUnits(g);
  if (lifted.empty() || !g.ValidHex(target)) return "Select the units to move first.";
  const int32_t from = g.Unit(lifted.front()).Hex;
  // Refused here because the same units would otherwise be counted twice below, once as lifted and
  // once as the target's stack.
  if (from == target) return "The units stand on hex " + HexLabel(g, target) + " already.";
  std::vector<const UnitRec*> stack;
  for (int32_t n : lifted) {
    const UnitRec& u = g.Unit(n);
    if (const std::string p = PlacementProblem(g, u, target); !p.empty()) {
      return "\"" + std::string(TextOf(u.Name)) + "\" cannot be put on hex " + HexLabel(g, target) + ": it " + p + ".";
    }
    stack.push_back(&u);
  }
  // The lifted units are already in the list, ahead of these, so front() is a lifted unit and
  // gives the side the target must match.
  for (int32_t n : StackOf(g, target)) {
    if (g.Unit(n).Side != stack.front()->Side) return "Hex " + HexLabel(g, target) + " holds units of the other side.";
    stack.push_back(&g.Unit(n));
  }
  return StackExcessText(g, target, stack);
}

std::string PlaceLiftedUnits(Game& g, int32_t target) {
  if (std::string refusal = PlacementRefusal(g, target); !refusal.empty()) return refusal;
  // Fetched before the loop because it reads the selected unit's hex and stack, which the moves
  // change. With A, B lifted onto C, B goes down first (B, C), then A (A, B, C).
  const std::vector<int32_t> lifted = LiftedUnits(g);
  const int32_t from = g.Unit(lifted.front()).Hex;
  // The last first, each on top, so that the stack keeps its order.
  for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) {
    RemoveUnitFromHex(g, *it, from);
    ShiftHexList(g, target);
    HexRec& h = g.Hex(target);
    h.StackUnit[1] = *it;
    ++h.UnitCnt;
    g.Unit(*it).Hex = target;
  }
  g.Play.SelUnitHex = target;
  return {};
}

bool SelectForPlacing(Game& g, int32_t hex) {
  if (!g.ValidHex(hex) || g.Hex(hex).UnitCnt <= 0) return false;
  if (g.Play.SelUnitHex == hex && g.ValidUnit(g.Play.SelUnit) && g.Hex(hex).UnitCnt >= 2) RotateHexStack(g, hex);
  // Read after the rotation, so a repeated click selects the unit that has just come to the top.
  g.Play.SelUnit = g.Hex(hex).StackUnit[1];
  g.Play.SelUnitHex = hex;
  return true;
}

std::vector<int32_t> DeactivateAt(Game& g, int32_t hex) {
  const auto stack = StackOf(g, hex);
  if (stack.empty()) return {};
  // A copy of the numbers, since deactivating takes units off the hex while the loop runs. The
  // empty check above keeps begin() + 1 within the stack.
  std::vector<int32_t> taken(stack.begin(), g.Play.CmdMode == CmdUnit ? stack.begin() + 1 : stack.end());
  for (int32_t n : taken) DeactivateUnit(g, n);
  return taken;
}

}  // namespace ov
