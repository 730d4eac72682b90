/*
 * Replaces the hex table and puts the units of each stack in order. SortValue turns a unit into a
 * number for the chosen key, and both the check and the sort compare those numbers, so they agree
 * on what sorted means. Stack slots count from 1, slot 1 being the top.
 */
#include "rules/HexStacks.h"

#include <algorithm>
#include <new>
#include <utility>

namespace ov {

bool AllocHexTable(Game& g, Frontend& fe, int32_t n) {
  // The old table is released before the new one is requested, so the two need not fit in memory
  // together; after a failure the table is therefore empty.
  g.HexTable.clear();
  g.HexTable.shrink_to_fit();
  try {
    g.HexTable.assign(static_cast<size_t>(std::max(n, 0)), HexRec{});
  } catch (const std::bad_alloc&) {
    fe.MessageBox("Warning", "Hex Array Mem Allocation Error.");
    return false;
  }
  return true;
}

namespace {

int32_t SortValue(const Game& g, int32_t unit, int32_t key) {
  const UnitRec& u = g.Unit(unit);
  if (key == SortByLeader) return u.LdrRtg;
  return u.UnitType == key ? 1 : 0;
}

}  // namespace

bool StacksSortedByType(const Game& g, int32_t key) {
  for (const HexRec& h : g.HexTable) {
    const int32_t count = std::clamp(h.UnitCnt, 0, MaxStack);
    for (int32_t k = 2; k <= count; ++k) {
      // Only a strictly larger value below a smaller one breaks the order, so equal neighbours
      // pass.
      if (SortValue(g, h.StackUnit[k], key) > SortValue(g, h.StackUnit[k - 1], key)) return false;
    }
  }
  return true;
}

void SortHexStacksByType(Game& g, int32_t key) {
  auto sortValue = [&](int32_t unit) { return SortValue(g, unit, key); };
  for (HexRec& h : g.HexTable) {
    const int32_t count = std::clamp(h.UnitCnt, 0, MaxStack);
    for (int32_t j = 1; j < count; ++j) {
      int32_t best = j;
      for (int32_t k = j + 1; k <= count; ++k) {
        if (sortValue(h.StackUnit[k]) > sortValue(h.StackUnit[best])) best = k;
      }
      // The swap sends the displaced unit to the winner's slot: values 0, 0, 1 for units a, b, c
      // end as c, b, a.
      std::swap(h.StackUnit[j], h.StackUnit[best]);
    }
  }
}

}  // namespace ov
