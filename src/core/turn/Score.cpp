#include "turn/Score.h"

#include "frontend/Frontend.h"
#include "rules/MapSearches.h"
#include "state/Game.h"

namespace ov {

void ShowScore(Game& g, Frontend& fe) {
  // Nothing is counted without a map.
  if (g.HexTable.empty()) return;
  VictoryPointBalance(g);
  fe.RefreshPanels();
}

}  // namespace ov
