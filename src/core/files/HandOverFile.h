#pragma once
// The play-by-e-mail hand-over file: a saved game followed by the battle's log (orders,
// hand-overs, the values the saved game cannot hold) and a footer that gives the log's
// length. The saved-game part is exactly a saved game.

#include <cstdint>
#include <span>
#include <vector>

namespace ov {

struct HandOverParts {
  std::span<const uint8_t> SavedGame;
  std::span<const uint8_t> Log;  // empty for a plain saved game
};

// The saved game and the log of a hand-over file; a plain saved game is all saved game.
HandOverParts SplitHandOverFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> JoinHandOverFile(std::span<const uint8_t> savedGame, std::span<const uint8_t> log);

}  // namespace ov
