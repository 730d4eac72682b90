// The computer's hex scores and objective searches look only at the hexes near the answer; the
// literal rules walk the whole map for every hex asked about. Both must agree on every hex of
// generated battles.

#include <gtest/gtest.h>

#include <random>

#include "BattleGen.h"
#include "LiteralScores.h"
#include "ai/HexScores.h"
#include "ai/Objectives.h"
#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// A generated battle with victory points on some hexes (some held, some empty, also none at
// all) and some Soviet units made Front and Army HQs, so that the searches have choices.
Game BattleWithObjectives(uint32_t seed) {
  Game g = RandomBattle(seed);
  std::mt19937 rng(seed);
  const int32_t every = seed % 7 == 0 ? 0 : 3 + static_cast<int32_t>(rng() % 30);
  for (HexRec& h : g.HexTable) {
    if (every != 0 && rng() % static_cast<uint32_t>(every) == 0) h.HexVP = 10 + static_cast<int32_t>(rng() % 60);
  }
  std::vector<int32_t>& cycle = g.UnitCycle[static_cast<size_t>(SideSoviet)];
  cycle.assign(1, 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != SideSoviet) continue;
    cycle.push_back(n);
    if (rng() % 3 == 0) {
      u.IsHQ = 1;
      u.UnitSize = 2 + static_cast<int32_t>(rng() % 2);
      u.Status = StActive;
      u.ActTurn = 0;
    }
    if (u.IsHQ != 0) {
      u.CSSrc = rng() % 4 == 0 ? 0 : 1;
      u.CSWarn = rng() % 4 == 0 ? 1 : 0;
    }
  }
  cycle[0] = static_cast<int32_t>(cycle.size()) - 1;
  return g;
}

TEST(ComputerScoresOracle, TheBoundedSafetyTestAgreesWithTheWholeMapWalk) {
  int unsafe = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Game g = RandomBattle(seed);
    for (int32_t side : {SideGerman, SideSoviet}) {
      g.Play.CurSide = side;
      for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
        const bool literal = LiteralIsSafeHex(g, h, side);
        ASSERT_EQ(IsSafeHex(g, h, side), literal) << "seed " << seed << " side " << side << " hex " << h;
        unsafe += literal ? 0 : 1;
      }
    }
  }
  EXPECT_GT(unsafe, 0);  // the battles do hold threatened hexes
}

TEST(ComputerScoresOracle, TheRingSearchForForestsAgreesWithTheWholeMapWalk) {
  int near = 0;
  int none = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    const Game g = RandomBattle(seed);
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      const int32_t literal = LiteralForestDistance(g, h);
      ASSERT_EQ(ForestDistance(g, h, 999), literal) << "seed " << seed << " hex " << h;
      for (int32_t within : {0, 1, 3, 5}) {
        ASSERT_EQ(ForestDistance(g, h, within), literal <= within ? literal : 999) << "seed " << seed << " hex " << h;
      }
      near += literal <= 3 ? 1 : 0;
      none += literal > 3 ? 1 : 0;
    }
  }
  EXPECT_GT(near, 0);
  EXPECT_GT(none, 0);
}

TEST(ComputerScoresOracle, TheFallbackSearchAgreesWithTheWholeMapWalk) {
  int west = 0;
  int none = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    const Game g = BattleWithObjectives(seed);
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      const int32_t literal = LiteralGermanFallbackTarget(g, h);
      ASSERT_EQ(GermanFallbackTarget(g, h), literal) << "seed " << seed << " hex " << h;
      west += literal >= 0 && HexRowCol(g, literal).Col < HexRowCol(g, h).Col ? 1 : 0;
      none += literal < 0 ? 1 : 0;
    }
  }
  EXPECT_GT(west, 0);
  EXPECT_GT(none, 0);
}

TEST(ComputerScoresOracle, TheObjectiveSearchAgreesWithTheWholeMapWalk) {
  SilentFrontend fe;
  int assigned = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (int32_t size : {2, 3}) {
      Game g = BattleWithObjectives(seed);
      Game walked = g;
      const std::vector<int32_t> literal = LiteralObjectives(walked, size);
      AssignObjectives(g, fe, size);
      for (int32_t n = 1; n <= g.UnitCount; ++n) {
        ASSERT_EQ(g.Unit(n).AITarget, literal[static_cast<size_t>(n - 1)]) << "seed " << seed << " unit " << n;
        assigned += g.Unit(n).IsHQ != 0 && g.Unit(n).AITarget >= 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(assigned, 0);
}

// Every unit on the map asks where the nearest HQ in command is and where it would march as an
// arriving reinforcement.
TEST(ComputerScoresOracle, TheHQAndReinforcementSearchesAgreeWithTheWholeMapWalk) {
  int found = 0;
  int none = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const Game g = BattleWithObjectives(seed);
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      if (!g.ValidHex(g.Unit(n).Hex)) continue;
      const int32_t literal = LiteralNearestCSHQ(g, n);
      ASSERT_EQ(NearestCSHQ(g, n), literal) << "seed " << seed << " unit " << n;
      ASSERT_EQ(ReinforcementObjective(g, n), LiteralReinforcementObjective(g, n)) << "seed " << seed << " unit " << n;
      found += literal != 0 ? 1 : 0;
      none += literal == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(found, 0);
  EXPECT_GT(none, 0);
}

// On a generated battle of moderate size in play, where the answers lie farther than the first
// range looked at: every unit on the map, and hexes all over it.
TEST(ComputerScoresOracle, TheSearchesAgreeWithTheWholeMapWalksOnAGeneratedBattle) {
  SilentFrontend fe;
  const CompiledBattle c = CompileBattleSource(StressBattleSource(3, 60), "generated");
  Game g;
  ASSERT_TRUE(c.Battle && DecodeScenario(c.Bytes, g, fe) && InitAfterScenarioRead(g, fe));
  g.View.MapLoaded = true;
  g.Set.ComputerSide = 3;
  g.Rng.Seed(3);
  StartBattle(g, fe);
  EndTurn(g, fe);
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    ASSERT_EQ(ForestDistance(g, h, 3), LiteralForestDistance(g, h) <= 3 ? LiteralForestDistance(g, h) : 999);
    if (h % 3 != 0) continue;
    ASSERT_EQ(GermanFallbackTarget(g, h), LiteralGermanFallbackTarget(g, h)) << "hex " << h;
    if (h % 4 == 0) {
      for (int32_t side : {SideGerman, SideSoviet}) ASSERT_EQ(IsSafeHex(g, h, side), LiteralIsSafeHex(g, h, side));
    }
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (!g.ValidHex(g.Unit(n).Hex) || !InPlay(g.Unit(n))) continue;
    ASSERT_EQ(NearestCSHQ(g, n), LiteralNearestCSHQ(g, n)) << "unit " << n;
    ASSERT_EQ(ReinforcementObjective(g, n), LiteralReinforcementObjective(g, n)) << "unit " << n;
  }
  for (int32_t size : {2, 3}) {
    Game walked = g;
    const std::vector<int32_t> literal = LiteralObjectives(walked, size);
    AssignObjectives(g, fe, size);
    for (int32_t n = 1; n <= g.UnitCount; ++n) ASSERT_EQ(g.Unit(n).AITarget, literal[static_cast<size_t>(n - 1)]);
  }
}

}  // namespace
}  // namespace ov
