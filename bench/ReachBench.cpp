// The reach search and the road route on the largest map, 150 x 150 with a major road and a
// heavy rail along every hexside: the game's searches against their literal versions.

#include <benchmark/benchmark.h>

#include <vector>

#include "BattleGen.h"
#include "LiteralReach.h"
#include "frontend/SilentFrontend.h"
#include "rules/MoveRange.h"
#include "rules/RoadRoute.h"
#include "rules/ZonesOfControl.h"

namespace ov {
namespace {

constexpr int32_t Side = 150;

int32_t HexAt(const Game& g, int32_t row, int32_t col) { return row * g.Hdr.MapCols + col; }

// A fresh stack of three Panzer units (9 points) in the middle, the enemy at a distance.
struct Battle {
  Game G;
  std::vector<int32_t> Stack;

  explicit Battle(bool rail) {
    RoadRailMap(G, Side, Side);
    const int32_t centre = HexAt(G, 75, 75);
    for (int i = 0; i < 3; ++i) Stack.push_back(AddUnit(G, 1, 6, centre));
    if (rail) {
      for (int32_t n : Stack) G.Unit(n).OnRail = 1;
    }
    for (int32_t col = 60; col <= 90; col += 6) AddUnit(G, 2, 2, HexAt(G, 100, col));
    ComputeZonesOfControl(G);
  }
};

void ReachOurs(benchmark::State& state, bool rail) {
  Battle b(rail);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeMoveRange(b.G, b.Stack));
  state.counters["reached"] = static_cast<double>(ReachedHexes(b.G).size());
}

void ReachLiteral(benchmark::State& state, bool rail) {
  Battle b(rail);
  for (auto _ : state) benchmark::DoNotOptimize(LiteralComputeMoveRange(b.G, b.Stack));
}

void BM_ReachMotorisedStack(benchmark::State& state) { ReachOurs(state, false); }
void BM_ReachMotorisedStackLiteral(benchmark::State& state) { ReachLiteral(state, false); }
void BM_ReachRailMove(benchmark::State& state) { ReachOurs(state, true); }
void BM_ReachRailMoveLiteral(benchmark::State& state) { ReachLiteral(state, true); }

BENCHMARK(BM_ReachMotorisedStack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachMotorisedStackLiteral)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachRailMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReachRailMoveLiteral)->Unit(benchmark::kMicrosecond);

// A road route 40 hexes long, as the computer opponent asks for its HQs.
void BM_RoadRoute(benchmark::State& state) {
  Battle b(false);
  SilentFrontend fe;
  for (auto _ : state) benchmark::DoNotOptimize(RoadRoute(b.G, fe, HexAt(b.G, 75, 75), HexAt(b.G, 75, 115)));
}
void BM_RoadRouteLiteral(benchmark::State& state) {
  Battle b(false);
  SilentFrontend fe;
  for (auto _ : state) benchmark::DoNotOptimize(LiteralRoadRoute(b.G, fe, HexAt(b.G, 75, 75), HexAt(b.G, 75, 115)));
}
BENCHMARK(BM_RoadRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadRouteLiteral)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ov
