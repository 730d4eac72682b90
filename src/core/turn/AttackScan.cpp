#include "turn/AttackScan.h"

#include "command/Selection.h"
#include "frontend/Sounds.h"
#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"
#include "rules/HexContents.h"
#include "rules/Moving.h"
#include "rules/UnitKinds.h"
#include "turn/ResolveAttack.h"

namespace ov {

namespace {

constexpr int StatusRed = 4;
const char* const ScanningText = "Scanning Attacks...";

// The attack the stack of hex makes at exactly column, if any: its attacking unit and
// the target, else 0 and -1.
struct ScanAttack {
  int32_t Unit = 0;
  int32_t Target = -1;
};

ScanAttack FindStackAttack(Game& g, int32_t hex, int32_t column, bool skipMoved) {
  const int32_t top = HexTopGround(g, hex);
  if (top == 0 || g.Unit(top).Side != g.Play.CurSide) return {};
  if (skipMoved && g.Unit(top).Moved != 0) return {};
  // The odds read the armour of the moving list: it is this stack.
  g.Play.MovingList = BuildMovingList(g, top, MovingListKind::AttackScan);
  return {top, FindAttackAtOdds(g, column, top, hex)};
}

}  // namespace

int AttackScan(Game& g, Frontend& fe, bool useThreshold, bool skipMoved) {
  fe.SetBusy(true);
  const int32_t mode = g.Play.CmdMode;
  g.Play.CmdMode = CmdStack;
  const int32_t lowest = useThreshold ? AutoAttackMinOdds(g) : FirstOddsColumn;
  int attacks = 0;
  for (int32_t column = LastOddsColumn; column >= lowest; --column) {
    for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
      if (g.Hex(hex).UnitCnt == 0) continue;
      fe.ProcessEvents();
      // The player leaves while the computer attacks: the scan ends between two attacks.
      if (fe.Abandoned()) break;
      const ScanAttack found = FindStackAttack(g, hex, column, skipMoved);
      if (found.Target < 0) continue;
      // Air wings alone in a hex fly off without a fight, possibly to an airfield another
      // stack can strike; counting only fights keeps the passes from chasing them forever.
      const bool fight = HexAirCount(g, found.Target) < g.Hex(found.Target).UnitCnt;
      SelectUnit(g, fe, found.Unit, false, false);
      ResolveAttack(g, fe, found.Unit, found.Target);
      fe.ShowStatus(ScanningText, StatusRed, false, 0);
      if (fight) ++attacks;
    }
  }
  g.Play.CmdMode = mode;
  return attacks;
}

int ResolveAttacks(Game& g, Frontend& fe, bool useThreshold, bool skipMoved) {
  const int32_t remembered = g.Play.SelUnit;
  if (!ComputerMoving(g)) fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.ShowStatus(ScanningText, StatusRed, false, 0);
  fe.ProcessEvents();
  int attacks = 0;
  while (const int made = AttackScan(g, fe, useThreshold, skipMoved)) attacks += made;
  fe.SetBusy(false);
  if (attacks == 0 && !ComputerMoving(g)) {
    // A scan that finds nothing would otherwise look as if the command did nothing.
    const int32_t side = g.Play.CurSide == 1 ? 1 : 2;
    const int32_t lowest = useThreshold ? g.Set.AttackThreshold[static_cast<size_t>(side)] : FirstOddsColumn;
    fe.ShowStatus("No attack is possible at " + OddsText(lowest) + " or better.", 0, true, 0);
  } else {
    fe.ShowStatus("", 0, false, 0);
  }
  if (g.ValidUnit(remembered) && InPlay(g.Unit(remembered))) SelectUnit(g, fe, remembered, false, false);
  return attacks;
}

}  // namespace ov
