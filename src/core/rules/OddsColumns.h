#pragma once
// The odds columns 1..15 ("1/4" .. "10/1") of a strength ratio given in percent; combat
// and zones of control share them.

#include <cstdint>

namespace ov {

inline constexpr int32_t OddsColumnCount = 15;
// The ratio used when the opposing strength is 0: above 900, the last column.
inline constexpr int32_t RatioAgainstNothing = 901;

inline constexpr int32_t OddsColumnForRatio(int32_t ratio) {
  constexpr int32_t upper[OddsColumnCount - 1] = {25, 33, 50, 75, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900};
  for (int32_t c = 0; c < OddsColumnCount - 1; ++c) {
    if (ratio <= upper[c]) return c + 1;
  }
  return OddsColumnCount;
}

}  // namespace ov
