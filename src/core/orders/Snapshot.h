#pragma once
// A copy of everything that makes up a battle in play (never the view, the symbol set or
// the search marks), to go back to for undo and to replay from.

#include <array>
#include <memory>
#include <vector>

#include "state/Game.h"

namespace ov {

struct BattleSnapshot {
  std::vector<UnitRec> UnitTable;
  int32_t UnitCount = 0;
  int32_t ScnUnitCount = 0;
  std::vector<HexRec> HexTable;
  std::vector<CityRec> CityTable;
  int32_t CityCount = 0;  // kept for the hash; a battle in play never changes it
  std::vector<GroupRec> GroupTable;
  int32_t GroupCount = 0;
  std::array<std::vector<int32_t>, 3> UnitCycle;
  GameSettings Set;
  PlayState Play;
  Random Rng;
  int32_t ReachUnit = 0;  // the reach marks in HexTable are this unit's
};

std::shared_ptr<const BattleSnapshot> TakeSnapshot(const Game& g);

// Puts the battle back as it was kept; the view, the player's preferences (message delays)
// and the record stay. The reach marks are gone until the next selection.
void RestoreSnapshot(Game& g, const BattleSnapshot& s);

// Keeps the battle as it is now, with the number of orders logged so far.
KeptState KeepState(const Game& g);

}  // namespace ov
