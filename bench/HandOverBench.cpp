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
#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "files/HandOverFile.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "orders/BattleStart.h"
#include "orders/HandOver.h"
#include "session/HandOverCheck.h"
#include "orders/Orders.h"
#include "rules/HexStacks.h"
#include "session/HandOverCheck.h"
#include "session/PlayByEmail.h"
#include "state/Game.h"

namespace ov {
namespace {

void BM_CheckHandOverOfTheStressBattle(benchmark::State& state) {
  TempDir program, first, second;
  RecordingFrontend fe;
  const CompiledBattle c = CompileBattleSource(StressBattleSource(1944), "stress");
  Game g;
  if (!c.Battle || !DecodeScenario(c.Bytes, g, fe) || !InitAfterScenarioRead(g, fe)) {
    state.SkipWithError("the stress battle did not compile");
    return;
  }
  std::filesystem::create_directories(program.Path / "Battles");
  g.ScnPath = program / "Battles/Stress Test.scn";
  WriteFileAtomic(g.ScnPath, c.Bytes);
  g.AppDir = program.Str();
  g.View.MapLoaded = true;
  // As opening a battle for play leaves its stacks.
  SortHexStacksByType(g, 1);
  SortHexStacksByType(g, SortByLeader);
  BattleChoice choice;
  choice.PBEMGame = 1;
  choice.Seed = 3;
  StartNewBattle(g, fe, choice);
  std::mt19937 player(5);
  // The first machine's side-turn and hand-over, kept in its folder.
  g.UserDir = first.Str();
  std::filesystem::create_directories(GamesFolder(g));
  PlayerSideTurn(g, fe, player, 40);
  if (!Apply(g, fe, Order{OrderKind::EndTurn}) || !WritePBEMFile(g, fe)) {
    state.SkipWithError("the first side-turn was not handed over");
    return;
  }
  // The second machine takes it and answers.
  const std::string sent = g.SavedGamePath;
  g.UserDir = second.Str();
  std::filesystem::create_directories(GamesFolder(g));
  PassReceivedHandOver(g, fe, Sha256(*ReadWholeFile(sent)));
  PlayerSideTurn(g, fe, player, 40);
  if (!Apply(g, fe, Order{OrderKind::EndTurn}) || !WritePBEMFile(g, fe)) {
    state.SkipWithError("the answer was not handed over");
    return;
  }
  const std::vector<uint8_t> file = *ReadWholeFile(PBEMFilePath(g));
  // The first machine checks it.
  g.UserDir = first.Str();
  for (auto _ : state) {
    const HandOverCheck check = CheckHandOver(g, file);
    if (!check.Honest()) state.SkipWithError(check.Title.c_str());
    benchmark::DoNotOptimize(check.Title.data());
  }
  state.counters["orders"] = static_cast<double>(g.Record.Orders.size());
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_CheckHandOverOfTheStressBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ov
