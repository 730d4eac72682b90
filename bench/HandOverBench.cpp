// Checking a hand-over file of the stress battle (150 x 150 hexes, 900 units): the chain
// against the file sent, the replay of its orders from the battle's start, the comparison of
// the battle they lead to with the file's.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BattlePlayer.h"
#include "RecordingFrontend.h"
#include "TempDir.h"
#include "files/DiskFiles.h"
#include "files/GameFiles.h"
#include "files/OpenScenario.h"
#include "files/SavedGame.h"
#include "orders/BattleStart.h"
#include "orders/HandOverCheck.h"
#include "orders/Orders.h"
#include "reports/PlayByEmail.h"
#include "state/Game.h"
#include "state/Vocab.h"

namespace ov {
namespace {

// One machine's folders: the program's with the stress battle, the player's own.
struct StressMachine {
  TempDir App;
  TempDir Player;
  Game G;
  RecordingFrontend Fe;

  StressMachine() {
    std::filesystem::create_directories(App.Path / "Battles");
    for (const char* f : {"Stress Test.scn", "ov.set"}) {
      std::filesystem::copy_file(std::filesystem::path(ORDAVIN_STRESS_DIR) / f, App.Path / "Battles" / f);
    }
    G.AppDir = App.Str();
    G.UserDir = Player.Str();
    std::filesystem::create_directories(GamesFolder(G));
  }
};

bool PlayAndHandOver(StressMachine& m, std::mt19937& player) {
  PlayerSideTurn(m.G, m.Fe, player, 30);
  return Apply(m.G, m.Fe, Order{OrderKind::EndTurn}) && HandOverSideTurn(m.G, m.Fe);
}

void BM_CheckHandOverOfTheStressBattle(benchmark::State& state) {
  InitStaticTables();
  StressMachine a;
  StressMachine b;
  std::mt19937 player(5);
  BattleChoice choice;
  choice.PBEMGame = 1;
  choice.Seed = 3;
  if (!OpenScenario(a.G, a.Fe, a.App / "Battles/Stress Test.scn", true)) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  StartNewBattle(a.G, a.Fe, choice);
  if (!PlayAndHandOver(a, player)) {
    state.SkipWithError("the first side-turn was not handed over");
    return;
  }
  b.G.AppDir = a.G.AppDir;
  const std::string inbox = GamesFolder(b.G) + "/" + PBEMFileName;
  std::filesystem::copy_file(PBEMFilePath(a.G), inbox);
  if (!LoadGameFile(b.G, b.Fe, inbox, true) || !PlayAndHandOver(b, player)) {
    state.SkipWithError("the answer was not played");
    return;
  }
  // a reads the answer and checks it.
  const std::vector<uint8_t> file = *ReadWholeFile(PBEMFilePath(b.G));
  Game read;
  read.AppDir = a.G.AppDir;
  read.UserDir = a.G.UserDir;
  read.SavedGamePath = PBEMFilePath(b.G);
  if (!ReadSavedGame(read, a.Fe)) {
    state.SkipWithError("the answer does not read");
    return;
  }
  for (auto _ : state) {
    const HandOverCheck check = CheckHandOver(read, file);
    if (!check.Honest()) state.SkipWithError(check.Title.c_str());
    benchmark::DoNotOptimize(check.Title.data());
  }
  state.counters["orders"] = static_cast<double>(b.G.Record.Orders.size());
}
BENCHMARK(BM_CheckHandOverOfTheStressBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ov
