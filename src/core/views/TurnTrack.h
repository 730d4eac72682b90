#pragma once
// The Turn Track window's rows: each side-turn played with its weather and the victory
// points held at its end, the side-turn in play, and the turns to come with the
// reinforcements due to the reading side.

#include <cstdint>
#include <vector>

#include "state/Game.h"
#include "views/ViewRows.h"

namespace ov {

// "Now", "Turn", "Side-Turn", "Weather", "German VP", "Soviet VP", "Reinforcement", "Hex".
const std::vector<ViewColumn>& TurnTrackColumns();

// The mark of the current turn's rows in the "Now" column.
inline constexpr const char* CurrentTurnMark = "\xBB";

struct TurnTrack {
  // A reinforcement's row is keyed by its entry hex when the reader may know it; every
  // other row by NoHex.
  std::vector<ViewRow> Rows;
  int32_t CurrentRow = -1;  // the first row of the current turn; -1 once play has stopped
};

// The side whose reinforcements are listed: the watching side while the battle is in play,
// else 0 (none: a stopped battle has nothing due, and a hand-over waiting to be sent names
// no player here).
int32_t TurnTrackReader(const Game& g);

TurnTrack TurnTrackOf(const Game& g, int32_t reader);

}  // namespace ov
