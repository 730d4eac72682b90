#include <gtest/gtest.h>

#include <string>

#include "MapBuilder.h"
#include "reports/WarRoom.h"
#include "rules/LossStats.h"
#include "rules/Visibility.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {
namespace {

Game Named(const MapBuilder& b) {
  Game g = b.Build();
  SetText(g.Hdr.Side1Name, "Germany");
  SetText(g.Hdr.Side2Name, "Soviets");
  g.Hdr.MaxTurns = 5;
  return g;
}

// Fatigue that rates a 6-point unit Good (0) or Fair (2).
void Rate(Game& g, int32_t unit, int32_t fatigue) {
  UnitRec& u = g.Unit(unit);
  u.BaseMP = u.MPAllow = 6;
  u.Fatigue = fatigue;
}

TEST(WarRoom, RowsOfABattleWithoutLossesOrPoints) {
  MapBuilder b(".AB .   .");
  Game g = Named(b);
  Rate(g, b.UnitNo('A'), 0);
  Rate(g, b.UnitNo('B'), 0);
  g.Play.RailCapacity[1][0] = 7;
  g.Play.RailCapacity[1][1] = 12;
  g.Record.Seed = 424242;
  const WarRoomReport r = WarRoomOf(g);
  ASSERT_EQ(r.Battle.size(), 8u);
  EXPECT_EQ(r.Battle[0], (ReportRow{"", "Germany", "Soviets"}));
  EXPECT_EQ(r.Battle[1], (ReportRow{"Active Units ", "2 (100%)", "0 (0%)"})) << "a side without units shows 0 %";
  EXPECT_EQ(r.Battle[2], (ReportRow{"     Attack Strength", "6", "0"}));
  EXPECT_EQ(r.Battle[3], (ReportRow{"     Defense Strength", "6", "0"}));
  EXPECT_EQ(r.Battle[4], (ReportRow{"     Avg. Efficiency", "Good", NoEfficiencyText}));
  EXPECT_EQ(r.Battle[5], (ReportRow{"Units Lost", "0 (0%)", "0  (0%)"})) << "side 2 with two blanks";
  EXPECT_EQ(r.Battle[6], (ReportRow{"Total Points", "0", "0"}));
  EXPECT_EQ(r.Battle[7], (ReportRow{"Rail Capacity", "7/12", "0/0"}));
  EXPECT_EQ(r.Status, "Victory Status: German Marginal Victory");
  EXPECT_EQ(r.TurnLabel, "Turn: 1");
  EXPECT_EQ(r.Seed, "Battle seed: 424242");
}

// With fog the watching side reads its own figures only; losses and points stay on both sides.
TEST(WarRoom, FogHidesTheOtherSidesStrengthEfficiencyAndRail) {
  MapBuilder b(".AB .c");
  const struct {
    int32_t ComputerSide, CurSide, VisAlways, GameActive;
    int32_t Hidden;  // the side whose figures read "?", 0 none
  } cases[] = {
      {2, 1, 0, 1, 2},  // against the computer's Soviets: the German player
      {2, 2, 0, 1, 2},  // and so during the computer's own side-turn
      {1, 2, 0, 1, 1},  // against the computer's Germans
      {3, 1, 0, 1, 2},  // hot-seat: the side to move watches
      {3, 2, 0, 1, 1},
      {2, 1, 1, 1, 0},  // no fog: everything is seen
      {2, 1, 0, 0, 0},  // the battle is over
  };
  for (const auto& c : cases) {
    Game g = Named(b);
    g.Set.ComputerSide = c.ComputerSide;
    g.Play.CurSide = c.CurSide;
    g.Set.VisAlways = c.VisAlways;
    g.Play.GameActive = c.GameActive;
    g.Play.RailCapacity[2][0] = 5;
    g.Play.RailCapacity[2][1] = 9;
    const WarRoomReport r = WarRoomOf(g);
    for (size_t side : {1u, 2u}) {
      const bool hidden = static_cast<int32_t>(side) == c.Hidden;
      for (size_t row : {1u, 2u, 3u, 4u, 7u}) {
        EXPECT_EQ(r.Battle[row][side] == "?", hidden) << r.Battle[row][0] << " of side " << side << ", case "
                                                     << c.ComputerSide << c.CurSide << c.VisAlways << c.GameActive;
      }
      EXPECT_NE(r.Battle[5][side], "?") << "losses are known";
      EXPECT_NE(r.Battle[6][side], "?") << "points are known";
    }
  }
}

TEST(WarRoom, AverageEfficiencyRoundsHalfUpAndLeavesOutRabbleAndHQs) {
  // German: Good + Fair = 3.5 -> Good. Soviet: Good, Good, Fair, Fair, Fair = 3.4 -> Fair.
  MapBuilder b(".AB .cdefg .HI");
  b.Kind('H', 1);
  Game g = Named(b);
  Rate(g, b.UnitNo('A'), 0);
  Rate(g, b.UnitNo('B'), 2);
  Rate(g, b.UnitNo('H'), 6);  // an HQ at Shot does not count
  Rate(g, b.UnitNo('I'), 6);
  g.Unit(b.UnitNo('I')).Status = StRabble;  // nor does Rabble, though it is active
  for (char c : {'c', 'd'}) Rate(g, b.UnitNo(c), 0);
  for (char c : {'e', 'f', 'g'}) Rate(g, b.UnitNo(c), 2);
  const WarRoomReport r = WarRoomOf(g);
  EXPECT_EQ(r.Battle[4][1], "Good");
  EXPECT_EQ(r.Battle[4][2], "Fair");
  EXPECT_EQ(r.Battle[1][1], "4 (100%)") << "the Rabble unit is active";
  EXPECT_EQ(r.Battle[2][1], std::to_string(3 * 4)) << "and adds its strength";
}

TEST(WarRoom, LossesOfTheBattleAndTheGameTurnAndThePointsMoved) {
  MapBuilder b(".A  .B  .c  .d");
  Game g = Named(b);
  g.Unit(b.UnitNo('B')).Status = StDestroyed;
  g.Unit(b.UnitNo('B')).Hex = NoHex;
  g.Hex(b.HexOf('A')).HexVP = 2;
  g.Hex(b.HexOf('c')).HexVP = 6;
  CountUnitsLost(g, 1, 1);
  CountStepsLost(g, 1, 2);
  g.Play.TurnStartVP = {0, 2, 3};
  g.Play.CurTurn = 7;  // past the last turn the label stops at the last
  const WarRoomReport r = WarRoomOf(g);
  EXPECT_EQ(r.Battle[1][1], "1 (50%)");
  EXPECT_EQ(r.Battle[5][1], "1 (50%)");
  EXPECT_EQ(r.Battle[6], (ReportRow{"Total Points", "2", "6"}));
  EXPECT_EQ(r.Status, "Victory Status: Soviet Substantive Victory");
  EXPECT_EQ(r.TurnLabel, "Turn: 5");
  ASSERT_EQ(r.Turn.size(), 4u);
  EXPECT_EQ(r.Turn[1], (ReportRow{"Units Losses", "1", "0"}));
  EXPECT_EQ(r.Turn[2], (ReportRow{"Step Losses", "2", "0"}));
  EXPECT_EQ(r.Turn[3], (ReportRow{"Point Differential", "0", "3"}));
  g.Play.TurnStartVP = {0, 5, 6};
  EXPECT_EQ(WarRoomOf(g).Turn[3], (ReportRow{"Point Differential", "-3", "0"}));
}

}  // namespace
}  // namespace ov
