/*
 * Links the window's commands to orders and target modes, and tells whether a command can be used
 * now and, if not, why. PlayCommandEnabled and WhyCommandIdle follow the same path: the command's
 * order first, then its target mode, then the commands with conditions of their own. A condition
 * changed in one must be changed in the other, or a greyed command gives the wrong reason. Reasons
 * are texts, and an empty one means that nothing stands in the way. The game is only read here.
 */
#include "session/OrderCommands.h"

#include "command/AirCommandRows.h"
#include "mapview/MapGeometry.h"
#include "orders/HandOver.h"
#include "orders/Orders.h"
#include "orders/TargetModes.h"
#include "rules/HexContents.h"
#include "rules/Visibility.h"
#include "session/Replay.h"
#include "session/Undo.h"

namespace ov {

// Demolitions and Hold take the unit selected at the time of the call, so the order should be made
// afresh for each use. No value means that the command is not an order by itself.
std::optional<Order> OrderOfCommand(const Game& g, Cmd c) {
  switch (c) {
    case Cmd::CommandMode: return Order{OrderKind::CommandMode};
    case Cmd::NextUnit: return Order{OrderKind::NextUnit};
    case Cmd::PrevUnit: return Order{OrderKind::PrevUnit};
    case Cmd::NextUnitInHex: return Order{OrderKind::NextUnitInHex};
    case Cmd::LeadersToTop: return Order{OrderKind::BringToTop, 0, 0, TopLeaders};
    case Cmd::HQsToTop: return Order{OrderKind::BringToTop, 0, 0, TopHQs};
    case Cmd::AirToTop: return Order{OrderKind::BringToTop, 0, 0, TopAir};
    case Cmd::ResolveAttacks: return Order{OrderKind::ResolveAttacks};
    case Cmd::BoardRail: return Order{OrderKind::BoardRail};
    case Cmd::LeaveRail: return Order{OrderKind::LeaveRail};
    case Cmd::EndTurn: return Order{OrderKind::EndTurn};
    case Cmd::AirSuperiority: return Order{OrderKind::AirSuperiority};
    case Cmd::Demolitions: return Order{OrderKind::Demolish, g.Play.SelUnit};
    case Cmd::AirAdjutant: return Order{OrderKind::AirAdjutant};
    case Cmd::GroundAdjutant: return Order{OrderKind::GroundAdjutant};
    case Cmd::HoldUnits: return Order{OrderKind::Hold, g.Play.SelUnit};
    default: return std::nullopt;
  }
}

// No value means that the command is not judged here, which differs from false; WhyCommandIdle
// counts it as enabled.
std::optional<bool> PlayCommandEnabled(const Game& g, Cmd c) {
  // End Turn writes a hand-over file that could not be written before.
  if (c == Cmd::EndTurn && HandOverDue(g)) return true;
  if (const std::optional<Order> o = OrderOfCommand(g, c)) return WhyNot(g, *o).empty();
  if (const int32_t mode = TargetModeOfCommand(c); mode != 0) {
    // A second use of the command leaves its mode.
    if (!WhyNotInPlay(g).empty()) return false;
    // The mode already on is accepted before WhyNoTargetMode is asked, so it can be left even when
    // it could no longer be entered.
    return g.View.EditorMode == mode || WhyNoTargetMode(g, mode, g.Play.SelUnitHex).empty();
  }
  switch (c) {
    case Cmd::AirCommand: return WhyNotInPlay(g).empty() && !AirCommandUnits(g).empty();
    case Cmd::BringToTop:
      // The submenu opens while one of its items would do something.
      for (int32_t kind : {TopLeaders, TopHQs, TopAir}) {
        if (WhyNot(g, Order{OrderKind::BringToTop, 0, 0, kind}).empty()) return true;
      }
      return false;
    case Cmd::AdjustStandingOrders: return WhyNotInPlay(g).empty();
    case Cmd::UndoMove: return WhyNoUndo(g).empty();
    case Cmd::ReplaySideTurn: return WhyNoReplay(g).empty();
    case Cmd::CenterUnit:
      // Centring is offered while it would move the map: if the corner it leads to is the present
      // top left hex, the command is off.
      return g.Play.GameActive != 0 && g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Play.SelUnitHex) &&
             CentredCorner(g, g.Play.SelUnitHex) != g.View.TopLeftHex;
    default: return std::nullopt;
  }
}

// An empty text means either that the click would work or that there is no active game or no
// selected unit on the map to judge it for.
std::string WhyNoClickAt(const Game& g, int32_t hex) {
  const int32_t unit = g.Play.SelUnit;
  if (g.Play.GameActive == 0 || !g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return {};
  if (!g.ValidHex(hex)) return "That hex is not on the map.";
  // An enemy the side has not sighted gives the reason of an empty hex.
  const HexRec& h = g.Hex(hex);
  // The tests run from left to right: the stack must hold a unit with a valid number before its
  // sighting is looked up. If one fails, the click is judged as a move.
  const bool enemy = h.UnitCnt > 0 && IsEnemyOccupied(g, unit, hex) && g.ValidUnit(h.StackUnit[1]) &&
                     SeenBySide(g.Unit(h.StackUnit[1]), g.Play.CurSide);
  return WhyNot(g, Order{enemy ? OrderKind::Attack : OrderKind::Move, unit, hex});
}

std::string WhyCommandIdle(const Game& g, Cmd c) {
  if (PlayCommandEnabled(g, c).value_or(true)) return {};
  if (const std::optional<Order> o = OrderOfCommand(g, c)) return WhyNot(g, *o);
  if (const int32_t mode = TargetModeOfCommand(c); mode != 0) {
    if (std::string why = WhyNotInPlay(g); !why.empty()) return why;
    return WhyNoTargetMode(g, mode, g.Play.SelUnitHex);
  }
  switch (c) {
    case Cmd::AirCommand:
      if (std::string why = WhyNotInPlay(g); !why.empty()) return why;
      return "The side to move has no air unit on the map.";
    // This is reached when none of the three items would do anything, and the reason for the
    // leaders stands for them all.
    case Cmd::BringToTop: return WhyNot(g, Order{OrderKind::BringToTop, 0, 0, TopLeaders});
    case Cmd::AdjustStandingOrders: return WhyNotInPlay(g);
    case Cmd::UndoMove: return WhyNoUndo(g);
    case Cmd::ReplaySideTurn: return WhyNoReplay(g);
    case Cmd::CenterUnit:
      if (g.Play.GameActive == 0 || !g.ValidUnit(g.Play.SelUnit) || !g.ValidHex(g.Play.SelUnitHex)) {
        return "No unit is selected.";
      }
      // The command is idle and the tests above have passed, so the one condition left is that the
      // map is centred already.
      return "The selected unit is in the middle of the map already.";
    default: return {};
  }
}

}  // namespace ov
