/*
 * Opens a side's turn: it places reinforcements, works out zones, supply, visibility and rail
 * capacity, then gives the units their movement points and readies the air wings. The order is
 * fixed because the steps feed each other: arrivals count in the zones, zones limit the supply
 * traces, and the resulting CSSrc decides fatigue, movement points and which HQs may re-form
 * units. Everything works on the shared Game, while Frontend shows the progress. A side that is
 * neither German nor Soviet gets little more than a cleared selection and the score.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ai/Objectives.h"
#include "command/Selection.h"
#include "command/UnitCycle.h"
#include "frontend/Frontend.h"
#include "mapview/MapGeometry.h"
#include "reports/Messages.h"
#include "rules/AirUnits.h"
#include "rules/Efficiency.h"
#include "rules/HexGrid.h"
#include "rules/MapSearches.h"
#include "rules/Rail.h"
#include "rules/Reinforcements.h"
#include "rules/Reorganise.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"
#include "turn/BattleEvents.h"
#include "rules/UnitRemoval.h"
#include "rules/Visibility.h"
#include "rules/ZonesOfControl.h"
#include "state/Game.h"
#include "state/Text.h"
#include "turn/AirSuperiority.h"
#include "turn/CommandSupply.h"
#include "turn/Progress.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {

namespace {

constexpr int32_t FullRailMP = 20;
constexpr int32_t RabbleMP = 4;
constexpr int32_t ActivationMs = 250;
constexpr int32_t ReorganiseAfter = 2;  // an HQ that has absorbed more Rabble than this forms a unit

std::string ArrivalGroupName(const Game& g, int32_t group) {
  if (group < 0 || group >= MaxGroups) return {};
  return std::string(TextOf(g.Group(group).Name));
}

// Arrivals of this side-turn; returns how many arrived.
int32_t ArriveReinforcements(Game& g, Frontend& fe, int32_t side) {
  fe.ShowStatus("Checking for Reinforcements...", 3, false, 0);
  int32_t arrived = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side || u.Status != StReinforcement || u.EntryTurn > g.Play.CurTurn) continue;
    const int32_t hex = ReinforcementHex(g, n);
    // Without a valid entry hex the unit keeps its status; its EntryTurn has been reached, so the
    // side's next turn tries it again.
    if (!g.ValidHex(hex)) continue;
    AddToHexSet(g, fe, hex);
    HexRec& h = g.Hex(hex);
    // Stack slots count from 1: the count rises first, so into an empty hex the unit goes to slot
    // 1.
    h.StackUnit[++h.UnitCnt] = n;
    u.Status = StActive;
    u.Hex = hex;
    const int32_t objective = ReinforcementObjective(g, n);
    // Distance 6 sets the objective, distance 5 does not.
    if (g.ValidHex(objective) && HexDistance(g, hex, objective) > 5 && u.IsHQ != IsHQReturning) {
      u.AIObjHex = objective;
      u.AIObjKind = 3;
    }
    UnitSighting(g, n);
    AddToUnitCycle(g, n);
    ++arrived;
  }
  return arrived;
}

// Fatigue recovers in command and supply, the more the less the unit did; out of it, it grows.
void RecoverFatigue(UnitRec& u) {
  // At rest in supply a unit recovers 3, from 5 to 2; one that moved and fought recovers 1.
  if (u.CSSrc != 0) {
    u.Fatigue -= 1;
    if (u.MoveState == 0) u.Fatigue -= 1;
    if (u.CombatsTurn == 0) u.Fatigue -= 1;
  } else {
    u.Fatigue += 1;
  }
  // The inner max keeps the upper bound at 0 or more, since std::clamp needs its low bound not
  // above the high one.
  u.Fatigue = std::clamp(u.Fatigue, 0, std::max(u.BaseMP, 0));
}

int32_t EfficiencyPenalty(int32_t efficiency, int32_t category) {
  // Two steps below EffGood cost 2 points, or 4 for a motorised unit.
  const int32_t steps = EffGood - std::clamp<int32_t>(efficiency, EffShot, EffGood);
  return category == CatMotorised ? 2 * steps : steps;
}

void StartUnitTurn(Game& g, Frontend& fe, int32_t n) {
  UnitRec& u = g.Unit(n);
  u.Moved = 0;
  u.EffLossTurn = 0;
  u.StartHex = u.Hex;
  // Reads MoveState and CombatsTurn as the side's last turn left them, so it must come before they
  // are cleared.
  RecoverFatigue(u);
  u.MoveState = u.Attacked = u.CombatsTurn = 0;
  const int32_t category = UnitCategory(u);
  u.MPAllow = std::max(0, u.BaseMP - EfficiencyPenalty(UnitEfficiency(g, n), category));
  u.MPLeft = u.MPAllow;
  u.RailMP = IsPartisan(u) ? 0 : FullRailMP;
  if (u.CSSrc == 0) {
    // Out of supply, HQs and leg units keep half, rounded down (7 gives 3); the rest get no
    // points, and no unit goes by rail.
    if (u.IsHQ != 0 || category == CatLeg) {
      u.MPLeft = u.MPAllow / 2;
    } else {
      u.MPLeft = 0;
    }
    u.RailMP = 0;
  }
  u.ZocLost = UnitEfficiency(g, n) == EffShot ? 1 : 0;
  if (u.ActTurn > g.Play.CurTurn) u.MPLeft = 0;
  if (u.ActTurn == g.Play.CurTurn && u.IsHQ != 0 && g.Play.CurTurn > 1) {
    fe.ShowStatus("Activating " + ArrivalGroupName(g, u.Group), 3, true, ActivationMs);
  }
  if (u.DeactTurn == g.Play.CurTurn) {
    if (u.IsHQ != 0) fe.ShowStatus("DeActivating " + ArrivalGroupName(g, u.Group), 3, true, g.Set.MsgDelay);
    // The unit leaves the stack while u.Hex still names it; NoHex comes after.
    if (g.ValidHex(u.Hex)) RemoveUnitFromHex(g, n, u.Hex);
    u.Status = StWithdrawn;
    u.Hex = NoHex;
  }
}

void StartUnitTurns(Game& g, Frontend& fe, int32_t side) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side) continue;
    if (u.Status == StActive) {
      StartUnitTurn(g, fe, n);
    } else if (u.Status == StRabble) {
      // Rabble counts as out of supply and gets a fixed 4 points, without the fatigue or
      // efficiency reckoning.
      u.CSSrc = 0;
      u.StartHex = u.Hex;
      u.MPLeft = RabbleMP;
    }
  }
}

void ReadyAirUnits(Game& g, Frontend& fe, int32_t side) {
  fe.ShowStatus("Determining Air Unit Status...", 3, false, 0);
  bool anyAir = false;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    // Both sides' units are reset here, because the superiority count below reads AirReady of the
    // other side's wings.
    u.AirMsnDone = 0;
    u.AirReady = g.Play.Weather == WxHeavyRain ? AirGrounded : AirReadyToFly;
    if (u.Side == side && u.Status == StActive && IsAirUnit(u)) anyAir = true;
  }
  for (HexRec& h : g.HexTable) h.AirSupport = 0;
  g.Play.AirRelocOK[static_cast<size_t>(side)] = anyAir ? 1 : 0;
  ComputeAirSuperiority(g, AirSupTurnStart);
}

void Reorganise(Game& g, Frontend& fe, int32_t side) {
  fe.ShowStatus("Checking for Unit ReOrganization...", 3, false, 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // For an HQ, Absorbed counts the Rabble taken in: at 2 nothing forms, at 3 ReorganiseInfantry
    // is tried.
    if (u.Side != side || u.Status != StActive || u.IsHQ == 0 || u.CSSrc == 0 || u.Absorbed <= ReorganiseAfter) continue;
    const int32_t formed = ReorganiseInfantry(g, n);
    if (formed == 0) continue;
    AddToUnitCycle(g, formed);
    SelectUnit(g, fe, formed, false, false);
  }
}

// Rabble next to a supplied HQ of its side is taken in to be re-formed later.
void AbsorbRabble(Game& g, Frontend& fe, int32_t side) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side || u.Status != StRabble || !g.ValidHex(u.Hex)) continue;
    const int32_t hq = AdjacentHQ(g, n);
    if (hq == 0) {
      u.MPLeft = RabbleMP;
      continue;
    }
    fe.ShowStatus("Processing Units for ReOrganization...", 3, false, 0);
    SelectUnit(g, fe, n, false, false);
    const int32_t hex = u.Hex;
    RemoveUnitFromHex(g, n, hex);
    u.Hex = NoHex;
    u.Status = StAbsorbed;
    u.EntryTurn = NeverTurn;
    // In an absorbed unit the same field names its HQ and is not a count.
    u.Absorbed = hq;
    ++g.Unit(hq).Absorbed;
    fe.RedrawHex(hex);
  }
}

void SelectFirstOfOrder(Game& g, Frontend& fe, int32_t side) {
  const std::vector<int32_t>& order = g.UnitCycle[static_cast<size_t>(side)];
  // Entry 0 holds the count and the units follow from 1. The count is capped by the vector's size:
  // 5 in a vector of 4 entries reads 3.
  const int32_t count = order.empty() ? 0 : std::min<int32_t>(order[0], static_cast<int32_t>(order.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t n = order[static_cast<size_t>(i)];
    if (g.ValidUnit(n) && InPlay(g.Unit(n)) && g.ValidHex(g.Unit(n).Hex)) {
      SelectUnit(g, fe, n, true, false);
      return;
    }
  }
}

void ZoomForSide(Game& g, Frontend& fe, int32_t side) {
  // The player's zoom comes back after the computer's side-turn; between two players it stays.
  ViewState& v = g.View;
  if (g.Set.ComputerSide == side) {
    // Saved once on entering the computer's zoom; a second call in a row would otherwise store
    // that zoom as the player's.
    if (!v.AIZoomShown) v.PlayerZoom = v.ZoomIdx;
    v.AIZoomShown = true;
    if (SetZoomView(g, v.AIZoom)) fe.ZoomChanged();
  } else if (v.AIZoomShown) {
    v.AIZoomShown = false;
    if (SetZoomView(g, v.PlayerZoom)) fe.ZoomChanged();
  }
  v.EditorMode = 0;
}

void AnnounceReinforcements(Game& g, Frontend& fe, int32_t side) {
  std::string where;
  for (int32_t h : g.Play.ReinfHexList) where += (where.empty() ? "" : ", ") + HexLabel(g, h);
  // The event's text names all the hexes but its Hex is the first, and only the arriving side is
  // to know of it.
  NoteEvent(g, EventKind::Reinforcements, side, g.Play.ReinfHexList.empty() ? NoHex : g.Play.ReinfHexList.front(),
            KnownToSide(side), "Reinforcements arrived at " + where);
  if (g.Set.ComputerSide == side) {
    fe.ShowStatus("Reinforcements have arrived.", 3, true, 0);
    return;
  }
  std::vector<std::string> labels;
  for (int32_t h : g.Play.ReinfHexList) labels.push_back(HexLabel(g, h));
  ShowGameMsgBox(fe, 1, MsgReinforcements, ReinforcementsText(labels));
}

}  // namespace

void BeginSideTurn(Game& g, Frontend& fe, int32_t side) {
  fe.SetBusy(true);
  g.Play.CurSide = side;
  g.Play.AIPlaying = 0;  // nobody acts for a side whose turn is only beginning
  g.Play.HeldUnits.clear();
  fe.RefreshPanels();
  int32_t arrived = 0;
  if (side != SideGerman && side != SideSoviet) {
    g.Play.SelUnit = 0;
    g.Play.SelUnitHex = NoHex;
  } else {
    fe.HideUnitPanel();
    for (Cmd c : {Cmd::AirAdjutant, Cmd::GroundAdjutant, Cmd::HoldUnits}) fe.EnableCommand(c, true);
    g.Play.AirAdjUsed = g.Play.GrndAdjUsed = 0;
    ZoomForSide(g, fe, side);
    for (HexRec& h : g.HexTable) h.AirRangeMark = h.EngrWork = h.FormationMark = 0;
    g.Play.ReinfHexList.clear();

    // Arrivals go on the map first so that the zones, supply and visibility below take them in.
    arrived = ArriveReinforcements(g, fe, side);
    fe.ShowStatus("Determining Zones of Control...", 3, false, 0);
    ComputeZonesOfControl(g);
    fe.ShowStatus("Determining Command and Supply...", 3, false, 0);
    // A step above ProgressFull asks for a fresh bar; the 20 left over is the advance of each
    // stage.
    ComputeCommandSupply(g, fe, side, ProgressFull + 20);
    HideProgress(g, fe);
    fe.ShowStatus("Setting Visibility...", 3, false, 0);
    ComputeVisibility(g);
    // Against the computer the player's units stay in view through its side-turn too.
    RevealSide(g, WatchingSide(g));
    ComputeRailCapacity(g);

    StartUnitTurns(g, fe, side);
    ReadyAirUnits(g, fe, side);
    // Runs before the absorbing, so an HQ raised from 2 to 3 Rabble this turn can form a unit next
    // turn at the earliest.
    Reorganise(g, fe, side);
    AbsorbRabble(g, fe, side);
    SelectFirstOfOrder(g, fe, side);
    fe.ShowStatus("", 0, false, 0);
  }
  ShowScore(g, fe);
  if (side == SideGerman || side == SideSoviet) {
    fe.ShowTurnMessage();
    fe.DisplayMap();
    if (arrived > 0) AnnounceReinforcements(g, fe, side);
  }
  fe.SetBusy(false);
}

}  // namespace ov
