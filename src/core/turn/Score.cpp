#include "turn/Score.h"

#include "frontend/Frontend.h"
#include "rules/Score.h"
#include "state/Game.h"

namespace ov {

void ShowScore(Game& g, Frontend& fe) {
  // Nothing is counted without a map.
  if (g.HexTable.empty()) return;
  RecordScore(g);
  fe.RefreshPanels();
}

}  // namespace ov
