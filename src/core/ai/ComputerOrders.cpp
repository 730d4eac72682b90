#include "ai/ComputerOrders.h"

#include "orders/Orders.h"

namespace ov {

namespace {

// The order as the computer gives it now: its flag, its style and the dice as they stand.
Order Marked(const Game& g, Order o) {
  o.By = g.Play.AIPlaying;
  o.Style = o.By != 0 ? g.Play.ActingStyle : 0;
  o.Draws = o.By != 0 ? g.Rng.Draws() : 0;
  return o;
}

}  // namespace

bool GiveOrder(Game& g, Frontend& fe, const Order& o) {
  const Order marked = Marked(g, o);
  if (fe.Abandoned() || !WhyNot(g, marked).empty()) return false;
  return Apply(g, fe, marked);
}

void GivePlan(Game& g, Frontend& fe, int32_t unit, int32_t target, int32_t countdown) {
  const UnitRec& u = g.Unit(unit);
  if (u.AITarget != target || u.AIObjKind != countdown) GiveOrder(g, fe, Order{OrderKind::Plan, unit, target, countdown});
}

void LogTrailingDice(Game& g, Frontend& fe) {
  if (g.Play.AIPlaying == 0 || !g.Record.ComputerLogged || g.Rng.Draws() == g.Record.DrawsLogged) return;
  const Order o = Marked(g, Order{OrderKind::Plan, 0, 0, 0});
  // Given even after the player asked to leave: the battle is saved with the dice as they stand.
  if (WhyNot(g, o).empty()) Apply(g, fe, o);
}

bool SelectForMove(Game& g, Frontend& fe, int32_t unit) {
  return GiveOrder(g, fe, Order{OrderKind::SelectUnit, unit, 0, 0}) && g.Search.ReachUnit == unit;
}

void SetCommandMode(Game& g, Frontend& fe, int32_t mode) {
  if (g.Play.CmdMode != mode) GiveOrder(g, fe, Order{OrderKind::CommandMode, 0, 0, 0});
}

}  // namespace ov
