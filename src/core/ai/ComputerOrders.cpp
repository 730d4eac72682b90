#include "ai/ComputerOrders.h"

#include "orders/Orders.h"

namespace ov {

bool GiveOrder(Game& g, Frontend& fe, const Order& o) {
  if (fe.Abandoned() || !WhyNot(g, o).empty()) return false;
  return Apply(g, fe, o);
}

bool SelectForMove(Game& g, Frontend& fe, int32_t unit) {
  return GiveOrder(g, fe, Order{OrderKind::SelectUnit, unit, 0, 0}) && g.Search.ReachUnit == unit;
}

void SetCommandMode(Game& g, Frontend& fe, int32_t mode) {
  if (g.Play.CmdMode != mode) GiveOrder(g, fe, Order{OrderKind::CommandMode, 0, 0, 0});
}

}  // namespace ov
