/*
 * Decides whether an order may be given now, and says why not in words for the player; an empty
 * string means it may. WhyNot first applies the checks common to all orders (battle in play, the
 * giver's right to order, the dice), then hands the order to the check for its kind. Each check
 * returns at its first obstacle, so the order of tests decides which reason is shown and also
 * guards later lookups by unit or hex number. The game is taken as const throughout: a check only
 * answers and carries nothing out.
 */
#include <algorithm>
#include <span>

#include "ai/Adjutants.h"
#include "command/UnitCycle.h"
#include "rules/BattleOver.h"
#include "orders/HandOver.h"
#include "orders/Orders.h"
#include "rules/AirUnits.h"
#include "rules/AttackSearch.h"
#include "rules/CombatStrength.h"
#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/HexStacks.h"
#include "rules/HexTerrain.h"
#include "rules/Rail.h"
#include "rules/StackOrder.h"
#include "rules/Stacking.h"
#include "rules/UnitKinds.h"
#include "turn/AirMissions.h"
#include "turn/Engineering.h"

namespace ov {

std::string WhyNotInPlay(const Game& g) {
  // An inactive game is either a finished battle or none at all; BattleOver picks the text.
  if (g.Play.GameActive == 0) return BattleOver(g) ? BattleOverText : "No battle is in progress.";
  // The computer's own orders come while it acts (AIPlaying set); the player's wait.
  if (g.Set.ComputerSide == g.Play.CurSide && g.Play.AIPlaying == 0) return ComputerMovingText;
  if (HandOverDue(g)) return HandOverDueText;
  return {};
}

namespace {

// unit is a unit of the side to move standing on the map.
std::string WhyNotOwnUnit(const Game& g, int32_t unit) {
  if (!g.ValidUnit(unit)) return "There is no such unit.";
  const UnitRec& u = g.Unit(unit);
  if (u.Side != g.Play.CurSide) return "That unit is not of the side to move.";
  // A unit can be in play without a valid hex, so both are tested. Callers go on to index the map
  // with u.Hex, and rely on this.
  if (!InPlay(u) || !g.ValidHex(u.Hex)) return "That unit is not on the map.";
  return {};
}

std::string WhyNotSelection(const Game& g) {
  const int32_t sel = g.Play.SelUnit;
  // Tested ahead of WhyNotOwnUnit so that an empty selection reads as such and not as a missing
  // unit.
  if (!g.ValidUnit(sel) || !g.ValidHex(g.Unit(sel).Hex)) return "No unit is selected.";
  return WhyNotOwnUnit(g, sel);
}

std::string WhyNotSelectHex(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex) || g.Hex(hex).UnitCnt == 0) return "There is no unit in that hex.";
  if (HexOwner(g, hex) != g.Play.CurSide) return "The units in that hex are not of the side to move.";
  // With two or more units in the hex the order is still allowed on the selected hex; with one
  // there is nothing else to select.
  if (hex == g.Play.SelUnitHex && g.Hex(hex).UnitCnt < 2) return "The unit in that hex is selected already.";
  return {};
}

// Trusts the reach marks that the last search left on the map instead of searching again. The
// order must therefore name the selected unit, in the hex it was selected in, and the marks must
// belong to it, before any mark is read.
std::string WhyNotMove(const Game& g, const Order& o) {
  if (std::string why = WhyNotOwnUnit(g, o.Unit); !why.empty()) return why;
  if (o.Unit != g.Play.SelUnit || g.Unit(o.Unit).Hex != g.Play.SelUnitHex) return "Only the selected unit can be moved.";
  // The reach marks must be those of this very selection.
  if (g.Search.ReachUnit != o.Unit) return "Select the unit again: its reach has changed.";
  if (!g.ValidHex(o.Hex)) return "That hex is not on the map.";
  if (o.Hex == g.Unit(o.Unit).Hex) return "The unit is in that hex already.";
  const HexRec& h = g.Hex(o.Hex);
  // A hex counts as reached only when both marks are set; a zero in either one means the search
  // did not get there.
  if (h.FloodDir == 0 || h.FloodCost == 0) return "That hex is out of the unit's reach.";
  // An air unit moves by itself in any command mode. Otherwise the whole MovingList has to fit
  // into the hex, not just the selected unit.
  const bool unitMode = g.Play.CmdMode == CmdUnit || IsAirUnit(g.Unit(o.Unit));
  const bool room = unitMode ? StackingAllows(g, o.Hex, o.Unit) : StackingAllows(g, o.Hex, 0, g.Play.MovingList);
  if (!room) return "The stacking limit of that hex leaves no room for these units.";
  return {};
}

// The units of unit's attack: its hex's stack, or the selected unit alone in Unit mode.
bool AllHaveAttacked(const Game& g, int32_t unit) {
  if (g.Play.CmdMode == CmdUnit) return g.Unit(g.Play.SelUnit).Attacked != 0;
  // Stays false for a stack of air units alone, so that such a stack is not reported as having
  // attacked already.
  bool any = false;
  for (int32_t n : StackOf(g, g.Unit(unit).Hex)) {
    const UnitRec& u = g.Unit(n);
    if (IsAirUnit(u)) continue;
    any = true;
    if (u.Attacked == 0) return false;
  }
  return any;
}

// Why the attacking units bring no strength: the first reason a unit with attack strength
// is left out, in stack order; none of them has any strength when no such unit is found.
std::string WhyNoAttackStrength(const Game& g, int32_t unit) {
  if (AllHaveAttacked(g, unit)) return "These units have attacked already this turn.";
  std::span<const int32_t> units = StackOf(g, g.Unit(unit).Hex);
  // In Unit mode the selected unit attacks alone (the order checks it is the one given).
  if (g.Play.CmdMode == CmdUnit) units = std::span<const int32_t>(&g.Play.SelUnit, 1);
  // Air units, units without attack strength and units that have attacked are passed over, as they
  // explain nothing. For example, in a stack of an air unit, a unit with AtkStr 0 and a unit with
  // AtkStr 6 on the rails, the third gives the rail reason. A unit that passes every test lets the
  // loop go on to the next.
  for (int32_t n : units) {
    const UnitRec& u = g.Unit(n);
    if (IsAirUnit(u) || u.AtkStr <= 0 || u.Attacked != 0) continue;
    if (u.Status != StActive) return "These units are in no state to attack.";
    if (u.OnRail != 0) return "Units on the rail system cannot attack.";
    if (u.CSSrc == 0) return "Units out of command and supply cannot attack.";
    if (u.MPLeft <= 0) return "These units have no movement points left to attack with.";
    if (UnitEfficiency(g, n) <= EffShot) return "These units are too worn out to attack (efficiency Shot).";
  }
  return "These units have no strength to attack with.";
}

std::string WhyNotAttack(const Game& g, const Order& o) {
  if (std::string why = WhyNotOwnUnit(g, o.Unit); !why.empty()) return why;
  // In Unit mode the selected unit attacks alone.
  if (g.Play.CmdMode == CmdUnit && o.Unit != g.Play.SelUnit) return "Only the selected unit can attack.";
  // The count is tested before the owner, so an empty hex gets the same answer as one without an
  // enemy.
  if (!g.ValidHex(o.Hex) || g.Hex(o.Hex).UnitCnt == 0 || !IsEnemyOccupied(g, o.Unit, o.Hex)) {
    return "There is no enemy unit in that hex.";
  }
  const EnemyNeighbours enemies = ListEnemyNeighbours(g, o.Unit);
  // The search begins at the second element, so the first is never taken for a neighbouring hex.
  // The list must hold at least one element for begin() + 1 to be valid.
  if (std::find(enemies.begin() + 1, enemies.end(), o.Hex) == enemies.end()) {
    return "That hex is not next to the attacking units.";
  }
  // The computed strength alone decides; WhyNoAttackStrength only finds words for a zero. A change
  // to the rules of strength should be matched there, or the reason given will be the wrong one.
  if (HexCombatStrength(g, g.Unit(o.Unit).Hex, CombatAttack) == 0) {
    return WhyNoAttackStrength(g, o.Unit);
  }
  return {};
}

std::string WhyNotRail(const Game& g, int32_t wanted) {
  if (std::string why = WhyNotSelection(g); !why.empty()) return why;
  const int32_t unit = g.Play.SelUnit;
  if (!HexHasRail(g, g.Unit(unit).Hex)) return "There is no rail line in this hex.";
  // CanEntrain answers with bits, and wanted picks the one asked about, so boarding and leaving
  // share this check. The hex needs a rail line in both cases.
  if ((CanEntrain(g, unit) & wanted) != 0) return {};
  return wanted == RailBoard ? "These units cannot board the rail system here now."
                             : "No unit here is on the rail system.";
}

// Refuses the order when it would change nothing, that is when the stacks already have the wanted
// order. An unknown kind is refused before sorted is looked at.
std::string WhyNotBringToTop(const Game& g, int32_t kind) {
  bool sorted = true;
  switch (kind) {
    case TopLeaders: sorted = StacksSortedByType(g, SortByLeader); break;
    case TopHQs: sorted = StacksSortedByType(g, TypeHQ); break;
    case TopAir: sorted = StacksAirFirst(g); break;
    default: return "There is no such kind of unit.";
  }
  return sorted ? "Every stack has them on top already." : std::string();
}

std::string WhyNotAirMission(const Game& g, const Order& o) {
  if (!g.ValidUnit(o.Unit)) return "There is no such unit.";
  const UnitRec& u = g.Unit(o.Unit);
  if (u.Side != g.Play.CurSide || !IsAirUnit(u)) return "That is not an air unit of the side to move.";
  // ActTurn is compared with the current turn: a unit with ActTurn 5 is refused in turn 4 and
  // accepted from turn 5 on.
  if (!InPlay(u) || u.ActTurn > g.Play.CurTurn || !g.ValidHex(u.Hex)) return "That air unit is not active.";
  if (u.AirReady > AirReadyToFly) return "That air unit has flown already this side-turn.";
  // The range test comes first, so TypeAirMissions is asked only about missions from MsnNone to
  // MsnRecon.
  if (o.Arg < MsnNone || o.Arg > MsnRecon || !TypeAirMissions(u.UnitType, o.Arg)) {
    return "That air unit cannot fly that mission.";
  }
  return {};
}

// A unit's AITarget when it has no objective.
constexpr int32_t NoObjective = -1;

// The computer's plan for one of its own units: an objective hex or none, a countdown of turns.
std::string WhyNotPlan(const Game& g, const Order& o) {
  if (o.By == 0) return "Only the computer plans its units' objectives.";
  // Unit 0 is accepted at once, and the order's hex and countdown are not looked at.
  if (o.Unit == 0) return {};
  if (!g.ValidUnit(o.Unit) || g.Unit(o.Unit).Side != g.Play.CurSide) return "That unit is not of the side to move.";
  // Two values that need not be map hexes are let through: NoObjective and NoHex. Anything else
  // must be a valid hex.
  if (o.Hex != NoObjective && o.Hex != NoHex && !g.ValidHex(o.Hex)) return "That hex is not on the map.";
  if (o.Arg < 0 || o.Arg > MaxPlanTurns) return "That countdown is out of range.";
  return {};
}

}  // namespace

std::string WhyNot(const Game& g, const Order& o) {
  if (std::string why = WhyNotInPlay(g); !why.empty()) return why;
  // The computer gives orders only for the side to move, itself or as its adjutant.
  if (o.By != 0 && o.By != g.Play.CurSide && o.By != g.Play.CurSide + AdjutantFlag) {
    return "That order is not the computer's to give now.";
  }
  // A computer order carries a dice count that must not lie behind the game's. With 40 draws made,
  // an order with Draws 39 is refused, while 40 or more passes. Orders with By 0 skip this test.
  if (o.By != 0 && o.Draws < g.Rng.Draws()) return "The dice of that order have been drawn already.";
  switch (o.Kind) {
    case OrderKind::SelectUnit: return WhyNotOwnUnit(g, o.Unit);
    case OrderKind::SelectHex: return WhyNotSelectHex(g, o.Hex);
    case OrderKind::CommandMode: return {};
    case OrderKind::NextUnit:
      // The peek finds the unit without selecting it; 0 means there is none.
      return PeekNextUnit(g) != 0 ? std::string() : "The side to move has no unit to select.";
    case OrderKind::PrevUnit:
      return PeekPrevUnit(g) != 0 ? std::string() : "There is no unit before this one.";
    case OrderKind::NextUnitInHex: {
      const int32_t hex = g.Play.SelUnitHex;
      // The selection is checked before the count of units, so a missing selection is not reported
      // as a lone unit.
      if (std::string why = WhyNotSelection(g); !why.empty()) return why;
      return g.ValidHex(hex) && g.Hex(hex).UnitCnt > 1 ? std::string() : "The selected unit is alone in its hex.";
    }
    case OrderKind::BringToTop: return WhyNotBringToTop(g, o.Arg);
    case OrderKind::Move: return WhyNotMove(g, o);
    case OrderKind::Attack: return WhyNotAttack(g, o);
    case OrderKind::ResolveAttacks:
      return AnyStackCanAttack(g) ? std::string() : "No stack of the side to move can attack an enemy beside it.";
    case OrderKind::EndTurn: return {};
    case OrderKind::BoardRail: return WhyNotRail(g, RailBoard);
    case OrderKind::LeaveRail: return WhyNotRail(g, RailLeave);
    case OrderKind::AirSuperiority: return WhyNoMission(g, MsnSuperiority);
    case OrderKind::GroundSupport: return WhyNoMissionAt(g, MsnGroundSupport, o.Hex);
    case OrderKind::Bombing: return WhyNoMissionAt(g, MsnBombing, o.Hex);
    case OrderKind::Recon: return WhyNoMissionAt(g, MsnRecon, o.Hex);
    case OrderKind::RelocateWing: return WhyNoRelocation(g, o.Arg, o.Hex);
    case OrderKind::Repair: return WhyNoRepair(g, o.Arg, o.Hex);
    case OrderKind::Demolish: {
      // WhyNoDemolition is reached only with an own unit that stands on the map.
      if (std::string why = WhyNotOwnUnit(g, o.Unit); !why.empty()) return why;
      return WhyNoDemolition(g, o.Unit);
    }
    case OrderKind::AirMission: return WhyNotAirMission(g, o);
    case OrderKind::AirAdjutant: return WhyNoAirAdjutant(g);
    case OrderKind::GroundAdjutant: return WhyNoGroundAdjutant(g);
    case OrderKind::Hold: {
      if (std::string why = WhyNotSelection(g); !why.empty()) return why;
      return WhyNoHold(g);
    }
    case OrderKind::StandingOrders: return WhyNoStandingOrders(g, o.Arg, o.Hex);
    case OrderKind::Plan: return WhyNotPlan(g, o);
  }
  // Reached only by a Kind that has no case above, since every case returns.
  return "That order is not known.";
}

}  // namespace ov
