#include "turn/Score.h"

#include "frontend/Frontend.h"
#include "rules/MapSearches.h"
#include "state/Game.h"

namespace ov {

void ShowScore(Game& g, Frontend& fe) {
  // Nothing is counted before a map is loaded.
  if (!g.View.MapLoaded) return;
  VictoryPointBalance(g);
  fe.RefreshPanels();
}

}  // namespace ov
