#include "turn/ResolveAttack.h"

#include <algorithm>
#include <string>
#include <vector>

#include "command/Selection.h"
#include "rules/CombatOdds.h"
#include "rules/CombatShift.h"
#include "rules/CombatStrength.h"
#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/Losses.h"
#include "rules/Retreat.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "state/Vocab.h"
#include "turn/AdvanceAttackers.h"
#include "turn/AirEvacuation.h"
#include "turn/CombatAccountText.h"
#include "turn/CombatMoves.h"
#include "turn/CombatReport.h"
#include "turn/Score.h"

namespace ov {

namespace {

constexpr int32_t SoundCombat = 15;
// Formation marks are worked out but not drawn while an attack runs.
constexpr int32_t FormationSuspended = 10;
constexpr int32_t LongestRetreat = 3;
// Result codes of the combat results table: 10 + n retreat and lose n steps.
constexpr int32_t RetreatCode = 10;
constexpr int32_t RetreatCodeEnd = 20;
// Attackers below this column and defenders above that one tire in the fight.
constexpr int32_t AttackersTireBelow = 9;
constexpr int32_t DefendersTireAbove = 4;

std::vector<int32_t> ListCopy(const Game& g, int32_t which) {
  const std::span<const int32_t> list = CombatList(g, which);
  return {list.begin(), list.end()};
}

// One side of the combat as it is fought out.
struct Fighter {
  int32_t Total = 0;     // step value of the list when the fight began
  int32_t Distance = 0;  // of a retreat
  int32_t Steps = 0;     // result steps, a short retreat's extra step included
  bool Retreats = false;
  int32_t Applied = 0;   // ApplyLosses: the steps, or SideDestroyed
};

void MarkFought(UnitRec& u, bool attacking) {
  if (attacking) {
    u.Attacked = 1;
    u.MPLeft = 0;
  }
  ++u.CombatsTurn;
  ++u.CombatsTotal;
}

// Every unit of the combat has fought; the losing side tires.
void Bookkeeping(Game& g, int32_t column, Fighter& atk, Fighter& def) {
  for (int32_t unit : ListCopy(g, AttackerList)) {
    MarkFought(g.Unit(unit), true);
    atk.Total += UnitAttackValue(g, unit);
    if (column < AttackersTireBelow) LowerEfficiency(g, unit);
  }
  if (g.ValidUnit(g.Play.AttackSupportUnit)) {
    UnitRec& s = g.Unit(g.Play.AttackSupportUnit);
    s.Attacked = 1;
    ++s.CombatsTurn;
    ++s.CombatsTotal;
  }
  for (int32_t unit : ListCopy(g, DefenderList)) {
    MarkFought(g.Unit(unit), false);
    def.Total += UnitAttackValue(g, unit);
    if (column > DefendersTireAbove) LowerEfficiency(g, unit);
  }
  if (g.ValidUnit(g.Play.DefenceSupportUnit)) MarkFought(g.Unit(g.Play.DefenceSupportUnit), false);
}

// A retreat result stands only when a retreat hex is found; one that falls short costs a
// step more.
void DecideRetreat(Game& g, int32_t which, Fighter& f) {
  if (f.Steps < RetreatCode || f.Steps >= RetreatCodeEnd) return;
  f.Steps -= RetreatCode;
  const RetreatResult found = RetreatHex(g, ListCopy(g, which), f.Distance);
  if (found.Target < 0) return;
  f.Retreats = true;
  f.Steps += found.Short;
}

// The survivors of a list that must retreat: the first becomes the selection, all tire,
// a rout of three hexes costs them their zones of control, and they move if they can.
bool CarryOutRetreat(Game& g, Frontend& fe, int32_t which, int32_t distance) {
  const std::vector<int32_t> list = ListCopy(g, which);
  if (list.empty()) return false;
  SelectUnit(g, fe, list.front(), false, false);
  for (int32_t unit : list) {
    if (distance == LongestRetreat) g.Unit(unit).ZocLost = 1;
    LowerEfficiency(g, unit);
  }
  return RetreatList(g, fe, list, distance);
}

void ClearSelection(Game& g) {
  g.Play.SelUnit = 0;
  g.Play.SelUnitHex = NoHex;
  g.Play.MovingList.clear();
}

// A retreat selects the defenders and leaves the marks of its reach: the attacking side
// gets its own selection back, with the reach it has now.
void ReselectAttackingSide(Game& g, Frontend& fe, int32_t side) {
  int32_t sel = g.Play.SelUnit;
  if (!g.ValidUnit(sel) || g.Unit(sel).Side != side || !InPlay(g.Unit(sel))) {
    const std::span<const int32_t> attackers = CombatList(g, AttackerList);
    if (attackers.empty()) {
      ClearSelection(g);
      return;
    }
    sel = attackers.front();
  }
  SelectUnit(g, fe, sel, false, false);
}

// Steps 4 to 12 of a fought attack: what the summary of the advance needs.
CombatSummary Fight(Game& g, Frontend& fe, CombatAccount& account, bool& airCheck, std::string& line) {
  const int32_t atkHex = account.AtkHex;
  const int32_t defHex = account.DefHex;
  const int32_t column = account.Column;
  const int32_t side = account.AtkSide;
  if (g.ValidUnit(g.Play.AttackSupportUnit)) g.View.AtkMarkHex = g.Unit(g.Play.AttackSupportUnit).Hex;
  if (g.ValidUnit(g.Play.DefenceSupportUnit)) g.View.DefMarkHex = g.Unit(g.Play.DefenceSupportUnit).Hex;
  fe.DisplayMap();

  CombatSummary summary;
  summary.Column = column;
  const std::span<const int32_t> defenders = CombatList(g, DefenderList);
  summary.FirstDefender = defenders.empty() ? 0 : defenders.front();

  Fighter atk;
  Fighter def;
  Bookkeeping(g, column, atk, def);
  atk.Distance = RetreatDistance(ListAvgEfficiency(g, AttackerList));
  def.Distance = RetreatDistance(ListAvgEfficiency(g, DefenderList));

  const int32_t roll = g.Rng.Draw(CombatRows);
  const int32_t row = std::clamp(roll + CombatShift(g, atkHex, defHex), 0, CombatRows - 1);
  const CombatResult result = Vocab().CombatTable[static_cast<size_t>(row)][static_cast<size_t>(column)];
  account.Die = roll;
  account.DieShifts = DieShiftTerms(g, atkHex, defHex);
  account.Row = row;
  account.AtkCode = result.Atk;
  account.DefCode = result.Def;
  atk.Steps = result.Atk;
  def.Steps = result.Def;
  DecideRetreat(g, AttackerList, atk);
  DecideRetreat(g, DefenderList, def);

  if (def.Retreats || def.Steps >= def.Total) {
    EvacuateAir(g, fe, defHex);
    airCheck = true;
  }
  atk.Applied = ApplyLosses(g, AttackerList, atk.Steps);
  def.Applied = ApplyLosses(g, DefenderList, def.Steps);
  account.AtkSteps = atk.Steps;
  account.DefSteps = def.Steps;
  account.AtkDestroyed = atk.Applied == SideDestroyed;
  account.DefDestroyed = def.Applied == SideDestroyed;
  account.AtkRetreat = atk.Retreats ? atk.Distance : 0;
  account.DefRetreat = def.Retreats ? def.Distance : 0;

  fe.ShowStatus("Attacking Hex: " + HexLabel(g, defHex) + " at " + OddsText(column) + " Odds...", 0, true, 0);
  g.View.TargetMarkHex = defHex;
  fe.RedrawHex(defHex);
  fe.PlaySoundNo(SoundCombat, SoundMode::Sync);
  line = LossText(side, atk.Applied, atk.Steps, atk.Total) + "  " +
         LossText(OtherSide(side), def.Applied, def.Steps, def.Total);

  if (def.Retreats && def.Applied != SideDestroyed) CarryOutRetreat(g, fe, DefenderList, def.Distance);
  bool movedAway = false;
  if (atk.Retreats && atk.Applied != SideDestroyed) movedAway = CarryOutRetreat(g, fe, AttackerList, atk.Distance);
  if (atk.Applied == SideDestroyed) ClearSelection(g);

  summary.Attackers = ListCopy(g, AttackerList);
  summary.AttackerLossPercent = LossPercent(atk.Steps, atk.Total);
  summary.AttackersGone = atk.Applied == SideDestroyed || movedAway;
  summary.DefendersDestroyed = def.Applied == SideDestroyed;
  return summary;
}

}  // namespace

int32_t RetreatDistance(int32_t avgEfficiency) {
  switch (avgEfficiency) {
    case EffGood: return 1;
    case EffPoor:
    case EffShot: return LongestRetreat;
    default: return 2;
  }
}

void ResolveAttack(Game& g, Frontend& fe, int32_t unit, int32_t hex) {
  if (!g.ValidUnit(unit) || !g.ValidHex(hex)) return;
  const int32_t atkHex = g.Unit(unit).Hex;
  const int32_t side = g.Unit(unit).Side;
  if (!g.ValidHex(atkHex) || !IsEnemyOccupied(g, unit, hex)) return;
  if (HexCombatStrength(g, atkHex, CombatAttack) == 0) return;

  fe.SetBusy(true);
  g.View.TargetMarkHex = hex;
  fe.RedrawHex(hex);
  fe.ShowHexBar(hex);
  g.View.FormationDisplay += FormationSuspended;

  // A hex held by air units alone is not fought over.
  const bool combat = HexAirCount(g, hex) < g.Hex(hex).UnitCnt;
  bool airCheck = !combat;
  std::string line;
  if (!combat) {
    EvacuateAir(g, fe, hex);
    line = SideAdjective(OtherSide(side));
    if (g.Hex(hex).UnitCnt == 0) line += " air units have relocated.";
  }

  CombatAccount account = RecordCombatAccount(g, atkHex, hex);
  account.AtkSide = side;
  account.Fought = combat;
  CombatSummary summary;
  if (combat) {
    summary = Fight(g, fe, account, airCheck, line);
  } else {
    summary.Column = account.Column;
    summary.Attackers = ListCopy(g, AttackerList);
  }

  if (airCheck && DestroyAir(g, hex) > 0) line += " Air Units Destroyed.";
  account.Result = line;
  if (combat) g.Play.LastCombat = account;
  CombatReport(g, fe, CombatAccountLines(account), line);
  AdvanceAttackers(g, fe, atkHex, hex, summary, combat);
  // After the advance, so that a hex taken counts at once.
  ShowScore(g, fe);

  g.View.AtkMarkHex = NoHex;
  g.View.DefMarkHex = NoHex;
  g.View.TargetMarkHex = NoHex;
  g.View.OddsHex = 0;  // the odds shown were those of this attack
  ReselectAttackingSide(g, fe, side);
  MarkFormationHexes(g, g.Play.SelUnit);
  g.View.FormationDisplay -= FormationSuspended;
  fe.DisplayMap();
  ComputeZonesOfControl(g);
  fe.SetBusy(false);
}

}  // namespace ov
