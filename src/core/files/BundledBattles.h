#pragma once
// The battles that came with the program. The program's "Battles" folder lists them by file
// name in "bundled.lst"; the editor never writes over one of them, and saving one offers a
// file of the player's own instead.

#include <string>

namespace ov {

struct Game;

inline constexpr const char* BundledListName = "bundled.lst";
inline constexpr const char* BundledBattleRefusal =
    "This battle came with the program and is not written over. Save it under another name.";

// Whether path is a battle that came with the program.
bool IsBundledBattle(const Game& g, const std::string& path);

// The player's own battles folder: "Battles" in the folder of the player's files.
std::string OwnBattlesFolder(const Game& g);

// The file name Save As offers in folder for the battle in g: the battle's name with ".scn",
// numbered " (2)", " (3)", ... when that would name a battle that came with the program.
std::string OfferedScenarioFile(const Game& g, const std::string& folder);

}  // namespace ov
