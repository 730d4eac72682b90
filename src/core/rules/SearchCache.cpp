/*
 * Empties the cache by raising the epoch, so older stamps stop matching; stamps are rewritten only
 * when the table size changes or the epoch wraps to 0.
 */
#include "rules/SearchCache.h"

#include <algorithm>

namespace ov {

void BeginSearchCache(SearchScratch& s, int32_t hexCount) {
  const size_t n = static_cast<size_t>(std::max(hexCount, 0));
  if (s.Stamp.size() != n) {
    s.Stamp.assign(n, 0);
    s.Slot.assign(n, 0);
    s.Epoch = 0;
  }
  if (++s.Epoch == 0) {
    std::fill(s.Stamp.begin(), s.Stamp.end(), 0u);
    s.Epoch = 1;
  }
}

}  // namespace ov
