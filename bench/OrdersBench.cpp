// Orders: replaying the whole main battle from its log through the silent front end, and
// checking a move and an attack on the stress battle (150 x 150 hexes, 900 units).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "rules/AttackSearch.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexStacks.h"
#include "rules/HexTerrain.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "session/Replay.h"
#include "state/Game.h"
#include "state/Vocab.h"

namespace ov {
namespace {

// The main battle played to its end by a player who moves a third of the stacks that can
// move and resolves every attack it can: a game with its whole log.
std::unique_ptr<Game> PlayedVistula(Frontend& fe) {
  std::unique_ptr<Game> g = LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", fe);
  if (!g) return nullptr;
  g->View.MapLoaded = true;
  SortHexStacksByType(*g, 1);
  SortHexStacksByType(*g, SortByLeader);
  BattleChoice choice;
  choice.Seed = 7;
  StartNewBattle(*g, fe, choice);
  std::mt19937 player(1944);
  while (g->Play.GameActive != 0) {
    for (int32_t n = 1; n <= g->UnitCount; ++n) {
      const UnitRec& u = g->Unit(n);
      if (u.Side != g->Play.CurSide || u.Status != StActive || !g->ValidHex(u.Hex) || player() % 3 != 0) continue;
      if (!Apply(*g, fe, Order{OrderKind::SelectUnit, n})) continue;
      const std::vector<int32_t> reach = ReachedHexes(*g);
      if (reach.size() > 1) Apply(*g, fe, Order{OrderKind::Move, n, reach[player() % reach.size()]});
    }
    if (WhyNot(*g, Order{OrderKind::ResolveAttacks}).empty()) Apply(*g, fe, Order{OrderKind::ResolveAttacks});
    Apply(*g, fe, Order{OrderKind::EndTurn});
  }
  return g;
}

void BM_ReplayVistulaFromLog(benchmark::State& state) {
  SilentFrontend fe;
  const std::unique_ptr<Game> g = PlayedVistula(fe);
  if (!g) {
    state.SkipWithError("the main battle did not load");
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<Game> replay = ReplayFromStart(*g, g->Record.Orders.size(), fe);
    if (!replay) state.SkipWithError("the replay was refused an order");
    benchmark::DoNotOptimize(replay.get());
  }
  state.counters["orders"] = static_cast<double>(g->Record.Orders.size());
}
BENCHMARK(BM_ReplayVistulaFromLog)->Unit(benchmark::kMillisecond);

// The stress battle in play with a selection beside an enemy: a move to the far end of its
// reach and an attack on the enemy.
struct StressSelection {
  std::unique_ptr<Game> G;
  Order Move;
  Order Attack;
};

StressSelection StressBattleSelection(Frontend& fe) {
  StressSelection s;
  const CompiledBattle c = CompileBattleSource(StressBattleSource(1944), "stress");
  auto g = std::make_unique<Game>();
  if (!c.Battle || !DecodeScenario(c.Bytes, *g, fe) || !InitAfterScenarioRead(*g, fe)) return s;
  g->View.MapLoaded = true;
  StartNewBattle(*g, fe, BattleChoice{});
  // The fronts of the stress battle start apart: an enemy unit is set down beside a stack
  // in the middle of the map.
  int32_t enemy = 0;
  for (int32_t n = 1; n <= g->UnitCount && enemy == 0; ++n) {
    const UnitRec& u = g->Unit(n);
    if (u.Side != g->Play.CurSide && u.Status == StActive && g->ValidHex(u.Hex) && !IsAirUnit(u)) enemy = n;
  }
  for (int32_t n = g->UnitCount / 2; n <= g->UnitCount && enemy != 0; ++n) {
    const UnitRec& u = g->Unit(n);
    if (u.Side != g->Play.CurSide || u.Status != StActive || !g->ValidHex(u.Hex) || IsAirUnit(u)) continue;
    const NeighbourList around = ListNeighbours(*g, u.Hex);
    int32_t beside = NoHex;
    for (size_t d = 1; d <= 6 && beside == NoHex; ++d) {
      if (around[d] != NoHex && g->Hex(around[d]).UnitCnt == 0 && HexMoveTerrain(*g, around[d]) == TerClear) beside = around[d];
    }
    if (beside == NoHex) continue;
    Outcome unseen;
    MoveUnitTo(*g, enemy, beside, unseen);
    ComputeZonesOfControl(*g);
    s.Attack = Order{OrderKind::Attack, n, beside};
    if (!Apply(*g, fe, Order{OrderKind::SelectUnit, n}) || !WhyNot(*g, s.Attack).empty()) return s;
    // The farthest hex of the reach that takes the move.
    const std::vector<int32_t> reach = ReachedHexes(*g);
    for (auto h = reach.rbegin(); h != reach.rend(); ++h) {
      s.Move = Order{OrderKind::Move, n, *h};
      if (*h != u.Hex && WhyNot(*g, s.Move).empty()) break;
    }
    if (WhyNot(*g, s.Move).empty()) s.G = std::move(g);
    return s;
  }
  return s;
}

void BM_WhyNotOnTheStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  const StressSelection s = StressBattleSelection(fe);
  if (!s.G) {
    state.SkipWithError("no stack of the stress battle can both move and attack");
    return;
  }
  const Order& o = state.range(0) == 0 ? s.Move : s.Attack;
  for (auto _ : state) benchmark::DoNotOptimize(WhyNot(*s.G, o));
}
BENCHMARK(BM_WhyNotOnTheStressBattle)->ArgName("attack")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ov
