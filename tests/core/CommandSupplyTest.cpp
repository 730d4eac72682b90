#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/ZonesOfControl.h"
#include "state/Game.h"
#include "state/Text.h"
#include "turn/CommandSupply.h"

namespace ov {
namespace {

void Determine(Game& g, int32_t side, int32_t turn) {
  g.Play.CurTurn = turn;
  RecordingFrontend fe;
  ComputeCommandSupply(g, fe, side, 7);
}

void SetGroup(Game& g, int32_t group, int32_t side, int32_t parent, const char* name) {
  GroupRec& r = g.Group(group);
  r.GroupSide = side;
  r.ParentGroup = parent;
  SetText(r.Name, name);
  if (group > g.GroupCount) g.GroupCount = group;
}

// German HQ H traced west along a line of five hexes to the west edge (picture column 0);
// a Soviet unit z below the line puts its zone of control on the hex west of the HQ.
struct TraceCase {
  const char* What;
  const char* Picture;
  int32_t Expected;  // the HQ's CSSrc in turn 2
};

TEST(CommandSupply, RoadTracesStopAtEnemyZonesAndDamagedBridgesRailTracesOnlyAtDamage) {
  const TraceCase cases[] = {
      {"road to the west edge", R"(
        .=  .=  .=  .=  .=H
          .   .   .   .   .
      )", CSEdgeWest},
      {"rail to the west edge", R"(
        .+  .+  .+  .+  .+H
          .   .   .   .   .
      )", CSEdgeWest},
      {"enemy zone of control on the road", R"(
        .=  .=  .=  .=  .=H
          .   .   .z  .   .
      )", CSCutOffSupplied},
      {"enemy zone of control on the rail", R"(
        .+  .+  .+  .+  .+H
          .   .   .z  .   .
      )", CSEdgeWest},
      {"enemy unit on the rail", R"(
        .+  .+  .+z .+  .+H
          .   .   .   .   .
      )", CSCutOffSupplied},
      {"damage on the road away from bridges", R"(
        .=  .=  .=* .=  .=H
          .   .   .   .   .
      )", CSEdgeWest},
      {"damage at a road bridge", R"(
        .=  .=  .=!3^*  .=  .=H
          .   .   .   .   .
      )", CSCutOffSupplied},
      {"intact road bridge", R"(
        .=  .=  .=!3^  .=  .=H
          .   .   .   .   .
      )", CSEdgeWest},
      {"damage on the rail", R"(
        .+  .+  .+* .+  .+H
          .   .   .   .   .
      )", CSCutOffSupplied},
      {"road cut, rail beside it intact", R"(
        .=+  .=+  .=+  .=+  .=+H
          .   .   .z  .   .
      )", CSEdgeWest},
      {"HQ beside the road", R"(
        .=  .=  .=  .=  .=
          .   .   .   .   .H
      )", CSCutOffSupplied},
  };
  for (const TraceCase& c : cases) {
    MapBuilder b(c.Picture);
    b.Kind('H', 1);
    Game g = b.Build();
    ComputeZonesOfControl(g);
    Determine(g, 1, 2);
    const UnitRec& hq = g.Unit(b.UnitNo('H'));
    EXPECT_EQ(hq.CSSrc, c.Expected) << c.What;
    EXPECT_EQ(hq.CSState, c.Expected == CSEdgeWest ? 1 : 0) << c.What;
  }
}

TEST(CommandSupply, TheTraceMarksTheSideSupplyNetworkAlongTheRoadOnly) {
  MapBuilder b(R"(
    .=  .=  .=  .   .
      .   .   .=  .=H .
  )");
  b.Kind('H', 1);
  Game g = b.Build();
  Determine(g, 1, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('H')).CSSrc, CSEdgeWest);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(SideMarkOf(g.Hex(b.At(0, c)), 1), 1) << c;
  EXPECT_EQ(SideMarkOf(g.Hex(b.At(1, 2)), 1), 1);
  EXPECT_EQ(SideMarkOf(g.Hex(b.At(0, 3)), 1), 0);
  EXPECT_EQ(SideMarkOf(g.Hex(b.At(1, 0)), 1), 0);
  EXPECT_EQ(SideMarkOf(g.Hex(b.At(0, 0)), 2), 0);
}

TEST(CommandSupply, ConnectedHQCommandsTheUnitsItsNetReaches) {
  // Radius 3 by rows plus columns; the lake and the heavy forest stop the net, an enemy
  // zone of control stops it unless a German unit stands there.
  MapBuilder b(R"(
    .=  .=H .A  .   .   .B
      .   wC  FD  .   .   .
    .   .   .   .   .   .
  )");
  b.Kind('H', 1);
  Game g = b.Build();
  g.Set.CSRadius[1] = 3;
  ComputeZonesOfControl(g);
  Determine(g, 1, 2);
  const int32_t hq = b.UnitNo('H');
  EXPECT_EQ(g.Unit(hq).CSSrc, CSEdgeWest);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, hq);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).CSSrc, CSCutOffSupplied) << "beyond the radius";
  EXPECT_EQ(g.Unit(b.UnitNo('C')).CSSrc, CSCutOffSupplied) << "in a lake hex";
  EXPECT_EQ(g.Unit(b.UnitNo('D')).CSSrc, CSCutOffSupplied) << "in heavy forest";
  EXPECT_EQ(g.Hex(b.At(0, 1)).CSNetMark[0], hq) << "the HQ's own hex";
  EXPECT_EQ(g.Hex(b.At(2, 1)).CSNetMark[0], hq);
  EXPECT_EQ(g.Hex(b.At(1, 1)).CSNetMark[0], 0);
}

TEST(CommandSupply, HQsOfOneSizeClaimContestedHexesInTheOrderOfASelectionPass) {
  // A and B are division HQs, C a corps HQ: the pass that puts C first swaps it with A, so B
  // comes before A and claims the hex both reach.
  MapBuilder b(R"(
    .=A .=  .=B .=  .=  .=  .=  .=C
  )");
  for (char hq : {'A', 'B', 'C'}) b.Kind(hq, 1);
  b.Set('A', [](UnitRec& u) { u.UnitSize = 5; });
  b.Set('B', [](UnitRec& u) { u.UnitSize = 5; });
  b.Set('C', [](UnitRec& u) { u.UnitSize = 4; });
  Game g = b.Build();
  g.Set.CSRadius[1] = 2;
  ComputeZonesOfControl(g);
  Determine(g, 1, 2);
  EXPECT_EQ(g.Hex(b.At(0, 1)).CSNetMark[0], b.UnitNo('B'));
  EXPECT_EQ(g.Hex(b.At(0, 0)).CSNetMark[0], b.UnitNo('B')) << "even A's own hex";
  EXPECT_EQ(g.Hex(b.At(0, 7)).CSNetMark[0], b.UnitNo('C'));
}

TEST(CommandSupply, EnemyZoneOfControlClosesTheNetWhereNoOwnUnitStands) {
  // The only way east leads through the hex north of y (in y's zone): open while A stands there.
  MapBuilder b(R"(
    .=  .=H .   .A  .B  .
      w   w   w   .y  w   w
  )");
  b.Kind('H', 1);
  for (bool ownUnitThere : {true, false}) {
    Game g = b.Build();
    const int32_t a = b.UnitNo('A');
    if (!ownUnitThere) {
      g.Hex(b.At(0, 3)).UnitCnt = 0;
      g.Unit(a).Status = StOutOfPlay;
      g.Unit(a).Hex = NoHex;
    }
    ComputeZonesOfControl(g);
    Determine(g, 1, 2);
    const int32_t hq = b.UnitNo('H');
    EXPECT_EQ(g.Unit(b.UnitNo('B')).CSSrc, ownUnitThere ? hq : CSCutOffSupplied);
    if (ownUnitThere) {
      EXPECT_EQ(g.Unit(a).CSSrc, hq);
    }
  }
}

TEST(CommandSupply, SovietUnitsAreCommandedOnlyByTheirOwnFront) {
  // f is the 1st Front's HQ, traced east; g the 2nd Front's HQ, off the roads, comes first in
  // unit order. a belongs to an army of the 1st Front, b to the 2nd Front, c to no front, d is
  // of no fixed formation.
  MapBuilder b(R"(
    .   .   .   .   .   .
      .g  .   .a  .=f .=  .=
    .   .b  .c  .d  .   .
  )");
  for (char hq : {'f', 'g'}) {
    b.Kind(hq, 1);
    b.Set(hq, [](UnitRec& u) { u.UnitSize = 2; });
  }
  b.Set('f', [](UnitRec& u) { u.Group = 2; });
  b.Set('g', [](UnitRec& u) { u.Group = 1; });
  b.Set('a', [](UnitRec& u) { u.Group = 3; });
  b.Set('b', [](UnitRec& u) { u.Group = 1; });
  b.Set('c', [](UnitRec& u) { u.Group = 4; });
  b.Set('d', [](UnitRec& u) {
    u.Group = 2;
    u.NoGroup = 1;
  });
  Game g = b.Build();
  SetGroup(g, 1, 2, 1, "2nd Front");
  SetGroup(g, 2, 2, 2, "1st Front");
  SetGroup(g, 3, 2, 2, "5th Army");
  SetGroup(g, 4, 2, 4, "Reserve");

  EXPECT_EQ(FrontGroups(g, 2), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(FrontGroups(g, 1).empty());
  EXPECT_EQ(NetLevel(g, b.UnitNo('a')), 2);
  EXPECT_EQ(NetLevel(g, b.UnitNo('b')), 1);
  EXPECT_EQ(NetLevel(g, b.UnitNo('c')), NoFrontLevel);

  Determine(g, 2, 2);
  const int32_t front = b.UnitNo('f');
  EXPECT_EQ(g.Unit(front).CSSrc, CSEdgeEast);
  EXPECT_EQ(g.Unit(b.UnitNo('a')).CSSrc, front);
  EXPECT_EQ(g.Unit(b.UnitNo('b')).CSSrc, CSCutOffSupplied);
  EXPECT_EQ(g.Unit(b.UnitNo('c')).CSSrc, CSCutOffSupplied);
  EXPECT_EQ(g.Unit(b.UnitNo('g')).CSSrc, CSCutOffSupplied);
  // The unit of no fixed formation joins the formation whose net it stands in.
  EXPECT_EQ(g.Unit(b.UnitNo('d')).CSSrc, front);
  EXPECT_EQ(g.Unit(b.UnitNo('d')).Group, 2);
  EXPECT_EQ(g.Hex(b.At(2, 2)).CSNetMark[1], 0);
  EXPECT_EQ(g.Hex(b.At(2, 2)).CSNetMark[2], front);
  EXPECT_EQ(g.Hex(b.At(2, 2)).CSNetMark[0], front) << "level 0 takes the first front's mark";
}

TEST(CommandSupply, GermanUnitsServeUnderAnyGermanNet) {
  MapBuilder b(R"(
    .=  .=H .A
  )");
  b.Kind('H', 1);
  b.Set('H', [](UnitRec& u) { u.Group = 1; });
  b.Set('A', [](UnitRec& u) { u.Group = 7; });
  Game g = b.Build();
  Determine(g, 1, 2);
  EXPECT_EQ(NetLevel(g, b.UnitNo('A')), 0);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, b.UnitNo('H'));
}

TEST(CommandSupply, CutOffUnitsStaySuppliedOnceThenOnALuckyRollThenNoMore) {
  // A stands far from any net. Raw draw r gives the roll r % 6 + 1.
  struct RollCase {
    const char* What;
    int32_t Type;
    bool HQ;
    int32_t Raw;
    bool Supplied;
  };
  const RollCase cases[] = {
      {"infantry rolls 4", 2, false, 3, true},
      {"infantry rolls 3", 2, false, 2, false},
      {"motorised rolls 4, less one", 6, false, 3, false},
      {"motorised rolls 5, less one", 6, false, 4, true},
      {"HQ rolls 3, plus one", 1, true, 2, true},
      {"type 17 rolls 3, plus one", 17, false, 2, true},
      {"type 18 rolls 2, plus one", 18, false, 1, false},
  };
  for (const RollCase& c : cases) {
    MapBuilder b(R"(
      .A  .
    )");
    b.Kind('A', c.Type);
    Game g = b.Build();
    const UnitRec& a = g.Unit(b.UnitNo('A'));
    ASSERT_EQ(a.IsHQ != 0, c.HQ) << c.What;
    Determine(g, 1, 2);
    EXPECT_EQ(a.CSSrc, CSCutOffSupplied) << c.What;
    EXPECT_EQ(a.CSWarn, 1) << c.What;
    g.Rng.Script({c.Raw});
    Determine(g, 1, 3);
    EXPECT_EQ(a.CSSrc, c.Supplied ? CSCutOffSupplied : 0) << c.What;
    EXPECT_EQ(a.CSWarn, 2) << c.What;
    EXPECT_TRUE(g.Rng.ScriptEmpty()) << c.What;
    g.Rng.Script({5});  // the best roll no longer helps
    Determine(g, 1, 4);
    EXPECT_EQ(a.CSSrc, 0) << c.What;
    EXPECT_EQ(a.CSWarn, 3) << c.What;
  }
}

TEST(CommandSupply, InTurnOneEveryoneIsSuppliedWithoutWarningOrRoll) {
  MapBuilder b(R"(
    .A  .   .x
  )");
  Game g = b.Build();
  g.Unit(b.UnitNo('A')).CSWarn = 2;  // as left by an earlier cut-off
  g.Rng.Script({0});
  Determine(g, 1, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, CSGrace);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).CSWarn, 2);
  EXPECT_FALSE(g.Rng.ScriptEmpty());
  EXPECT_EQ(g.Unit(b.UnitNo('x')).CSSrc, 7000) << "the other side is left alone";
}

TEST(CommandSupply, ReinforcementsHaveTwoGraceDeterminationsUnlessANetTakesThem) {
  MapBuilder b(R"(
    .=  .=H .A  .   .   .   .   .   .B
  )");
  b.Kind('H', 1);
  b.Set('A', [](UnitRec& u) { u.CSAux = 2; });
  b.Set('B', [](UnitRec& u) { u.CSAux = 2; });
  Game g = b.Build();
  g.Set.CSRadius[1] = 3;
  const UnitRec& inNet = g.Unit(b.UnitNo('A'));
  const UnitRec& away = g.Unit(b.UnitNo('B'));
  for (int32_t turn = 2; turn <= 3; ++turn) {
    Determine(g, 1, turn);
    EXPECT_EQ(away.CSSrc, CSGrace) << turn;
    EXPECT_EQ(away.CSWarn, 0) << turn;
  }
  EXPECT_EQ(away.CSAux, 0);
  Determine(g, 1, 4);
  EXPECT_EQ(away.CSSrc, CSCutOffSupplied);
  EXPECT_EQ(inNet.CSSrc, b.UnitNo('H'));
  EXPECT_EQ(inNet.CSAux, 0) << "the net used up the grace";
}

TEST(CommandSupply, GraceKeepsAnHQConnectedButGivesNoNetThisTime) {
  MapBuilder b(R"(
    .H  .A
  )");
  b.Kind('H', 1);
  b.Set('H', [](UnitRec& u) { u.CSAux = 1; });
  Game g = b.Build();
  Determine(g, 1, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('H')).CSSrc, CSGrace);
  EXPECT_EQ(g.Unit(b.UnitNo('H')).CSState, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, CSCutOffSupplied);
}

TEST(CommandSupply, FestungCityNetsAndHQsInsideThem) {
  // City C is a German Festung; H stands in it without road or rail.
  MapBuilder b(R"(
    .   .   C   .A  .   .
      .   .   .   .   .   .B
  )");
  Game base = b.Build();
  const int32_t city = base.Hex(b.At(0, 2)).CityIdx;
  ASSERT_GT(city, 0);
  base.City(city).Festung = 1;
  base.Set.CSRadius[1] = 3;

  {  // The city's own net.
    Game g = base;
    Determine(g, 1, 2);
    EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, CSFestungBase + city);
    EXPECT_EQ(g.Unit(b.UnitNo('B')).CSSrc, CSCutOffSupplied);
    EXPECT_EQ(g.Hex(b.At(0, 2)).CSNetMark[0], CSFestungBase + city);
  }
  {  // An HQ in the city is connected through it and its net replaces the city's.
    Game g = base;
    const int32_t hq = ++g.UnitCount;
    g.Unit(hq) = DefaultUnit(1);
    ApplyKind(g.Unit(hq), 1);
    g.Unit(hq).Hex = b.At(0, 2);
    g.Hex(b.At(0, 2)).StackUnit[++g.Hex(b.At(0, 2)).UnitCnt] = hq;
    Determine(g, 1, 2);
    EXPECT_EQ(g.Unit(hq).CSSrc, CSFestungBase + city);
    EXPECT_EQ(g.Unit(hq).CSState, 1);
    EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, hq);
  }
  {  // Held by the Soviet side, the city projects nothing.
    Game g = base;
    const int32_t x = ++g.UnitCount;
    g.Unit(x) = DefaultUnit(2);
    g.Unit(x).Hex = b.At(0, 2);
    g.Hex(b.At(0, 2)).StackUnit[++g.Hex(b.At(0, 2)).UnitCnt] = x;
    Determine(g, 1, 2);
    EXPECT_EQ(g.Unit(b.UnitNo('A')).CSSrc, CSCutOffSupplied);
    EXPECT_EQ(g.Hex(b.At(0, 3)).CSNetMark[0], 0);
  }
}

TEST(CommandSupply, BorderAndPartisans) {
  MapBuilder b(R"(
    .p  .   .   .q  .   .   f
      .   .   .   .   .   .   .
  )");
  for (char c : {'p', 'q'}) {
    b.Kind(c, 38);
    b.Set(c, [](UnitRec& u) { u.UnitClass = 17; });
  }
  Game g = b.Build();
  // A Soviet HQ and a unit in the off-map frame west of the picture.
  const int32_t border = b.At(0, 0) - 1;
  for (int32_t type : {1, 2}) {
    const int32_t n = ++g.UnitCount;
    g.Unit(n) = DefaultUnit(2);
    ApplyKind(g.Unit(n), type);
    g.Unit(n).UnitSize = 3;
    g.Unit(n).Hex = border;
    g.Hex(border).StackUnit[++g.Hex(border).UnitCnt] = n;
  }
  Determine(g, 2, 2);
  EXPECT_EQ(g.Unit(g.UnitCount - 1).CSSrc, CSBorderHQ);
  EXPECT_EQ(g.Unit(g.UnitCount).CSSrc, CSBorderUnit);
  EXPECT_EQ(g.Unit(b.UnitNo('q')).CSSrc, CSPartisanForest) << "forest three hexes away";
  EXPECT_EQ(g.Unit(b.UnitNo('p')).CSSrc, 0) << "partisans away from forest are simply out";
  EXPECT_EQ(g.Unit(b.UnitNo('p')).CSWarn, 0);
}

}  // namespace
}  // namespace ov
