#pragma once
// The static vocabularies: terrain types, unit types, classes, sizes and the two
// results tables. Built once at start and never changed.

#include <array>
#include <cstdint>
#include <string_view>

namespace ov {

inline constexpr int TerrainTypeCount = 16;   // codes 0..15
inline constexpr int UnitTypeCodeLimit = 50;  // codes 0..49; 1..48 are real types
inline constexpr int UnitTypeListCount = 48;  // list positions 0..47
inline constexpr int UnitClassCount = 20;     // classes 1..20
inline constexpr int UnitSizeCount = 12;      // sizes 1..12

enum TerrainType : int32_t {
  TerNone = 0, TerClear, TerRough, TerMarsh, TerSwamp, TerLake, TerSea, TerHeavyForest,
  TerLightForest, TerHeavyRail, TerLightRail, TerMajorRoad, TerMinorRoad, TerMajorRiver,
  TerMinorRiver, TerMapBorder
};

// Unit categories; also the movement classes of the movement rules.
enum Category : int32_t { CatNone = 0, CatMotorised = 1, CatLeg = 2, CatSupport = 3, CatAir = 4, CatNaval = 5 };
inline constexpr int32_t RailMoveClass = 6;

enum AirMission : int32_t { MsnNone = 0, MsnSuperiority, MsnGroundSupport, MsnBombing, MsnRecon, MsnRelocate };

struct TerrainTypeInfo {
  std::string_view Name;
  int32_t DefValue;
};

struct UnitTypeInfo {
  std::string_view Name;  // empty for codes without a type
  int32_t ListPos;        // -1 for codes without a type
  int32_t Category;       // 0 for codes without a type
  int32_t MoveSound;      // family of the move sound
  bool Armour;
  std::array<bool, 6> Missions;  // by mission 0..5; 0 and 5 always allowed
};

// One cell of a results table: attacker result / defender result.
struct CombatResult {
  int32_t Atk;
  int32_t Def;
};

inline constexpr int CombatRows = 12;     // modified roll 0..11
inline constexpr int OddsColumns = 15;    // columns 1..15
inline constexpr int AirCombatRows = 6;   // roll 0..5
inline constexpr int AirOddsColumns = 5;  // columns 1..5

struct StaticTables {
  std::array<TerrainTypeInfo, TerrainTypeCount> Terrain;
  std::array<UnitTypeInfo, UnitTypeCodeLimit> UnitTypes;       // by type code
  std::array<int32_t, UnitTypeListCount> TypeAtListPos;        // list position -> type code
  std::array<std::string_view, UnitClassCount + 1> ClassNames; // by class 1..20
  std::array<std::string_view, UnitSizeCount + 1> SizeNames;   // by size 1..12
  // [row][column], column 1-based (entry 0 unused).
  std::array<std::array<CombatResult, OddsColumns + 1>, CombatRows> CombatTable;
  std::array<std::array<CombatResult, AirOddsColumns + 1>, AirCombatRows> AirCombatTable;
};

// The one set of static tables, built on first use.
const StaticTables& InitStaticTables();
inline const StaticTables& Vocab() { return InitStaticTables(); }

const UnitTypeInfo& TypeInfo(int32_t unitType);  // codes out of range read as "no type"
bool TypeAirMissions(int32_t unitType, int32_t mission);
std::string_view TerrainName(int32_t terType);
int32_t TerrainDefValue(int32_t terType);
std::string_view ClassName(int32_t unitClass);
std::string_view SizeName(int32_t unitSize);

struct UnitRec;
// The unit's category; Marine and Riverine units are always naval.
int32_t UnitCategory(const UnitRec& u);

}  // namespace ov
