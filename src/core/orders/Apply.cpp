#include <cassert>
#include <optional>
#include <string>

#include "ai/Adjutants.h"
#include "ai/ComputerAir.h"
#include "command/Selection.h"
#include "command/SelectionCommands.h"
#include "frontend/Sounds.h"
#include "orders/Orders.h"
#include "orders/Snapshot.h"
#include "orders/UndoBarrier.h"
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
  const MoveResult move = MoveStackTo(g, o.Unit, o.Hex);
  fe.Present(move.Shown);
  if (!move.Moved) return;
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

// The demolisher is selected, then the player hears and reads how the charges went.
void DemolishWith(Game& g, Frontend& fe, int32_t unit) {
  const int32_t demolisher = Demolisher(g, unit);
  const Outcome shown = Demolish(g, unit);
  if (demolisher != 0) SelectUnit(g, fe, demolisher, false, false);
  fe.Present(shown);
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
    case OrderKind::Repair: fe.Present(StartRepair(g, o.Hex)); break;
    case OrderKind::Demolish: DemolishWith(g, fe, o.Unit); break;
    case OrderKind::AirMission: SetAirMission(g, o.Unit, o.Arg); break;
    case OrderKind::AirAdjutant: CallAirAdjutant(g, fe); break;
    case OrderKind::GroundAdjutant: CallGroundAdjutant(g, fe); break;
    case OrderKind::Hold: HoldUnits(g, fe); break;
    case OrderKind::StandingOrders: SetStandingOrders(g, fe, o.Arg, o.Hex); break;
    case OrderKind::Plan:
      if (o.Unit != 0) {
        g.Unit(o.Unit).AITarget = o.Hex;
        g.Unit(o.Unit).AIObjKind = o.Arg;
      }
      break;
  }
}

// The order is carried out as its giver acted: a computer's order with the computer's flag and
// style, whether it comes from the computer at work or from a replay of its log.
class GiverScope {
 public:
  GiverScope(Game& g, const Order& o) : G(g), Playing(g.Play.AIPlaying), Style(g.Play.ActingStyle), Marked(o.By != 0) {
    if (!Marked) return;
    G.Play.AIPlaying = o.By;
    G.Play.ActingStyle = o.Style;
  }
  ~GiverScope() {
    if (!Marked) return;
    G.Play.AIPlaying = Playing;
    G.Play.ActingStyle = Style;
  }
  GiverScope(const GiverScope&) = delete;
  GiverScope& operator=(const GiverScope&) = delete;

 private:
  Game& G;
  int32_t Playing;
  int32_t Style;
  bool Marked;
};

class ApplyingScope {
 public:
  explicit ApplyingScope(Game& g) : G(g) { G.Record.Applying = true; }
  ~ApplyingScope() { G.Record.Applying = false; }
  ApplyingScope(const ApplyingScope&) = delete;
  ApplyingScope& operator=(const ApplyingScope&) = delete;

 private:
  Game& G;
};

void Refuse(Frontend& fe, const std::string& why) {
  fe.PlaySoundNo(SoundRefused, SoundMode::Async);
  fe.ShowStatus(why, 0, false, 0);
}

}  // namespace

bool Apply(Game& g, Frontend& fe, const Order& given) {
  // An order never runs inside another: what the window, a replay or the computer sends while
  // one is at work would act on a battle half changed and be logged out of its place.
  if (g.Record.Applying) {
    assert(false && "Apply re-entered");
    Refuse(fe, ReenteredText);
    return false;
  }
  const ApplyingScope applying(g);
  const GiverScope giver(g, given);
  Order o = given;
  o.By = g.Play.AIPlaying;
  o.Style = o.By != 0 ? g.Play.ActingStyle : 0;
  // An order not marked yet is given now, with the dice as they stand.
  if (given.By == 0) o.Draws = o.By != 0 ? g.Rng.Draws() : 0;
  if (const std::string why = WhyNot(g, o); !why.empty()) {
    Refuse(fe, why);
    return false;
  }
  // A replayed order of the computer's: the dice it drew for its decisions since its last order.
  if (o.By != 0 && o.Draws > g.Rng.Draws()) g.Rng.Discard(o.Draws - g.Rng.Draws());
  BattleRecord& r = g.Record;
  // A battle logged before the computer's orders were: a replay plays them again from the
  // dice, as the order that began its side-turn or called the adjutant is replayed.
  if (o.By != 0 && !r.ComputerLogged) {
    CarryOut(g, fe, o);
    return true;
  }
  // Nobody takes back the computer's orders one by one: its side-turn ends at a kept state, and
  // an adjutant's work is one step of the player's undo (UndoBarrier around it).
  std::optional<UndoBarrier> watch;
  if (o.By == 0) watch.emplace(g);
  r.Orders.push_back(o);
  CarryOut(g, fe, o);
  if (o.Kind == OrderKind::EndTurn) {
    r.LastSideTurn = r.SideTurnStart;
    r.SideTurnStart = KeepState(g);
    r.UndoBase = r.SideTurnStart;
  } else if (watch) {
    watch->KeepIfCrossed(g);
  }
  g.Record.DrawsLogged = g.Rng.Draws();
  return true;
}

}  // namespace ov
