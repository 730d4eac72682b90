/*
 * Checks the read-only questions asked of the map: what terrain, roads, rivers and bridges a hex
 * has, which units in its stack count for a purpose, and how far away or how valuable things are.
 * Most tests draw a map as text, adjust units or hexes, build the game and compare the answers;
 * some then change the built game to show which field an answer depends on. Hexes are named by
 * their row and column in the drawing through At, or by a unit letter through HexOf. The last two
 * tests also write to the game, through RecordScore and AddToHexSet.
 */
#include <gtest/gtest.h>

#include <array>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MapSearches.h"
#include "state/Text.h"
#include "rules/Score.h"

namespace ov {
namespace {

// Puts a symbol of the given type (no hexsides) into a free layer of the hex.
void AddLayer(Game& g, int32_t hex, int32_t terType) {
  const int32_t sym = g.TerSymCount++;
  g.TerSym(sym) = TerSymRec{terType, 0, {}};
  // Layers are filled from the first one marked NoHex, so a later call lands in a later layer.
  // FAIL leaves only this helper, not the test that called it.
  for (int32_t& layer : g.Hex(hex).TerLayer) {
    if (layer == NoHex) {
      layer = sym;
      return;
    }
  }
  FAIL() << "no free layer";
}

TEST(HexTerrain, MoveTerrainIsTheHighestAreaLayerOrTheCity) {
  MapBuilder b(R"(
    .   .=  .!3  C   T   _   F
  )");
  Game g = b.Build();
  EXPECT_EQ(HexMoveTerrain(g, b.At(0, 0)), TerClear);
  EXPECT_EQ(HexMoveTerrain(g, b.At(0, 1)), TerClear);  // the road does not govern
  EXPECT_EQ(HexMoveTerrain(g, b.At(0, 3)), MoveTerCity);
  EXPECT_EQ(HexMoveTerrain(g, b.At(0, 4)), MoveTerTown);
  EXPECT_EQ(HexMoveTerrain(g, b.At(0, 5)), -1);
  EXPECT_EQ(HexMoveTerrain(g, b.At(0, 6)), TerHeavyForest);
  EXPECT_EQ(HexMoveTerrain(g, NoHex), -1);

  // A hex whose only terrain is a river.
  const int32_t river = b.At(0, 2);
  // Without its base terrain the hex keeps just the river layer. The list still counts it, but a
  // river is no area terrain, so there is nothing to govern movement and the answer is -1.
  g.Hex(river).TerPrime = NoHex;
  EXPECT_EQ(HexTerrainList(g, river).Count, 1);
  EXPECT_EQ(HexMoveTerrain(g, river), -1);

  // Light forest laid over clear governs; a higher rough layer governs over both.
  const int32_t layered = b.At(0, 0);
  AddLayer(g, layered, TerLightForest);
  EXPECT_EQ(HexMoveTerrain(g, layered), TerLightForest);
  AddLayer(g, layered, TerRough);
  EXPECT_EQ(HexMoveTerrain(g, layered), TerRough);
  // The forest is still found under the rough layer: this question looks beyond the terrain that
  // governs movement.
  EXPECT_TRUE(HexHasForest(g, layered));
}

TEST(HexTerrain, TerrainListRunsFromTheTopLayerAndTheTextNamesEachTypeOnce) {
  MapBuilder b(R"(
    .=  F   .
  )");
  Game g = b.Build();
  const int32_t road = b.At(0, 0);
  const TerrainList list = HexTerrainList(g, road);
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Codes[0], TerMajorRoad);
  EXPECT_EQ(list.Codes[1], TerClear);
  EXPECT_TRUE(list.Present[TerMajorRoad]);
  EXPECT_FALSE(list.Present[TerRough]);
  EXPECT_EQ(HexTerrainText(g, road), " Major Road, Clear ");
  EXPECT_EQ(HexTerrainText(g, b.At(0, 1)), " Heavy Forest ");

  // Rough above clear: clear is left out, and the comma it leaves is cut.
  const int32_t rough = b.At(0, 2);
  // The same type is added twice to show that the text names it once.
  AddLayer(g, rough, TerRough);
  AddLayer(g, rough, TerRough);
  EXPECT_EQ(HexTerrainText(g, rough), " Rough ");
  // With base and layers gone the text is empty, without the spaces that otherwise enclose it.
  g.Hex(rough).TerPrime = NoHex;
  for (int32_t& layer : g.Hex(rough).TerLayer) layer = NoHex;
  EXPECT_EQ(HexTerrainText(g, rough), "");
}

TEST(HexTerrain, RoadAndRailSidesPreferTheMajorKind) {
  MapBuilder b(R"(
    .-  .=  .-
    .+  .:  .
  )");
  Game g = b.Build();
  // Sides are numbered from 1, with 3 to the east and 6 to the west. A side holds 1 for the major
  // kind and 2 for the minor kind.
  const LineSides road = HexRoadSides(g, b.At(0, 1));
  EXPECT_EQ(road.Count, 2);
  EXPECT_EQ(road.Side[3], 1);
  EXPECT_EQ(road.Side[6], 1);
  const LineSides minor = HexRoadSides(g, b.At(0, 0));
  EXPECT_EQ(minor.Side[3], 2);
  // A major and a minor road along the same hexside count as major.
  const int32_t both = b.At(0, 2);
  const int32_t sym = g.TerSymCount++;
  // The sixth flag stands for side 6, where this hex already has its minor road to the middle hex.
  // The major symbol must win, so the side reads 1 and not 2.
  g.TerSym(sym) = TerSymRec{TerMajorRoad, 1, {0, 0, 0, 0, 0, 1}};
  g.Hex(both).TerLayer[3] = sym;
  EXPECT_EQ(HexRoadSides(g, both).Side[6], 1);
  const LineSides rail = HexRailSides(g, b.At(1, 1));
  EXPECT_EQ(rail.Side[6], 2);
  EXPECT_EQ(rail.Count, 1);
  EXPECT_TRUE(HexHasRail(g, b.At(1, 0)));
  EXPECT_FALSE(HexHasRoad(g, b.At(1, 0)));
}

TEST(HexTerrain, RiversAndBridges) {
  MapBuilder b(R"(
    .!3^%  .?2^  .!3
  )");
  Game g = b.Build();
  const RiverSides r = HexRiverSides(g, b.At(0, 0));
  EXPECT_EQ(r.Major[3], 1);
  EXPECT_EQ(r.Minor[3], 0);
  EXPECT_EQ(r.Count, 1);
  EXPECT_EQ(HexRiverSides(g, b.At(0, 1)).Minor[2], 1);
  const BridgeSides br = HexBridgeSides(g, b.At(0, 0));
  EXPECT_TRUE(br.Any);
  EXPECT_EQ(br.Road[0], 1);
  EXPECT_EQ(br.Road[3], 1);
  EXPECT_EQ(br.Rail[3], 1);
  // The kind adds up what crosses: 1 for a road bridge alone, 3 where road and rail bridges are
  // both present, 0 for a river without a bridge.
  EXPECT_EQ(HexBridgeKind(g, b.At(0, 0)), 3);
  EXPECT_EQ(HexBridgeKind(g, b.At(0, 1)), 1);
  EXPECT_EQ(HexBridgeKind(g, b.At(0, 2)), 0);
  EXPECT_FALSE(HexBridgeSides(g, b.At(0, 2)).Any);
}

TEST(HexTerrain, DefenceValueOfTerrainCityAndFort) {
  MapBuilder b(R"(
    CA  Ca  .   r   F
  )");
  Game g = b.Build();
  const int32_t germanCity = b.At(0, 0);
  const int32_t sovietCity = b.At(0, 1);
  for (int32_t hex : {germanCity, sovietCity}) {
    AddLayer(g, hex, TerHeavyForest);
    g.Hex(hex).Fort = 1;
  }
  // City and forest make 2 + 1 = 3, which is the Soviet value below. The fort's 3 would raise that
  // to 6, but 4 is the limit.
  EXPECT_EQ(HexDefTerrain(g, germanCity), 4);  // 2 + 1 + 3, capped
  EXPECT_EQ(HexDefTerrain(g, sovietCity), 3);  // no fortification for the Soviet side
  EXPECT_EQ(HexDefTerrain(g, b.At(0, 2)), 0);
  EXPECT_EQ(HexDefTerrain(g, b.At(0, 3)), 2);
  // The same fort on an empty hex adds nothing, since the bonus needs a German unit holding it.
  g.Hex(b.At(0, 2)).Fort = 1;
  EXPECT_EQ(HexDefTerrain(g, b.At(0, 2)), 0);  // empty: not German-held
}

TEST(HexContents, StackQueriesSkipAirAndNaval) {
  MapBuilder b(R"(
    .ABCD  .   .ab
  )");
  // The stack is listed from the top: an air unit, a naval unit and two HQs. Each query skips a
  // different part of it, so the top ground unit is B while the top land unit is C.
  b.Kind('A', 26).Kind('B', 30).Kind('C', 1).Kind('D', 1).Kind('a', 34);
  b.Set('B', [](UnitRec& u) { u.AA = 1; });
  b.Set('C', [](UnitRec& u) { u.UnitSize = 5; u.Dmo = 1; });
  b.Set('D', [](UnitRec& u) { u.UnitSize = 4; });
  Game g = b.Build();
  const int32_t h = b.At(0, 0);
  EXPECT_EQ(HexOwner(g, h), 1);
  EXPECT_EQ(HexOwner(g, b.At(0, 1)), 0);
  EXPECT_EQ(HexTopGround(g, h), b.UnitNo('B'));  // the air unit on top is passed over
  EXPECT_EQ(HexTopGroundSide(g, h), 1);
  EXPECT_EQ(HexTopLand(g, h), b.UnitNo('C'));    // and the naval one too
  EXPECT_TRUE(HexHasNaval(g, h));
  EXPECT_FALSE(HexHasNaval(g, b.At(0, 2)));
  EXPECT_EQ(HexDemoUnit(g, h), b.UnitNo('C'));
  EXPECT_EQ(HexBestHQ(g, h), b.UnitNo('D'));     // the higher echelon
  // A smaller UnitSize is the higher echelon, so D won with 4 against 5. Equal sizes leave the
  // choice to the stack order, where C comes first.
  g.Unit(b.UnitNo('D')).UnitSize = 5;
  EXPECT_EQ(HexBestHQ(g, h), b.UnitNo('C'));     // first found on ties
  EXPECT_EQ(HexPontoon(g, b.At(0, 2)), b.UnitNo('a'));
  EXPECT_EQ(CountAAA(g, h, 1), 1);
  EXPECT_EQ(CountAAA(g, h, 2), 0);
  EXPECT_EQ(HexAirCount(g, h), 1);
  EXPECT_TRUE(IsEnemyOccupied(g, b.UnitNo('a'), h));
  EXPECT_FALSE(IsEnemyOccupied(g, b.UnitNo('A'), h));
  EXPECT_FALSE(IsEnemyOccupied(g, b.UnitNo('a'), b.At(0, 1)));
}

TEST(HexContents, AdjacentEnemyTakesTheFirstDirection) {
  MapBuilder b(R"(
    .a  .b  .
      .   .A  .c
    .   .d  .
  )");
  Game g = b.Build();
  const int32_t hex = b.HexOf('A');
  EXPECT_EQ(AdjacentEnemyUnit(g, hex, 1), b.UnitNo('b'));  // direction 1 of an odd row
  // The last argument is the side asking, not the side sought: the same hex has no German
  // neighbour for side 2 to find.
  EXPECT_EQ(AdjacentEnemyUnit(g, hex, 2), 0);
  EXPECT_EQ(AdjacentEnemyUnit(g, b.At(2, 2), 2), b.UnitNo('A'));  // direction 1 of an even row
  EXPECT_EQ(AdjacentEnemyUnit(g, b.At(2, 2), 1), b.UnitNo('c'));  // A is passed over, then direction 2
}

TEST(HexContents, WarsawIsTheFirstCitySoNamedOnTheMap) {
  MapBuilder b(R"(
    C   C   C
  )");
  Game g = b.Build();
  EXPECT_EQ(WarsawHex(g), -1);
  SetText(g.CityTable[1].Name, "Warsaw");
  // The first entry has the right name but no hex, and the second has a trailing space, so neither
  // matches and the third city is the answer.
  g.CityTable[1].CityHex = NoHex;
  SetText(g.CityTable[2].Name, "Warsaw ");
  SetText(g.CityTable[3].Name, "Warsaw");
  EXPECT_EQ(WarsawHex(g), b.At(0, 2));
}

TEST(MapSearches, NearestHexesAndExtremeColumns) {
  MapBuilder b(R"(
    .   .@  .   .   .
    .A  .   .   .B  .
    .   .   .   .   .a
  )");
  Game g = b.Build();
  const int32_t from = b.At(2, 0);
  // The search returns a distance, not a hex number. Distance counts the hexes in between, so the
  // neighbouring A is at 0.
  EXPECT_EQ(NearestVPHex(g, from), HexDistance(g, from, b.At(0, 1)));
  EXPECT_EQ(NearestOwnedHex(g, 1, from, OwnedAny), 0);
  EXPECT_EQ(NearestOwnedHex(g, 1, from, OwnedWithHQ), NoneFound);
  EXPECT_EQ(NearestOwnedHex(g, 1, from, OwnedByEnemy), HexDistance(g, from, b.HexOf('a')));
  // A supply source of 0 means out of supply, so A no longer qualifies and B becomes the nearest.
  g.Unit(b.UnitNo('A')).CSSrc = 0;
  EXPECT_EQ(NearestOwnedHex(g, 1, from, OwnedInSupply), HexDistance(g, from, b.HexOf('B')));
  // The last argument picks the lowest (1) or highest (2) column. The drawn columns 0, 3 and 4
  // come out as 2, 5 and 6.
  EXPECT_EQ(SideExtremeCol(g, 1, 1), 2);
  EXPECT_EQ(SideExtremeCol(g, 1, 2), 5);
  EXPECT_EQ(SideExtremeCol(g, 2, 1), 6);
  Game none = MapBuilder(".").Build();
  // A side without units gets 999 as its lowest column and -1 as its highest, values outside the
  // range of columns on this map.
  EXPECT_EQ(SideExtremeCol(none, 1, 1), 999);
  EXPECT_EQ(SideExtremeCol(none, 1, 2), -1);
  EXPECT_EQ(NearestVPHex(none, 0), NoneFound);
}

TEST(MapSearches, NearestAndAdjacentHQ) {
  MapBuilder b(R"(
    .H  .   .   .   .J
    .K  .A  .I  .   .
  )");
  b.Kind('H', 1).Kind('I', 1).Kind('J', 1).Kind('K', 1);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  // The tie below is decided by unit number, so the test first makes sure that K has the lower
  // one.
  ASSERT_LT(b.UnitNo('K'), b.UnitNo('I'));
  EXPECT_EQ(NearestHQ(g, a), b.UnitNo('K'));   // K and I are both adjacent; the lower number wins
  EXPECT_EQ(AdjacentHQ(g, a), b.UnitNo('I'));  // direction 3 comes before direction 6
  g.Unit(b.UnitNo('I')).CSSrc = 0;
  EXPECT_EQ(AdjacentHQ(g, a), b.UnitNo('K'));
  g.Unit(b.UnitNo('K')).CSSrc = 0;
  EXPECT_EQ(AdjacentHQ(g, a), 0);              // H is two hexes away
  // Destroyed HQs are passed over, and the search goes on to H, which is nearer than J.
  g.Unit(b.UnitNo('K')).Status = StDestroyed;
  g.Unit(b.UnitNo('I')).Status = StDestroyed;
  EXPECT_EQ(NearestHQ(g, a), b.UnitNo('H'));
}

TEST(MapSearches, SovietNearbyWithinFiveHexesOfASuppliedActiveUnit) {
  MapBuilder b(R"(
    .A  .   .   .   .   .   .a  .
  )");
  Game g = b.Build();
  const int32_t a = b.HexOf('A');
  const int32_t soviet = b.UnitNo('a');
  EXPECT_EQ(HexDistance(g, a, b.HexOf('a')), 5);
  EXPECT_TRUE(SovietNearby(g, a));
  EXPECT_FALSE(SovietNearby(g, b.At(0, 0) - 1));  // one hex further
  g.Unit(soviet).CSSrc = 0;
  EXPECT_FALSE(SovietNearby(g, a));
  // Supply is restored first, so that only the changed type and class can turn the answer to
  // false.
  g.Unit(soviet).CSSrc = 7000;
  g.Unit(soviet).UnitType = 38;
  g.Unit(soviet).UnitClass = 17;
  EXPECT_FALSE(SovietNearby(g, a));
}

TEST(MapSearches, VictoryPointsGoToTheSideOfTheTopLandUnit) {
  MapBuilder b(R"(
    .@A  .@a  .@  .@Bc
  )");
  b.Kind('B', 30);
  Game g = b.Build();
  g.Hex(b.HexOf('A')).HexVP = 5;
  // The table is indexed by side. The unoccupied victory hex counts for nobody, so entry 0 stays
  // 0.
  const std::array<int32_t, 3> expected{0, 5, 2};  // German 5 against Soviet 1 + 1 under the naval unit
  EXPECT_EQ(HeldVictoryPoints(g), expected);
  RecordScore(g);
  EXPECT_EQ(g.Play.ScoreTable[1], 5);
  EXPECT_EQ(g.Play.ScoreTable[2], 2);
}

TEST(MapSearches, HexSetHoldsTwentyFourHexesAndReportsOverflow) {
  Game g = MapBuilder(".").Build();
  RecordingFrontend fe;
  for (int32_t h = 1; h <= 24; ++h) EXPECT_EQ(AddToHexSet(g, fe, h), h);
  // The set is already full here, yet a hex it holds gives 0 without a message: duplicates are
  // recognised before the overflow is reported. A new hex also gives 0, but with the box, and the
  // set stays at 24.
  EXPECT_EQ(AddToHexSet(g, fe, 5), 0);
  EXPECT_TRUE(fe.Boxes.empty());
  EXPECT_EQ(AddToHexSet(g, fe, 30), 0);
  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Caption, "Diagnostic");
  EXPECT_EQ(fe.Boxes[0].Text, "List[] Overflow 0 0 0 0 0 0 ");
  EXPECT_EQ(g.Play.ReinfHexList.size(), 24u);
}

}  // namespace
}  // namespace ov
