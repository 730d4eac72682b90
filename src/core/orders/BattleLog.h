#pragma once
// A battle's record kept with its saved game, and taken up again when the game is loaded.

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Writes the order log beside the saved game at SavedGamePath. A battle whose record does
// not reach back to its start has no log: an old one there is removed. False when the log
// could not be written (the saved game itself is whole either way).
bool WriteBattleLogFor(const Game& g);

// Called once a saved game has been read into g. When the log beside it rebuilds exactly
// that game from its scenario, g becomes the rebuilt battle with its whole record, stacks
// and dice as they were (true). Otherwise the record starts here, with a new seed (false).
bool ResumeBattleRecord(Game& g);

}  // namespace ov
