/*
 * Edits the stack arrays of hexes in place, with slot 1 as the top and UnitCnt as the number of
 * slots in use. Removal also lowers the count, while the reordering functions leave it alone. Some
 * functions keep the relative order of the other units and some swap two entries, so they are not
 * interchangeable.
 */
#include "rules/StackOrder.h"

#include <algorithm>
#include <utility>

#include "rules/UnitKinds.h"

namespace ov {

namespace {

// Clamped so that a count out of range cannot take the loops outside slots 1 to MaxStack.
int32_t StackCount(const HexRec& h) { return std::clamp(h.UnitCnt, 0, MaxStack); }

// An invalid unit number counts as not air, so it sorts with the ground units.
bool IsAirEntry(const Game& g, int32_t n) { return g.ValidUnit(n) && IsAirUnit(g.Unit(n)); }

// Entries matching pred first, each part in its former order.
template <typename Pred>
void StableToTop(HexRec& h, Pred pred) {
  std::stable_partition(h.StackUnit + 1, h.StackUnit + 1 + StackCount(h), pred);
}

}  // namespace

void RemoveUnitFromHex(Game& g, int32_t unit, int32_t hex) {
  if (!g.ValidHex(hex)) return;
  HexRec& h = g.Hex(hex);
  const int32_t count = StackCount(h);
  for (int32_t k = 1; k <= count; ++k) {
    if (h.StackUnit[k] != unit) continue;
    // Removing 7 from 5, 7, 9 gives 5, 9 and a cleared third slot.
    for (int32_t j = k; j < count; ++j) h.StackUnit[j] = h.StackUnit[j + 1];
    h.StackUnit[count] = 0;
    h.UnitCnt = count - 1;
    return;
  }
}

void RotateHexStack(Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return;
  HexRec& h = g.Hex(hex);
  const int32_t count = StackCount(h);
  if (count < 2) return;
  // The middle argument is the last used slot, so 4, 5, 6 becomes 6, 4, 5.
  std::rotate(h.StackUnit + 1, h.StackUnit + count, h.StackUnit + count + 1);
}

void UnitToTopOfHex(Game& g, int32_t unit) {
  if (!g.ValidUnit(unit)) return;
  const int32_t hex = g.Unit(unit).Hex;
  if (!g.ValidHex(hex)) return;
  HexRec& h = g.Hex(hex);
  const int32_t count = StackCount(h);
  for (int32_t k = 2; k <= count; ++k) {
    if (h.StackUnit[k] == unit) {
      // The former top takes the unit's old place: bringing up 6 in 4, 5, 6 gives 6, 5, 4.
      std::swap(h.StackUnit[1], h.StackUnit[k]);
      return;
    }
  }
}

void SortHexStacksAirFirst(Game& g) {
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    HexRec& h = g.Hex(hex);
    const int32_t count = StackCount(h);
    for (int32_t j = 1; j < count; ++j) {
      if (IsAirEntry(g, h.StackUnit[j])) continue;
      // Swaps in the nearest air unit below. Ground order may change: ground 1, ground 2, air
      // becomes air, ground 2, ground 1.
      for (int32_t k = j + 1; k <= count; ++k) {
        if (IsAirEntry(g, h.StackUnit[k])) {
          std::swap(h.StackUnit[j], h.StackUnit[k]);
          break;
        }
      }
    }
  }
}

bool StacksAirFirst(const Game& g) {
  for (const HexRec& h : g.HexTable) {
    bool ground = false;
    for (int32_t k = 1; k <= StackCount(h); ++k) {
      const bool air = IsAirEntry(g, h.StackUnit[k]);
      if (air && ground) return false;
      ground = ground || !air;
    }
  }
  return true;
}

void SortHexByFormation(Game& g, int32_t group, int32_t hex) {
  if (!g.ValidHex(hex)) return;
  StableToTop(g.Hex(hex), [&](int32_t n) { return g.ValidUnit(n) && g.Unit(n).Group == group; });
}

void SortHexClassLast(Game& g, int32_t hex, int32_t cls) {
  if (!g.ValidHex(hex)) return;
  // Invalid entries stay in the upper part with the other classes.
  StableToTop(g.Hex(hex), [&](int32_t n) { return !g.ValidUnit(n) || g.Unit(n).UnitClass != cls; });
}

void ShiftHexList(Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return;
  HexRec& h = g.Hex(hex);
  // Runs from the bottom up so that each entry is copied before it is overwritten. The start is
  // capped so that k + 1 does not pass MaxStack.
  for (int32_t k = std::min(StackCount(h), MaxStack - 1); k >= 1; --k) h.StackUnit[k + 1] = h.StackUnit[k];
  h.StackUnit[1] = 0;
}

}  // namespace ov
