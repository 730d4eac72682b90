/*
 * Holds the game's fixed vocabularies and results tables, with bounds-checked lookups over them.
 * Build expands the compact rows below into tables indexed directly by code, class, size or roll;
 * InitStaticTables keeps the single result, and the lookups reach it through Vocab, so whichever
 * call comes first builds it. A code out of range gives a neutral answer, such as an empty name, 0
 * or false, rather than an error.
 */
#include "state/Vocab.h"

#include "state/Records.h"

namespace ov {

namespace {

// This number and the next are positions in the ClassNames list filled by Build, where 9 is Marine
// and 19 is Riverine, so they must change together with that list.
constexpr int32_t ClassMarine = 9;
constexpr int32_t RiverineClass = 19;

// One unit type as listed in the source. Code decides where Build stores it, while the row's place
// in TypeRows becomes its list position.
struct TypeRow {
  int32_t Code;
  std::string_view Name;
  int32_t Category;
  int32_t MoveSound;
  bool Armour;
  std::array<int32_t, 2> Missions;  // allowed missions among 1..4, 0 = none
};

// In list order: the editor's type box shows them this way.
constexpr TypeRow TypeRows[UnitTypeListCount] = {
    {1, "HQ", 1, 3, false, {}},
    {2, "Infantry", 2, 1, false, {}},
    {14, "Motorized Infantry", 1, 3, false, {}},
    {31, "Mechanized Infantry", 1, 3, false, {}},
    {3, "KG Infantry", 2, 1, false, {}},
    {4, "KG Mech Infantry", 1, 3, false, {}},
    {5, "Reserve Infantry", 2, 1, false, {}},
    {6, "Panzer", 1, 4, true, {}},
    {7, "Panzer Grenadier", 1, 4, true, {}},
    {10, "KG Tank/Panzer", 1, 4, true, {}},
    {11, "KG Panzer", 1, 4, true, {}},
    {12, "KG Panzer Gren.", 1, 4, true, {}},
    {8, "Tank", 1, 4, true, {}},
    {9, "Heavy Tank", 1, 4, true, {}},
    {13, "StuG", 1, 4, true, {}},
    {15, "Artillery", 3, 3, true, {}},
    {16, "FlaK", 3, 3, false, {}},
    {37, "Rocket Artillery", 3, 3, true, {}},
    {35, "SU/ISU", 1, 3, true, {}},
    {36, "Heavy SU/ISU", 1, 3, true, {}},
    {33, "FlameThrower", 3, 3, false, {}},
    {17, "Cavalry", 2, 2, false, {}},
    {18, "Guards Cavalry", 2, 2, false, {}},
    {19, "Security", 2, 1, false, {}},
    {20, "Polizei", 2, 1, false, {}},
    {21, "Engineer", 2, 1, false, {}},
    {22, "Support", 2, 1, false, {}},
    {23, "Garrison", 2, 1, false, {}},
    {38, "Partisan", 2, 1, false, {}},
    {32, "Fortified Region", 2, 1, false, {}},
    {24, "Kampfgruppe", 1, 2, false, {}},
    {25, "Motorized Kampfgruppe", 2, 3, false, {}},
    {26, "FW 190F", 4, 5, false, {1, 2}},
    {27, "Ju 87", 4, 5, false, {2, 0}},
    {28, "Me 109G", 4, 5, false, {1, 2}},
    {29, "He 111", 4, 5, false, {3, 0}},
    {39, "Yak 3", 4, 5, false, {1, 0}},
    {40, "Yak 9D", 4, 5, false, {1, 0}},
    {41, "La 7", 4, 5, false, {1, 2}},
    {42, "La 5FN", 4, 5, false, {1, 0}},
    {43, "IL 2", 4, 5, false, {2, 0}},
    {44, "IL 10", 4, 5, false, {2, 0}},
    {45, "Tu 2", 4, 5, false, {3, 0}},
    {46, "Tu 3", 4, 5, false, {3, 0}},
    {47, "B-25", 4, 5, false, {3, 0}},
    {48, "Recon", 4, 5, false, {4, 0}},
    {30, "Flotilla", 5, 3, false, {}},
    {34, "Pontoon Bridge", 3, 1, false, {}},
};

// Rows are the modified roll and columns the odds, lowest first. Columns count from 0 here but
// from 1 in the finished table. Along a row the losses move from attacker to defender: row 0 runs
// from {100, 0} to {0, 11}.
constexpr CombatResult CombatRowsInit[CombatRows][OddsColumns] = {
    {{100, 0}, {100, 0}, {13, 0}, {12, 0}, {12, 0}, {12, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 10}, {1, 10}, {1, 10}, {0, 11}},
    {{100, 0}, {13, 0}, {12, 0}, {12, 0}, {12, 0}, {2, 0}, {11, 0}, {11, 0}, {1, 0}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 1}, {0, 12}},
    {{13, 0}, {12, 0}, {12, 0}, {12, 0}, {2, 0}, {11, 0}, {11, 0}, {1, 0}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {0, 1}, {0, 11}, {0, 12}},
    {{12, 0}, {12, 0}, {12, 0}, {11, 0}, {11, 0}, {1, 0}, {1, 0}, {1, 10}, {10, 10}, {0, 10}, {0, 10}, {0, 1}, {0, 2}, {0, 12}, {0, 13}},
    {{12, 0}, {12, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 10}, {1, 10}, {0, 10}, {0, 1}, {0, 1}, {0, 2}, {0, 12}, {0, 13}, {0, 13}},
    {{12, 0}, {1, 0}, {10, 0}, {1, 0}, {1, 0}, {10, 0}, {1, 10}, {10, 10}, {0, 1}, {0, 1}, {0, 2}, {0, 13}, {0, 13}, {0, 13}, {0, 100}},
    {{1, 0}, {10, 0}, {10, 0}, {1, 0}, {10, 0}, {10, 10}, {10, 1}, {0, 1}, {0, 1}, {0, 2}, {0, 12}, {0, 13}, {0, 13}, {0, 13}, {0, 100}},
    {{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 1}, {0, 1}, {0, 2}, {0, 12}, {0, 13}, {0, 13}, {0, 13}, {0, 100}, {0, 100}},
    {{10, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 1}, {0, 1}, {0, 1}, {0, 2}, {0, 12}, {0, 13}, {0, 13}, {0, 13}, {0, 14}, {0, 100}, {0, 100}},
    {{10, 0}, {10, 0}, {10, 10}, {10, 1}, {0, 11}, {0, 2}, {0, 2}, {0, 12}, {0, 13}, {0, 13}, {0, 13}, {0, 14}, {0, 100}, {0, 100}, {0, 100}},
    {{10, 0}, {10, 10}, {0, 1}, {0, 1}, {0, 2}, {0, 12}, {0, 12}, {0, 13}, {0, 13}, {0, 13}, {0, 14}, {0, 100}, {0, 100}, {0, 100}, {0, 100}},
    {{10, 10}, {0, 10}, {0, 11}, {0, 2}, {0, 12}, {0, 12}, {0, 12}, {0, 13}, {0, 13}, {0, 14}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}},
};

// Laid out like the table above, for rolls 0..5 and five columns.
constexpr CombatResult AirRowsInit[AirCombatRows][AirOddsColumns] = {
    {{12, 0}, {11, 0}, {11, 0}, {10, 0}, {10, 0}},
    {{11, 0}, {11, 0}, {10, 0}, {10, 10}, {0, 10}},
    {{11, 0}, {10, 0}, {10, 0}, {0, 10}, {0, 10}},
    {{11, 0}, {10, 10}, {0, 10}, {0, 10}, {0, 11}},
    {{10, 0}, {0, 10}, {0, 10}, {0, 11}, {0, 11}},
    {{0, 10}, {0, 11}, {0, 11}, {0, 11}, {0, 12}},
};

// For the unit types the order of steps matters: the defaults go to all 50 codes first, then the
// 48 rows overwrite theirs.
StaticTables Build() {
  StaticTables t{};
  t.Terrain = {{{"None", 0}, {"Clear", 0}, {"Rough", 2}, {"Marsh", 2}, {"Swamp", 0}, {"Lake", 0},
                {"Sea", 0}, {"Heavy Forest", 2}, {"Light Forest", 1}, {"Heavy Rail", 0},
                {"Light Rail", 0}, {"Major Road", 0}, {"Minor Road", 0}, {"Major River", 0},
                {"Minor River", 0}, {"Map Border", 0}}};

  // Every code starts with no type: "none" and "relocate" allowed, no armour.
  for (auto& info : t.UnitTypes) {
    // Codes 0 and 49 have no row and keep these values. ListPos must be -1 because 0 is a real
    // position, that of HQ.
    info = UnitTypeInfo{{}, -1, CatNone, 0, false, {}};
    info.Missions[MsnNone] = true;
    info.Missions[MsnRelocate] = true;
  }
  // Fills two tables that are each other's inverse. Motorized Infantry, code 14 in the third row,
  // gives UnitTypes[14].ListPos = 2 and TypeAtListPos[2] = 14. This holds only while each code has
  // a single row.
  for (int pos = 0; pos < UnitTypeListCount; ++pos) {
    const TypeRow& row = TypeRows[pos];
    UnitTypeInfo& info = t.UnitTypes[static_cast<size_t>(row.Code)];
    info.Name = row.Name;
    info.ListPos = pos;
    info.Category = row.Category;
    info.MoveSound = row.MoveSound;
    info.Armour = row.Armour;
    for (int32_t m : row.Missions) {
      // A 0 merely pads the pair. FW 190F with {1, 2} ends up with missions 0, 1, 2 and 5.
      if (m != 0) info.Missions[static_cast<size_t>(m)] = true;
    }
    t.TypeAtListPos[static_cast<size_t>(pos)] = row.Code;
  }

  // The empty first name fills index 0, so that a class number serves as the index unchanged.
  // Reordering the names would rename the classes of existing units.
  t.ClassNames = {"",
                  "Wehrmacht Infantry", "Wehrmacht Armor", "Wehrmacht Security", "Luftwaffe",
                  "Luftwaffe Ground", "Waffen SS", "SS Polizei", "SS Death Head", "Marine",
                  "Hungarian", "Foreign", "Soviet Infantry", "Soviet Armor", "Soviet Guards",
                  "Guards Armor", "NKVD", "Partisans", "Polish Reds", "Riverine", "Soviet Air"};
  // Size 3 is the army: the Soviet Army HQs of the command rules and the "HQ Army" counters.
  t.SizeNames = {"",        "Theatre",  "Front",     "Army",       "Corps",   "Division", "Brigade",
                 "Regiment", "Gruppe",  "Battalion", "Company",    "Platoon", "Squad"};

  // Moves each cell one column to the right, so column 0 keeps the zeros of t{} and is no real
  // result. Roll 0 at column 3 reads {13, 0}, the third cell of the first source row.
  for (int r = 0; r < CombatRows; ++r)
    for (int c = 0; c < OddsColumns; ++c) t.CombatTable[static_cast<size_t>(r)][static_cast<size_t>(c + 1)] = CombatRowsInit[r][c];
  for (int r = 0; r < AirCombatRows; ++r)
    for (int c = 0; c < AirOddsColumns; ++c) t.AirCombatTable[static_cast<size_t>(r)][static_cast<size_t>(c + 1)] = AirRowsInit[r][c];
  return t;
}

}  // namespace

const StaticTables& InitStaticTables() {
  // A local static is built on the first call, once even if threads arrive together, so other
  // globals may use the tables during their own start-up. References to it stay valid until the
  // program exits.
  static const StaticTables tables = Build();
  return tables;
}

const UnitTypeInfo& TypeInfo(int32_t unitType) {
  const auto& types = Vocab().UnitTypes;
  // Entry 0 holds the "no type" defaults, so the caller gets a usable reference for a bad code.
  if (unitType < 0 || unitType >= UnitTypeCodeLimit) return types[0];
  return types[static_cast<size_t>(unitType)];
}

bool TypeAirMissions(int32_t unitType, int32_t mission) {
  // Guards the six-entry Missions array. An unknown type still answers true for missions 0 and 5,
  // which the defaults allow.
  if (mission < 0 || mission > MsnRelocate) return false;
  return TypeInfo(unitType).Missions[static_cast<size_t>(mission)];
}

std::string_view TerrainName(int32_t terType) {
  // Code 0 is in range and gives "None"; -1 or 16 gives an empty name.
  if (terType < 0 || terType >= TerrainTypeCount) return {};
  return Vocab().Terrain[static_cast<size_t>(terType)].Name;
}

int32_t TerrainDefValue(int32_t terType) {
  // The same 0 is also the value of real terrain such as Clear, so it does not reveal a bad code.
  if (terType < 0 || terType >= TerrainTypeCount) return 0;
  return Vocab().Terrain[static_cast<size_t>(terType)].DefValue;
}

std::string_view ClassName(int32_t unitClass) {
  // Numbering starts at 1, so class 0 counts as out of range.
  if (unitClass < 1 || unitClass > UnitClassCount) return {};
  return Vocab().ClassNames[static_cast<size_t>(unitClass)];
}

std::string_view SizeName(int32_t unitSize) {
  if (unitSize < 1 || unitSize > UnitSizeCount) return {};
  return Vocab().SizeNames[static_cast<size_t>(unitSize)];
}

int32_t UnitCategory(const UnitRec& u) {
  // The class is tested before the type: a Riverine unit of type Infantry is naval (5), although
  // its type row says 2. With another class and an unknown type the result is 0.
  if (u.UnitClass == ClassMarine || u.UnitClass == RiverineClass) return CatNaval;
  return TypeInfo(u.UnitType).Category;
}

}  // namespace ov
