/*
 * Decides what a click means from the game state alone and leaves the acting to the caller. A hex
 * is in reach while a unit is selected and its FloodCost is not 0.
 */
#include "command/MapClicks.h"

#include "rules/HexContents.h"

namespace ov {

namespace {

bool Reachable(const Game& g, int32_t hex) {
  return g.ValidUnit(g.Play.SelUnit) && g.ValidHex(hex) && g.Hex(hex).FloodCost != 0;
}

}  // namespace

ClickAction LeftClickAction(const Game& g, int32_t hex) {
  if (g.Play.GameActive == 0 || !g.ValidHex(hex)) return ClickAction::Refuse;
  // Tested before reach, so a left click on an own stack selects it even if the selected unit
  // could move there; the right button moves.
  if (g.Hex(hex).UnitCnt > 0 && HexOwner(g, hex) == g.Play.CurSide) return ClickAction::Select;
  if (Reachable(g, hex)) return ClickAction::Move;
  if (hex == g.View.OddsHex && g.ValidUnit(g.Play.SelUnit)) return ClickAction::Attack;
  return ClickAction::Refuse;
}

ClickAction RightClickAction(const Game& g, int32_t hex) {
  return g.Play.GameActive != 0 && Reachable(g, hex) ? ClickAction::Move : ClickAction::List;
}

}  // namespace ov
