#pragma once
// The numbering plan of the default symbol set "ov": which terrain symbol and which unit
// symbol number holds what. The map renderer and the editor name some of these numbers
// directly; the asset generator draws the set from this plan, the scenario compiler picks
// symbols through it, and "OVTERRAIN.DEF" is written from it. docs/symbols.md explains it.

#include <cstdint>
#include <string_view>

namespace ov::defsym {

inline constexpr int TerrainSymbolCount = 500;
inline constexpr int UnitSymbolCount = 85;

// A set of hexsides: bit d-1 stands for direction d (1 north-west, 2 north-east, 3 east,
// 4 south-east, 5 south-west, 6 west).
inline constexpr unsigned SideBit(int dir) { return 1u << (dir - 1); }
inline constexpr unsigned AllSides = 63;

// Terrain symbols with a fixed number. The markers are drawn by the map renderer by number
// or through the special symbols a new map gets.
enum TerrainSymbol : int32_t {
  SymClear = 0,              // what a new map is made of
  SymMapOverlay = 1,         // hex grid ("Map OverLay")
  SymRough = 2,
  SymHotHex = 3,             // the selected hex ("Hot Hex")
  SymMapBorder = 4,          // the hexes a map gains when it grows
  SymMarsh = 5,
  SymSwamp = 6,
  SymLake = 7,
  SymSea = 8,
  SymHeavyForest = 9,
  SymLightForest = 10,
  SymHeavyForestOverlay = 11,
  SymLightForestOverlay = 12,
  SymRoughOverlay = 13,
  SymMarshOverlay = 14,
  SymFarmland = 15,
  SymHills = 16,
  SymCity = 20,
  SymLargeCity = 21,
  SymTown = 22,
  SymVillage = 23,
  SymFestungCity = 24,
  SymRuinedCity = 25,
  SymRoadBridgeFirst = 30,   // 30..35: road bridge over hexside 1..6
  SymRailBridgeFirst = 36,   // 36..41: rail bridge over hexside 1..6
  SymComputerMarkSoviet = 58,
  SymComputerMarkGerman = 60,
  SymAirMissionHex = 67,
  SymVictoryObjective = 86,
  SymReinforcement = 87,
  SymLegalMove = 128,
  SymCombatHex = 132,
  SymFortification = 133,
  SymAirField = 134,
  SymBombingTarget = 135,    // "Bombing Target Overlay"
  SymAirSupportOverlay = 136,
  SymBombingMark = 137,
  SymBombDamage = 138,
  SymFormationMark = 139,
  SymCSNet = 140,
  SymEngineering = 141,
};

// The six kinds of line that run along hexsides. Roads and rails leave the hex through the
// flagged hexsides; rivers run along them.
enum class LineKind : int { MajorRoad, MinorRoad, HeavyRail, LightRail, MajorRiver, MinorRiver };
inline constexpr int LineKindCount = 6;

// The terrain symbol of a line kind along a set of hexsides (1..63).
int32_t LineSymbol(LineKind kind, unsigned sides);

// What a terrain symbol of the set shows; the generator draws by this.
enum class TerrainLook {
  Spare, Clear, Farmland, Rough, Hills, Marsh, Swamp, Lake, Sea, HeavyForest, LightForest, MapBorder,
  HeavyForestOverlay, LightForestOverlay, RoughOverlay, MarshOverlay,
  City, LargeCity, Town, Village, FestungCity, RuinedCity, RoadBridge, RailBridge, Line,
  MapOverlay, HotHex, CombatHex, LegalMove, BombingTarget, AirSupportOverlay, AirMissionHex,
  VictoryObjective, Reinforcement, ComputerMarkGerman, ComputerMarkSoviet, Fortification, AirField,
  BombingMark, BombDamage, FormationMark, CSNet, Engineering,
};

struct TerrainSymbolInfo {
  TerrainLook Look = TerrainLook::Spare;
  int32_t TerType = 0;    // terrain type code 0..15
  unsigned Sides = 0;     // hexside set of a line or the one hexside of a bridge
  LineKind Line = LineKind::MajorRoad;  // for Look Line
  char Name[26] = {};     // at most 25 characters
};

// The plan for terrain symbol n (0..TerrainSymbolCount-1); numbers outside give a spare.
TerrainSymbolInfo DescribeTerrainSymbol(int32_t n);

// The pictures of the unit counters; each exists for both sides, the emblem for side 2 only
// (the unknown German counter doubles as the German emblem).
enum class UnitLook {
  HqFront, HqArmy, HqCorps, HqDivision,
  Infantry, ReserveInfantry, KgInfantry, MotorizedInfantry, MechanizedInfantry, KgMechInfantry,
  PanzerGrenadier, KgPanzerGrenadier, Armour, HeavyArmour, KgArmour, AssaultGun, HeavyAssaultGun,
  Artillery, RocketArtillery, Flak, FlameThrower, Cavalry, GuardsCavalry,
  Security, Police, Engineer, Support, Garrison, Partisan, FortifiedRegion, Kampfgruppe, MotorizedKampfgruppe,
  Fighter, FighterBomber, GroundAttack, Bomber, AirRecon, Flotilla, PontoonBridge,
  ReorganizedInfantry, Rabble, Unknown, Emblem,
};
inline constexpr int UnitLookCount = static_cast<int>(UnitLook::Emblem) + 1;

// Unit symbols with a fixed number.
enum UnitSymbolNo : int32_t {
  USymSovietUnknown = 0,
  USymGermanUnknown = 2,  // also the German emblem
  USymSovietEmblem = 8,
  USymGermanRabble = 12,
  USymGermanReorganized = 28,
  USymSovietReorganized = 83,
  USymSovietRabble = 84,
};

struct UnitSymbolInfo {
  int32_t Side = 0;  // 1 German, 2 Soviet
  UnitLook Look = UnitLook::Unknown;
  std::string_view Name;
};

// The unit symbol of a side's picture; the German emblem is the unknown German counter.
int32_t UnitSymbol(int32_t side, UnitLook look);
UnitSymbolInfo DescribeUnitSymbol(int32_t n);

// The picture a unit of this type and size gets by default (HQs by echelon).
UnitLook DefaultLookOfType(int32_t unitType, int32_t unitSize);

// Air counters carry no strength digits and may use the whole counter.
bool IsAirLook(UnitLook look);

}  // namespace ov::defsym
