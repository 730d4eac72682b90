/*
 * Checks the zone rules in three stages: the strength a single unit sends into one hex, the totals
 * ComputeZonesOfControl writes into the hexes, and the odds column and exit cost read from such
 * totals. The maps are drawn as text for MapBuilder, and the rules run on the built game. Zone
 * fields follow a changed unit only after ComputeZonesOfControl has run again, which the second
 * test relies on.
 */
#include <gtest/gtest.h>

#include "MapBuilder.h"
#include "rules/OddsColumns.h"
#include "rules/ZonesOfControl.h"

namespace ov {
namespace {

TEST(ZonesOfControl, WhoProjectsNoZone) {
  // The unit 'A' stands west of the hex it would project into.
  struct Case {
    const char* picture;
    int32_t type;
    // Null where the type alone makes the case.
    void (*change)(UnitRec&);
    int32_t strength;
  };
  const Case cases[] = {
      {".A  .", 2, nullptr, 3},
      {".A  .", 38, [](UnitRec& u) { u.UnitClass = 17; }, 0},  // partisans
      {".A  .", 38, nullptr, 3},                                 // partisan type of another class
      {".A  .", 2, [](UnitRec& u) { u.Status = StRabble; }, 0},
      {".A  .", 2, [](UnitRec& u) { u.OnRail = 1; }, 0},
      {".A  .", 2, [](UnitRec& u) { u.ZocLost = 1; }, 0},
      {".A  .", 2, [](UnitRec& u) { u.AtkStr = 0; }, 0},
      {".A  .", 26, nullptr, 0},                                 // air units
      {".A  F", 6, nullptr, 0},                                  // motorised into heavy forest
      {".A  F", 15, nullptr, 0},                                 // support likewise
      {".A  F", 2, nullptr, 3},                                  // foot units do
      {".A  f", 6, nullptr, 3},
      {".A  s", 2, nullptr, 0},
      {".A  w", 2, nullptr, 0},
      {".A  #", 2, nullptr, 0},
      {".A  _", 2, nullptr, 0},
      {".A!3  .", 2, nullptr, 0},                                // across a major river
      {".A  .!6", 2, nullptr, 0},
      {".A?3  .", 2, nullptr, 3},                                // a minor river does not stop it
      {".A  .", 30, nullptr, 0},                                 // boats: only onto water or rivers
      {".A  w", 30, nullptr, 3},
      {".A!3  F!6", 30, nullptr, 3},
      {".A  _!6", 30, nullptr, 0},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    b.Kind('A', c.type);
    if (c.change) b.Set('A', c.change);
    Game g = b.Build();
    EXPECT_EQ(UnitZoCStrength(g, b.UnitNo('A'), b.At(0, 0), b.At(0, 1)), c.strength)
        << c.picture << " type " << c.type;
  }
}

TEST(ZonesOfControl, StrengthsAddUpPerSideAndNotIntoTheOwnHex) {
  MapBuilder b(R"(
    .A  .   .b
      .   .c  .
  )");
  // Strength 4 against the 3 each of b and c keeps the two totals, 4 and 6, apart.
  b.Set('A', [](UnitRec& u) { u.AtkStr = 4; });
  Game g = b.Build();
  ComputeZonesOfControl(g);
  const HexRec& between = g.Hex(b.At(0, 1));
  EXPECT_EQ(between.ZocStrGer, 4);
  EXPECT_EQ(between.ZocStrSov, 6);  // b and c both reach it
  EXPECT_EQ(between.ZocSide, ZocBoth);
  EXPECT_EQ(g.Hex(b.At(0, 0)).ZocStrGer, 0);
  EXPECT_EQ(g.Hex(b.At(0, 0)).ZocSide, ZocNone);
  EXPECT_EQ(g.Hex(b.At(1, 2)).ZocSide, ZocSoviet);
  // Recomputing starts from nothing.
  g.Unit(b.UnitNo('A')).Status = StDestroyed;
  // A total that was added to instead of reset would still hold A's 4 here and read ZocBoth.
  ComputeZonesOfControl(g);
  EXPECT_EQ(g.Hex(b.At(0, 1)).ZocSide, ZocSoviet);
}

TEST(ZonesOfControl, OddsColumnsOfTheRatio) {
  MapBuilder b(".");
  Game g = b.Build();
  HexRec& h = g.Hex(b.At(0, 0));
  // Only the Soviet strength is set, so side 1 has a ratio to measure, 1 to 4 being 25%, while
  // side 2 finds a divisor of zero.
  h.ZocStrSov = 4;
  EXPECT_EQ(ZoCOdds(g, 1, 1, b.At(0, 0)), 1);
  EXPECT_EQ(ZoCOdds(g, 1, 2, b.At(0, 0)), 3);
  EXPECT_EQ(ZoCOdds(g, 1, 36, b.At(0, 0)), 14);  // 900%
  EXPECT_EQ(ZoCOdds(g, 1, 37, b.At(0, 0)), 15);
  EXPECT_EQ(ZoCOdds(g, 2, 1, b.At(0, 0)), 15);   // no German zone: 901
  // Ratio in percent and its column; pairs such as 25 and 26 or 100 and 101 stand on both sides of
  // an edge.
  const int32_t edges[][2] = {{25, 1}, {26, 2}, {33, 2}, {34, 3}, {75, 4}, {100, 5}, {101, 6},
                              {150, 6}, {200, 7}, {300, 8}, {400, 9}, {500, 10}, {800, 13}, {901, 15}};
  for (const auto& e : edges) EXPECT_EQ(OddsColumnForRatio(e[0]), e[1]) << e[0];
  // 4 is the last column of the dearest exit; 5, 8 and 11 each open the next cheaper band.
  EXPECT_EQ(ZocExitCost(4), 3);
  EXPECT_EQ(ZocExitCost(5), 2);
  EXPECT_EQ(ZocExitCost(8), 1);
  EXPECT_EQ(ZocExitCost(11), 0);
}

}  // namespace
}  // namespace ov
