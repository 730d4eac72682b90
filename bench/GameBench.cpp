#include <benchmark/benchmark.h>

#include "state/Game.h"

// Every load parses into a fresh Game, so its construction is part of every load.
static void BM_ConstructGame(benchmark::State& state) {
  for (auto _ : state) {
    ov::Game g;
    benchmark::DoNotOptimize(g.UnitTable.data());
  }
}
BENCHMARK(BM_ConstructGame);
