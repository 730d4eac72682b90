#include "orders/WatchedMoves.h"

#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "state/Text.h"

namespace ov {

namespace {

// An enemy unit is named only when it is known in full, as its panel would show it.
std::string UnitCalled(const Game& g, const UnitRec& u) {
  if (u.Side == WatchingSide(g) || u.VisFlag == VisAlwaysSeen || u.VisLevel == 1) return std::string(TextOf(u.Name));
  return u.Side == SideGerman ? "A German unit" : "A Soviet unit";
}

}  // namespace

std::string WatchedMoveLine(const Game& g, int32_t unit, int32_t from, bool seenBefore) {
  const UnitRec& u = g.Unit(unit);
  const bool seenAfter = SeenBySide(u, WatchingSide(g));
  if (!g.ValidHex(u.Hex) || (!seenBefore && !seenAfter)) return {};
  const std::string who = UnitCalled(g, u);
  if (!seenBefore) return who + " came into sight at " + HexLabel(g, u.Hex);
  if (!seenAfter) return who + " moved out of sight from " + HexLabel(g, from);
  return who + " moved from " + HexLabel(g, from) + " to " + HexLabel(g, u.Hex);
}

}  // namespace ov
