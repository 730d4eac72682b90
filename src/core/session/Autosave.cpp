#include "session/Autosave.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "files/SavedGame.h"
#include "session/BattleLog.h"
#include "state/Text.h"

namespace ov {

namespace {

// Most recent first, one "TURN<tab>FILE<tab>GAME" a line; GAME names the battle and the seat the
// player holds, whose autosaves are kept apart from every other game's.
constexpr const char* IndexName = "autosaves.lst";
// Present from an autosave until the battle is left properly.
constexpr const char* InterruptedName = "interrupted";

struct IndexEntry {
  int32_t Turn = 0;
  std::string Name;
  std::string GameKey;  // empty in a list written before games were kept apart
};

std::string IndexPath(const Game& g) { return AutosaveFolder(g) + "/" + IndexName; }
std::string InterruptedPath(const Game& g) { return AutosaveFolder(g) + "/" + InterruptedName; }

std::vector<IndexEntry> ReadIndex(const Game& g) {
  std::vector<IndexEntry> entries;
  const auto bytes = ReadWholeFile(IndexPath(g), 1u << 16);
  if (!bytes) return entries;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    const size_t tab = line.find('\t');
    IndexEntry e;
    if (tab == std::string_view::npos) continue;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, e.Turn);
    const std::string_view rest = line.substr(tab + 1);
    const size_t keyTab = rest.find('\t');
    e.Name = std::string(rest.substr(0, keyTab));
    if (keyTab != std::string_view::npos) e.GameKey = std::string(rest.substr(keyTab + 1));
    // A damaged line is passed over, never followed out of the folder.
    if (ec != std::errc() || ptr != line.data() + tab || e.Name.empty() || e.Name.find('/') != std::string::npos) {
      continue;
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

bool WriteIndex(const Game& g, const std::vector<IndexEntry>& entries) {
  std::string text;
  for (const IndexEntry& e : entries) text += std::to_string(e.Turn) + "\t" + e.Name + "\t" + e.GameKey + "\n";
  return WriteFileAtomic(IndexPath(g), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void RemoveAutosave(const Game& g, const std::string& name) {
  const std::string path = AutosaveFolder(g) + "/" + name;
  std::remove(path.c_str());
  std::remove(BattleLogPath(path).c_str());
}

std::string BattleStem(const Game& g) {
  std::string battle = FileNamePart(g.ScnPath);
  if (const size_t dot = battle.find_last_of('.'); dot != std::string::npos && dot > 0) battle.resize(dot);
  return battle.empty() ? "Battle" : battle;
}

// Two games of one battle differ by the side the computer plays (none in a game of two players).
std::string GameKeyOf(const Game& g) { return BattleStem(g) + "\t" + std::to_string(g.Set.ComputerSide); }

std::string SideName(const Game& g) {
  const std::string_view name = g.Play.CurSide == 1 ? TextOf(g.Hdr.Side1Name) : TextOf(g.Hdr.Side2Name);
  return name.empty() ? "Side " + std::to_string(g.Play.CurSide) : std::string(name);
}

}  // namespace

std::string AutosaveFolder(const Game& g) { return UserFolder(g) + "/Autosave"; }

std::string AutosaveFileName(const Game& g) {
  std::string name = BattleStem(g) + " - Turn " + std::to_string(g.Play.CurTurn) + " - " + SideName(g);
  // A game against the computer never shares a file with a game of two players.
  if (g.Set.ComputerSide == 1 || g.Set.ComputerSide == 2) name += " vs Computer";
  std::replace(name.begin(), name.end(), '/', '-');
  return name + SavedGameExtension;
}

bool WriteAutosave(const Game& g) {
  std::error_code ec;
  std::filesystem::create_directories(AutosaveFolder(g), ec);
  const std::string name = AutosaveFileName(g);
  const std::string path = AutosaveFolder(g) + "/" + name;
  const std::vector<uint8_t> saved = EncodeSavedGame(g);
  if (!WriteFileAtomic(path, saved) || !WriteFileAtomic(BattleLogPath(path), EncodeBattleLog(LogOf(g, saved)))) {
    return false;
  }
  const std::string key = GameKeyOf(g);
  std::vector<IndexEntry> entries = ReadIndex(g);
  std::erase_if(entries, [&](const IndexEntry& e) { return e.Name == name; });
  entries.insert(entries.begin(), IndexEntry{g.Play.CurTurn, name, key});
  // Only this game's older autosaves give way: every other battle keeps its own.
  std::vector<IndexEntry> kept;
  std::size_t ofThisGame = 0;
  for (IndexEntry& e : entries) {
    if (e.GameKey == key && ++ofThisGame > AutosavesKept) {
      RemoveAutosave(g, e.Name);
    } else {
      kept.push_back(std::move(e));
    }
  }
  entries = std::move(kept);
  if (!WriteIndex(g, entries)) return false;
  return WriteFileAtomic(InterruptedPath(g), std::span<const uint8_t>());
}

std::optional<InterruptedBattle> FindInterruptedBattle(const Game& g) {
  if (!FileExists(InterruptedPath(g))) return std::nullopt;
  const std::vector<IndexEntry> entries = ReadIndex(g);
  if (entries.empty()) return std::nullopt;
  InterruptedBattle b{AutosaveFolder(g) + "/" + entries.front().Name, entries.front().Turn};
  if (!FileExists(b.Path)) return std::nullopt;
  return b;
}

std::string ResumeQuestion(const InterruptedBattle& b) {
  return "Resume the battle interrupted at turn " + std::to_string(b.Turn) + "?";
}

void ForgetInterruptedBattle(const Game& g) { std::remove(InterruptedPath(g).c_str()); }

}  // namespace ov
