/*
 * Checks how victory points become a winner, a level and the texts shown at the end. DecideVictory
 * adds up the points of the hexes each side holds, leaves the sums in Play.ScoreTable and returns
 * a Verdict. VictoryScreenOf and VictoryStatusText put that Verdict into words, and ShowVictory
 * passes the result to the frontend as a window, log lines and a sound. Most cases need just two
 * units on hexes of chosen worth, which Holding sets up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "reports/Victory.h"
#include "state/Game.h"

namespace ov {
namespace {

// German unit A and Soviet unit b on hexes worth the given points.
Game Holding(int32_t germanPoints, int32_t sovietPoints) {
  MapBuilder b(".A  .   .b");
  Game g = b.Build();
  g.Hex(b.HexOf('A')).HexVP = germanPoints;
  g.Hex(b.HexOf('b')).HexVP = sovietPoints;
  return g;
}

TEST(Victory, PercentTruncatesAndIsZeroWhenEitherSideIsZero) {
  EXPECT_EQ(Percent(0, 5), 0);
  // A whole of zero gives 0 instead of a division by zero.
  EXPECT_EQ(Percent(5, 0), 0);
  EXPECT_EQ(Percent(2, 3), 66);
  EXPECT_EQ(Percent(3, 3), 100);
  EXPECT_EQ(Percent(-1, 3), 1) << "a negative share counts as 1";
  // 30000000 times 100 is 3000000000, above the 32-bit signed limit of 2147483647, so the product
  // needs a wider type.
  EXPECT_EQ(Percent(30000000, 60000000), 50) << "large sums do not overflow";
}

TEST(Victory, LevelsAndWinnerByShareOfAllPoints) {
  struct Case {
    int32_t German, Soviet;
    const char* Winner;
    const char* Level;
    const char* Status;
  };
  // The level follows the winner's share of all points: below 60 % is Marginal, from 60 %
  // Substantive, from 80 % Decisive. The rows sit on both sides of each limit, such as 59 and 60.
  // A tie goes to Germany, even at 0 to 0 where there is no share to work out.
  const Case cases[] = {
      {0, 0, "Germany is Victorious", "Victory Level: Marginal", "Victory Status: German Marginal Victory"},
      {5, 5, "Germany is Victorious", "Victory Level: Marginal", "Victory Status: German Marginal Victory"},
      {59, 41, "Germany is Victorious", "Victory Level: Marginal", "Victory Status: German Marginal Victory"},
      {60, 40, "Germany is Victorious", "Victory Level: Substantive", "Victory Status: German Substantive Victory"},
      {79, 21, "Germany is Victorious", "Victory Level: Substantive", "Victory Status: German Substantive Victory"},
      {80, 20, "Germany is Victorious", "Victory Level: Decisive", "Victory Status: German Decisive Victory"},
      {41, 59, "The Soviets are Victorious", "Victory Level: Marginal", "Victory Status: Soviet Marginal Victory"},
      {40, 60, "The Soviets are Victorious", "Victory Level: Substantive", "Victory Status: Soviet Substantive Victory"},
      {20, 80, "The Soviets are Victorious", "Victory Level: Decisive", "Victory Status: Soviet Decisive Victory"},
      {0, 7, "The Soviets are Victorious", "Victory Level: Decisive", "Victory Status: Soviet Decisive Victory"},
  };
  for (const Case& c : cases) {
    Game g = Holding(c.German, c.Soviet);
    const Verdict v = DecideVictory(g);
    const VictoryScreen s = VictoryScreenOf(v);
    const std::string label = std::to_string(c.German) + " to " + std::to_string(c.Soviet);
    EXPECT_EQ(s.WinnerText, c.Winner) << label;
    EXPECT_EQ(s.LevelText, c.Level) << label;
    EXPECT_EQ(VictoryStatusText(v), c.Status) << label;
    EXPECT_EQ(s.Picture, v.Winner == 1 ? "WSTTRN.BMP" : "ESTTRN.BMP") << label;
    // The score table is indexed by side, 1 for German and 2 for Soviet, and is filled by
    // DecideVictory.
    EXPECT_EQ(g.Play.ScoreTable[1], c.German) << label;
    EXPECT_EQ(g.Play.ScoreTable[2], c.Soviet) << label;
  }
}

TEST(Victory, OnlyGroundUnitsHoldVictoryHexes) {
  // Hex A: a German air wing alone; hex B: a German flotilla alone; hex c: a German air wing
  // above a Soviet infantry unit.
  MapBuilder b(".A  .B  .Cd");
  b.Kind('A', 26).Kind('B', 30).Kind('C', 26);
  Game g = b.Build();
  g.Hex(b.HexOf('A')).HexVP = 5;
  g.Hex(b.HexOf('B')).HexVP = 7;
  // C and d share this hex, so its 3 points go to whichever of the two can hold ground.
  g.Hex(b.HexOf('C')).HexVP = 3;
  const Verdict v = DecideVictory(g);
  EXPECT_EQ(v.Points[1], 0) << "air and naval units hold nothing";
  EXPECT_EQ(v.Points[2], 3) << "the ground unit below the air wing holds its hex";
  EXPECT_EQ(v.Winner, 2);
  // The 5 and 7 points held by nobody stay out of the total as well. The Soviet share is 3 of 3,
  // or 100 %.
  EXPECT_EQ(v.Level, VictoryLevelKind::Decisive);
}

TEST(Victory, TheEndOfTheBattleIsLoggedSoundedAndShown) {
  Game g = Holding(3, 1);
  RecordingFrontend fe;
  ShowVictory(g, fe);
  ASSERT_EQ(fe.Victories.size(), 1u);
  EXPECT_EQ(fe.Victories[0].Title, "The Battle is Over!");
  EXPECT_EQ(fe.Victories[0].WinnerText, "Germany is Victorious");
  EXPECT_EQ(fe.Victories[0].LevelText, "Victory Level: Substantive") << "3 of 4 points are 75 %";
  // The whole log is compared, so an extra line or another order fails. The winner and level lines
  // repeat the window's texts.
  EXPECT_EQ(fe.Log, (std::vector<std::string>{"", "* * * * *", "The Battle is Over!", "Germany is Victorious",
                                              "Victory Level: Substantive"}));
  EXPECT_EQ(fe.Sounds, std::vector<int>{4});
}

}  // namespace
}  // namespace ov
