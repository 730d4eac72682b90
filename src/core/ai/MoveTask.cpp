/*
 * Carries out one task of the computer's side-turn, unit by unit. MoveTask lists the units that
 * belong to the task and sends each either to March, which follows a stored plan with a countdown,
 * or to MoveByRule, which asks the side's rule for a hex. Both select the unit before moving it,
 * because the move search in g.Search belongs to the selected unit. Since moves and attacks can
 * change or remove units, state is checked again after them.
 */
#include "ai/MoveTask.h"

#include <algorithm>
#include <vector>

#include "ai/ComputerAttacks.h"
#include "orders/Orders.h"
#include "ai/ComputerEngineering.h"
#include "ai/ComputerOrders.h"
#include "ai/ComputerProgress.h"
#include "ai/MoveRules.h"
#include "ai/Objectives.h"
#include "ai/TaskUnits.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/Rail.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

constexpr int32_t MarchTurns = 3;
constexpr int32_t RailMarchDistance = 9;
// The pause after each move while the sound plays: a quarter of the player's message delay,
// at most a second, so that a side-turn of many units does not crawl.
constexpr int32_t MaxMoveWaitMs = 1000;
// With a message delay of 2000 the pause is 500 ms; with 6000 the quarter would be 1500 and is cut
// to 1000.
constexpr int32_t MoveWaitShare = 4;

bool MoveTo(Game& g, Frontend& fe, int32_t unit, int32_t hex) {
  fe.CenterOnHex(g.Unit(unit).Hex);
  return Apply(g, fe, Order{OrderKind::Move, unit, hex, 0});
}

void LeaveRail(Game& g, Frontend& fe, int32_t unit) {
  // The LeaveRail order names no unit and acts on the selection, so the unit is selected first and
  // the order is dropped if that fails.
  if (g.Unit(unit).OnRail != 0 && GiveOrder(g, fe, Order{OrderKind::SelectUnit, unit, 0, 0})) {
    GiveOrder(g, fe, Order{OrderKind::LeaveRail, 0, 0, 0});
  }
}

void March(Game& g, Frontend& fe, int32_t unit) {
  // The starting hex is kept because the enemy test at the end looks at where the march began, not
  // where it led.
  const int32_t start = g.Unit(unit).Hex;
  if (!SelectForMove(g, fe, unit)) return;
  const UnitRec& u = g.Unit(unit);
  // Rail is boarded only while the countdown still stands at its full 3, and only for a distance
  // of 10 or more.
  if (u.AIObjKind == MarchTurns && (CanEntrain(g, unit) & RailBoard) != 0 && g.ValidHex(u.AIObjHex) &&
      HexDistance(g, u.Hex, u.AIObjHex) > RailMarchDistance) {
    GiveOrder(g, fe, Order{OrderKind::BoardRail, 0, 0, 0});
    // Boarding changes how the unit travels, so it is selected again before the move is chosen.
    SelectForMove(g, fe, unit);
  }
  // Reach results left by another unit would give a wrong hex, so without a search for this unit
  // it does not move.
  const int32_t h = g.Search.ReachUnit == unit ? MarchMove(g, unit) : -1;
  if (h >= 0 && MoveTo(g, fe, unit, h)) AfterMoveAttack(g, fe, unit);
  // The attack after the move may have taken the unit out of play or off the map, and then there
  // is no plan left to update.
  if (!InPlay(g.Unit(unit)) || !g.ValidHex(g.Unit(unit).Hex)) return;
  // The countdown is the computer's own plan; it changes nothing on the map.
  const UnitRec& w = g.Unit(unit);
  // A countdown of 3 runs 2, 1, 0 over successive marches, and at 0 the unit leaves the rail. The
  // lower bound keeps a finished plan at 0.
  const int32_t left = std::max(w.AIObjKind - 1, 0);
  GivePlan(g, fe, unit, w.AITarget, left);
  if (left == 0) LeaveRail(g, fe, unit);
  // An enemy beside the starting hex ends the march early, whatever the countdown says.
  if (AdjacentEnemyUnit(g, start, w.Side) != 0) {
    GivePlan(g, fe, unit, w.AITarget, 0);
    LeaveRail(g, fe, unit);
  }
}

void MoveByRule(Game& g, Frontend& fe, int32_t unit, int32_t task) {
  bool roadPath = false;
  if (task == TaskHQ) {
    // The road route leaves its marks in PathMark, and SovietMoveChoice reads them below when
    // roadPath is true.
    if (g.Play.CurSide == SideSoviet) roadPath = HQRoadPath(g, fe, unit);
    ComputerRepair(g, fe, unit);
  }
  if (!SelectForMove(g, fe, unit)) return;
  const int32_t h = g.Play.CurSide == SideSoviet ? SovietMoveChoice(g, unit, task, roadPath)
                                                 : GermanMoveChoice(g, unit, task);
  if (h < 0 || !MoveTo(g, fe, unit, h)) return;
  if (g.View.SoundOn != 0) fe.DelayMs(std::min(MaxMoveWaitMs, g.Set.MsgDelay / MoveWaitShare));
  if (task != TaskHQ) AfterMoveAttack(g, fe, unit);
}

const char* TaskPhase(int32_t task) {
  switch (task) {
    case TaskHQ: return "HQ moves";
    case TaskMarch: return "marches";
    case TaskSupport: return "support unit moves";
    case TaskNaval: return "naval moves";
    case TaskPartisan: return "partisan moves";
    default: return "ground moves";
  }
}

}  // namespace

void MoveTask(Game& g, Frontend& fe, int32_t task) {
  SetCommandMode(g, fe, CmdUnit);
  // The list is fixed before the first order, so the progress total stays the same although later
  // orders may disqualify units.
  std::vector<int32_t> units;
  for (int32_t unit : SideUnitOrder(g, g.Play.CurSide)) {
    if (IsTaskUnit(g, unit, task)) units.push_back(unit);
  }
  const int total = static_cast<int>(units.size());
  int done = 0;
  for (int32_t unit : units) {
    if (g.Play.GameActive == 0 || fe.Abandoned()) return;
    ShowComputerProgress(g, fe, TaskPhase(task), ++done, total);
    fe.ProcessEvents();
    // An earlier unit's move or attack may have taken this one out of the task.
    if (!IsTaskUnit(g, unit, task)) continue;
    if (task == TaskMarch) March(g, fe, unit);
    else MoveByRule(g, fe, unit, task);
  }
}

}  // namespace ov
