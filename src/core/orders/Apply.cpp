#include <string>
#include <vector>

#include "ai/Adjutants.h"
#include "ai/ComputerAir.h"
#include "command/Selection.h"
#include "command/SelectionCommands.h"
#include "orders/Orders.h"
#include "orders/Snapshot.h"
#include "orders/WatchedMoves.h"
#include "rules/AttackSearch.h"
#include "rules/HexContents.h"
#include "rules/Moving.h"
#include "rules/Visibility.h"
#include "turn/AirMissions.h"
#include "turn/AttackScan.h"
#include "turn/CommandSupply.h"
#include "turn/Engineering.h"
#include "turn/ResolveAttack.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {

namespace {

constexpr int SoundRefused = 17;

// What an order may reveal or roll: after such an order, undo stops there.
struct BarrierWatch {
  explicit BarrierWatch(const Game& g)
      : Draws(g.Rng.Draws()), Scripted(g.Rng.ScriptedLeft()), Side(g.Play.CurSide), Seen(Sighted(g, Side)) {}

  bool Crossed(const Game& g) const {
    if (g.Rng.Draws() != Draws || g.Rng.ScriptedLeft() != Scripted) return true;
    const std::vector<bool> now = Sighted(g, Side);
    for (size_t n = 0; n < now.size(); ++n) {
      if (now[n] && (n >= Seen.size() || !Seen[n])) return true;
    }
    return false;
  }

  // Which units of the other side the side can see.
  static std::vector<bool> Sighted(const Game& g, int32_t side) {
    std::vector<bool> seen(static_cast<size_t>(g.UnitCount) + 1, false);
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const UnitRec& u = g.Unit(n);
      seen[static_cast<size_t>(n)] = u.Side != side && u.VisFlag != 0;
    }
    return seen;
  }

  uint64_t Draws;
  size_t Scripted;
  int32_t Side;
  std::vector<bool> Seen;
};

Cmd BringToTopCommand(int32_t kind) {
  switch (kind) {
    case TopHQs: return Cmd::HQsToTop;
    case TopAir: return Cmd::AirToTop;
    default: return Cmd::LeadersToTop;
  }
}

void MoveSelection(Game& g, Frontend& fe, const Order& o) {
  const int32_t from = g.Unit(o.Unit).Hex;
  const bool seen = SeenBySide(g.Unit(o.Unit), WatchingSide(g));
  if (!MoveStackTo(g, fe, o.Unit, o.Hex)) return;
  // The player reads afterwards what the computer or an adjutant did, as far as seen.
  if (g.Play.AIPlaying != 0) {
    if (const std::string line = WatchedMoveLine(g, o.Unit, from, seen); !line.empty()) fe.LogLine(line);
  }
  SelectUnit(g, fe, o.Unit, false, false);
  ShowScore(g, fe);
  // The net is traced only when the side-turn begins, so the player hears of it now or too late.
  if (g.Play.AIPlaying != 0) return;
  for (int32_t n : StackOf(g, g.Unit(o.Unit).Hex)) {
    if (const std::string warning = HQOffRoadWarning(g, n); !warning.empty()) fe.ShowStatus(warning, 4, true, 0);
  }
}

void CarryOut(Game& g, Frontend& fe, const Order& o) {
  switch (o.Kind) {
    case OrderKind::SelectUnit: SelectUnit(g, fe, o.Unit, o.Arg != 0, true); break;
    case OrderKind::SelectHex: SelectHexUnit(g, fe, o.Hex); break;
    case OrderKind::CommandMode: ToggleCommandMode(g, fe); break;
    case OrderKind::NextUnit: SelectNextUnit(g, fe); break;
    case OrderKind::PrevUnit: SelectPrevUnit(g, fe); break;
    case OrderKind::NextUnitInHex: NextUnitInHex(g, fe); break;
    case OrderKind::BringToTop: BringToTop(g, fe, BringToTopCommand(o.Arg)); break;
    case OrderKind::Move: MoveSelection(g, fe, o); break;
    case OrderKind::Attack: ResolveAttack(g, fe, o.Unit, o.Hex); break;
    case OrderKind::ResolveAttacks: ResolveAttacks(g, fe, true, o.Arg != 0); break;
    case OrderKind::BoardRail: BoardRailSystem(g, fe); break;
    case OrderKind::LeaveRail: LeaveRailSystem(g, fe); break;
    case OrderKind::EndTurn: EndTurn(g, fe); break;
    case OrderKind::AirSuperiority:
      if (g.Play.AIPlaying != 0) FlyAirSuperiority(g, fe, ChooseAirSuperiority(g));
      else FlyAirSuperiority(g, fe);
      break;
    case OrderKind::GroundSupport: FlyGroundSupport(g, fe, o.Hex); break;
    case OrderKind::Bombing: FlyBombing(g, fe, o.Hex); break;
    case OrderKind::Recon: FlyRecon(g, fe, o.Hex); break;
    case OrderKind::RelocateWing: RelocateWing(g, fe, o.Arg, o.Hex); break;
    case OrderKind::Repair: StartRepair(g, fe, o.Hex); break;
    case OrderKind::Demolish: Demolish(g, fe, o.Unit); break;
    case OrderKind::AirMission: SetAirMission(g, o.Unit, o.Arg); break;
    case OrderKind::AirAdjutant: AirForceAdjutant(g, fe); break;
    case OrderKind::GroundAdjutant: GroundForceAdjutant(g, fe); break;
    case OrderKind::Hold: HoldUnits(g, fe); break;
    case OrderKind::StandingOrders: SetStandingOrders(g, fe, o.Arg, o.Hex); break;
  }
}

}  // namespace

bool Apply(Game& g, Frontend& fe, const Order& o) {
  if (const std::string why = WhyNot(g, o); !why.empty()) {
    fe.PlaySoundNo(SoundRefused, SoundMode::Async);
    fe.ShowStatus(why, 0, false, 0);
    return false;
  }
  // The computer's orders are not logged: a replay plays its side-turn again from the same
  // dice, as the order that began that side-turn is replayed; an adjutant's, as the order
  // that called it is.
  if (g.Play.AIPlaying != 0) {
    CarryOut(g, fe, o);
    return true;
  }
  const BarrierWatch watch(g);
  BattleRecord& r = g.Record;
  r.Orders.push_back(o);
  CarryOut(g, fe, o);
  if (o.Kind == OrderKind::EndTurn) {
    r.LastSideTurn = r.SideTurnStart;
    r.SideTurnStart = KeepState(g);
    r.UndoBase = r.SideTurnStart;
  } else if (r.KeepUndoStates && watch.Crossed(g)) {
    r.UndoBase = KeepState(g);
  }
  return true;
}

}  // namespace ov
