// The adjutants act for the player once per side-turn by the computer's rules, a held stack
// stays out of the ground adjutant's hands, the standing orders are the side's own, and a
// battle with all of that in it replays to the same state.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "ai/Adjutants.h"
#include "ai/ComputerProgress.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "frontend/Sounds.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/AttackSearch.h"
#include "rules/HexContents.h"
#include "rules/UnitKinds.h"
#include "session/Driver.h"
#include "session/OrderCommands.h"
#include "session/Replay.h"
#include "session/Undo.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {
namespace {

// The training battle begun for two players, the Soviet side to move.
std::unique_ptr<Game> TwoPlayerBattle(RecordingFrontend& fe, uint32_t seed) {
  std::unique_ptr<Game> g = LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", fe);
  // A scenario that fails to load comes back as null, and the tests assert on it before using the
  // battle.
  if (!g) return g;
  g->View.MapLoaded = true;
  g->View.SoundOn = 0;
  BattleChoice c;
  c.ComputerSide = 3;
  c.WeatherOn = 0;
  c.Seed = seed;
  StartNewBattle(*g, fe, c);
  return g;
}

// Units are numbered from 1. The hexes come in unit order, so two lists taken at different times
// differ as soon as one unit of the side has moved.
std::vector<int32_t> HexesOf(const Game& g, int32_t side) {
  std::vector<int32_t> hexes;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.Unit(n).Side == side) hexes.push_back(g.Unit(n).Hex);
  }
  return hexes;
}

TEST(Adjutants, EachActsOncePerSideTurnAndTheBattleReplaysToTheSameState) {
  RecordingFrontend fe;
  std::unique_ptr<Game> battle = TwoPlayerBattle(fe, 31);
  ASSERT_TRUE(battle);
  Game& g = *battle;
  ASSERT_EQ(g.Play.CurSide, SideSoviet);
  // The state just before each side-turn ends, kept to compare with the stepwise replay below.
  std::vector<uint64_t> hashes;
  for (int sideTurn = 0; sideTurn < 4; ++sideTurn) {
    const int32_t side = g.Play.CurSide;
    const std::string when = "side-turn " + std::to_string(sideTurn);
    EXPECT_EQ(g.Play.AirAdjUsed, 0) << when;
    EXPECT_EQ(g.Play.GrndAdjUsed, 0) << when;
    EXPECT_EQ(PlayCommandEnabled(g, Cmd::GroundAdjutant), true) << when;
    const std::vector<int32_t> before = HexesOf(g, side);
    // Marks where this side-turn's orders begin in the record, so the check on who gave them
    // leaves earlier turns out.
    const size_t logged = g.Record.Orders.size();
    // The air adjutant may have nothing to do, so it is called only when no reason against it is
    // given. The ground adjutant is expected to be available every time.
    if (WhyNoAirAdjutant(g).empty()) {
      ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::AirAdjutant})) << when;
      EXPECT_EQ(g.Play.AirAdjUsed, 1);
      EXPECT_EQ(WhyNot(g, Order{OrderKind::AirAdjutant}), "The Air Force adjutant has acted already this side-turn.");
      EXPECT_EQ(PlayCommandEnabled(g, Cmd::AirAdjutant), false);
    }
    ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::GroundAdjutant})) << when;
    EXPECT_EQ(g.Play.GrndAdjUsed, 1);
    EXPECT_EQ(g.Play.AIPlaying, 0) << "the adjutant hands the side back";
    EXPECT_EQ(g.Play.CurSide, side) << "the adjutant does not end the side-turn";
    // Movement is demanded of the Soviet side alone; the other side's adjutant may leave its units
    // where they are.
    if (side == SideSoviet) {
      EXPECT_NE(HexesOf(g, side), before) << when << ": the adjutant moved units";
    }
    // A second call, and Hold after it, are refused.
    EXPECT_FALSE(GivePlayerOrder(g, fe, Order{OrderKind::GroundAdjutant})) << when;
    EXPECT_EQ(fe.Sounds.back(), SoundRefused);
    EXPECT_EQ(WhyNoHold(g), "The Ground Force adjutant has acted already this side-turn.");
    EXPECT_EQ(PlayCommandEnabled(g, Cmd::GroundAdjutant), false);
    EXPECT_EQ(PlayCommandEnabled(g, Cmd::HoldUnits), false);
    // The player's orders call the adjutants; every other order logged since is an adjutant's.
    for (size_t i = logged; i < g.Record.Orders.size(); ++i) {
      const Order& o = g.Record.Orders[i];
      const bool call = o.Kind == OrderKind::AirAdjutant || o.Kind == OrderKind::GroundAdjutant;
      // The call itself carries 0 as its giver, while the orders that follow from it carry the
      // side's number plus the flag.
      EXPECT_EQ(o.By, call ? 0 : side + AdjutantFlag) << when << " order " << i;
    }
    // Must be taken before EndTurn, since the replay compares at the moment it meets that order.
    hashes.push_back(StateHash(g));
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn})) << when;
    EXPECT_NE(g.Play.CurSide, side);
  }
  SilentFrontend silent;
  // The record holds both the calls and the orders the adjutants gave, and replaying it whole must
  // reach the same state without the player.
  std::unique_ptr<Game> replay = ReplayFromStart(g, g.Record.Orders.size(), silent);
  ASSERT_TRUE(replay);
  EXPECT_EQ(StateHash(*replay), StateHash(g));
  // Replayed order by order, each side-turn ends as it did.
  std::unique_ptr<Game> step = ReplayFromStart(g, 0, silent);
  ASSERT_TRUE(step);
  size_t turn = 0;
  for (const Order& o : g.Record.Orders) {
    // The hash is compared before the order is applied, matching the point where it was taken. The
    // size test guards the index, and the count after the loop proves that no stored hash was
    // passed over.
    if (o.Kind == OrderKind::EndTurn && turn < hashes.size()) {
      EXPECT_EQ(StateHash(*step), hashes[turn++]);
    }
    ASSERT_TRUE(Apply(*step, silent, o));
  }
  EXPECT_EQ(turn, hashes.size());
}

TEST(Adjutants, AHeldStackIsNeitherMovedNorAttackingByTheGroundAdjutant) {
  RecordingFrontend fe;
  std::unique_ptr<Game> battle = TwoPlayerBattle(fe, 5);
  ASSERT_TRUE(battle);
  Game& g = *battle;
  // Hold every stack of the side: the ground adjutant then finds nothing to do.
  std::vector<int32_t> held;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != g.Play.CurSide || !InPlay(u) || !g.ValidHex(u.Hex) || IsAirUnit(u) || u.Moved != 0) continue;
    // Selecting can fail, which skips the unit. Holding one unit marks the ground units stacked
    // with it as moved, so those are passed over when the loop reaches them.
    if (!Apply(g, fe, Order{OrderKind::SelectUnit, n}) || g.Unit(n).Moved != 0) continue;
    EXPECT_TRUE(PlayCommandEnabled(g, Cmd::HoldUnits).value_or(false));
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::Hold, n})) << n;
    EXPECT_EQ(fe.Sounds.back(), 1);
    for (int32_t m : StackOf(g, g.Unit(n).Hex)) {
      // Air units in the hex are left out of the check, as the hold concerns the ground units.
      if (!IsAirUnit(g.Unit(m))) {
        EXPECT_EQ(g.Unit(m).Moved, 1) << "the whole stack is held";
      }
    }
    EXPECT_EQ(WhyNot(g, Order{OrderKind::Hold, n}), "These units have moved or are held already.");
    held.push_back(n);
  }
  // With nothing held, the comparisons below would pass without proving anything.
  ASSERT_GT(held.size(), 1u);
  // Taken after the holds and before the call, so any difference is the adjutant's doing.
  const std::vector<int32_t> hexes = HexesOf(g, g.Play.CurSide);
  // Held stacks do not attack in its scans either.
  if (WhyNoGroundAdjutant(g).empty()) {
    ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::GroundAdjutant}));
    EXPECT_EQ(HexesOf(g, g.Play.CurSide), hexes);
    for (int32_t n : held) EXPECT_EQ(g.Unit(n).Attacked, 0) << n;
  } else {
    EXPECT_EQ(WhyNoGroundAdjutant(g), "No ground unit of the side to move is left to the adjutant.");
  }
}

TEST(Adjutants, InUnitModeHoldKeepsOnlyTheSelectedUnit) {
  RecordingFrontend fe;
  std::unique_ptr<Game> battle = TwoPlayerBattle(fe, 5);
  ASSERT_TRUE(battle);
  Game& g = *battle;
  int32_t unit = 0;
  // Stops at the first ground unit that shares its hex. A unit standing alone could not show the
  // difference between holding a unit and holding a stack.
  for (int32_t n = 1; n <= g.UnitCount && unit == 0; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == g.Play.CurSide && InPlay(u) && g.ValidHex(u.Hex) && !IsAirUnit(u) && g.Hex(u.Hex).UnitCnt > 1) {
      unit = n;
    }
  }
  ASSERT_NE(unit, 0) << "the battle has a stack of several units";
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::SelectUnit, unit}));
  // Without this order, Hold takes the whole stack, as the previous test shows.
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::CommandMode}));
  ASSERT_EQ(g.Play.CmdMode, CmdUnit);
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::Hold, unit}));
  for (int32_t m : StackOf(g, g.Unit(unit).Hex)) EXPECT_EQ(g.Unit(m).Moved, m == unit ? 1 : 0) << m;
}

TEST(StandingOrders, TheThresholdStopsAtItsEndsAndTheOrdersAreTheSideToMovesOwn) {
  // Steps go one at a time between 1 and 15 and stay put at either end instead of wrapping round.
  EXPECT_EQ(StepThreshold(1, false), 1);
  EXPECT_EQ(StepThreshold(1, true), 2);
  EXPECT_EQ(StepThreshold(15, true), 15);
  EXPECT_EQ(StepThreshold(8, false), 7);
  EXPECT_EQ(ThresholdLabel(8), "Atk/Def Odds: 3/1");
  EXPECT_EQ(ThresholdLabel(1), "Atk/Def Odds: 1/4");
  // Values just outside the range get a label too, the 10/1 one, although the order itself refuses
  // them.
  EXPECT_EQ(ThresholdLabel(0), "Atk/Def Odds: 10/1");
  EXPECT_EQ(ThresholdLabel(16), "Atk/Def Odds: 10/1");

  RecordingFrontend fe;
  std::unique_ptr<Game> battle = TwoPlayerBattle(fe, 5);
  ASSERT_TRUE(battle);
  Game& g = *battle;
  EXPECT_EQ(StandingOrdersTitle(g), std::string(TextOf(g.Hdr.Side2Name)) + " Standing Orders");
  EXPECT_EQ(PlayCommandEnabled(g, Cmd::AdjustStandingOrders), true);
  struct Case {
    int32_t Threshold, Advance;
    const char* Why;
  };
  // One case for each refusal: below the range, above it, an advance that is neither 0 nor 1, and
  // values equal to those in force. The last also shows that a side starts with threshold 8 and
  // advance 1.
  for (const Case& c : {Case{0, 1, "The attack threshold lies between 1/4 and 10/1."},
                        Case{16, 1, "The attack threshold lies between 1/4 and 10/1."},
                        Case{5, 2, "Attackers advance always or never."},
                        Case{8, 1, "The standing orders are so already."}}) {
    // The order carries the advance before the threshold, the reverse of the struct above;
    // swapping them would still compile.
    EXPECT_EQ(WhyNot(g, Order{OrderKind::StandingOrders, 0, c.Advance, c.Threshold}), c.Why) << c.Threshold;
  }
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::StandingOrders, 0, 0, 1}));
  // Indexed by side number. The order changed entry 2, the side to move, and entry 1 keeps its
  // starting values.
  EXPECT_EQ(g.Set.AttackThreshold, (std::array<int32_t, 3>{0, 8, 1}));
  EXPECT_EQ(g.Set.AdvanceAfterCombat, (std::array<int32_t, 3>{0, 1, 0}));
  EXPECT_EQ(g.Record.Orders.back(), (Order{OrderKind::StandingOrders, 0, 0, 1}));
  // The other side keeps its own.
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
  EXPECT_EQ(StandingOrdersTitle(g), std::string(TextOf(g.Hdr.Side1Name)) + " Standing Orders");
  // Refused because these values still hold for this side, though the other side has just changed
  // its own.
  EXPECT_EQ(WhyNot(g, Order{OrderKind::StandingOrders, 0, 1, 8}), "The standing orders are so already.");
  // A replay sets them as the player did.
  SilentFrontend silent;
  std::unique_ptr<Game> replay = ReplayFromStart(g, g.Record.Orders.size(), silent);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->Set.AttackThreshold, g.Set.AttackThreshold);
  EXPECT_EQ(StateHash(*replay), StateHash(g));
}

TEST(ComputerProgress, TheTextNamesTheSideThePhaseAndHowFarItHasCome) {
  Game g;
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  g.Play.CurSide = SideSoviet;
  // A bare Game is enough here, since the text needs the side names and the side to move.
  EXPECT_EQ(ComputerProgressText(g, "ground moves", 3, 17), "Soviet ground moves: 3 of 17");
  g.Play.CurSide = SideGerman;
  // With a total of 0 the count is left out, so the text does not read 0 of 0.
  EXPECT_EQ(ComputerProgressText(g, "air missions", 0, 0), "German air missions");
}

}  // namespace
}  // namespace ov
