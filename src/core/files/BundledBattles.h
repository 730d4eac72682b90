#pragma once
// The battles that came with the program. The program's "Battles" folder lists them by file
// name in "bundled.lst"; the editor never writes over one of them, and saving one offers a
// file of the player's own instead.

#include <string>

namespace ov {

struct Game;

inline constexpr const char* BundledListName = "bundled.lst";
inline constexpr const char* BundledBattleRefusal =
    "This is the name of a battle that came with the program, which is never written over. Save it under "
    "another name.";

// Whether path is a battle that came with the program.
bool IsBundledBattle(const Game& g, const std::string& path);

// Whether path is a battle that came with the program, or would take one's file name in the
// player's own battles folder: a saved game names its battle by file name alone, so the
// player's battles never share a name with the program's.
bool HasBundledBattleName(const Game& g, const std::string& path);

// The file name Save As offers in folder for the battle in g: the battle's name with ".scn",
// numbered " (2)", " (3)", ... when that would take the name of a battle that came with the
// program.
std::string OfferedScenarioFile(const Game& g, const std::string& folder);

}  // namespace ov
