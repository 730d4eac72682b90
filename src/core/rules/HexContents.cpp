/*
 * Answers questions about a hex by walking its stack from the top. StackOf supplies the units, and
 * most queries pass a test to FirstInStack or CountInStack, which skip invalid unit numbers. The
 * side of a hex is that of its first valid unit alone, and the enemy checks build on this.
 */
#include "rules/HexContents.h"

#include <algorithm>

#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {

std::span<const int32_t> StackOf(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return {};
  const HexRec& h = g.Hex(hex);
  // The stored count is clamped so that the span cannot run past MaxStack entries.
  const int32_t count = std::clamp(h.UnitCnt, 0, MaxStack);
  // Stack slots are numbered from 1, hence the + 1. The span views the hex record itself, so
  // changing the stack during a walk changes what the walk sees.
  return std::span<const int32_t>(h.StackUnit + 1, static_cast<size_t>(count));
}

namespace {

// The first unit of the stack that satisfies pred, 0 if none.
template <typename Pred>
int32_t FirstInStack(const Game& g, int32_t hex, Pred pred) {
  for (int32_t n : StackOf(g, hex)) {
    if (g.ValidUnit(n) && pred(g.Unit(n))) return n;
  }
  return 0;
}

template <typename Pred>
int32_t CountInStack(const Game& g, int32_t hex, Pred pred) {
  int32_t count = 0;
  for (int32_t n : StackOf(g, hex)) {
    if (g.ValidUnit(n) && pred(g.Unit(n))) ++count;
  }
  return count;
}

int32_t TopUnit(const Game& g, int32_t hex) {
  return FirstInStack(g, hex, [](const UnitRec&) { return true; });
}

}  // namespace

int32_t HexOwner(const Game& g, int32_t hex) {
  const int32_t top = TopUnit(g, hex);
  return top ? g.Unit(top).Side : 0;
}

int32_t HexTopGround(const Game& g, int32_t hex) {
  return FirstInStack(g, hex, [](const UnitRec& u) { return !IsAirUnit(u); });
}

int32_t HexTopGroundSide(const Game& g, int32_t hex) {
  const int32_t n = HexTopGround(g, hex);
  return n ? g.Unit(n).Side : 0;
}

int32_t HexTopLand(const Game& g, int32_t hex) {
  // Relies on the order of the categories: land kinds must stay below CatAir.
  return FirstInStack(g, hex, [](const UnitRec& u) { return UnitCategory(u) < CatAir; });
}

bool HexHasNaval(const Game& g, int32_t hex) {
  return FirstInStack(g, hex, [](const UnitRec& u) { return IsNavalUnit(u); }) != 0;
}

int32_t HexDemoUnit(const Game& g, int32_t hex) {
  return FirstInStack(g, hex, [](const UnitRec& u) { return u.Dmo != 0; });
}

int32_t HexBestHQ(const Game& g, int32_t hex) {
  int32_t best = 0;
  for (int32_t n : StackOf(g, hex)) {
    if (!g.ValidUnit(n) || g.Unit(n).IsHQ == 0) continue;
    // Only a strictly smaller UnitSize replaces the choice, which keeps the upper HQ on ties.
    if (best == 0 || g.Unit(n).UnitSize < g.Unit(best).UnitSize) best = n;
  }
  return best;
}

int32_t HexPontoon(const Game& g, int32_t hex) {
  return FirstInStack(g, hex, [](const UnitRec& u) { return u.UnitType == TypePontoon; });
}

bool IsEnemyOccupied(const Game& g, int32_t unit, int32_t hex) {
  const int32_t owner = HexOwner(g, hex);
  return owner != 0 && owner != g.Unit(unit).Side;
}

int32_t AdjacentEnemyUnit(const Game& g, int32_t hex, int32_t side) {
  for (int32_t d = 1; d <= 6; ++d) {
    // Past the map edge HexNeighbour gives -1, whose stack is empty, so that direction is passed
    // over like an empty hex.
    const int32_t top = TopUnit(g, HexNeighbour(g, d, hex));
    if (top != 0 && g.Unit(top).Side != side) return top;
  }
  return 0;
}

int32_t CountAAA(const Game& g, int32_t hex, int32_t side) {
  return CountInStack(g, hex, [side](const UnitRec& u) { return u.Side == side && u.AA != 0; });
}

int32_t HexAirCount(const Game& g, int32_t hex) {
  return CountInStack(g, hex, [](const UnitRec& u) { return HasAirClass(u); });
}

int32_t WarsawHex(const Game& g) {
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& city = g.City(c);
    // A match whose hex is off the map does not end the search; a later city can still be found.
    if (TextOf(city.Name) == "Warsaw" && g.ValidHex(city.CityHex)) return city.CityHex;
  }
  // Not 0, because hex numbers start at 0.
  return -1;
}

}  // namespace ov
