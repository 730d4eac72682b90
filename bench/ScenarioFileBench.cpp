/*
 * Times loading and writing a scenario file at the editor's size limits. LargestBattle fills a
 * game in memory by formulas on the record numbers, so its contents are the same on every run.
 * BattleFile encodes that game into a temporary file and removes the file when it goes out of
 * scope, so each benchmark holds one until its timing is over. The write benchmark first loads the
 * file, then saves the loaded game over it again and again.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "state/Text.h"

namespace {

// The largest battle the editor makes: 150 x 150 hexes and 900 units, with roads, rivers,
// cities, bridges, groups and labels.
ov::Game LargestBattle() {
  ov::Game g;
  ov::ScenarioHeader& h = g.Hdr;
  ov::SetText(h.ScenarioName, "Largest Battle");
  ov::SetText(h.Side1Name, "German");
  ov::SetText(h.Side2Name, "Soviet");
  for (int i = 0; i < ov::HistoryLines; ++i) ov::SetText(h.History[i], "A line of the battle's description.");
  h.MaxTurns = 30;
  h.MapCols = h.MapRows = ov::MaxMapSide;
  h.HexCount = h.MapCols * h.MapRows;
  for (int s = 0; s < 142; ++s) g.TerSym(s).TerType = s % 16;
  g.TerSymCount = 142;
  g.HexTable.assign(static_cast<size_t>(h.HexCount), ov::HexRec{});
  for (int32_t hex = 0; hex < h.HexCount; ++hex) {
    ov::HexRec& x = g.Hex(hex);
    x.TerPrime = hex % 9;
    // A hex gets 0, 1 or 2 layers by hex % 3, and the rest are NoHex. Hex 5 has 5 % 3 = 2, so its
    // layers start 9, 10, NoHex.
    for (int l = 0; l < 6; ++l) x.TerLayer[l] = l < hex % 3 ? 9 + l : ov::NoHex;
    x.HexVP = hex % 97 == 0 ? 5 : 0;
  }
  for (int grp = 1; grp <= 200; ++grp) {
    ov::GroupRec& rec = g.Group(grp);
    ov::SetText(rec.Name, "Group " + std::to_string(grp));
    rec.GroupSide = grp <= 100 ? 1 : 2;
    rec.ParentGroup = grp <= 2 ? grp : (grp <= 100 ? 1 : 101);
  }
  g.GroupCount = 200;
  for (int32_t n = 1; n <= ov::MaxEditorUnits; ++n) {
    ov::UnitRec& u = g.Unit(n);
    ov::SetText(u.Name, "Unit " + std::to_string(n));
    u.Side = n <= 450 ? 1 : 2;
    u.UnitType = n % 10 == 0 ? 1 : 2 + n % 30;
    u.IsHQ = u.UnitType == 1 ? 1 : 0;
    u.UnitClass = u.Side == 1 ? 1 : 12;
    u.UnitSize = 4 + n % 6;
    // The group has to belong to the unit's side: side 1 gets groups 1 to 100, side 2 gets 101 to
    // 200. Unit 450 goes to 1 + 50 = 51, unit 451 to 1 + 51 + 100 = 152.
    u.Group = 1 + (n % 100) + (u.Side == 2 ? 100 : 0);
    u.EntryTurn = n % 7 == 0 ? 5 : 1;
    u.ActTurn = 1;
    u.DeactTurn = 31;
    u.BaseMP = 6;
    u.Hex = (n * 23) % h.HexCount;  // at most a few units per hex
    u.AtkStr = 4;
    u.DefStr = 3;
  }
  g.UnitCount = g.ScnUnitCount = ov::MaxEditorUnits;
  for (int32_t c = 1; c <= ov::MaxCities; ++c) {
    ov::CityRec& rec = g.City(c);
    ov::SetText(rec.Name, "City " + std::to_string(c));
    rec.CityKind = 1 + c % 4;
    rec.CityHex = c * 71;
  }
  g.CityCount = ov::MaxCities;
  for (int32_t t = 1; t <= ov::MaxMapTexts; ++t) {
    ov::MapTextRec& rec = g.MapText(t);
    rec.Hex = t * 401;
    ov::SetText(rec.Text, "Label " + std::to_string(t));
    ov::SetText(rec.FontName, "Arial");
    // Label and hex point at each other, so both links must be set. The hex t * 401 has to lie on
    // the map, which with 22,500 hexes holds up to t = 56.
    g.Hex(rec.Hex).MapTextIdx = t;
  }
  g.MapTextCount = ov::MaxMapTexts;
  return g;
}

struct BattleFile {
  std::string Path;
  BattleFile()
      : Path((std::filesystem::temp_directory_path() / ("ov_bench_" + std::to_string(::getpid()) + ".scn")).string()) {
    ov::WriteFileAtomic(Path, ov::EncodeScenario(LargestBattle()));
  }
  ~BattleFile() { std::filesystem::remove(Path); }
};

// Read with every check and the whole initialisation, into a fresh game as a load does.
void BM_ReadLargestScenario(benchmark::State& state) {
  BattleFile file;
  ov::SilentFrontend fe;
  for (auto _ : state) {
    std::unique_ptr<ov::Game> g = ov::LoadScenarioFile(file.Path, fe);
    if (!g) state.SkipWithError("the scenario did not load");
    benchmark::DoNotOptimize(g.get());
  }
}
BENCHMARK(BM_ReadLargestScenario)->Unit(benchmark::kMillisecond);

void BM_WriteLargestScenario(benchmark::State& state) {
  BattleFile file;
  ov::SilentFrontend fe;
  ov::Game g = *ov::LoadScenarioFile(file.Path, fe);
  // WriteScenario takes no path argument, so the game itself carries the temporary file's path.
  g.SavePath = file.Path;
  for (auto _ : state) {
    if (!ov::WriteScenario(g, fe)) state.SkipWithError("the scenario was not written");
  }
}
BENCHMARK(BM_WriteLargestScenario)->Unit(benchmark::kMillisecond);

}  // namespace
