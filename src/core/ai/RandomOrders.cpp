/*
 * Plays a whole side-turn with orders drawn at random. RandomSideTurn shuffles the side's ground
 * units, hands each to MoveAndAttack and ends the turn. There the possible orders are filtered by
 * WhyNot before one is drawn, so refused orders never take part in the draw. The sequence of draws
 * decides the game, so adding, removing or reordering one changes what the same dice produce.
 */
#include "ai/RandomOrders.h"

#include <utility>
#include <vector>

#include "orders/Orders.h"
#include "rules/AttackSearch.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

// An empty answer from WhyNot means the order is allowed; Apply runs only then.
bool Give(Game& g, Frontend& fe, const Order& o) { return WhyNot(g, o).empty() && Apply(g, fe, o); }

// One of the orders, drawn; false when there is none.
bool GiveOneOf(Game& g, Frontend& fe, Random& dice, const std::vector<Order>& orders) {
  // An empty list returns before the dice are touched, so it uses up no draw.
  if (orders.empty()) return false;
  return Give(g, fe, orders[static_cast<size_t>(dice.Draw(static_cast<int32_t>(orders.size())))]);
}

bool StillOnMap(const Game& g, int32_t unit, int32_t side) {
  const UnitRec& u = g.Unit(unit);
  return u.Side == side && InPlay(u) && g.ValidHex(u.Hex);
}

void MoveAndAttack(Game& g, Frontend& fe, Random& dice, int32_t unit) {
  // The reach must belong to this unit before ReachedHexes is read, as the moves are built from
  // it.
  if (dice.Draw(4) != 0 && Give(g, fe, Order{OrderKind::SelectUnit, unit, 0, 0}) && g.Search.ReachUnit == unit) {
    std::vector<Order> moves;
    for (int32_t h : ReachedHexes(g)) {
      const Order o{OrderKind::Move, unit, h, 0};
      if (WhyNot(g, o).empty()) moves.push_back(o);
    }
    GiveOneOf(g, fe, dice, moves);
  }
  const int32_t side = g.Play.CurSide;
  // The move may have ended the game or cost the unit its place, so both are checked before the
  // attack draw.
  if (g.Play.GameActive == 0 || !StillOnMap(g, unit, side) || dice.Draw(2) != 0) return;
  std::vector<Order> attacks;
  const EnemyNeighbours enemies = ListEnemyNeighbours(g, unit);
  // Directions start at 1, so slot 0 is skipped.
  for (size_t d = 1; d < enemies.size(); ++d) {
    const Order o{OrderKind::Attack, unit, enemies[d], 0};
    if (g.ValidHex(enemies[d]) && WhyNot(g, o).empty()) attacks.push_back(o);
  }
  GiveOneOf(g, fe, dice, attacks);
}

}  // namespace

void RandomSideTurn(Game& g, Frontend& fe, Random& dice) {
  if (g.Play.GameActive == 0) return;
  const int32_t side = g.Play.CurSide;
  const int32_t turn = g.Play.CurTurn;
  std::vector<int32_t> units;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (StillOnMap(g, n, side) && !IsAirUnit(g.Unit(n))) units.push_back(n);
  }
  // Each step swaps the last open place with one drawn from those up to and including it. With 3
  // units the draws are from 3 and then from 2.
  for (size_t i = units.size(); i > 1; --i) {
    std::swap(units[i - 1], units[static_cast<size_t>(dice.Draw(static_cast<int32_t>(i)))]);
  }
  for (int32_t n : units) {
    // An order can end the game or pass the turn on; the remaining units must then not act.
    if (g.Play.GameActive == 0 || g.Play.CurSide != side || g.Play.CurTurn != turn) return;
    if (StillOnMap(g, n, side)) MoveAndAttack(g, fe, dice, n);
  }
  if (g.Play.GameActive != 0 && g.Play.CurSide == side && g.Play.CurTurn == turn) {
    Give(g, fe, Order{OrderKind::EndTurn, 0, 0, 0});
  }
}

}  // namespace ov
