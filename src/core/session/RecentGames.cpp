/*
 * Keeps a short list of paths in one small file, a count byte followed by the strings. Each
 * addition reads the list, drops entries that no longer open, puts a new path in front and
 * rewrites the whole file, so stale entries vanish from disk then.
 */
#include "session/RecentGames.h"

#include <algorithm>
#include <fstream>

#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/GameFolders.h"

namespace ov {

namespace {

constexpr std::size_t MaxPathBytes = 4096;

std::string ListPath(const Game& g) { return FindCaseInsensitive(UserFolder(g), "games.lst"); }

bool Readable(const std::string& path) { return FileExists(path) && std::ifstream(path, std::ios::binary).good(); }

}  // namespace

std::vector<std::string> DecodeRecentGames(std::span<const uint8_t> bytes) {
  ItemReader r(bytes);
  const uint8_t count = r.Byte();
  // A count above five rejects the file before any string is read.
  if (count > MaxRecentGames) return {};
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) paths.emplace_back(r.ReadStr(MaxPathBytes));
  // A short read or leftover bytes discard the whole list, not just the bad entry.
  if (!r.Ok() || !r.AtEnd()) return {};
  return paths;
}

std::vector<uint8_t> EncodeRecentGames(const std::vector<std::string>& paths) {
  ItemWriter w;
  w.Byte(static_cast<uint8_t>(paths.size()));
  for (const std::string& p : paths) w.StrBytes(p);
  return w.Take();
}

std::vector<std::string> ReadRecentGames(const Game& g) {
  const auto bytes = ReadWholeFile(ListPath(g));
  if (!bytes) return {};
  std::vector<std::string> paths = DecodeRecentGames(*bytes);
  std::erase_if(paths, [](const std::string& p) { return !Readable(p); });
  return paths;
}

// Call this once the game is on disk, since the closing read drops a path that cannot be opened.
std::vector<std::string> AddRecentGame(const Game& g, const std::string& path) {
  std::vector<std::string> paths = ReadRecentGames(g);
  // A path the file could not hold back is not recorded.
  if (path.empty() || path.size() >= MaxPathBytes || path.find('\0') != std::string::npos) return paths;
  // The match is exact, so two spellings of one path make two entries.
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
    paths.insert(paths.begin(), path);
    if (paths.size() > MaxRecentGames) paths.resize(MaxRecentGames);
  }
  // Read back, so that the menu shows what the file holds even when it could not be written.
  WriteFileAtomic(ListPath(g), EncodeRecentGames(paths));
  return ReadRecentGames(g);
}

}  // namespace ov
