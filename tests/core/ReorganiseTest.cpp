#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/HexContents.h"
#include "rules/Reorganise.h"
#include "rules/StackOrder.h"
#include "state/Text.h"

namespace ov {
namespace {

// H (German HQ, odd row) has neighbours: NW full of Germans, NE held by the enemy, E a
// lake, SE a German stack with room, SW and W clear.
MapBuilder HQAmongNeighbours() {
  MapBuilder b(R"(
    .   .   .JKLMNOPQ  .x  .
      .   .   .H  w   .
    .   .   .   .S  .
  )");
  b.Kind('H', 1);
  b.Set('H', [](UnitRec& u) {
    u.VisLevel = 2;
    u.VisFlag = 1;
  });
  return b;
}

void Absorb(Game& g, int32_t unit, int32_t hq) {
  g.Unit(unit).Status = StAbsorbed;
  g.Unit(unit).Absorbed = hq;
  g.Unit(unit).Hex = NoHex;
}

TEST(Reorganise, TheNewUnitStandsAtTheBottomOfTheFirstFitNeighbourAndConsumesThreeAbsorbed) {
  MapBuilder b = HQAmongNeighbours();
  Game g = b.Build();
  const int32_t hq = b.UnitNo('H');
  // Five units of the scenario wait in the HQ: N..Q are taken from the full stack.
  for (char c : std::string("NOPQ")) RemoveUnitFromHex(g, b.UnitNo(c), b.HexOf(c));
  const std::vector<int32_t> absorbed = {b.UnitNo('N'), b.UnitNo('O'), b.UnitNo('P'), b.UnitNo('Q')};
  for (int32_t n : absorbed) Absorb(g, n, hq);
  g.Unit(hq).Absorbed = 4;
  g.Unit(b.UnitNo('P')).Absorbed = b.UnitNo('x');  // absorbed elsewhere
  // Put the stack back to eight Germans so that NW is full.
  const int32_t nw = b.HexOf('J');
  while (g.Hex(nw).UnitCnt < 8) {
    const int32_t n = ++g.UnitCount;
    g.Unit(n) = DefaultUnit(1);
    g.Unit(n).Hex = nw;
    g.Hex(nw).StackUnit[++g.Hex(nw).UnitCnt] = n;
  }
  g.Play.CurTurn = 4;
  g.Hdr.MaxTurns = 12;
  const int32_t before = g.UnitCount;
  g.Rng.Script({2});

  const int32_t n = ReorganiseInfantry(g, hq);
  ASSERT_EQ(n, before + 1);
  EXPECT_EQ(g.UnitCount, before + 1);
  const int32_t se = b.HexOf('S');
  EXPECT_EQ(StackOf(g, se).size(), 2u);
  EXPECT_EQ(StackOf(g, se)[1], n);  // at the bottom
  EXPECT_EQ(g.Unit(b.UnitNo('N')).Status, StConsumed);
  EXPECT_EQ(g.Unit(b.UnitNo('O')).Status, StConsumed);
  EXPECT_EQ(g.Unit(b.UnitNo('P')).Status, StAbsorbed);
  EXPECT_EQ(g.Unit(b.UnitNo('Q')).Status, StConsumed);
  EXPECT_EQ(g.Unit(hq).Absorbed, 1) << "three absorbed made this unit; one is left towards the next";

  const UnitRec& u = g.Unit(n);
  EXPECT_EQ(TextOf(u.Name), "ReOrganized Infantry");
  EXPECT_EQ(u.Symbol, 28);
  EXPECT_EQ(u.Side, 1);
  EXPECT_EQ(u.Hex, se);
  EXPECT_EQ(u.CSSrc, hq);
  EXPECT_EQ(u.UnitType, 2);
  EXPECT_EQ(u.UnitClass, 1);
  EXPECT_EQ(u.UnitSize, 8);
  EXPECT_EQ(u.Status, StActive);
  EXPECT_EQ(u.EntryTurn, 4);
  EXPECT_EQ(u.ActTurn, 4);
  EXPECT_EQ(u.DeactTurn, 13);
  EXPECT_EQ(u.RailMP, 20);
  EXPECT_EQ(u.AtkStr, 2);
  EXPECT_EQ(u.DefStr, 1);
  EXPECT_EQ(u.BaseMP, 6);
  EXPECT_EQ(u.MPAllow, 6);
  EXPECT_EQ(u.MPLeft, 6);
  EXPECT_EQ(u.VisLevel, 2);
  EXPECT_EQ(u.VisFlag, 1);
  EXPECT_EQ(u.Group, 0);
  EXPECT_EQ(u.IsHQ, 0);
  EXPECT_EQ(u.Fatigue, 0);
}

TEST(Reorganise, RolledStrengthsAndTheSovietUnit) {
  struct Case {
    int32_t Roll, Atk, Def;
  };
  const std::vector<Case> cases = {{0, 1, 1}, {1, 2, 2}, {6, 2, 1}, {3, 1, 2}};
  for (const Case& c : cases) {
    MapBuilder b(".h  .");
    b.Kind('h', 1);
    Game g = b.Build();
    g.Rng.Script({c.Roll});
    const int32_t n = ReorganiseInfantry(g, b.UnitNo('h'));
    ASSERT_NE(n, 0);
    EXPECT_EQ(g.Unit(n).AtkStr, c.Atk) << c.Roll;
    EXPECT_EQ(g.Unit(n).DefStr, c.Def) << c.Roll;
    EXPECT_EQ(g.Unit(n).Symbol, 83);
    EXPECT_EQ(g.Unit(n).UnitClass, 12);
    EXPECT_EQ(g.Unit(n).UnitSize, 7);
    EXPECT_EQ(g.Unit(n).Hex, b.At(0, 1));  // the first neighbour on the map that can take it
  }
}

TEST(Reorganise, NothingHappensWithoutAHexOrRoomInTheTable) {
  // Lakes, swamp and the enemy all around.
  MapBuilder b(R"(
    w   s   .
      w   .H  .a
    w   .b  .c
  )");
  b.Kind('H', 1);
  Game g = b.Build();
  const int32_t hq = b.UnitNo('H');
  // The last free neighbour, north-east, turns to swamp.
  g.Hex(b.At(0, 2)).TerPrime = g.Hex(b.At(0, 1)).TerPrime;  // swamp
  const int32_t spare = ++g.UnitCount;
  g.Unit(spare) = DefaultUnit(1);
  Absorb(g, spare, hq);
  g.ScnUnitCount = g.UnitCount;
  const int32_t before = g.UnitCount;
  EXPECT_EQ(ReorganiseInfantry(g, hq), 0);
  EXPECT_EQ(g.UnitCount, before);
  EXPECT_EQ(g.Unit(spare).Status, StAbsorbed);

  MapBuilder open(".H  .");
  open.Kind('H', 1);
  Game full = open.Build();
  const int32_t fullHQ = open.UnitNo('H');
  full.UnitCount = MaxEditorUnits;
  Absorb(full, 2, fullHQ);
  full.ScnUnitCount = 2;
  EXPECT_EQ(ReorganiseInfantry(full, fullHQ), 0);
  EXPECT_EQ(full.UnitCount, MaxEditorUnits);
  EXPECT_EQ(full.Unit(2).Status, StAbsorbed);
  EXPECT_EQ(full.Hex(open.At(0, 1)).UnitCnt, 0);
}

}  // namespace
}  // namespace ov
