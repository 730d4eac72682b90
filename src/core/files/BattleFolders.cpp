/*
 * Finds battles in two folders, the program's and the player's own, which may turn out to be one.
 * Listing puts the player's first, while looking up a file name tries the program's first.
 */
#include "files/BattleFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "files/ScenarioPreview.h"
#include "files/SymbolSetFile.h"
#include "state/Game.h"

namespace ov {

std::string OwnBattlesFolder(const Game& g) { return FindCaseInsensitive(UserFolder(g), "Battles"); }

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // The error code form does not throw; a folder that does not exist fails here and falls through
  // to the path comparison.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  // Folders not yet made are compared by their spelt-out paths.
  std::error_code ea, eb;
  const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ea);
  const std::filesystem::path cb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

std::vector<ListedBattle> ListBattles(const Game& g) {
  std::vector<ListedBattle> list;
  const auto add = [&list](const std::string& folder, bool own) {
    for (ScenarioEntry& e : ListScenarios(folder)) {
      // The path is built before FileName is moved from, as a braced list is evaluated left to
      // right.
      list.push_back({folder + "/" + e.FileName, std::move(e.FileName), std::move(e.Name), own});
    }
  };
  const std::string program = BattlesFolder(g);
  const std::string own = OwnBattlesFolder(g);
  // When both are one folder, only the pass below runs, so its battles are not marked as the
  // player's own.
  if (!SameFolder(own, program)) add(own, true);
  add(program, false);
  return list;
}

std::string ListedBattleLabel(const ListedBattle& b) { return b.Own ? b.Name + " (yours)" : b.Name; }

std::vector<std::string> ListedBattleLabels(const std::vector<ListedBattle>& list) {
  std::vector<std::string> labels;
  for (const ListedBattle& b : list) labels.push_back(ListedBattleLabel(b));
  std::vector<std::string> shown = labels;
  for (size_t i = 0; i < labels.size(); ++i) {
    // Counted in the untouched labels, so both of a pair get their file names; "Bridge (yours)"
    // and "Bridge" already differ and get none.
    if (std::count(labels.begin(), labels.end(), labels[i]) > 1) shown[i] += " [" + list[i].FileName + "]";
  }
  return shown;
}

std::string FindBattleFile(const Game& g, const std::string& fileName) {
  const std::string program = FindCaseInsensitive(BattlesFolder(g), fileName);
  if (FileExists(program)) return program;
  const std::string own = FindCaseInsensitive(OwnBattlesFolder(g), fileName);
  // With the file in neither folder the program's path comes back, so a result does not prove that
  // the file exists.
  return FileExists(own) ? own : program;
}

}  // namespace ov
