/*
 * Scans a hex's terrain layers and merges the symbols showing the wanted kind of bridge into one
 * result: the first symbol found and the union of their sides.
 */
#include "battles/DrawnBridges.h"

#include "battles/SourceNames.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {

DrawnBridge DrawnBridgeOf(const Game& g, int32_t hex, bool rail) {
  DrawnBridge out;
  if (!g.ValidHex(hex) || !src::IsDefaultSet(TextOf(g.Hdr.SymSetName))) return out;
  const defsym::TerrainLook wanted = rail ? defsym::TerrainLook::RailBridge : defsym::TerrainLook::RoadBridge;
  for (int32_t sym : g.Hex(hex).TerLayer) {
    if (sym == NoHex) continue;
    const defsym::TerrainSymbolInfo info = defsym::DescribeTerrainSymbol(sym);
    if (info.Look != wanted) continue;
    if (out.Sym == NoHex) out.Sym = sym;
    // Sides add up over the layers: one symbol spanning 1 and 4 and another spanning 2 give 1, 2
    // and 4.
    for (int d = 1; d <= 6; ++d) out.Sides[static_cast<size_t>(d - 1)] |= (info.Sides & defsym::SideBit(d)) != 0;
  }
  return out;
}

}  // namespace ov
