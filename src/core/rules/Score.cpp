/*
 * Overwrites both sides' score entries with a fresh count of the points held.
 */
#include "rules/Score.h"

#include <array>

#include "rules/MapSearches.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"

namespace ov {

void RecordScore(Game& g) {
  const std::array<int32_t, 3> held = HeldVictoryPoints(g);
  g.Play.ScoreTable[1] = held[SideGerman];
  g.Play.ScoreTable[2] = held[SideSoviet];
}

}  // namespace ov
