#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/MoveCost.h"
#include "rules/Stacking.h"
#include "rules/ZonesOfControl.h"
#include "state/Vocab.h"

namespace ov {
namespace {

// The price of the step from -> to for a stack, with the moving state set up as a search
// would set it.
StepPrice PriceFor(Game& g, const std::vector<int32_t>& list, int32_t from, int32_t to, bool retreat) {
  g.Play.MovingList = list;
  StackMoveClass(g, list, g.Unit(list.front()).OnRail != 0 && !retreat, retreat);
  g.Play.MoverAtk = 0;
  for (int32_t n : list) g.Play.MoverAtk += g.Unit(n).AtkStr;
  return MoveCost(g, list.front(), from, to, retreat);
}

int32_t CostFor(Game& g, const std::vector<int32_t>& list, int32_t from, int32_t to, bool retreat = false) {
  return PriceFor(g, list, from, to, retreat).Cost;
}

// Unit kinds by type: motorised Panzer, foot Infantry, support Artillery, naval Flotilla.
constexpr int32_t Mot = 6;
constexpr int32_t Foot = 2;
constexpr int32_t Sup = 15;

struct RiverCase {
  const char* picture;  // the mover 'A' stands west of the hex it enters
  int32_t type;
  bool retreat;
  int32_t cost;
};

TEST(MoveCost, CrossingRiversByKindOfUnitAndBridge) {
  const RiverCase cases[] = {
      {".A!3  .", Mot, false, 9},     // unbridged major river: a fresh motorised unit's whole allowance
      {".A!3  .", Foot, false, 6},    // ... and a foot unit's
      {".A!3  .", Sup, false, 4},
      {".A!3% .", Foot, false, 3},    // foot units may cross on a rail bridge
      {".A!3% .", Mot, false, 9},
      {".A!3^ .", Mot, false, 2},     // road bridge
      {".A!3^ .", Foot, false, 2},
      {".A!3*^ .", Mot, false, 9},    // a bomb-damaged hex's bridge is gone
      {".A  .!6", Mot, false, 9},     // the river may be marked in the hex entered
      {".A  .!6^", Mot, false, 2},    // and then its bridges count
      {".A!3  .!6^", Mot, false, 2},  // marked in both: the later match decides
      {".A!3^  .!6", Mot, false, 9},
      {".A?3  .", Mot, false, 5},     // minor river
      {".A?3  .", Foot, false, 4},
      {".A?3  .", Sup, false, 3},
      {".A?3% .", Foot, false, 2},
      {".A?3^ .", Sup, false, 2},
      {".A!3  .?6", Mot, false, 5},   // a minor river marked in the other hex replaces the major's cost
      {".A!3  .", Mot, true, MoveImpassable},   // no unbridged crossing in a retreat
      {".A!3  .", Foot, true, MoveImpassable},
      {".A!3% .", Foot, true, 3},
      {".A!3^ .", Mot, true, 2},
      {".A?3  .", Mot, true, 5},
      {".A!1  .", Mot, false, 2},     // a river on another side is not crossed
  };
  for (const RiverCase& c : cases) {
    MapBuilder b(c.picture);
    b.Kind('A', c.type);
    Game g = b.Build();
    EXPECT_EQ(CostFor(g, {b.UnitNo('A')}, b.At(0, 0), b.At(0, 1), c.retreat), c.cost)
        << c.picture << " type " << c.type << (c.retreat ? " retreat" : "");
  }
}

TEST(MoveCost, PontoonOfTheMoversSideBridgesAMajorRiver) {
  MapBuilder b(".AP!3  .");
  b.Kind('P', 34);
  Game g = b.Build();
  EXPECT_EQ(CostFor(g, {b.UnitNo('A')}, b.At(0, 0), b.At(0, 1)), 3);
  g.Unit(b.UnitNo('P')).Side = 2;
  EXPECT_EQ(CostFor(g, {b.UnitNo('A')}, b.At(0, 0), b.At(0, 1)), 6);
}

TEST(MoveCost, TerrainCitiesAndRefusals) {
  struct Case {
    const char* enter;
    int32_t type;
    int32_t cost;
  };
  const Case cases[] = {
      {".", Mot, 2},  {"r", Mot, 3},  {"m", Mot, 4}, {"m", Foot, 3}, {"F", Mot, 4}, {"f", Sup, 3},
      {"C", Foot, 3}, {"T", Foot, 2}, {"s", Foot, MoveImpassable},  {"#", Mot, MoveMapBorder},
      {"w", Foot, MoveWater},         {"_", Mot, MoveNoCost},       {"_=", Mot, 1},
  };
  for (const Case& c : cases) {
    MapBuilder b(std::string(".=A  ") + c.enter);
    b.Kind('A', c.type);
    Game g = b.Build();
    EXPECT_EQ(CostFor(g, {b.UnitNo('A')}, b.At(0, 0), b.At(0, 1)), c.cost) << c.enter;
  }
  // A damaged city or town costs one more.
  MapBuilder b(".A  C  T");
  Game g = b.Build();
  g.CityTable[1].CityDmg = 1;
  g.CityTable[2].CityDmg = 1;
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), 4);
  g.Unit(a).Hex = b.At(0, 1);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2)), 3);
}

TEST(MoveCost, RoadsReplaceTheTerrainCost) {
  MapBuilder b(".=A  F=  F-  F=*  F");
  b.Kind('A', Mot);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), 1);  // major road into heavy forest
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2)), 2);  // the minor road's own flag decides
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 2), b.At(0, 3)), 2);  // a damaged road costs one more
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 3), b.At(0, 4)), 4);  // no road in the hex entered
}

TEST(MoveCost, WeatherAddsByClass) {
  struct Case {
    int32_t weather, type, cost;
  };
  const Case cases[] = {
      {WxHeavyRain, Foot, 4}, {WxHeavyRain, Mot, 3}, {WxHeavyRain, Sup, 3},
      {WxRain, Foot, 3},      {WxRain, Mot, 2},      {WxOvercast, Foot, 2},
  };
  for (const Case& c : cases) {
    MapBuilder b(".A  .");
    b.Kind('A', c.type);
    Game g = b.Build();
    g.Play.Weather = c.weather;
    EXPECT_EQ(CostFor(g, {b.UnitNo('A')}, b.At(0, 0), b.At(0, 1)), c.cost) << c.weather << "/" << c.type;
  }
}

TEST(MoveCost, NavalUnitsFollowRiversAndWater) {
  MapBuilder b(".A!3  .!6  .  w");
  b.Kind('A', 30);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), 2);  // both hexes on rivers; rivers do not slow boats
  g.Play.Weather = WxHeavyRain;
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), 4);
  g.Play.Weather = WxClear;
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2)), MoveNotNavigable);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 2), b.At(0, 3)), 2);  // onto a lake
  // A land unit in the stack keeps it off the water.
  MapBuilder mixed(".AB  w");
  mixed.Kind('A', 30);
  Game m = mixed.Build();
  EXPECT_EQ(CostFor(m, {mixed.UnitNo('A'), mixed.UnitNo('B')}, mixed.At(0, 0), mixed.At(0, 1)), MoveWater);
}

TEST(MoveCost, EnemyHexesZonesAndStackingBlock) {
  MapBuilder b(".A  .a  .  .BCDEFGHI");
  Game g = b.Build();
  ComputeZonesOfControl(g);
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), MoveEnemyHex);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 0)), MoveBlocked);
  g.Unit(a).Hex = b.At(0, 2);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 2), b.At(0, 3)), MoveBlocked);  // eight German ground units already
  g.Unit(a).Hex = b.At(0, 3);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 3), b.At(0, 2), true), MoveEnemyZoc);
  g.Play.ForceMove = true;
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 3), b.At(0, 2)), MoveEnemyZoc);
}

TEST(MoveCost, LeavingAnEnemyZoneCostsByTheOddsColumn) {
  // The enemy projects `enemy` into the mover's hex, which is not where it began the turn.
  struct Case {
    int32_t enemy, mover, extra;
  };
  const Case cases[] = {
      {4, 1, 3},   // 25%: column 1
      {4, 3, 3},   // 75%: column 4
      {4, 4, 2},   // 100%: column 5
      {4, 8, 2},   // 200%: column 7
      {4, 9, 1},   // 225%: column 8
      {4, 20, 1},  // 500%: column 10
      {4, 21, 0},  // 525%: column 11
  };
  for (const Case& c : cases) {
    for (int32_t type : {Foot, 30}) {  // a boat on the river pays the same extra
      MapBuilder b(".  .A!36  .!6");
      b.Kind('A', type);
      b.Set('A', [&](UnitRec& u) { u.AtkStr = c.mover; u.StartHex = NoHex; });
      Game g = b.Build();
      g.Hex(b.At(0, 1)).ZocSide = ZocSoviet;
      g.Hex(b.At(0, 1)).ZocStrSov = c.enemy;
      const int32_t base = type == Foot ? 6 : 2;  // the foot unit wades the major river beyond
      EXPECT_EQ(CostFor(g, {b.UnitNo('A')}, b.At(0, 1), b.At(0, 2)), base + c.extra)
          << c.enemy << " vs " << c.mover << " type " << type;
    }
  }
}

TEST(MoveCost, TheStartHexIsLeftFreely) {
  MapBuilder b(".a  .A  .");
  Game g = b.Build();
  ComputeZonesOfControl(g);
  const int32_t a = b.UnitNo('A');
  ASSERT_EQ(g.Hex(b.At(0, 1)).ZocSide, ZocSoviet);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2)), 2);  // StartHex is its hex
  g.Unit(a).StartHex = b.At(0, 0);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2)), 4);  // 3 against 3: column 5
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2), true), 2);  // retreats pay no exit cost
}

TEST(MoveCost, RailStepsFollowTheRailLines) {
  MapBuilder b(".+A  .+  .:  .  .+*  .+");
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  g.Unit(a).OnRail = 1;
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), 1);
  EXPECT_EQ(PriceFor(g, {a}, b.At(0, 0), b.At(0, 1), false).PerClass[RailMoveClass], 1);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 1), b.At(0, 2)), 2);  // light rail
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 2), b.At(0, 3)), MoveNoRail);
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 4), b.At(0, 5)), MoveRailCut);
  g.Play.Weather = WxHeavyRain;
  EXPECT_EQ(CostFor(g, {a}, b.At(0, 0), b.At(0, 1)), 2);
}

TEST(StackMoveClass, GoverningClassAndFewestPoints) {
  MapBuilder b(".ABCD");
  b.Kind('A', Foot).Kind('B', Mot).Kind('C', Mot).Kind('D', Sup);
  b.Set('C', [](UnitRec& u) { u.MPLeft = 5; u.RailMP = 0; });
  b.Set('B', [](UnitRec& u) { u.RailMP = 12; });
  Game g = b.Build();
  const std::vector<int32_t> list = {b.UnitNo('A'), b.UnitNo('B'), b.UnitNo('C'), b.UnitNo('D')};
  EXPECT_EQ(StackMoveClass(g, list, false, false), 5);
  EXPECT_EQ(g.Play.GovClass, CatMotorised);
  EXPECT_EQ(g.Play.ClassPresent[0], 3);
  EXPECT_EQ(g.Play.ClassMP[CatLeg], 6);
  EXPECT_EQ(g.Play.ClassMP[CatSupport], 4);
  EXPECT_EQ(StackMoveClass(g, list, true, false), 12);  // the fewest rail points that are not spent
  EXPECT_EQ(g.Play.GovClass, RailMoveClass);
  EXPECT_EQ(StackMoveClass(g, list, false, true), 9);
  EXPECT_EQ(g.Play.ClassMP[CatSupport], 9);
  EXPECT_EQ(StackMoveClass(g, {}, false, false), 0);
  // A stack whose rail points are all spent does not move by rail.
  for (int32_t n : list) g.Unit(n).RailMP = 0;
  EXPECT_EQ(StackMoveClass(g, list, true, false), 0);
}

TEST(Stacking, LimitsBySideAndCity) {
  struct Case {
    const char* picture;  // the hex entered, then the joining unit's letter in the next hex
    bool allowed;
  };
  const Case cases[] = {
      {".abcdef  .g", false},   // a Soviet stack of 6 takes no 7th
      {".abcde  .g", true},
      {"Tabcd  .g", false},     // 4 in a town
      {"Tabc  .g", true},
      {".ABCDEFG  .H", true},   // a German stack holds 8
      {".ABCDEFGH  .I", false},
      {"CABCDEF  .G", false},   // 6 in a city
      {"CABCDE  .G", true},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    Game g = b.Build();
    const int32_t joiner = g.UnitCount;
    EXPECT_EQ(StackingAllows(g, b.At(0, 0), joiner), c.allowed) << c.picture;
    EXPECT_EQ(StackingRoom(g, b.At(0, 0), StackGround, g.Unit(joiner).Side), c.allowed) << c.picture;
  }
}

TEST(Stacking, HQsAndAirUnitsCountApart) {
  MapBuilder b(".ABCDEFGH  .IJKLM  .N");
  for (char c : std::string("IJKL")) b.Kind(c, 1);
  b.Kind('M', 26).Kind('N', 1);
  Game g = b.Build();
  EXPECT_FALSE(StackingAllows(g, b.At(0, 1), b.UnitNo('N')));  // a fifth HQ
  EXPECT_TRUE(StackingRoom(g, b.At(0, 1), StackAir, 1));
  EXPECT_TRUE(StackingRoom(g, b.At(0, 0), StackHQ, 1));       // HQs do not count as ground units
  EXPECT_TRUE(StackingRoom(g, b.At(0, 0), StackAir, 1));
  EXPECT_FALSE(StackingRoom(g, b.At(0, 0), StackGround, 1));
  EXPECT_FALSE(StackingAllows(g, NoHex, b.UnitNo('N')));
}

}  // namespace
}  // namespace ov
