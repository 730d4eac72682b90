// The editor's map operations on the stress battle (150 x 150 hexes, 900 units): a fill of
// primary terrain, alone and as the undoable step the window makes of it, and growing the map
// by two rows at the top.

#include <benchmark/benchmark.h>

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "editor/EditHistory.h"
#include "editor/MapSize.h"
#include "editor/TerrainPaint.h"
#include "frontend/SilentFrontend.h"

namespace {

std::unique_ptr<ov::Game> StressBattle() {
  ov::CompiledBattle compiled = ov::CompileBattleSource(ov::StressBattleSource(1944), "stress");
  return std::move(compiled.Battle);
}

// A fill from the middle of the map and its undoing, so that every round fills the same region.
void BM_FillPrimaryTerrain(benchmark::State& state) {
  auto g = StressBattle();
  if (!g) {
    state.SkipWithError("the stress battle did not compile");
    return;
  }
  const int32_t hex = 75 * g->Hdr.MapCols + 75;
  const int32_t ground = g->Hex(hex).TerPrime;
  size_t filled = 0;
  for (auto _ : state) {
    const std::vector<int32_t> region = ov::FillRegion(*g, hex);
    ov::FillTerrain(*g, region, ground + 1);
    ov::FillTerrain(*g, region, ground);
    filled = region.size();
  }
  state.counters["hexes"] = static_cast<double>(filled);
}
BENCHMARK(BM_FillPrimaryTerrain)->Unit(benchmark::kMillisecond);

// The whole map as one ground: the fill repaints all 22,500 hexes.
void BM_FillWholeMap(benchmark::State& state) {
  auto g = StressBattle();
  if (!g) {
    state.SkipWithError("the stress battle did not compile");
    return;
  }
  for (ov::HexRec& h : g->HexTable) h.TerPrime = 0;
  int32_t sym = 0;
  for (auto _ : state) {
    sym = 1 - sym;
    ov::FillTerrain(*g, ov::FillRegion(*g, 0), sym);
  }
}
BENCHMARK(BM_FillWholeMap)->Unit(benchmark::kMillisecond);

// The same fill as the window makes it: every hex noted for undo before it changes.
void BM_FillWholeMapStep(benchmark::State& state) {
  auto g = StressBattle();
  if (!g) {
    state.SkipWithError("the stress battle did not compile");
    return;
  }
  for (ov::HexRec& h : g->HexTable) h.TerPrime = 0;
  ov::EditHistory steps;
  int32_t sym = 0;
  for (auto _ : state) {
    sym = 1 - sym;
    const std::vector<int32_t> region = ov::FillRegion(*g, 0);
    steps.Begin("Fill Primary Terrain");
    for (int32_t hex : region) steps.NoteHex(*g, hex);
    ov::FillTerrain(*g, region, sym);
    benchmark::DoNotOptimize(steps.End(*g));
    steps.Clear(false);  // the rounds' steps would otherwise pile up
  }
}
BENCHMARK(BM_FillWholeMapStep)->Unit(benchmark::kMillisecond);

void BM_AddTopRows(benchmark::State& state) {
  auto g = StressBattle();
  if (!g) {
    state.SkipWithError("the stress battle did not compile");
    return;
  }
  ov::SilentFrontend fe;
  // The stress battle is as large as a map may be: it shrinks by two rows first and grows back.
  ov::ChangeMapSize(*g, fe, ov::MapEdgeOp::RemoveTopRows);
  for (auto _ : state) {
    ov::ChangeMapSize(*g, fe, ov::MapEdgeOp::AddTopRows);
    state.PauseTiming();
    ov::ChangeMapSize(*g, fe, ov::MapEdgeOp::RemoveTopRows);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddTopRows)->Unit(benchmark::kMillisecond);

}  // namespace
