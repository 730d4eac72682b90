#pragma once
// A battle's record kept with its saved game, and taken up again when the game is loaded.

#include <memory>
#include <span>

#include "files/BattleLogFile.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The log of g's battle as it stands, to go with the saved game of bytes savedGame.
BattleLog LogOf(const Game& g, std::span<const uint8_t> savedGame);

// Writes the order log beside the saved game at SavedGamePath: the orders when the record
// reaches back to the battle's start, and always the values the saved game cannot hold.
// False when the log could not be written (the saved game itself is whole either way).
bool WriteBattleLogFor(const Game& g);

// How far a rebuild came: whether the scenario began as the log's battle did, and how many
// of its orders were carried out.
struct RebuildOutcome {
  bool StartDiffers = false;
  size_t Carried = 0;
};

// The battle log's orders rebuild from g's scenario: the battle as the last order left it,
// or null (a different start, or an order refused; outcome, when given, says which).
// withUndo false: no undo states are kept on the way (a check, or a battle whose next step
// begins a side-turn); the rebuilt battle keeps them again from its end.
std::unique_ptr<Game> RebuildFromLog(const Game& g, const BattleLog& log, Frontend& fe,
                                     RebuildOutcome* outcome = nullptr, bool withUndo = true);

// g becomes the rebuilt battle with its whole record (the view and the folders stay g's).
void AdoptRebuiltBattle(Game& g, Game& rebuilt, const BattleLog& log);

// Called once a saved game has been read into g. When the log beside it rebuilds exactly
// that game from its scenario, g becomes the rebuilt battle with its whole record, stacks
// and dice as they were (true). Otherwise the record starts here (false), with the log's
// values for what the saved game cannot hold when the log belongs to this saved game, and
// with a new seed when it does not.
bool ResumeBattleRecord(Game& g);
// The same with the log given: a hand-over file carries it inside.
bool ResumeBattleRecord(Game& g, const std::optional<BattleLog>& log, std::span<const uint8_t> savedGame);

}  // namespace ov
