/*
 * Answers what a terrain or unit symbol number shows, and which number shows a given line or unit
 * picture. Terrain is worked out on each call: first a table of fixed numbers, then two runs of
 * bridges, then arithmetic that unpacks a line kind and its hexsides from the number, and last a
 * spare. LineSymbol and LineAt are inverses and must change together. Units go through a plan
 * built once on first use, which holds both directions, so later lookups are plain array reads.
 */
#include "state/DefaultSymbols.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "state/Vocab.h"

namespace ov::defsym {
namespace {

// Five line kinds fill 142..456 in blocks of 63. The sixth (minor rivers) takes what is left
// above them, 457..499, and continues in the free run 88..107 below the fixed markers.
constexpr int32_t LineBlockStart = 142;
// One number for each non-empty set of six hexsides, 2^6 - 1 = 63, so the offset of a set in its
// block is its bit value less 1.
constexpr int32_t SidesPerKind = 63;
constexpr int32_t MinorRiverHighStart = 457;
// The 43 numbers here end at 499, the last of the set, and the low run holds the remaining 63 - 43
// = 20.
constexpr unsigned MinorRiverHighCount = 43;
constexpr int32_t MinorRiverLowStart = 88;

// Indexed by the LineKind value, as is LineTerTypes, so both must keep the order of the enum.
constexpr std::string_view LineNames[LineKindCount] = {"Major Road", "Minor Road", "Heavy Rail",
                                                       "Light Rail", "Major River", "Minor River"};
constexpr int32_t LineTerTypes[LineKindCount] = {TerMajorRoad, TerMinorRoad, TerHeavyRail,
                                                 TerLightRail, TerMajorRiver, TerMinorRiver};
constexpr std::string_view DirNames[7] = {"", "NW", "NE", "E", "SE", "SW", "W"};

// One terrain symbol with a fixed number. Look and terrain type are separate: Farmland has a look
// of its own but carries TerClear, and Hills carries TerRough.
struct FixedTerrain {
  int32_t No;
  TerrainLook Look;
  int32_t TerType;
  std::string_view Name;
};

// Searched from the top by number, so the rows may stand in any order, but a second row with the
// same number would never be reached. SetName cuts names longer than 25 characters.
constexpr FixedTerrain FixedTerrains[] = {
    {SymClear, TerrainLook::Clear, TerClear, "Clear"},
    {SymMapOverlay, TerrainLook::MapOverlay, TerNone, "Map Overlay (Hex Grid)"},
    {SymRough, TerrainLook::Rough, TerRough, "Rough"},
    {SymHotHex, TerrainLook::HotHex, TerNone, "Hot Hex"},
    {SymMapBorder, TerrainLook::MapBorder, TerMapBorder, "Map Border"},
    {SymMarsh, TerrainLook::Marsh, TerMarsh, "Marsh"},
    {SymSwamp, TerrainLook::Swamp, TerSwamp, "Swamp"},
    {SymLake, TerrainLook::Lake, TerLake, "Lake"},
    {SymSea, TerrainLook::Sea, TerSea, "Sea"},
    {SymHeavyForest, TerrainLook::HeavyForest, TerHeavyForest, "Heavy Forest"},
    {SymLightForest, TerrainLook::LightForest, TerLightForest, "Light Forest"},
    {SymHeavyForestOverlay, TerrainLook::HeavyForestOverlay, TerHeavyForest, "Heavy Forest Overlay"},
    {SymLightForestOverlay, TerrainLook::LightForestOverlay, TerLightForest, "Light Forest Overlay"},
    {SymRoughOverlay, TerrainLook::RoughOverlay, TerRough, "Rough Overlay"},
    {SymMarshOverlay, TerrainLook::MarshOverlay, TerMarsh, "Marsh Overlay"},
    {SymFarmland, TerrainLook::Farmland, TerClear, "Clear (Farmland)"},
    {SymHills, TerrainLook::Hills, TerRough, "Rough (Hills)"},
    {SymCity, TerrainLook::City, TerNone, "City"},
    {SymLargeCity, TerrainLook::LargeCity, TerNone, "Large City"},
    {SymTown, TerrainLook::Town, TerNone, "Town"},
    {SymVillage, TerrainLook::Village, TerNone, "Village"},
    {SymFestungCity, TerrainLook::FestungCity, TerNone, "Festung City"},
    {SymRuinedCity, TerrainLook::RuinedCity, TerNone, "Ruined City"},
    {SymComputerMarkSoviet, TerrainLook::ComputerMarkSoviet, TerNone, "Computer Mark Soviet"},
    {SymComputerMarkGerman, TerrainLook::ComputerMarkGerman, TerNone, "Computer Mark German"},
    {SymAirMissionHex, TerrainLook::AirMissionHex, TerNone, "Air Mission Hex"},
    {SymVictoryObjective, TerrainLook::VictoryObjective, TerNone, "Victory Objective"},
    {SymReinforcement, TerrainLook::Reinforcement, TerNone, "Reinforcement Entry"},
    {SymLegalMove, TerrainLook::LegalMove, TerNone, "Legal Move"},
    {SymCombatHex, TerrainLook::CombatHex, TerNone, "Combat Hex"},
    {SymFortification, TerrainLook::Fortification, TerNone, "Fortification"},
    {SymAirField, TerrainLook::AirField, TerNone, "Air Field"},
    {SymBombingTarget, TerrainLook::BombingTarget, TerNone, "Bombing Target Overlay"},
    {SymAirSupportOverlay, TerrainLook::AirSupportOverlay, TerNone, "Air Support Overlay"},
    {SymBombingMark, TerrainLook::BombingMark, TerNone, "Bombing Mark"},
    {SymBombDamage, TerrainLook::BombDamage, TerNone, "Bomb Damage"},
    {SymFormationMark, TerrainLook::FormationMark, TerNone, "Formation Marker"},
    {SymCSNet, TerrainLook::CSNet, TerNone, "HQ C/S Net"},
    {SymEngineering, TerrainLook::Engineering, TerNone, "Engineering Work"},
};

void SetName(TerrainSymbolInfo& info, std::string_view name) {
  const std::size_t n = name.size() < 25 ? name.size() : 25;
  std::memcpy(info.Name, name.data(), n);
  info.Name[n] = '\0';
}

// "Major Road 1-3-6": the kind, then the hexsides.
void SetLineName(TerrainSymbolInfo& info, LineKind kind, unsigned sides) {
  // The longest result, "Major River 1-2-3-4-5-6", has 23 characters. It fits the buffer, so len
  // stays a true offset into it, and it fits the 25 that SetName keeps.
  char buf[40];
  int len = std::snprintf(buf, sizeof buf, "%.*s", static_cast<int>(LineNames[static_cast<int>(kind)].size()),
                          LineNames[static_cast<int>(kind)].data());
  char sep = ' ';
  for (int d = 1; d <= 6; ++d) {
    // For sides 37 = 1 + 4 + 32 the bits of directions 1, 3 and 6 are set, which appends " 1",
    // "-3" and "-6".
    if ((sides & SideBit(d)) == 0) continue;
    len += std::snprintf(buf + len, sizeof buf - static_cast<std::size_t>(len), "%c%d", sep, d);
    sep = '-';
  }
  SetName(info, std::string_view(buf, static_cast<std::size_t>(len)));
}

// The line kind and hexsides a number holds, when it is a line symbol.
bool LineAt(int32_t n, LineKind& kind, unsigned& sides) {
  // For n = 178 the offset is 36: 36 / 63 = 0 is MajorRoad, and 36 % 63 + 1 = 37 is hexsides 1, 3
  // and 6. The quotient is cast straight to LineKind, so MinorRiver must stay last in the enum.
  if (n >= LineBlockStart && n < LineBlockStart + 5 * SidesPerKind) {
    kind = static_cast<LineKind>((n - LineBlockStart) / SidesPerKind);
    sides = static_cast<unsigned>((n - LineBlockStart) % SidesPerKind) + 1;
    return true;
  }
  if (n >= MinorRiverHighStart && n < TerrainSymbolCount) {
    kind = LineKind::MinorRiver;
    sides = static_cast<unsigned>(n - MinorRiverHighStart) + 1;
    return true;
  }
  // The low run carries on where the high one stops: 88 gives set 44, and 107, the last of the 20,
  // gives set 63.
  const int32_t lowCount = SidesPerKind - static_cast<int32_t>(MinorRiverHighCount);
  if (n >= MinorRiverLowStart && n < MinorRiverLowStart + lowCount) {
    kind = LineKind::MinorRiver;
    sides = MinorRiverHighCount + 1 + static_cast<unsigned>(n - MinorRiverLowStart);
    return true;
  }
  return false;
}

// One picture with its name for each side. The rows of UnitPictures must follow the UnitLook
// order, since a pin finds its row by the value of its look.
struct UnitNames {
  UnitLook Look;
  std::string_view German;
  std::string_view Soviet;
};

// In list order; the order also decides the numbers that are not fixed.
constexpr UnitNames UnitPictures[UnitLookCount] = {
    {UnitLook::HqFront, "German HQ Army Group", "Soviet HQ Front"},
    {UnitLook::HqArmy, "German HQ Army", "Soviet HQ Army"},
    {UnitLook::HqCorps, "German HQ Corps", "Soviet HQ Corps"},
    {UnitLook::HqDivision, "German HQ Division", "Soviet HQ Division"},
    {UnitLook::Infantry, "German Infantry", "Soviet Rifles"},
    {UnitLook::ReserveInfantry, "German Reserve Infantry", "Soviet Reserve Rifles"},
    {UnitLook::KgInfantry, "German KG Infantry", "Soviet Rifle Battlegroup"},
    {UnitLook::MotorizedInfantry, "German Motorized Inf.", "Soviet Motorized Rifles"},
    {UnitLook::MechanizedInfantry, "German Mechanized Inf.", "Soviet Mechanized Rifles"},
    {UnitLook::KgMechInfantry, "German KG Mech Infantry", "Soviet Mech Battlegroup"},
    {UnitLook::PanzerGrenadier, "German Panzer Grenadier", "Soviet Tank Desant"},
    {UnitLook::KgPanzerGrenadier, "German KG Panzer Gren.", "Soviet Desant Battlegroup"},
    {UnitLook::Armour, "German Panzer", "Soviet Tank"},
    {UnitLook::HeavyArmour, "German Heavy Panzer", "Soviet Heavy Tank"},
    {UnitLook::KgArmour, "German KG Panzer", "Soviet Tank Battlegroup"},
    {UnitLook::AssaultGun, "German StuG", "Soviet SU"},
    {UnitLook::HeavyAssaultGun, "German Heavy StuG", "Soviet Heavy SU/ISU"},
    {UnitLook::Artillery, "German Artillery", "Soviet Artillery"},
    {UnitLook::RocketArtillery, "German Nebelwerfer", "Soviet Katyusha"},
    {UnitLook::Flak, "German FlaK", "Soviet Anti-Aircraft"},
    {UnitLook::FlameThrower, "German Flamethrower", "Soviet Flamethrower"},
    {UnitLook::Cavalry, "German Cavalry", "Soviet Cavalry"},
    {UnitLook::GuardsCavalry, "German Elite Cavalry", "Soviet Guards Cavalry"},
    {UnitLook::Security, "German Security", "Soviet Security"},
    {UnitLook::Police, "German Polizei", "Soviet NKVD"},
    {UnitLook::Engineer, "German Pioneers", "Soviet Engineers"},
    {UnitLook::Support, "German Support", "Soviet Support"},
    {UnitLook::Garrison, "German Garrison", "Soviet Garrison"},
    {UnitLook::Partisan, "German Irregulars", "Soviet Partisans"},
    {UnitLook::FortifiedRegion, "German Fortified Region", "Soviet Fortified Region"},
    {UnitLook::Kampfgruppe, "German Kampfgruppe", "Soviet Battlegroup"},
    {UnitLook::MotorizedKampfgruppe, "German Mot. Kampfgruppe", "Soviet Mot. Battlegroup"},
    {UnitLook::Fighter, "German Fighter", "Soviet Fighter"},
    {UnitLook::FighterBomber, "German Fighter-Bomber", "Soviet Fighter-Bomber"},
    {UnitLook::GroundAttack, "German Dive Bomber", "Soviet Shturmovik"},
    {UnitLook::Bomber, "German Bomber", "Soviet Bomber"},
    {UnitLook::AirRecon, "German Air Recon", "Soviet Air Recon"},
    {UnitLook::Flotilla, "German Flotilla", "Soviet Flotilla"},
    {UnitLook::PontoonBridge, "German Pontoon Bridge", "Soviet Pontoon Bridge"},
    {UnitLook::ReorganizedInfantry, "German ReOrganized Inf.", "Soviet ReOrganized Inf."},
    {UnitLook::Rabble, "German Rabble", "Soviet Rabble"},
    {UnitLook::Unknown, "German Unknown", "Soviet Unknown"},
    {UnitLook::Emblem, "", "Soviet Emblem"},
};

// Both directions of the unit numbering, filled together so that they agree. ByLook keeps -1 where
// nothing was placed, as in the whole row of side 0.
struct UnitPlan {
  std::array<UnitSymbolInfo, UnitSymbolCount> BySymbol{};
  std::array<std::array<int32_t, UnitLookCount>, 3> ByLook{};  // [side][look]
};

// German pictures take 1..43 (8 is the Soviet emblem), Soviet ones 44..84; the numbers the
// renderer names are pinned and the others follow the list order.
UnitPlan BuildUnitPlan() {
  // The 85 numbers come out exactly: 42 German pictures and 43 Soviet ones, the emblem included. A
  // new UnitLook needs a higher UnitSymbolCount and a later start for the Soviet run, or the
  // search for a free number runs past the end of taken.
  UnitPlan p;
  for (auto& side : p.ByLook) side.fill(-1);
  auto place = [&p](int32_t no, int32_t side, const UnitNames& names) {
    p.BySymbol[static_cast<std::size_t>(no)] = {side, names.Look, side == 1 ? names.German : names.Soviet};
    p.ByLook[static_cast<std::size_t>(side)][static_cast<std::size_t>(names.Look)] = no;
  };
  struct Pin { int32_t Side; UnitLook Look; int32_t No; };
  constexpr Pin Pins[] = {
      {1, UnitLook::Unknown, USymGermanUnknown},   {1, UnitLook::Rabble, USymGermanRabble},
      {1, UnitLook::ReorganizedInfantry, USymGermanReorganized}, {2, UnitLook::Unknown, USymSovietUnknown},
      {2, UnitLook::Emblem, USymSovietEmblem},     {2, UnitLook::Rabble, USymSovietRabble},
      {2, UnitLook::ReorganizedInfantry, USymSovietReorganized},
  };
  std::array<bool, UnitSymbolCount> taken{};
  for (const Pin& pin : Pins) {
    place(pin.No, pin.Side, UnitPictures[static_cast<std::size_t>(pin.Look)]);
    taken[static_cast<std::size_t>(pin.No)] = true;
  }
  // The next number to try for each side; entry 0 is unused. German HqFront gets 1, HqArmy gets 3
  // because 2 is pinned, and PontoonBridge ends the run at 43. The Soviet run goes from 44 to 82,
  // just below the pinned 83 and 84.
  int32_t next[3] = {0, 1, 44};
  for (int32_t side = 1; side <= 2; ++side) {
    for (const UnitNames& names : UnitPictures) {
      // The Soviet emblem is pinned and the German one shares a number. Dealing one out here would
      // carry the German run to 44, the first Soviet number.
      if (names.Look == UnitLook::Emblem) continue;
      if (p.ByLook[static_cast<std::size_t>(side)][static_cast<std::size_t>(names.Look)] >= 0) continue;
      while (taken[static_cast<std::size_t>(next[side])]) ++next[side];
      // next stays on the number just used; this mark makes the search step past it for the
      // following picture.
      taken[static_cast<std::size_t>(next[side])] = true;
      place(next[side], side, names);
    }
  }
  // An alias in one direction only: UnitSymbol(1, Emblem) gives 2, but DescribeUnitSymbol(2) still
  // answers Unknown.
  p.ByLook[1][static_cast<std::size_t>(UnitLook::Emblem)] = USymGermanUnknown;
  return p;
}

const UnitPlan& Units() {
  static const UnitPlan plan = BuildUnitPlan();
  return plan;
}

}  // namespace

// Gives -1 for an empty set or one with bits beyond the six hexsides. Major Road with sides 37
// becomes 142 + 0 + 37 - 1 = 178; Minor River gives 499 for set 43 and jumps to 88 for set 44.
int32_t LineSymbol(LineKind kind, unsigned sides) {
  if (sides == 0 || sides > AllSides) return -1;
  const int k = static_cast<int>(kind);
  if (kind != LineKind::MinorRiver) return LineBlockStart + k * SidesPerKind + static_cast<int32_t>(sides) - 1;
  if (sides <= MinorRiverHighCount) return MinorRiverHighStart + static_cast<int32_t>(sides) - 1;
  return MinorRiverLowStart + static_cast<int32_t>(sides - MinorRiverHighCount) - 1;
}

// The number ranges of the steps do not overlap, so at most one of them matches. Fields a step
// leaves alone keep their defaults: a bridge, for instance, has terrain type 0.
TerrainSymbolInfo DescribeTerrainSymbol(int32_t n) {
  TerrainSymbolInfo info;
  for (const FixedTerrain& f : FixedTerrains) {
    if (f.No != n) continue;
    info.Look = f.Look;
    info.TerType = f.TerType;
    SetName(info, f.Name);
    return info;
  }
  // One pass tests both bridge runs, which share the same offsets: 38 is not a road bridge but is
  // 36 + 3 - 1, so it becomes "Rail Bridge 3 (E)" with Sides 4.
  for (int d = 1; d <= 6; ++d) {
    const bool road = n == SymRoadBridgeFirst + d - 1;
    if (!road && n != SymRailBridgeFirst + d - 1) continue;
    info.Look = road ? TerrainLook::RoadBridge : TerrainLook::RailBridge;
    info.Sides = SideBit(d);
    char buf[32];
    const int len = std::snprintf(buf, sizeof buf, "%s %d (%.*s)", road ? "Road Bridge" : "Rail Bridge", d,
                                  static_cast<int>(DirNames[d].size()), DirNames[d].data());
    SetName(info, std::string_view(buf, static_cast<std::size_t>(len)));
    return info;
  }
  LineKind kind{};
  unsigned sides = 0;
  if (LineAt(n, kind, sides)) {
    info.Look = TerrainLook::Line;
    info.Line = kind;
    info.Sides = sides;
    info.TerType = LineTerTypes[static_cast<int>(kind)];
    SetLineName(info, kind, sides);
    return info;
  }
  char buf[16];
  // The clamp and the remainder keep the number to three digits for any input: 17 gives "Spare
  // 017", -5 "Spare 000" and 1205 "Spare 205".
  const int len = std::snprintf(buf, sizeof buf, "Spare %03d", n < 0 ? 0 : n % 1000);
  SetName(info, std::string_view(buf, static_cast<std::size_t>(len)));
  return info;
}

int32_t UnitSymbol(int32_t side, UnitLook look) {
  if (side < 1 || side > 2) return -1;
  return Units().ByLook[static_cast<std::size_t>(side)][static_cast<std::size_t>(look)];
}

// A number outside 0..84 gives side 0, Unknown and an empty name; the side tells this from a real
// Unknown counter, which has side 1 or 2.
UnitSymbolInfo DescribeUnitSymbol(int32_t n) {
  if (n < 0 || n >= UnitSymbolCount) return {};
  return Units().BySymbol[static_cast<std::size_t>(n)];
}

// Only type 1 looks at the size, where 2 or less is a front and 5 or more a division. Several
// types share a picture, and a type without a case falls back to Infantry. Rabble,
// ReorganizedInfantry, Unknown and Emblem never come out of here.
UnitLook DefaultLookOfType(int32_t unitType, int32_t unitSize) {
  switch (unitType) {
    case 1:
      if (unitSize <= 2) return UnitLook::HqFront;
      if (unitSize == 3) return UnitLook::HqArmy;
      if (unitSize == 4) return UnitLook::HqCorps;
      return UnitLook::HqDivision;
    case 2: return UnitLook::Infantry;
    case 3: return UnitLook::KgInfantry;
    case 4: return UnitLook::KgMechInfantry;
    case 5: return UnitLook::ReserveInfantry;
    case 6: case 8: return UnitLook::Armour;
    case 7: return UnitLook::PanzerGrenadier;
    case 9: return UnitLook::HeavyArmour;
    case 10: case 11: return UnitLook::KgArmour;
    case 12: return UnitLook::KgPanzerGrenadier;
    case 13: case 35: return UnitLook::AssaultGun;
    case 14: return UnitLook::MotorizedInfantry;
    case 15: return UnitLook::Artillery;
    case 16: return UnitLook::Flak;
    case 17: return UnitLook::Cavalry;
    case 18: return UnitLook::GuardsCavalry;
    case 19: return UnitLook::Security;
    case 20: return UnitLook::Police;
    case 21: return UnitLook::Engineer;
    case 22: return UnitLook::Support;
    case 23: return UnitLook::Garrison;
    case 24: return UnitLook::Kampfgruppe;
    case 25: return UnitLook::MotorizedKampfgruppe;
    case 26: case 41: return UnitLook::FighterBomber;
    case 27: case 43: case 44: return UnitLook::GroundAttack;
    case 28: case 39: case 40: case 42: return UnitLook::Fighter;
    case 29: case 45: case 46: case 47: return UnitLook::Bomber;
    case 30: return UnitLook::Flotilla;
    case 31: return UnitLook::MechanizedInfantry;
    case 32: return UnitLook::FortifiedRegion;
    case 33: return UnitLook::FlameThrower;
    case 34: return UnitLook::PontoonBridge;
    case 36: return UnitLook::HeavyAssaultGun;
    case 37: return UnitLook::RocketArtillery;
    case 38: return UnitLook::Partisan;
    case 48: return UnitLook::AirRecon;
    default: return UnitLook::Infantry;
  }
}

// The looks are listed one by one, so a new air picture must be added here too. In
// DefaultLookOfType, types 26..29 and 39..48 lead to these five.
bool IsAirLook(UnitLook look) {
  return look == UnitLook::Fighter || look == UnitLook::FighterBomber || look == UnitLook::GroundAttack ||
         look == UnitLook::Bomber || look == UnitLook::AirRecon;
}

}  // namespace ov::defsym
