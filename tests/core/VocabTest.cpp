/*
 * Pins down entries of the fixed tables that describe unit types, classes, sizes, terrain and
 * combat results. Type codes run from 1 to 48, and lookups by code answer codes outside that range
 * with an empty or neutral result instead of failing. UnitCategory works on a unit record and
 * weighs its class as well as its type, while TypeInfo and TypeAirMissions go by the type code.
 * Vocab gives direct access to the list order and the results tables.
 */
#include <gtest/gtest.h>

#include "state/Records.h"
#include "state/Vocab.h"

namespace ov {
namespace {

// The record starts with all fields zero, so type and class are the only things that can affect
// the category.
UnitRec UnitOf(int32_t type, int32_t cls) {
  UnitRec u{};
  u.UnitType = type;
  u.UnitClass = cls;
  return u;
}

TEST(Vocab, CategoryComesFromTypeExceptMarineAndRiverineAreNaval) {
  struct Case { int32_t type, cls, category; };
  // Classes 9 and 19 override the type: type 2 is leg with class 1 but naval with class 9. A
  // flotilla is naval by its type, here with class 12. Codes 0, 49 and -3 have no type entry and
  // so no category.
  const Case cases[] = {
      {2, 1, CatLeg},        // Infantry
      {2, 9, CatNaval},      // Infantry of class Marine
      {6, 19, CatNaval},     // Panzer of class Riverine
      {6, 2, CatMotorised},  // Panzer
      {15, 1, CatSupport},   // Artillery
      {26, 4, CatAir},       // FW 190F
      {30, 12, CatNaval},    // Flotilla
      {25, 1, CatLeg},       // Motorized Kampfgruppe is listed as leg
      {24, 1, CatMotorised}, // Kampfgruppe is listed as motorised
      {0, 1, CatNone},
      {49, 1, CatNone},
      {-3, 1, CatNone},
  };
  for (const Case& c : cases) EXPECT_EQ(UnitCategory(UnitOf(c.type, c.cls)), c.category) << "type " << c.type << " class " << c.cls;
}

TEST(Vocab, ArmourFlagsAndMoveSoundFamilies) {
  struct Case { int32_t type; bool armour; int32_t sound; };
  // The armour flag and the sound are independent of each other: types 15 and 16 share sound 3,
  // yet only 15 has the flag.
  const Case cases[] = {
      {37, true, 3},   // Rocket Artillery
      {15, true, 3},   // Artillery
      {18, false, 2},  // Guards Cavalry
      {16, false, 3},  // FlaK
      {13, true, 4},   // StuG
      {35, true, 3},   // SU/ISU
      {30, false, 3},  // Flotilla
      {34, false, 1},  // Pontoon Bridge
      {48, false, 5},  // Recon
      {24, false, 2},  // Kampfgruppe
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeInfo(c.type).Armour, c.armour) << TypeInfo(c.type).Name;
    EXPECT_EQ(TypeInfo(c.type).MoveSound, c.sound) << TypeInfo(c.type).Name;
  }
}

TEST(Vocab, ListPositionIsNotTheTypeCode) {
  const auto& v = Vocab();
  // List positions count from 0 and type codes from 1. TypeAtListPos and ListPos are inverses:
  // position 2 holds code 14, and code 14 gives position 2. A change to one must be matched in the
  // other.
  EXPECT_EQ(v.TypeAtListPos[0], 1);
  EXPECT_EQ(v.TypeAtListPos[2], 14);
  EXPECT_EQ(v.TypeAtListPos[7], 6);
  EXPECT_EQ(v.TypeAtListPos[46], 30);
  EXPECT_EQ(v.TypeAtListPos[47], 34);
  EXPECT_EQ(TypeInfo(14).ListPos, 2);
  EXPECT_EQ(TypeInfo(34).ListPos, 47);
  EXPECT_EQ(TypeInfo(14).Name, "Motorized Infantry");
  // Every code 1..48 appears exactly once in the list.
  std::array<int, UnitTypeCodeLimit> seen{};
  for (int32_t code : v.TypeAtListPos) ++seen[static_cast<size_t>(code)];
  // A count of exactly 1 rules out both a missing code and a repeated one.
  for (int code = 1; code <= 48; ++code) EXPECT_EQ(seen[static_cast<size_t>(code)], 1) << code;
}

TEST(Vocab, AllowedAirMissions) {
  // The array index is the mission number, 0 to 5.
  struct Case { int32_t type; std::array<bool, 6> missions; };
  const Case cases[] = {
      {26, {true, true, true, false, false, true}},   // FW 190F: AS, GS
      {27, {true, false, true, false, false, true}},  // Ju 87: GS
      {29, {true, false, false, true, false, true}},  // He 111: OB
      {48, {true, false, false, false, true, true}},  // Recon
      {2, {true, false, false, false, false, true}},  // ground types fly nothing but 0 and 5
      {0, {true, false, false, false, false, true}},
      {49, {true, false, false, false, false, true}},
  };
  for (const Case& c : cases)
    for (int m = 0; m <= 5; ++m) EXPECT_EQ(TypeAirMissions(c.type, m), c.missions[static_cast<size_t>(m)]) << "type " << c.type << " mission " << m;
  // Mission numbers outside 0 to 5 are refused even for a type that can fly.
  EXPECT_FALSE(TypeAirMissions(26, 6));
  EXPECT_FALSE(TypeAirMissions(26, -1));
}

TEST(Vocab, TypesWithoutAnEntryHaveNothing) {
  // These are the codes just below and just above the valid range.
  for (int32_t code : {0, 49}) {
    EXPECT_TRUE(TypeInfo(code).Name.empty());
    EXPECT_EQ(TypeInfo(code).Category, CatNone);
    EXPECT_FALSE(TypeInfo(code).Armour);
  }
  // A code far beyond the table also gets the empty entry, so TypeInfo has to check the range
  // before it looks anything up.
  EXPECT_TRUE(TypeInfo(5000).Name.empty());
}

TEST(Vocab, TerrainClassAndSizeNames) {
  EXPECT_EQ(TerrainName(7), "Heavy Forest");
  EXPECT_EQ(TerrainDefValue(2), 2);
  EXPECT_EQ(TerrainDefValue(8), 1);
  EXPECT_EQ(TerrainDefValue(16), 0);
  EXPECT_EQ(ClassName(9), "Marine");
  EXPECT_EQ(ClassName(20), "Soviet Air");
  // Class 20 still has a name and 21 has none. An unknown class gives an empty name, just as size
  // 0 does below.
  EXPECT_TRUE(ClassName(21).empty());
  EXPECT_EQ(SizeName(1), "Theatre");
  EXPECT_EQ(SizeName(12), "Squad");
  EXPECT_TRUE(SizeName(0).empty());
}

TEST(Vocab, ResultsTablesCorners) {
  const auto& t = Vocab().CombatTable;
  // Rows are read from 0 and columns from 1, in this table and in the air table below. Each entry
  // holds separate attacker and defender values, which may be equal, as at [3][9].
  EXPECT_EQ(t[0][1].Atk, 100);
  EXPECT_EQ(t[0][15].Def, 11);
  EXPECT_EQ(t[11][1].Atk, 10);
  EXPECT_EQ(t[11][1].Def, 10);
  EXPECT_EQ(t[5][15].Def, 100);
  EXPECT_EQ(t[3][9].Atk, 10);
  EXPECT_EQ(t[3][9].Def, 10);
  const auto& a = Vocab().AirCombatTable;
  EXPECT_EQ(a[0][1].Atk, 12);
  EXPECT_EQ(a[5][5].Def, 12);
  EXPECT_EQ(a[1][4].Atk, 10);
  EXPECT_EQ(a[1][4].Def, 10);
}

}  // namespace
}  // namespace ov
