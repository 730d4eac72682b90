#include "files/GameFolders.h"

#include "files/DiskFiles.h"

namespace ov {

const std::string& UserFolder(const Game& g) { return g.UserDir.empty() ? g.AppDir : g.UserDir; }

std::string GamesFolder(const Game& g) { return FindCaseInsensitive(UserFolder(g), "Games"); }

std::string ProgramGamesFolder(const Game& g) { return FindCaseInsensitive(g.AppDir, "Games"); }

std::string SavedGameFileName(const std::string& chosen) {
  const size_t slash = chosen.find_last_of('/');
  const size_t dot = chosen.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return hasExtension ? chosen : chosen + SavedGameExtension;
}

}  // namespace ov
