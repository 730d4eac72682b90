#pragma once
// Where battles are kept: the program's "Battles" folder, read but never written by an
// installed program, and the player's own "Battles" folder, where the editor saves the
// player's battles. Where the two are one folder (a build that can be written), the
// battles there are listed once.

#include <string>
#include <vector>

namespace ov {

struct Game;

// The player's own battles folder: "Battles" in the folder of the player's files.
std::string OwnBattlesFolder(const Game& g);

// Whether a and b name the same folder, however they are spelt.
bool SameFolder(const std::string& a, const std::string& b);

struct ListedBattle {
  std::string Path;
  std::string FileName;
  std::string Name;  // the scenario name of its header
  bool Own = false;  // kept in the player's own folder, apart from the program's
};

// The battles a player may start or open: those of the player's own folder first, then the
// program's, each sorted by file name. A battle of each folder is listed even when the other
// holds a file of the same name.
std::vector<ListedBattle> ListBattles(const Game& g);

// What the list shows of a battle: its name, marked when it is the player's own.
std::string ListedBattleLabel(const ListedBattle& b);
// The labels of a whole list, in its order; a label two battles share carries each one's file name.
std::vector<std::string> ListedBattleLabels(const std::vector<ListedBattle>& list);

// The file of the battle a saved game names by file name: in the program's folder, else in
// the player's. The program's folder comes first because the editor never gives a battle of
// the player's the name of one of the program's.
std::string FindBattleFile(const Game& g, const std::string& fileName);

}  // namespace ov
