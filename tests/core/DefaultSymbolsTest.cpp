/*
 * Checks that symbol numbers and their meanings agree in both directions. LineSymbol and
 * UnitSymbol turn a meaning into a number, the Describe functions turn a number back into its
 * meaning, and the sweeps go there and back. The numbers or names met on the way are put into
 * sets, so that a duplicate fails where it turns up. Other tests hold tables of fixed numbers
 * against their descriptions. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>
#include <vector>

#include "state/DefaultSymbols.h"
#include "state/Vocab.h"

namespace ov::defsym {
namespace {

TEST(DefaultSymbols, EveryLineKindAndHexsideSetHasItsOwnSymbol) {
  std::set<int32_t> seen;
  for (int k = 0; k < LineKindCount; ++k) {
    const LineKind kind = static_cast<LineKind>(k);
    // The hexsides are a bit mask. It starts at 1 because a line that touches no hexside has no
    // symbol.
    for (unsigned sides = 1; sides <= AllSides; ++sides) {
      const int32_t n = LineSymbol(kind, sides);
      // A number out of range ends the test here, before a description is looked up with it.
      ASSERT_GE(n, 0);
      ASSERT_LT(n, TerrainSymbolCount);
      EXPECT_TRUE(seen.insert(n).second) << "symbol " << n << " used twice";
      const TerrainSymbolInfo info = DescribeTerrainSymbol(n);
      EXPECT_EQ(info.Look, TerrainLook::Line) << n;
      EXPECT_EQ(info.Line, kind) << n;
      EXPECT_EQ(info.Sides, sides) << n;
    }
  }
  // Six line kinds with 63 non-empty sets of hexsides each make 378 different numbers. The figures
  // are written out, so a change to LineKindCount or AllSides also fails here.
  EXPECT_EQ(seen.size(), 6u * 63u);
  EXPECT_EQ(LineSymbol(LineKind::MajorRoad, 0), -1);
  // 64 is the first bit above the six hexsides (AllSides is 63), so the mask is refused with -1
  // like the empty one.
  EXPECT_EQ(LineSymbol(LineKind::MinorRiver, 64), -1);
}

TEST(DefaultSymbols, LineSymbolsCarryTheRulesTypeAndHexsides) {
  struct Case { LineKind Kind; int32_t TerType; };
  const Case cases[] = {{LineKind::MajorRoad, TerMajorRoad}, {LineKind::MinorRoad, TerMinorRoad},
                        {LineKind::HeavyRail, TerHeavyRail}, {LineKind::LightRail, TerLightRail},
                        {LineKind::MajorRiver, TerMajorRiver}, {LineKind::MinorRiver, TerMinorRiver}};
  for (const Case& c : cases) {
    // One side, two sides (9 = 1 + 8), three sides (42 = 2 + 8 + 32) and all six.
    for (unsigned sides : {1u, 9u, 42u, 63u}) {
      const TerrainSymbolInfo info = DescribeTerrainSymbol(LineSymbol(c.Kind, sides));
      EXPECT_EQ(info.TerType, c.TerType);
      EXPECT_EQ(info.Sides, sides);
    }
  }
  // The name lists the hexsides as the editor's side boxes number them.
  EXPECT_STREQ(DescribeTerrainSymbol(LineSymbol(LineKind::MajorRoad, SideBit(3) | SideBit(6))).Name,
               "Major Road 3-6");
  EXPECT_STREQ(DescribeTerrainSymbol(LineSymbol(LineKind::MinorRiver, AllSides)).Name, "Minor River 1-2-3-4-5-6");
}

// The numbers the renderer, the editor and a new map's special symbols use.
TEST(DefaultSymbols, FixedTerrainNumbersMeanWhatTheRendererDraws) {
  struct Case { int32_t No; TerrainLook Look; int32_t TerType; };
  // The numbers are literals and not named constants, so that renumbering a symbol fails here even
  // when its constant and its description move together.
  const Case cases[] = {
      {0, TerrainLook::Clear, TerClear},          {1, TerrainLook::MapOverlay, TerNone},
      {3, TerrainLook::HotHex, TerNone},          {4, TerrainLook::MapBorder, TerMapBorder},
      {58, TerrainLook::ComputerMarkSoviet, 0},   {60, TerrainLook::ComputerMarkGerman, 0},
      {67, TerrainLook::AirMissionHex, 0},        {86, TerrainLook::VictoryObjective, 0},
      {87, TerrainLook::Reinforcement, 0},        {128, TerrainLook::LegalMove, 0},
      {132, TerrainLook::CombatHex, 0},           {133, TerrainLook::Fortification, 0},
      {134, TerrainLook::AirField, 0},            {135, TerrainLook::BombingTarget, 0},
      {136, TerrainLook::AirSupportOverlay, 0},   {137, TerrainLook::BombingMark, 0},
      {138, TerrainLook::BombDamage, 0},          {139, TerrainLook::FormationMark, 0},
      {140, TerrainLook::CSNet, 0},               {141, TerrainLook::Engineering, 0},
  };
  for (const Case& c : cases) {
    const TerrainSymbolInfo info = DescribeTerrainSymbol(c.No);
    EXPECT_EQ(info.Look, c.Look) << c.No;
    EXPECT_EQ(info.TerType, c.TerType) << c.No;
  }
}

TEST(DefaultSymbols, PrimaryTerrainAndOverlaysHaveTheirTypes) {
  struct Case { int32_t No; int32_t TerType; };
  // Several symbols may share one rules type: an overlay has the type of its primary terrain,
  // farmland counts as clear and hills as rough. A type therefore can't be turned back into a
  // single symbol.
  const Case cases[] = {{SymRough, TerRough}, {SymMarsh, TerMarsh}, {SymSwamp, TerSwamp}, {SymLake, TerLake},
                        {SymSea, TerSea}, {SymHeavyForest, TerHeavyForest}, {SymLightForest, TerLightForest},
                        {SymHeavyForestOverlay, TerHeavyForest}, {SymLightForestOverlay, TerLightForest},
                        {SymRoughOverlay, TerRough}, {SymMarshOverlay, TerMarsh}, {SymFarmland, TerClear},
                        {SymHills, TerRough}, {SymCity, TerNone}, {SymTown, TerNone}};
  for (const Case& c : cases) EXPECT_EQ(DescribeTerrainSymbol(c.No).TerType, c.TerType) << c.No;
  // Each bridge series is six numbers in a row, one for each hexside: side 1 is the first number
  // itself, side 6 the first plus 5.
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(DescribeTerrainSymbol(SymRoadBridgeFirst + d - 1).Look, TerrainLook::RoadBridge);
    EXPECT_EQ(DescribeTerrainSymbol(SymRailBridgeFirst + d - 1).Sides, SideBit(d));
  }
}

TEST(DefaultSymbols, NamesFitTheSetFileAndAreUnique) {
  std::set<std::string> terrain;
  for (int n = 0; n < TerrainSymbolCount; ++n) {
    const std::string name = DescribeTerrainSymbol(n).Name;
    EXPECT_FALSE(name.empty()) << n;
    // The limit leaves little room: "Minor River 1-2-3-4-5-6" already takes 23 of the 25
    // characters.
    EXPECT_LE(name.size(), 25u) << n;
    EXPECT_TRUE(terrain.insert(name).second) << name;
  }
  std::set<std::string> units;
  for (int n = 0; n < UnitSymbolCount; ++n) {
    const std::string name(DescribeUnitSymbol(n).Name);
    EXPECT_FALSE(name.empty()) << n;
    EXPECT_LE(name.size(), 25u) << n;
    EXPECT_TRUE(units.insert(name).second) << name;
  }
}

TEST(DefaultSymbols, FixedUnitNumbersMeanWhatTheRendererShows) {
  struct Case { int32_t No; int32_t Side; UnitLook Look; };
  const Case cases[] = {{0, 2, UnitLook::Unknown}, {2, 1, UnitLook::Unknown}, {8, 2, UnitLook::Emblem},
                        {12, 1, UnitLook::Rabble}, {84, 2, UnitLook::Rabble},
                        {28, 1, UnitLook::ReorganizedInfantry}, {83, 2, UnitLook::ReorganizedInfantry}};
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeUnitSymbol(c.No).Side, c.Side) << c.No;
    EXPECT_EQ(DescribeUnitSymbol(c.No).Look, c.Look) << c.No;
  }
  // The Germans have no emblem picture of their own; asking for one gives the number of their
  // unknown unit.
  EXPECT_EQ(UnitSymbol(1, UnitLook::Emblem), USymGermanUnknown);
}

TEST(DefaultSymbols, EveryPictureExistsForBothSidesOnce) {
  std::set<int32_t> used;
  for (int side = 1; side <= 2; ++side)
    for (int look = 0; look < UnitLookCount; ++look) {
      const UnitLook l = static_cast<UnitLook>(look);
      const int32_t n = UnitSymbol(side, l);
      ASSERT_GE(n, 0);
      ASSERT_LT(n, UnitSymbolCount);
      // This number belongs to the German unknown unit, so the insert would fail as a duplicate
      // and the description would not say Emblem. Only its range is checked.
      if (side == 1 && l == UnitLook::Emblem) continue;
      EXPECT_TRUE(used.insert(n).second) << n;
      EXPECT_EQ(DescribeUnitSymbol(n).Side, side);
      EXPECT_EQ(DescribeUnitSymbol(n).Look, l);
    }
  // The numbers are in range and differ from each other, so an equal count means that no unit
  // symbol is left without a side and a look.
  EXPECT_EQ(used.size(), static_cast<std::size_t>(UnitSymbolCount));
}

TEST(DefaultSymbols, AnHQsSizeIsNamedAsItsCounter) {
  constexpr int32_t TypeHQ = 1;
  for (const int32_t side : {1, 2}) {
    const std::string prefix = side == 1 ? "German HQ " : "Soviet HQ ";
    // Below the front: army, corps, division; the Soviet front is named so too.
    for (int32_t size = side == 1 ? 3 : 2; size <= 5; ++size) {
      // Type and size give the look, side and look give the number, and the number gives the name.
      // German size 3, for example, goes through HqArmy and must end as "German HQ " with
      // SizeName(3).
      const UnitSymbolInfo info = DescribeUnitSymbol(UnitSymbol(side, DefaultLookOfType(TypeHQ, size)));
      EXPECT_EQ(info.Name, prefix + std::string(SizeName(size))) << "size " << size;
    }
  }
}

TEST(DefaultSymbols, EveryUnitTypeHasAFittingPicture) {
  for (int32_t type = 1; type <= 48; ++type) {
    const UnitLook look = DefaultLookOfType(type, 5);
    // Comparing the two answers catches both errors: an air unit with a ground picture and a
    // ground unit with an air picture.
    EXPECT_EQ(IsAirLook(look), TypeInfo(type).Category == CatAir) << type;
  }
  // For an HQ the size picks the picture, from 2 for a front to 5 for a division.
  EXPECT_EQ(DefaultLookOfType(1, 2), UnitLook::HqFront);
  EXPECT_EQ(DefaultLookOfType(1, 3), UnitLook::HqArmy);
  EXPECT_EQ(DefaultLookOfType(1, 4), UnitLook::HqCorps);
  EXPECT_EQ(DefaultLookOfType(1, 5), UnitLook::HqDivision);
  EXPECT_EQ(DefaultLookOfType(38, 9), UnitLook::Partisan);
  EXPECT_EQ(DefaultLookOfType(34, 9), UnitLook::PontoonBridge);
  EXPECT_EQ(DefaultLookOfType(30, 9), UnitLook::Flotilla);
}

}  // namespace
}  // namespace ov::defsym
