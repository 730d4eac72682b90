#pragma once
// The saved game: the name of its scenario file, the game settings, the turn, every unit
// record and the table values that change during play, closed by an end marker. Loading
// reads the scenario and its symbol set again and lays the saved values over them. The
// play-by-e-mail hand-over file has the same form.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The bytes of g's game; the scenario is named by the file name part of ScnPath.
std::vector<uint8_t> EncodeSavedGame(const Game& g);

// Writes the game to SavedGamePath. False after "Could not write save game file!" when
// it cannot be written; the previous file is then as it was.
bool WriteSavedGame(const Game& g, Frontend& fe);

// The scenario file a saved game names; nothing (after its message) when the bytes do not
// begin like a saved game or the name has a folder part.
std::optional<std::string> SavedGameScenario(std::span<const uint8_t> bytes, Frontend& fe);

// Lays saved-game bytes over n, a fresh load of the scenario they name, and sets up what a
// load sets up: compressed Soviet command, stacks and command order, trains off the rails.
// False after its message when the bytes do not fit.
bool LaySavedGameOver(std::span<const uint8_t> bytes, Game& n, Frontend& fe);

// Reads the game in SavedGamePath with its scenario (FindBattleFile) and its symbol set. On failure (after its messages) the battle in memory is as it was.
bool ReadSavedGame(Game& g, Frontend& fe);

}  // namespace ov
