/*
 * Decides whether a path falls on one of the battles listed in the program's battles folder, and
 * finds a name for Save As that does not. Both path checks compare folders first and only then
 * look up the file name in the list, which is read from disk again at each lookup. The offered
 * name is put through the same checks until one passes.
 */
#include "files/BundledBattles.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "files/BattleFolders.h"
#include "files/DiskFiles.h"
#include "files/SymbolSetFile.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {

namespace {

constexpr const char* ScenarioExtension = ".scn";

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
  return s;
}

// Trimming also drops the '\r' of a CRLF line, and blank lines are skipped. A list that cannot be
// read gives no names, so no path then counts as bundled.
std::vector<std::string> BundledNames(const Game& g) {
  std::vector<std::string> names;
  const auto bytes = ReadWholeFile(FindCaseInsensitive(BattlesFolder(g), BundledListName));
  if (!bytes) return names;
  const std::string text(bytes->begin(), bytes->end());
  size_t start = 0;
  while (start <= text.size()) {
    // After the last '\n' find gives npos, which min turns into the text's size; start then
    // becomes size + 1 and ends the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
    if (!line.empty()) names.emplace_back(line);
    start = end + 1;
  }
  return names;
}

bool ListedAsBundled(const Game& g, const std::string& path) {
  const std::string file = FileNamePart(path);
  const std::vector<std::string> names = BundledNames(g);
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameNameIgnoringCase(n, file); });
}

}  // namespace

bool IsBundledBattle(const Game& g, const std::string& path) {
  return !path.empty() && SameFolder(FolderPart(path), BattlesFolder(g)) && ListedAsBundled(g, path);
}

bool HasBundledBattleName(const Game& g, const std::string& path) {
  return IsBundledBattle(g, path) ||
         (!path.empty() && SameFolder(FolderPart(path), OwnBattlesFolder(g)) && ListedAsBundled(g, path));
}

std::string OfferedScenarioFile(const Game& g, const std::string& folder) {
  std::string name(Trimmed(TextOf(g.Hdr.ScenarioName)));
  if (name.empty()) {
    name = FileNamePart(g.ScnPath);
    if (name.ends_with(ScenarioExtension)) name.resize(name.size() - std::string_view(ScenarioExtension).size());
  }
  // A name is a file name here, never a way into another folder.
  std::replace(name.begin(), name.end(), '/', '-');
  std::string offered = name + ScenarioExtension;
  // With "Hill.scn" taken, "Hill (2).scn" is tried next. Only listed names move the number on, not
  // other files already in the folder.
  for (int n = 2; HasBundledBattleName(g, folder + "/" + offered); ++n) {
    offered = name + " (" + std::to_string(n) + ")" + ScenarioExtension;
  }
  return offered;
}

}  // namespace ov
