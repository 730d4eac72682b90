#pragma once
// The nearest hex (in steps) to a centre that passes a test, looked for in growing ranges
// around the centre rather than over the whole map: most answers lie close by.

#include <cstdint>

#include "rules/HexGrid.h"
#include "state/Game.h"

namespace ov {

// The hex nearest to centre (HexDistance) for which test(hex) holds, the lowest index among
// equals, exactly as a walk of the whole map in index order finds it; -1 when none.
// Whatever range the nearest hex lies in, every hex as near lies in it too, so the answer
// within the first range that holds one is the answer over the whole map.
template <class Test>
int32_t NearestHexWhere(const Game& g, int32_t centre, Test test) {
  const int32_t whole = g.Hdr.MapRows + g.Hdr.MapCols + 2;
  for (int32_t range = 8;; range *= 2) {
    int32_t best = -1;
    int32_t bestDist = 0;
    for (int32_t h : HexesInRange(g, centre, range)) {
      if (!test(h)) continue;
      const int32_t d = HexDistance(g, centre, h);
      if (best < 0 || d < bestDist) {
        best = h;
        bestDist = d;
      }
    }
    if (best >= 0 || range > whole) return best;
  }
}

}  // namespace ov
