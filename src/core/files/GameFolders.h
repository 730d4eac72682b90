#pragma once
// Where the player's saved games live, and the names a save dialog gives them.

#include <string>

#include "state/Game.h"

namespace ov {

inline constexpr const char* SavedGameExtension = ".ovg";

// The folder the player's own files live in: UserDir, or AppDir when it has none.
const std::string& UserFolder(const Game& g);

// The folder of saved games in the player's folder, whatever the case of its name ("Games"
// when absent).
std::string GamesFolder(const Game& g);
// The folder of saved games that came with the program, read but never written.
std::string ProgramGamesFolder(const Game& g);

// The path a save dialog's answer names: ".ovg" is added when the file name has no extension.
std::string SavedGameFileName(const std::string& chosen);

}  // namespace ov
