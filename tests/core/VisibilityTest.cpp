#include <gtest/gtest.h>

#include "MapBuilder.h"
#include "rules/Visibility.h"

namespace ov {
namespace {

// A German unit and Soviet units one, two, three and four hexes away.
constexpr const char* Line = ".A  .b  .  .  .";

TEST(Visibility, SightDistanceByWeather) {
  struct Case {
    int32_t weather;
    int32_t col;    // where the Soviet unit stands
    int32_t level;  // what both see of each other
  };
  const Case cases[] = {
      {WxClear, 1, 1},    {WxClear, 2, 2},     {WxClear, 3, 3},     {WxClear, 4, VisNotSighted},
      {WxOvercast, 3, 3}, {WxRain, 2, 2},      {WxRain, 3, VisNotSighted},
      {WxHeavyRain, 1, 1}, {WxHeavyRain, 2, VisNotSighted},
  };
  for (const Case& c : cases) {
    MapBuilder b(Line);
    Game g = b.Build();
    const int32_t a = b.UnitNo('A');
    const int32_t s = b.UnitNo('b');
    g.Unit(s).Hex = b.At(0, c.col);  // the sighting reads the units' hexes
    g.Play.Weather = c.weather;
    ComputeVisibility(g);
    EXPECT_EQ(g.Unit(a).VisLevel, c.level) << c.weather << " at " << c.col;
    EXPECT_EQ(g.Unit(s).VisLevel, c.level) << c.weather << " at " << c.col;
    EXPECT_EQ(g.Unit(a).VisFlag, c.level == VisNotSighted ? 0 : 1);
  }
}

TEST(Visibility, TheNearestEnemyDecidesAndAlwaysShowsAll) {
  MapBuilder b(".A  .  .b  .c  .  .  .d");
  Game g = b.Build();
  ComputeVisibility(g);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).VisLevel, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('b')).VisLevel, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('c')).VisLevel, 3);
  EXPECT_EQ(g.Unit(b.UnitNo('d')).VisLevel, VisNotSighted);
  EXPECT_EQ(g.Unit(b.UnitNo('d')).VisFlag, 0);
  g.Set.VisAlways = 1;
  g.Play.Weather = WxHeavyRain;
  ComputeVisibility(g);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    EXPECT_EQ(g.Unit(n).VisLevel, 1);
    EXPECT_EQ(g.Unit(n).VisFlag, 1);
  }
}

TEST(Visibility, AMarkedAreaRevealsPresence) {
  MapBuilder b(".A  .  .  .  .  .b");
  Game g = b.Build();
  SideMarkOf(g.Hex(b.At(0, 1)), 2) = 1;  // marked for the Soviet side next to A
  ComputeVisibility(g);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).VisLevel, 3);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).VisFlag, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('b')).VisLevel, VisNotSighted);  // its own side's mark shows nothing
  // Already sighted nearer, or always seen: the area adds nothing.
  g.Unit(b.UnitNo('A')).VisLevel = 2;
  EXPECT_FALSE(AreaContact(g, b.UnitNo('A')));
  g.Unit(b.UnitNo('A')).VisLevel = 99;
  g.Unit(b.UnitNo('A')).VisFlag = 100;
  EXPECT_FALSE(AreaContact(g, b.UnitNo('A')));
}

TEST(Visibility, AfterAMoveTheStackSharesTheMoversSighting) {
  MapBuilder b(".AB  .  .c");
  Game g = b.Build();
  g.Play.Weather = WxClear;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    g.Unit(n).VisLevel = VisNotSighted;
    g.Unit(n).VisFlag = 0;
  }
  RevealSide(g, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('c')).VisFlag, VisAlwaysSeen);
  UnitSighting(g, b.UnitNo('A'));
  EXPECT_EQ(g.Unit(b.UnitNo('A')).VisLevel, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).VisFlag, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).VisLevel, 2);  // taken over from the mover
  EXPECT_EQ(g.Unit(b.UnitNo('B')).VisFlag, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('c')).VisLevel, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('c')).VisFlag, VisAlwaysSeen);  // the player's own unit stays seen in full
}

TEST(Visibility, AUnitThatMovesOutOfSightIsLostAgainAndSightedWhereItStands) {
  MapBuilder b(".A  .  .  .  .  .b");
  Game g = b.Build();
  g.Play.Weather = WxClear;
  const int32_t a = b.UnitNo('A');
  const int32_t s = b.UnitNo('b');
  struct Case {
    int32_t col;    // where A has moved to
    int32_t level;  // how well it is seen there
  };
  const Case cases[] = {{4, 1}, {0, VisNotSighted}, {3, 2}, {1, VisNotSighted}, {2, 3}};
  // Seen in full at the start; each move measures the sighting where A stands now.
  g.Unit(a).VisLevel = 1;
  g.Unit(a).VisFlag = 1;
  g.Unit(s).VisLevel = VisNotSighted;
  g.Unit(s).VisFlag = 0;
  for (const Case& c : cases) {
    g.Unit(a).Hex = b.At(0, c.col);
    SightWhereItStands(g, a);
    EXPECT_EQ(g.Unit(a).VisLevel, c.level) << c.col;
    EXPECT_EQ(g.Unit(a).VisFlag, c.level == VisNotSighted ? 0 : 1) << c.col;
  }
  EXPECT_EQ(g.Unit(s).VisFlag, 0) << "the enemy learns nothing from the steps";
  // A unit always seen stays so, and only comes nearer.
  g.Unit(s).VisFlag = VisAlwaysSeen;
  g.Unit(s).VisLevel = 3;
  g.Unit(s).Hex = b.At(0, 4);
  g.Unit(a).Hex = b.At(0, 0);
  SightWhereItStands(g, s);
  EXPECT_EQ(g.Unit(s).VisFlag, VisAlwaysSeen);
  EXPECT_EQ(g.Unit(s).VisLevel, 3);
  g.Unit(s).Hex = b.At(0, 1);
  SightWhereItStands(g, s);
  EXPECT_EQ(g.Unit(s).VisFlag, VisAlwaysSeen);
  EXPECT_EQ(g.Unit(s).VisLevel, 1);
}

TEST(Visibility, AgainstTheComputerThePlayersSideWatchesAtAllTimes) {
  struct Case {
    int32_t computer, toMove, watching;
  };
  const Case cases[] = {{3, 1, 1}, {3, 2, 2}, {1, 1, 2}, {1, 2, 2}, {2, 2, 1}, {2, 1, 1}};
  for (const Case& c : cases) {
    Game g;
    g.Set.ComputerSide = c.computer;
    g.Play.CurSide = c.toMove;
    EXPECT_EQ(WatchingSide(g), c.watching) << c.computer << " " << c.toMove;
  }
}

}  // namespace
}  // namespace ov
