/*
 * Edits the terrain symbols of hexes and the classification of the symbols themselves. A hex has
 * one primary symbol and six layers, where NoHex marks an empty layer. The painting functions
 * report whether the hex changed, while filling takes two steps: FillRegion collects the hexes and
 * FillTerrain repaints them.
 */
#include "editor/TerrainPaint.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "state/DefaultSymbols.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

// A number outside the table has type -1, so reading the type of a stray symbol stays within
// bounds.
int32_t TypeOf(const Game& g, int32_t sym) {
  return sym >= 0 && sym < static_cast<int32_t>(g.TerSymTable.size()) ? g.TerSym(sym).TerType : -1;
}

// The plan's look of each terrain symbol name, looked up for the symbols of a loaded set.
const std::unordered_map<std::string, defsym::TerrainLook>& PlannedLooks() {
  // Built on the first call and kept for the rest of the run; if two symbols share a name, emplace
  // keeps the first one's look.
  static const auto looks = [] {
    std::unordered_map<std::string, defsym::TerrainLook> m;
    for (int32_t n = 0; n < defsym::TerrainSymbolCount; ++n) {
      const defsym::TerrainSymbolInfo info = defsym::DescribeTerrainSymbol(n);
      m.emplace(info.Name, info.Look);
    }
    return m;
  }();
  return looks;
}

}  // namespace

bool SecondaryTerrainSymbol(const Game& g, int32_t sym) {
  using defsym::TerrainLook;
  if (sym < 0 || sym >= g.Sym.TerSymInSet()) return false;
  const auto& looks = PlannedLooks();
  const auto found = looks.find(std::string(TextOf(g.Sym.TerSymbols[static_cast<size_t>(sym)].SymName)));
  if (found == looks.end()) return true;
  switch (found->second) {
    case TerrainLook::Line:
    case TerrainLook::RoadBridge:
    case TerrainLook::RailBridge:
    case TerrainLook::HeavyForestOverlay:
    case TerrainLook::LightForestOverlay:
    case TerrainLook::RoughOverlay:
    case TerrainLook::MarshOverlay: return true;
    default: return false;
  }
}

bool PlaceTerrain(Game& g, int32_t hex, int32_t sym) {
  if (!g.ValidHex(hex)) return false;
  HexRec& h = g.Hex(hex);
  // Compared before the write, since afterwards the old symbol is gone.
  bool changed = h.TerPrime != sym;
  h.TerPrime = sym;
  if (sym == defsym::SymMapBorder) {
    for (int32_t& layer : h.TerLayer) {
      changed = changed || layer != NoHex;
      layer = NoHex;
    }
  }
  return changed;
}

bool AddTerrain(Game& g, int32_t hex, int32_t sym, bool replaceMode) {
  if (!g.ValidHex(hex) || sym == NoHex) return false;
  HexRec& h = g.Hex(hex);
  int32_t* const first = std::begin(h.TerLayer);
  int32_t* const last = std::end(h.TerLayer);
  if (replaceMode) {
    const int32_t type = TypeOf(g, sym);
    // Only the first layer of the same type is considered. If it already shows sym nothing
    // changes, even when a later layer holds another symbol of that type.
    int32_t* same = std::find_if(first, last, [&](int32_t s) { return s != NoHex && TypeOf(g, s) == type; });
    if (same == last || *same == sym) return false;
    *same = sym;
    return true;
  }
  // A symbol already shown as the ground or in any layer is not added a second time.
  if (h.TerPrime == sym || std::find(first, last, sym) != last) return false;
  // The search leaves out the last layer and returns its position when no earlier one is empty, so
  // slot points at a real layer in either case.
  int32_t* slot = std::find(first, last - 1, NoHex);
  *slot = sym;  // with layers 1..5 taken, the symbol goes over layer 6
  return true;
}

bool RemoveTopTerrain(Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return false;
  HexRec& h = g.Hex(hex);
  // Looks from the top down and skips gaps: with layers 1, 2 and 4 filled, layer 4 is emptied
  // first, then 2, then 1.
  for (int k = 5; k >= 0; --k) {
    if (h.TerLayer[k] != NoHex) {
      h.TerLayer[k] = NoHex;
      return true;
    }
  }
  return false;
}

std::vector<int32_t> FillRegion(const Game& g, int32_t hex) {
  std::vector<int32_t> region;
  if (!g.ValidHex(hex)) return region;
  const int32_t cols = g.Hdr.MapCols, count = g.Hdr.HexCount;
  const int32_t ground = g.Hex(hex).TerPrime;
  // With one ground everywhere the flood below would reach the whole grid, so the numbers are
  // listed directly, already in order.
  const bool uniform = std::all_of(g.HexTable.begin(), g.HexTable.begin() + count,
                                   [&](const HexRec& h) { return h.TerPrime == ground; });
  if (uniform) {
    region.resize(static_cast<size_t>(count));
    for (int32_t h = 0; h < count; ++h) region[static_cast<size_t>(h)] = h;
    return region;
  }
  std::vector<char> seen(static_cast<size_t>(count), 0);
  std::vector<int32_t> open{hex};
  seen[static_cast<size_t>(hex)] = 1;
  while (!open.empty()) {
    const int32_t h = open.back();
    open.pop_back();
    region.push_back(h);
    const int32_t col = h % cols;
    // Left and right are tested by column so that the fill does not run over a row's end: with 10
    // columns, hex 19 is in column 9 and does not lead to 20. Upper and lower neighbours off the
    // map fail the range test that follows.
    for (const int32_t n : {col > 0 ? h - 1 : -1, col + 1 < cols ? h + 1 : -1, h - cols, h + cols}) {
      if (n < 0 || n >= count || seen[static_cast<size_t>(n)] != 0 || g.Hex(n).TerPrime != ground) continue;
      // Marked when queued, not when taken out, so a hex reached from two sides enters the region
      // once.
      seen[static_cast<size_t>(n)] = 1;
      open.push_back(n);
    }
  }
  // The flood takes the newest hex first, which leaves the region in no useful order.
  std::sort(region.begin(), region.end());
  return region;
}

void FillTerrain(Game& g, const std::vector<int32_t>& region, int32_t sym) {
  for (int32_t h : region) {
    if (g.ValidHex(h)) g.Hex(h).TerPrime = sym;
  }
}

bool SetTerrainClass(Game& g, int32_t sym, int32_t terType) {
  if (sym < 0 || sym >= MaxTerSyms || terType < 0 || terType >= TerrainTypeCount) return false;
  g.TerSym(sym).TerType = terType;
  return true;
}

bool ToggleTerrainSide(Game& g, int32_t sym, int dir) {
  if (sym < 0 || sym >= MaxTerSyms || dir < 1 || dir > 6) return false;
  TerSymRec& r = g.TerSym(sym);
  r.TerSide[dir - 1] = r.TerSide[dir - 1] != 0 ? 0 : 1;
  // Counted afresh from the six sides after each toggle: with sides 1 and 4 set, toggling 4 leaves
  // a count of 1.
  r.TerSideCount = static_cast<int32_t>(std::count(std::begin(r.TerSide), std::end(r.TerSide), 1));
  return true;
}

}  // namespace ov
