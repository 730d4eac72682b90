#include "battles/SetDefaults.h"

#include "battles/HexLines.h"
#include "state/DefaultSymbols.h"

namespace ov::src {

TerSymRec DefaultTerSym(bool defaultSet, int32_t n) {
  TerSymRec r{};
  if (!defaultSet || n < 0 || n >= defsym::TerrainSymbolCount) return r;
  const defsym::TerrainSymbolInfo info = defsym::DescribeTerrainSymbol(n);
  r.TerType = info.TerType;
  for (int32_t d = 1; d <= 6; ++d) {
    r.TerSide[d - 1] = (info.Sides & SideBit(d)) != 0 ? 1 : 0;
    r.TerSideCount += r.TerSide[d - 1];
  }
  return r;
}

int32_t DefaultTerSymCount(bool defaultSet) { return defaultSet ? defsym::TerrainSymbolCount : 0; }

std::array<int32_t, SpecSymCount> DefaultSpecSym(bool defaultSet) {
  std::array<int32_t, SpecSymCount> spec{};
  spec.fill(NoHex);
  if (!defaultSet) return spec;
  using namespace defsym;
  spec[1] = SymHotHex;
  spec[2] = SymCombatHex;
  spec[3] = SymLegalMove;
  spec[4] = SymBombingTarget;
  spec[5] = SymReinforcement;
  spec[7] = SymAirField;
  spec[8] = SymMapOverlay;
  spec[9] = SymFortification;
  spec[10] = SymAirSupportOverlay;
  return spec;
}

std::vector<std::pair<char, int32_t>> DefaultLegend(bool defaultSet) {
  if (!defaultSet) return {};
  using namespace defsym;
  return {{'.', SymClear}, {',', SymFarmland}, {'r', SymRough},        {'h', SymHills},
          {'m', SymMarsh}, {'s', SymSwamp},    {'w', SymLake},         {'~', SymSea},
          {'F', SymHeavyForest}, {'f', SymLightForest}, {'#', SymMapBorder}};
}

}  // namespace ov::src
