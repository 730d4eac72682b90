#pragma once
// Bookkeeping shared by the movement searches: which hexes a search has read, and which
// hexes hold marks that the next search must clear.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

// Starts a search: no hex counts as read.
void BeginSearchCache(SearchScratch& s, int32_t hexCount);

// The slot of hex in this search's cache, or -1 when the search has not read it.
inline int32_t CachedSlot(const SearchScratch& s, int32_t hex) {
  return s.Stamp[static_cast<size_t>(hex)] == s.Epoch ? s.Slot[static_cast<size_t>(hex)] : -1;
}
inline void SetCachedSlot(SearchScratch& s, int32_t hex, int32_t slot) {
  s.Stamp[static_cast<size_t>(hex)] = s.Epoch;
  s.Slot[static_cast<size_t>(hex)] = slot;
}

// Calls clear(hex record) for every hex the list says holds marks (every hex when that is
// not known), then starts an empty list for the current table.
template <typename Clear>
void ClearMarkedHexes(MarkedHexes& marks, std::vector<HexRec>& table, Clear clear) {
  const bool known = !marks.Unknown && marks.Table == table.data() && marks.TableSize == table.size();
  if (known) {
    for (int32_t h : marks.Hexes) {
      if (static_cast<size_t>(h) < table.size()) clear(table[static_cast<size_t>(h)]);
    }
  } else {
    for (HexRec& h : table) clear(h);
  }
  marks.Hexes.clear();
  marks.Unknown = false;
  marks.Table = table.data();
  marks.TableSize = table.size();
}

}  // namespace ov
