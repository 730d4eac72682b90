#include "turn/Score.h"

#include <array>

#include "frontend/Frontend.h"
#include "rules/MapSearches.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"

namespace ov {

void RecordScore(Game& g) {
  const std::array<int32_t, 3> held = HeldVictoryPoints(g);
  g.Play.ScoreTable[1] = held[SideGerman];
  g.Play.ScoreTable[2] = held[SideSoviet];
}

void ShowScore(Game& g, Frontend& fe) {
  // Nothing is counted without a map.
  if (g.HexTable.empty()) return;
  RecordScore(g);
  fe.RefreshPanels();
}

}  // namespace ov
