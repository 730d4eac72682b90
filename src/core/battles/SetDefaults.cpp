/*
 * Turns the default symbol set's plan into the records, marker table and ground keys a battle
 * source starts from. Each function takes the same flag and returns a blank result when it is
 * false.
 */
#include "battles/SetDefaults.h"

#include "battles/HexLines.h"
#include "state/DefaultSymbols.h"

namespace ov::src {

// A number outside the set gives the same zeroed record as another set does.
TerSymRec DefaultTerSym(bool defaultSet, int32_t n) {
  TerSymRec r{};
  if (!defaultSet || n < 0 || n >= defsym::TerrainSymbolCount) return r;
  const defsym::TerrainSymbolInfo info = defsym::DescribeTerrainSymbol(n);
  r.TerType = info.TerType;
  for (int32_t d = 1; d <= 6; ++d) {
    // One bit of the plan per hexside; the count rises with the flags, so the two agree.
    r.TerSide[d - 1] = (info.Sides & SideBit(d)) != 0 ? 1 : 0;
    r.TerSideCount += r.TerSide[d - 1];
  }
  return r;
}

int32_t DefaultTerSymCount(bool defaultSet) { return defaultSet ? defsym::TerrainSymbolCount : 0; }

std::array<int32_t, SpecSymCount> DefaultSpecSym(bool defaultSet) {
  std::array<int32_t, SpecSymCount> markers{};
  // Entries not assigned below, 0 and 6 among them, keep NoHex.
  markers.fill(NoHex);
  if (!defaultSet) return markers;
  using namespace defsym;
  markers[1] = SymHotHex;
  markers[2] = SymCombatHex;
  markers[3] = SymLegalMove;
  markers[4] = SymBombingTarget;
  markers[5] = SymReinforcement;
  markers[7] = SymAirField;
  markers[8] = SymMapOverlay;
  markers[9] = SymFortification;
  markers[10] = SymAirSupportOverlay;
  return markers;
}

std::vector<std::pair<char, int32_t>> DefaultLegend(bool defaultSet) {
  if (!defaultSet) return {};
  using namespace defsym;
  return {{'.', SymClear}, {',', SymFarmland}, {'r', SymRough},        {'h', SymHills},
          {'m', SymMarsh}, {'s', SymSwamp},    {'w', SymLake},         {'~', SymSea},
          {'F', SymHeavyForest}, {'f', SymLightForest}, {'#', SymMapBorder}};
}

}  // namespace ov::src
