/*
 * Decides by random draws whether the computer drops an action. ChanceTestDrops fixes the quarter
 * first, then draws a style, then a roll, and that order sets how g.Rng advances.
 */
#include "ai/Style.h"

#include <algorithm>

#include "rules/AttackSearch.h"

namespace ov {

int32_t EffectiveStyle(Game& g) {
  const int32_t style = ComputerStyle(g);
  if (style == StyleAggressive) return StyleAggressive;
  if (style == StyleDefensive) return StyleDefensive;
  return g.Rng.Draw(100) <= 70 ? StyleDefensive : StyleAggressive;
}

int32_t GameProgress(const Game& g) {
  // At least 1 as divisor guards against a zero MaxTurns. Division truncates: turn 5 of 19 gives
  // 26, so quarter 2.
  const int32_t p = g.Play.CurTurn * 100 / std::max(g.Hdr.MaxTurns, 1);
  if (p <= 25) return 1;
  if (p <= 50) return 2;
  if (p > 75) return 4;
  return 3;
}

int32_t ChanceRoll(Game& g, int32_t style) {
  int32_t n = g.Rng.Draw(100) + (style == StyleAggressive ? 11 : 1);
  if (style == StyleDefensive) n -= 10;
  return n;
}

bool ChanceHoldsBack(int32_t progress, int32_t n) {
  switch (progress) {
    case 1: return n < 75;
    case 2: return n < 50;
    case 3: return n < 25;
    default: return false;
  }
}

bool ChanceTestDrops(Game& g) {
  const int32_t progress = GameProgress(g);
  if (progress >= 4) return false;
  const int32_t style = EffectiveStyle(g);
  return ChanceHoldsBack(progress, ChanceRoll(g, style));
}

}  // namespace ov
