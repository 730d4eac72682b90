/*
 * Prepares a freshly read scenario for play. InitAfterScenarioRead first gives every unit its
 * starting values, then builds the hex stacks from Status and Hex, then the command order of both
 * sides, and last spreads activation and deactivation turns from HQs to their formations. The
 * stacks depend on the Status that InitUnit sets, so that order must stay. RebuildHexStacks may
 * still change a Status, taking units out of play that have no valid hex or enter after the last
 * turn.
 */
#include "files/ScenarioInit.h"

#include <string>
#include <vector>

#include "command/UnitCycle.h"
#include "rules/UnitKinds.h"
#include "state/Vocab.h"

namespace ov {

namespace {

bool NotRemoved(int32_t status) {
  return status != StAbsorbed && status != StConsumed && status != StWithdrawn && status != StOutOfPlay &&
         status != StDestroyed;
}

void InitUnit(UnitRec& u) {
  // Demolition charges belong to German Wehrmacht infantry and to partisans only.
  u.Dmo = ((u.Side == 1 && u.UnitClass == 1 && u.UnitType == 2) || IsPartisan(u)) ? 1 : 0;
  if (u.Group == 0) u.NoGroup = 1;
  u.Reserved40 = 0;
  u.UnitVP = 1;  // every unit is worth 1 after a load, whatever the file holds
  // BaseMP is settled first because MPAllow copies it and MPLeft copies MPAllow.
  u.BaseMP = LoadedBaseMP(u);
  u.MPAllow = u.BaseMP;
  u.MPLeft = u.MPAllow;
  u.Fatigue = u.EffLossTurn = u.CombatsTurn = u.CombatsTotal = u.Absorbed = 0;
  // The entry turn alone decides the status: turn 1 is on the map, NeverTurn is out of play, and
  // any other turn waits as a reinforcement.
  if (u.EntryTurn == NeverTurn) {
    u.Status = StOutOfPlay;
  } else if (u.EntryTurn == 1) {
    u.Status = StActive;
  } else {
    u.Status = StReinforcement;
    u.CSAux = 2;
  }
  u.OnRail = 0;
  u.RailMP = IsPartisan(u) ? 0 : 20;
  u.CSWarn = 0;
  if (UnitCategory(u) == CatAir) {
    u.AirMission = MsnNone;
    // The unit starts with the first mission its type can fly, in the order of the mission
    // numbers, or keeps MsnNone if there is none.
    for (int32_t m = MsnSuperiority; m <= MsnRecon; ++m) {
      if (TypeAirMissions(u.UnitType, m)) {
        u.AirMission = m;
        break;
      }
    }
    u.AirReady = 1;
    u.AirTarget = NoHex;
  }
}

}  // namespace

// The HQ test comes first, so an HQ gets 9 or 6 whatever its category. Calling this again on its
// own result changes nothing: a foot unit goes from 4 to 6 and then stays at 6.
int32_t LoadedBaseMP(const UnitRec& u) {
  const int32_t category = UnitCategory(u);
  if (u.IsHQ != 0) return category == CatNaval ? 6 : 9;
  switch (category) {
    case CatMotorised:
      return 9;
    case CatLeg:
      return u.BaseMP != 0 ? 6 : 0;
    case CatSupport:
      return 4;
    case CatNaval:
      return 6;
    default:
      return u.BaseMP;  // air units keep their range
  }
}

bool RebuildHexStacks(Game& g, Frontend& fe, bool addToCycle) {
  for (HexRec& h : g.HexTable) {
    h.UnitCnt = 0;
    std::fill(std::begin(h.StackUnit), std::end(h.StackUnit), 0);
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (NotRemoved(u.Status) && !g.ValidHex(u.Hex)) u.Status = StOutOfPlay;
    if (u.Status == StReinforcement && u.EntryTurn > g.Hdr.MaxTurns) u.Status = StOutOfPlay;
    // Only a status above 0 places a unit in a stack.
    if (u.Status <= 0) continue;
    if (!g.ValidHex(u.Hex)) {
      u.Status = StOutOfPlay;
      continue;
    }
    HexRec& h = g.Hex(u.Hex);
    if (h.UnitCnt >= MaxStack) {
      fe.MessageBox("Warning", "More than 20 units stand in hex " + std::to_string(u.Hex) + ".");
      return false;
    }
    // The count is raised first, so units fill slots 1 to MaxStack and slot 0 stays 0.
    // CheckHexStack reads them the same way.
    h.StackUnit[++h.UnitCnt] = n;
    if (addToCycle) AddToUnitCycle(g, n);
  }
  // The result is not used: a stack over its limits brings up a box but does not fail the load.
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) CheckHexStack(g, fe, hex);
  return true;
}

bool CheckHexStack(const Game& g, Frontend& fe, int32_t hex) {
  const HexRec& h = g.Hex(hex);
  if (h.UnitCnt <= 0) return true;
  int32_t air = 0, hqs = 0, others = 0;
  for (int32_t k = 1; k <= h.UnitCnt && k <= MaxStack; ++k) {
    const UnitRec& u = g.Unit(h.StackUnit[k]);
    if (UnitCategory(u) == CatAir) {
      ++air;
    } else if (u.IsHQ != 0) {
      ++hqs;
    } else {
      ++others;
    }
  }
  const int32_t total = air + hqs + others;
  // The first unit in the stack sets the limit for the whole hex.
  const int32_t otherLimit = g.Unit(h.StackUnit[1]).Side == 1 ? 8 : 6;
  if (total <= MaxStack && hqs <= 4 && air <= 8 && others <= otherLimit) return true;
  std::string text = "Error:Stack OverFlow:";
  // The numbers follow the text in this order. For hex 412 with 1 HQ and 9 other German units it
  // ends in "412 0 1 9 -1 10".
  for (int32_t v : {hex, air, hqs, others, -1, total}) text += std::to_string(v) + " ";
  fe.MessageBox("Diagnostic", text);
  return false;
}

void PropagateToFormation(Game& g, int32_t hq, Propagate what) {
  const UnitRec& head = g.Unit(hq);
  if (head.Group <= 0 || head.Group > g.GroupCount) return;
  std::vector<bool> inFormation(static_cast<size_t>(g.GroupCount) + 1, false);
  inFormation[static_cast<size_t>(head.Group)] = true;
  // Passes repeat until one adds nothing, since a group may have a lower number than its parent.
  // With the HQ in group 5, group 2 under 5 and group 1 under 2, the first pass adds 2, the second
  // adds 1 and the third ends the loop. Parent 0 never matches, because slot 0 stays false.
  for (bool added = true; added;) {
    added = false;
    for (int32_t grp = 1; grp <= g.GroupCount; ++grp) {
      const int32_t parent = g.Group(grp).ParentGroup;
      if (!inFormation[static_cast<size_t>(grp)] && parent >= 0 && parent <= g.GroupCount &&
          inFormation[static_cast<size_t>(parent)]) {
        inFormation[static_cast<size_t>(grp)] = true;
        added = true;
      }
    }
  }
  const int32_t turn = what == Propagate::Activation ? head.ActTurn : head.DeactTurn;
  const int32_t side = head.Side;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side || u.Group < 0 || u.Group > g.GroupCount || !inFormation[static_cast<size_t>(u.Group)]) continue;
    (what == Propagate::Activation ? u.ActTurn : u.DeactTurn) = turn;
  }
}

bool InitAfterScenarioRead(Game& g, Frontend& fe) {
  // The hexes and units of a fresh game start zeroed, so the values the file does not
  // store need no clearing here.
  for (int32_t n = 1; n <= g.UnitCount; ++n) InitUnit(g.Unit(n));
  if (!RebuildHexStacks(g, fe, false)) return false;
  BuildUnitCycle(g, 1);
  BuildUnitCycle(g, 2);

  std::vector<int32_t> activating, deactivating;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    // The HQs are listed before any turn is spread, because spreading overwrites the ActTurn of
    // lower HQs and would hide which ones had their own. Where formations overlap, the HQ with the
    // higher unit number has the last word.
    if (u.IsHQ != 0 && u.EntryTurn == 1 && u.ActTurn > 1) {
      activating.push_back(n);
    } else {
      u.ActTurn = u.EntryTurn;
    }
  }
  for (int32_t hq : activating) PropagateToFormation(g, hq, Propagate::Activation);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    // MaxTurns + 1 means never within the game. In a game of 30 turns an HQ with 12 keeps it and
    // passes it on, while the other units first get 31.
    if (u.IsHQ != 0 && u.DeactTurn < g.Hdr.MaxTurns + 1) {
      deactivating.push_back(n);
    } else {
      u.DeactTurn = g.Hdr.MaxTurns + 1;
    }
  }
  for (int32_t hq : deactivating) PropagateToFormation(g, hq, Propagate::Deactivation);
  return true;
}

}  // namespace ov
