#include "command/Selection.h"

#include <vector>

#include "frontend/Sounds.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/Rail.h"
#include "rules/StackOrder.h"

namespace ov {

namespace {

// Steps shared by the player's and the computer's selection: the unit on top, its
// formation marked, the moving list, its attack strength and its reach.
void SelectCore(Game& g, int32_t unit, MovingListKind kind) {
  PlayState& p = g.Play;
  p.SelUnit = unit;
  p.SelUnitHex = g.Unit(unit).Hex;
  // The odds shown were those of the selection before; its target is not this one's.
  g.View.OddsHex = 0;
  UnitToTopOfHex(g, unit);
  MarkFormationHexes(g, unit);
  p.MovingList = BuildMovingList(g, unit, kind);
  p.SelAtkStr = p.MovingList.empty() ? 0 : HexCombatStrength(g, g.Unit(p.MovingList.front()).Hex, CombatAttack);
  ComputeMoveRange(g, p.MovingList);
  g.Search.ReachUnit = unit;
}

}  // namespace

void SelectUnit(Game& g, Frontend& fe, int32_t unit, bool centre, bool sound) {
  if (g.Play.GameActive == 0 || !g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return;
  const bool oddsShown = g.View.OddsHex != 0;
  SelectCore(g, unit, MovingListKind::Player);
  // The odds in the command bar were the previous selection's.
  if (oddsShown) fe.ShowStatus("", 0, false, 0);
  const int32_t hex = g.Play.SelUnitHex;
  if (g.Unit(unit).VisFlag != 0) {
    if (centre) {
      fe.CenterOnHex(hex);
    } else {
      fe.DisplayMap();
    }
  }
  fe.ShowUnitPanel(hex, g.Play.MovingList.empty() ? 0 : g.Play.MovingList.front());
  fe.EnableCommand(Cmd::NextUnitInHex, g.Hex(hex).UnitCnt > 1);
  SetUnitRailStatus(g, fe);
  if (sound && g.Play.AIPlaying == 0) fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
}

void SelectUnitQuiet(Game& g, int32_t unit) {
  if (!g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return;
  SelectCore(g, unit, MovingListKind::Computer);
}

void SelectHexUnit(Game& g, Frontend& fe, int32_t hex) {
  if (!g.ValidHex(hex) || g.Hex(hex).UnitCnt == 0) return;
  if (hex == g.Play.SelUnitHex) {
    if (g.Hex(hex).UnitCnt < 2) return;
    RotateHexStack(g, hex);
  } else {
    g.Play.SelUnitHex = hex;
  }
  SelectUnit(g, fe, g.Hex(hex).StackUnit[1], false, true);
}

void MarkFormationHexes(Game& g, int32_t unit) {
  for (HexRec& h : g.HexTable) h.FormationMark = 0;
  if (!g.ValidUnit(unit) || g.View.FormationDisplay == 0) return;
  const UnitRec& sel = g.Unit(unit);
  if (sel.Status <= 0 || sel.Status == StRabble) return;
  const int32_t top = sel.Group;
  if (top <= 0 || top >= MaxGroups) return;
  // The formation and, breadth first, every formation below it. A formation that is its
  // own parent heads its tree and is not its own child.
  std::vector<bool> inTree(MaxGroups, false);
  std::vector<int32_t> queue{top};
  inTree[static_cast<size_t>(top)] = true;
  for (size_t i = 0; i < queue.size(); ++i) {
    for (int32_t grp = 1; grp < MaxGroups; ++grp) {
      if (!inTree[static_cast<size_t>(grp)] && g.Group(grp).ParentGroup == queue[i]) {
        inTree[static_cast<size_t>(grp)] = true;
        queue.push_back(grp);
      }
    }
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != sel.Side || u.Status <= 0 || u.VisFlag == 0 || !g.ValidHex(u.Hex)) continue;
    if (u.Group > 0 && u.Group < MaxGroups && inTree[static_cast<size_t>(u.Group)]) g.Hex(u.Hex).FormationMark = unit;
  }
}

void SetUnitRailStatus(Game& g, Frontend& fe) {
  const int32_t unit = g.Play.SelUnit;
  const int32_t allowed = g.ValidUnit(unit) && g.ValidHex(g.Unit(unit).Hex) ? CanEntrain(g, unit) : RailNone;
  fe.EnableCommand(Cmd::BoardRail, (allowed & RailBoard) != 0);
  fe.EnableCommand(Cmd::LeaveRail, (allowed & RailLeave) != 0);
}

}  // namespace ov
