#pragma once
// The nearest hex (in steps) to a centre that passes a test, looked for in growing ranges
// around the centre rather than over the whole map: most answers lie close by.

#include <algorithm>
#include <cstdint>

#include "rules/HexGrid.h"
#include "state/Game.h"

namespace ov {

// The hex of columns 0..lastCol nearest to centre (HexDistance) for which test(hex) holds, the
// lowest index among equals, exactly as a walk of the whole map in index order finds it; -1
// when none. centre is a hex of the map. Whatever range the nearest hex lies in, every hex as
// near lies in it too, so the answer within the first range that holds one is the answer over
// the whole map. The test comes first: it should be cheap.
template <class Test>
int32_t NearestHexWhere(const Game& g, int32_t centre, Test test, int32_t lastCol = INT32_MAX) {
  const RowCol c = HexRowCol(g, centre);
  const int32_t cols = g.Hdr.MapCols;
  const int32_t maxCol = std::min(cols - 1, lastCol);
  if (maxCol < 0) return -1;
  for (int32_t range = 8;; range *= 2) {
    // The rows and columns a range can reach, as HexesInRange bounds them.
    const int32_t colSpan = range + range / 2 + 1;
    const int32_t rowLo = std::max(0, c.Row - range);
    const int32_t rowHi = std::min(g.Hdr.MapRows - 1, c.Row + range);
    const int32_t colLo = std::max(0, c.Col - colSpan);
    const int32_t colHi = std::min(maxCol, c.Col + colSpan);
    const bool whole = rowLo == 0 && rowHi == g.Hdr.MapRows - 1 && colLo == 0 && colHi == maxCol;
    int32_t best = -1;
    int32_t bestDist = 0;
    for (int32_t row = rowLo; row <= rowHi; ++row) {
      for (int32_t col = colLo; col <= colHi; ++col) {
        const int32_t h = row * cols + col;
        if (h >= g.Hdr.HexCount || !test(h)) continue;
        const int32_t d = HexDistance(g, centre, h);
        if (!whole && d + 1 > range) continue;
        if (best < 0 || d < bestDist) {
          best = h;
          bestDist = d;
        }
      }
    }
    if (best >= 0 || whole) return best;
  }
}

}  // namespace ov
