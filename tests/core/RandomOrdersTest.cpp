// The random-orders yardstick plays a battle as a player would: only orders the battle accepts,
// every side-turn ended, its own dice, and a log that plays the battle again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "ai/RandomOrders.h"
#include "battles/PlayInvariants.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "frontend/Sounds.h"
#include "orders/BattleStart.h"
#include "orders/StateHash.h"
#include "rules/UnitKinds.h"
#include "session/Replay.h"
#include "state/Game.h"

namespace ov {
namespace {

struct Played {
  std::vector<uint64_t> Hashes;  // after every side-turn
  std::unique_ptr<Game> Battle;
};

// The yardstick plays both sides of the training battle to its end from these dice.
Played PlayRandomAgainstComputer(uint32_t dice, RecordingFrontend& fe) {
  Played p;
  p.Battle = LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", fe);
  EXPECT_TRUE(p.Battle);
  if (!p.Battle) return p;
  Game& g = *p.Battle;
  g.View.MapLoaded = true;
  BattleChoice c;
  c.ComputerSide = 3;
  c.Seed = 11;
  StartNewBattle(g, fe, c);
  Random yardstick(dice);
  while (g.Play.GameActive != 0) {
    const int32_t side = g.Play.CurSide;
    const int32_t turn = g.Play.CurTurn;
    RandomSideTurn(g, fe, yardstick);
    const std::string when = "turn " + std::to_string(turn) + " side " + std::to_string(side);
    EXPECT_TRUE(g.Play.GameActive == 0 || g.Play.CurSide != side || g.Play.CurTurn != turn) << when << " did not end";
    if (g.Play.GameActive != 0 && g.Play.CurSide == side && g.Play.CurTurn == turn) break;
    EXPECT_TRUE(PlayInvariantFaults(g).empty()) << when << ": " << PlayInvariantFaults(g).front();
    p.Hashes.push_back(StateHash(g));
  }
  return p;
}

TEST(RandomOrders, TheYardstickPlaysTheBattleToItsEndWithAcceptedOrdersOnly) {
  RecordingFrontend fe;
  const Played p = PlayRandomAgainstComputer(5, fe);
  ASSERT_TRUE(p.Battle);
  const Game& g = *p.Battle;
  EXPECT_EQ(g.Play.GameActive, 0);
  EXPECT_GT(g.Play.CurTurn, g.Hdr.MaxTurns);
  for (int s : fe.Sounds) EXPECT_NE(s, SoundRefused) << "an order of the yardstick was refused";
  int moves = 0;
  int attacks = 0;
  for (const Order& o : g.Record.Orders) {
    moves += o.Kind == OrderKind::Move ? 1 : 0;
    attacks += o.Kind == OrderKind::Attack ? 1 : 0;
  }
  EXPECT_GT(moves, 0);
  EXPECT_GT(attacks, 0);
}

TEST(RandomOrders, TheSameDicePlayTheSameBattleAndItsLogPlaysItAgain) {
  RecordingFrontend fe;
  const Played first = PlayRandomAgainstComputer(5, fe);
  const Played again = PlayRandomAgainstComputer(5, fe);
  ASSERT_TRUE(first.Battle && again.Battle);
  EXPECT_EQ(first.Hashes, again.Hashes);
  EXPECT_NE(PlayRandomAgainstComputer(6, fe).Hashes, first.Hashes);
  // Its draws are its own: the battle's log alone rebuilds the battle.
  SilentFrontend replayFe;
  const auto replay = ReplayFromStart(*first.Battle, first.Battle->Record.Orders.size(), replayFe);
  ASSERT_TRUE(replay);
  EXPECT_EQ(StateHash(*replay), StateHash(*first.Battle));
}

}  // namespace
}  // namespace ov
