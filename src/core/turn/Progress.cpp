/*
 * Keeps the bar's position in g.View.ProgressPos, where 0 means hidden, so the clamp to at least 1
 * stops a shown bar from reading as hidden.
 */
#include "turn/Progress.h"

#include <algorithm>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

void ShowProgressAt(Game& g, Frontend& fe, int32_t pos) {
  g.View.ProgressPos = std::clamp(pos, int32_t{1}, ProgressFull);
  fe.SetProgress(g.View.ProgressPos, ProgressFull);
}

void StepProgress(Game& g, Frontend& fe, int32_t delta) {
  if (g.View.ProgressPos == 0) return;
  ShowProgressAt(g, fe, g.View.ProgressPos + delta);
}

void HideProgress(Game& g, Frontend& fe) {
  g.View.ProgressPos = 0;
  fe.SetProgress(0, 0);
}

}  // namespace ov
