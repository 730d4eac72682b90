// The computer plays both sides of the training battle: the battle stays whole after every
// side-turn, and the same seed plays the same battle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "battles/PlayInvariants.h"
#include "files/ScenarioFile.h"
#include "frontend/Sounds.h"
#include "orders/BattleStart.h"
#include "orders/StateHash.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "ai/ComputerTurn.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// The state hash after every side-turn of a battle the computer plays on both sides.
std::vector<uint64_t> PlayBothSides(uint32_t seed, int32_t germanStyle, int32_t sovietStyle) {
  RecordingFrontend fe;
  std::unique_ptr<Game> loaded = LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", fe);
  EXPECT_TRUE(loaded);
  if (!loaded) return {};
  Game& g = *loaded;
  g.View.MapLoaded = true;
  BattleChoice c;
  c.ComputerSide = SideSoviet;
  c.AIStyle = sovietStyle;
  c.Seed = seed;
  StartNewBattle(g, fe, c);
  std::vector<uint64_t> hashes;
  int32_t moved = 0;
  while (g.Play.GameActive != 0) {
    const std::string when = "turn " + std::to_string(g.Play.CurTurn) + " side " + std::to_string(g.Play.CurSide);
    EXPECT_TRUE(PlayInvariantFaults(g).empty()) << when << ": " << PlayInvariantFaults(g).front();
    hashes.push_back(StateHash(g));
    g.Set.ComputerSide = g.Play.CurSide;
    g.Set.AIStyle = g.Play.CurSide == SideGerman ? germanStyle : sovietStyle;
    ComputerTurn(g, fe);
    for (int32_t n = 1; n <= g.UnitCount; ++n) moved += g.Unit(n).Moved;
  }
  EXPECT_TRUE(PlayInvariantFaults(g).empty());
  for (int s : fe.Sounds) EXPECT_NE(s, SoundRefused) << "an order of the computer was refused";
  EXPECT_GT(moved, 0);
  EXPECT_EQ(g.Play.AIPlaying, 0);
  return hashes;
}

TEST(ComputerBattle, BothSidesPlayTheTrainingBattleToItsEndAndTheSameSeedPlaysItAlike) {
  const std::vector<uint64_t> first = PlayBothSides(7, 3, 2);
  const std::vector<uint64_t> again = PlayBothSides(7, 3, 2);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(PlayBothSides(8, 3, 2), first);
}

}  // namespace
}  // namespace ov
