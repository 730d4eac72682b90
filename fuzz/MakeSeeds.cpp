// Writes the seed corpora of the fuzz targets from the test fixtures:
//   fuzz_make_seeds <corpus folder>
// Each target's folder gets a few sound files to start from.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "files/BattleLogFile.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/HandOverFile.h"
#include "files/SavedGame.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "files/SymbolSetFile.h"
#include "files/TerrainDef.h"
#include "frontend/SilentFrontend.h"
#include "session/RecentGames.h"

namespace {

namespace fs = std::filesystem;

// Seeds are sound files: each is written only when its reader takes it.
void Write(const fs::path& dir, const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes,
           bool sound) {
  // The caller works out sound before the call, so a refused seed never reaches the disk. Exiting
  // here ends the whole run, and the seeds written before it stay in place.
  if (!sound) {
    std::fprintf(stderr, "the seed %s/%s is refused by its reader\n", target.c_str(), name.c_str());
    std::exit(1);
  }
  fs::create_directories(dir / target);
  if (!ov::WriteFileAtomic((dir / target / name).string(), bytes)) {
    std::fprintf(stderr, "cannot write %s/%s\n", target.c_str(), name.c_str());
    std::exit(1);
  }
}

// Copies only the characters, with no closing zero, so the seed holds the same bytes the decoder
// was given as a string.
std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The fixture battle loaded, a few turns into a game.
std::unique_ptr<ov::Game> GameInProgress() {
  ov::SilentFrontend fe;
  auto g = std::make_unique<ov::Game>();
  ov::DecodeScenario(ov::EncodeScenario(ov::FixtureScenario()), *g, fe);
  ov::InitAfterScenarioRead(*g, fe);
  g->ScnPath = "vistula.scn";
  g->Play.CurTurn = 3;
  g->Play.CurSide = 1;
  g->Play.SelUnit = 4;
  // Read from the unit itself, so the selected unit and the selected hex agree.
  g->Play.SelUnitHex = g->Unit(4).Hex;
  g->Play.ScoreTable = {0, 20, -5, 0, 0, 0, 0};
  g->Unit(3).MPLeft = 2;
  g->Unit(4).CSSrc = 1;
  g->Unit(15).OnRail = 1;
  // Units are numbered from 1, so the count is raised first and the new record sits at the new
  // count: with 20 units the addition is number 21. The copy below also takes over the CSSrc set
  // on unit 4, and the name must be set after it or it would be overwritten.
  ov::UnitRec& created = g->Unit(++g->UnitCount);
  created = g->Unit(4);
  ov::SetText(created.Name, "*Remnant");
  g->Hex(30).AirSupSide = 2;
  g->Hex(31).EngrWork = 1;
  return g;
}

// Writes the count, then eight integers for each entry: i % 16, i % 3, and six flags of which the
// first i % 3 are 1. Entry 5 becomes 5, 2, 1, 1, 0, 0, 0, 0; entry 17 wraps round to 1, 2, 1, 1,
// 0, 0, 0, 0.
std::vector<uint8_t> TerrainDef(int count) {
  ov::ItemWriter w;
  w.WriteFileInt(count);
  for (int i = 0; i < count; ++i) {
    w.WriteFileInt(i % 16);
    w.WriteFileInt(i % 3);
    for (int d = 0; d < 6; ++d) w.WriteFileInt(d < i % 3 ? 1 : 0);
  }
  return w.Take();
}

// Decoding alone is not enough: the set-up after reading can refuse a battle too, and it works on
// the game that decoding has just filled.
bool SoundScenario(const std::vector<uint8_t>& bytes) {
  ov::SilentFrontend fe;
  auto g = std::make_unique<ov::Game>();
  return ov::DecodeScenario(bytes, *g, fe) && ov::InitAfterScenarioRead(*g, fe);
}

// A saved game is laid over a loaded battle, so the fixture is loaded and set up first. The &&
// chain keeps that order and stops at the first step that fails.
bool SoundSavedGame(const std::vector<uint8_t>& bytes) {
  ov::SilentFrontend fe;
  auto g = std::make_unique<ov::Game>();
  return ov::DecodeScenario(ov::EncodeScenario(ov::FixtureScenario()), *g, fe) && ov::InitAfterScenarioRead(*g, fe) &&
         ov::SavedGameScenario(bytes, fe) && ov::LaySavedGameOver(bytes, *g, fe);
}

bool SoundSet(const std::vector<uint8_t>& bytes) {
  ov::SymbolSet set;
  std::string error;
  return ov::DecodeSetFile(bytes, set, error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds <corpus folder>\n");
    return 2;
  }
  const fs::path dir = argv[1];
  ov::Game battle = ov::FixtureScenario();
  const auto fixture = ov::EncodeScenario(battle);
  Write(dir, "scenario", "seed-fixture", fixture, SoundScenario(fixture));
  // The hexes refer to these records by index. Clearing only the counts would leave hexes naming
  // records that are no longer counted, so the loop below clears the indexes as well.
  battle.UnitCount = battle.CityCount = battle.GroupCount = battle.MapTextCount = 0;
  for (ov::HexRec& h : battle.HexTable) h.CityIdx = h.Bridge = h.RailBridge = h.MapTextIdx = 0;
  const auto empty = ov::EncodeScenario(battle);
  Write(dir, "scenario", "seed-empty", empty, SoundScenario(empty));

  std::unique_ptr<ov::Game> game = GameInProgress();
  const auto saved = ov::EncodeSavedGame(*game);
  Write(dir, "savedgame", "seed-fixture", saved, SoundSavedGame(saved));
  // Setting the count back to the scenario's own leaves out the unit that GameInProgress appended.
  // The bytes in saved were encoded earlier and do not change.
  game->UnitCount = game->ScnUnitCount;
  game->Set.RuleFlags[ov::RuleCompressSovCmd] = 0;
  const auto plain = ov::EncodeSavedGame(*game);
  Write(dir, "savedgame", "seed-no-units-created", plain, SoundSavedGame(plain));

  const auto set = ov::FixtureSetBytes();
  Write(dir, "setfile", "seed-fixture", set, SoundSet(set));
  const auto noUnits = ov::FixtureSetBytes({.Units = 0, .Masked = 0});
  Write(dir, "setfile", "seed-no-units", noUnits, SoundSet(noUnits));
  ov::SymbolSet fixtureSet;
  std::string error;
  const std::string order = ov::FixtureOrderText();
  // The check first decodes the set into fixtureSet, because an order file is read against the
  // symbols of a set.
  Write(dir, "symbolorder", "seed-fixture", Text(order),
        ov::DecodeSetFile(set, fixtureSet, error) && ov::DecodeSymbolOrder(order, fixtureSet));
  auto def = std::make_unique<ov::Game>();
  // Twenty entries are more than sixteen, so the first value of entries 16 to 19 starts again from
  // 0.
  Write(dir, "terraindef", "seed-small", TerrainDef(20), ov::DecodeTerrainDef(TerrainDef(20), *def));
  ov::BattleLog log;
  log.Seed = 1944;
  log.Orders = {{ov::OrderKind::SelectUnit, 4}, {ov::OrderKind::Move, 4, 31}, {ov::OrderKind::EndTurn},
                {ov::OrderKind::NextUnit}, {ov::OrderKind::EndTurn}};
  // Both digests are taken over the same bytes that are joined into the hand-over file below, so
  // the log and the saved game in front of it belong together.
  log.HandOvers = {{3, ov::Sha256(saved)}};
  log.GameDigest = ov::Sha256(saved);
  log.Extras.ReinfHexList = {30, 31};
  log.Extras.RngDraws = 12;
  const auto handOver = ov::JoinHandOverFile(saved, ov::EncodeBattleLog(log));
  // Only the log half is checked here, since the saved half already passed SoundSavedGame above.
  Write(dir, "handover", "seed-fixture", handOver,
        ov::DecodeBattleLog(ov::SplitHandOverFile(handOver).Log).has_value());
  // One absolute and one relative path. A refused list comes back empty, so the size of 2 shows
  // that both entries were read.
  const auto games = ov::EncodeRecentGames({"/home/player/GAMES/one.ovg", "games/two.ovg"});
  Write(dir, "recentgames", "seed-two", games, ov::DecodeRecentGames(games).size() == 2);
  return 0;
}
