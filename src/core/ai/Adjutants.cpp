/*
 * Hands the player's air or ground work for one side-turn to the computer's routines, and keeps
 * the holds and standing orders that limit them. The Call functions only spend the adjutant for
 * the side-turn; the work itself runs in AirForceAdjutant and GroundForceAdjutant. Both open with
 * an AdjutantAtWork object, whose mark in AIPlaying GiveOrder copies into each order and whose
 * destructor gives the player his mode and selection back. The WhyNo functions change nothing and
 * answer with an empty text when the order may be given.
 */
#include "ai/Adjutants.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ComputerAir.h"
#include "ai/ComputerEngineering.h"
#include "ai/ComputerOrders.h"
#include "ai/ComputerProgress.h"
#include "ai/MoveTask.h"
#include "ai/Objectives.h"
#include "ai/TaskUnits.h"
#include "command/Selection.h"
#include "frontend/Sounds.h"
#include "orders/Orders.h"
#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"
#include "rules/HexContents.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"
#include "turn/AirMissions.h"

namespace ov {

namespace {

// While an adjutant acts the computer's rules apply to the player's side, but automatic
// attacks keep the side's own threshold. The selection and the command mode the player had
// come back afterwards; they are given back while the flag still stands, so that nothing
// the adjutant does is taken for one of the player's logged orders.
class AdjutantAtWork {
 public:
  AdjutantAtWork(Game& g, Frontend& fe) : G(g), Fe(fe), Mode(g.Play.CmdMode), Selected(g.Play.SelUnit) {
    // Any value but 0 makes both WhyNo...Adjutant functions refuse a further call, and GiveOrder
    // stamps the value on the orders as their giver.
    G.Play.AIPlaying = G.Play.CurSide + AdjutantFlag;
    Fe.SetBusy(true);
  }
  ~AdjutantAtWork() {
    SetCommandMode(G, Fe, Mode);
    // The unit may have been lost or have left the map while the adjutant acted, so it is selected
    // again only if it still stands on a valid hex for the side to move.
    if (G.ValidUnit(Selected) && InPlay(G.Unit(Selected)) && G.Unit(Selected).Side == G.Play.CurSide &&
        G.ValidHex(G.Unit(Selected).Hex)) {
      GiveOrder(G, Fe, Order{OrderKind::SelectUnit, Selected, 0, 0});
    }
    // This must follow the orders above and precede the reset of AIPlaying: with AIPlaying at 0
    // LogTrailingDice returns at once, and dice drawn after the last order would go unlogged.
    LogTrailingDice(G, Fe);
    G.Play.AIPlaying = 0;
    Fe.ShowComputerProgress("", 0, 0);
    Fe.ShowStatus("", 0, false, 0);
    Fe.DisplayMap();
    Fe.SetBusy(false);
  }
  AdjutantAtWork(const AdjutantAtWork&) = delete;
  AdjutantAtWork& operator=(const AdjutantAtWork&) = delete;

 private:
  Game& G;
  Frontend& Fe;
  int32_t Mode;
  int32_t Selected;
};

bool AnyTaskUnit(const Game& g) {
  for (int32_t unit : SideUnitOrder(g, g.Play.CurSide)) {
    // The loop relies on the task numbers running without a gap from TaskHQ to TaskSupport.
    for (int32_t task = TaskHQ; task <= TaskSupport; ++task) {
      if (IsTaskUnit(g, unit, task)) return true;
    }
  }
  return false;
}

// An attack scan of the stacks that have neither moved nor been held.
void AdjutantAttackScan(Game& g, Frontend& fe) {
  GiveOrder(g, fe, Order{OrderKind::ResolveAttacks, 0, 0, 1});
}

}  // namespace

std::string WhyNoAirAdjutant(const Game& g) {
  if (g.Play.AIPlaying != 0) return "The computer is acting for this side already.";
  if (g.Play.AirAdjUsed != 0) return "The Air Force adjutant has acted already this side-turn.";
  // One mission that can be flown is enough. When all three are refused, the reason given for
  // superiority stands for the rest.
  for (int32_t mission : {MsnSuperiority, MsnRecon, MsnBombing}) {
    if (WhyNoMission(g, mission).empty()) return {};
  }
  return WhyNoMission(g, MsnSuperiority);
}

std::string WhyNoGroundAdjutant(const Game& g) {
  if (g.Play.AIPlaying != 0) return "The computer is acting for this side already.";
  if (g.Play.GrndAdjUsed != 0) return "The Ground Force adjutant has acted already this side-turn.";
  // Either kind of work will do: a side whose units have no task left may still have a stack that
  // can attack.
  if (!AnyTaskUnit(g) && !AnyStackCanAttack(g)) return "No ground unit of the side to move is left to the adjutant.";
  return {};
}

void CallAirAdjutant(Game& g, Frontend& fe) {
  g.Play.AirAdjUsed = 1;
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
}

void CallGroundAdjutant(Game& g, Frontend& fe) {
  // Besides barring a second call, this flag closes the hold order, since WhyNoHold refuses once
  // it is set.
  g.Play.GrndAdjUsed = 1;
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
}

void AirForceAdjutant(Game& g, Frontend& fe) {
  // The guard has to exist before the first order, so that every order below carries the
  // adjutant's mark. Its destructor runs after the last one.
  const AdjutantAtWork work(g, fe);
  ShowComputerProgress(g, fe, "air missions", 0, 0);
  if (WhyNoMission(g, MsnSuperiority).empty()) GiveOrder(g, fe, Order{OrderKind::AirSuperiority, 0, 0, 0});
  ComputerRecon(g, fe);
  ComputerBombing(g, fe);
}

void GroundForceAdjutant(Game& g, Frontend& fe) {
  const AdjutantAtWork work(g, fe);
  // SetCommandMode gives an order only when the mode differs, so asking for Stack mode again
  // further down adds nothing to the log if the mode has not changed.
  SetCommandMode(g, fe, CmdStack);
  ShowComputerProgress(g, fe, "attacks", 0, 0);
  AdjutantAttackScan(g, fe);
  // The Soviet side gets its objectives before any unit moves, and moves its partisans last; the
  // other side moves its HQs last.
  if (g.Play.CurSide == SideSoviet) {
    GiveObjectives(g, fe, 2);
    GiveObjectives(g, fe, 3);
    for (int32_t task : {TaskMarch, TaskLine, TaskSupport, TaskNaval, TaskHQ, TaskPartisan}) MoveTask(g, fe, task);
    ComputerDemolitions(g, fe);
    SetCommandMode(g, fe, CmdStack);
    ComputerGroundSupport(g, fe);
  } else {
    for (int32_t task : {TaskMarch, TaskLine, TaskSupport, TaskPartisan, TaskNaval, TaskHQ}) MoveTask(g, fe, task);
    ComputerDemolitions(g, fe);
  }
  SetCommandMode(g, fe, CmdStack);
  ShowComputerProgress(g, fe, "attacks", 0, 0);
  // The second scan finds the attacks that the moves have opened up since the first.
  AdjutantAttackScan(g, fe);
}

std::vector<int32_t> UnitsToHold(const Game& g) {
  std::vector<int32_t> units;
  const int32_t sel = g.Play.SelUnit;
  if (!g.ValidUnit(sel) || !g.ValidHex(g.Play.SelUnitHex)) return units;
  if (g.Play.CmdMode == CmdUnit) {
    // Moved is nonzero for a held unit too, because HoldUnits sets it, so nothing is held twice.
    // In a stack of three where one has moved, Stack mode returns the other two.
    if (g.Unit(sel).Moved == 0) units.push_back(sel);
    return units;
  }
  for (int32_t n : StackOf(g, g.Play.SelUnitHex)) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == g.Play.CurSide && !IsAirUnit(u) && u.Moved == 0) units.push_back(n);
  }
  return units;
}

std::string WhyNoHold(const Game& g) {
  if (g.Play.GrndAdjUsed != 0) return "The Ground Force adjutant has acted already this side-turn.";
  if (UnitsToHold(g).empty()) return "These units have moved or are held already.";
  return {};
}

void HoldUnits(Game& g, Frontend& fe) {
  // The list is kept because the loop marks its units as moved: asked again afterwards,
  // UnitsToHold would leave them out and the count in the message would be lost.
  const std::vector<int32_t> held = UnitsToHold(g);
  for (int32_t n : held) {
    g.Unit(n).Moved = 1;
    // Moved alone does not tell a held unit from one that has marched; this list does.
    g.Play.HeldUnits.push_back(n);
  }
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  const size_t count = held.size();
  fe.ShowStatus("Held: " + std::to_string(count) + (count == 1 ? " unit stays" : " units stay") +
                    " in place this side-turn; the Ground Force adjutant leaves " + (count == 1 ? "it" : "them") +
                    " alone.",
                0, true, 0);
  fe.ShowUnitPanel(g.Play.SelUnitHex, g.Play.MovingList.empty() ? 0 : g.Play.MovingList.front());
}

std::string WhyNoStandingOrders(const Game& g, int32_t threshold, int32_t advance) {
  if (threshold < FirstOddsColumn || threshold > LastOddsColumn) return "The attack threshold lies between 1/4 and 10/1.";
  if (advance != 0 && advance != 1) return "Attackers advance always or never.";
  // Any side but the German uses the Soviet entry. SetStandingOrders picks its entry the same way,
  // so the comparison below reads the very values that would be overwritten.
  const auto side = static_cast<size_t>(g.Play.CurSide == SideGerman ? SideGerman : SideSoviet);
  if (g.Set.AttackThreshold[side] == threshold && g.Set.AdvanceAfterCombat[side] == advance) {
    return "The standing orders are so already.";
  }
  return {};
}

// Stores both values as given, so the caller must have had an empty answer from
// WhyNoStandingOrders for them first.
void SetStandingOrders(Game& g, Frontend& fe, int32_t threshold, int32_t advance) {
  const auto side = static_cast<size_t>(g.Play.CurSide == SideGerman ? SideGerman : SideSoviet);
  g.Set.AttackThreshold[side] = threshold;
  g.Set.AdvanceAfterCombat[side] = advance;
  fe.ShowStatus("Standing orders: attacks at " + OddsText(threshold) + " or better, " +
                    (advance != 0 ? "advance always." : "never advance."),
                0, false, 0);
}

std::string StandingOrdersTitle(const Game& g) {
  return std::string(TextOf(g.Play.CurSide == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name)) + " Standing Orders";
}

std::string ThresholdLabel(int32_t column) {
  const bool known = column >= FirstOddsColumn && column <= LastOddsColumn;
  return "Atk/Def Odds: " + OddsText(known ? column : LastOddsColumn);
}

int32_t StepThreshold(int32_t column, bool up) {
  // A step up from column 15 gives 16 and is cut back to 15; a step down from 1 gives 0 and comes
  // back to 1.
  return std::clamp(column + (up ? 1 : -1), FirstOddsColumn, LastOddsColumn);
}

}  // namespace ov
