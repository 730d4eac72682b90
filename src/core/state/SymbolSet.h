#pragma once
// The description of the loaded symbol set: where every terrain, unit and mask symbol
// lies on its sheets, and the order in which the editors list them. The sheets
// themselves (the pixels) belong to the window.

#include <cstdint>
#include <vector>

namespace ov {

inline constexpr int MaxSymbolOrder = 2000;  // rows of the editors' symbol lists

struct SymbolRec {
  char SymName[28];
  // Per zoom level 0..3, pixel rows and columns on the sheet, bottom and right inclusive.
  int32_t SymTop[4];
  int32_t SymBottom[4];
  int32_t SymRight[4];
  int32_t SymLeft[4];
  int32_t MaskNo;  // mask symbol counted from 1; 0 = drawn without a mask
};

struct SymbolSet {
  std::vector<SymbolRec> TerSymbols;
  std::vector<SymbolRec> UnitSymbols;
  std::vector<SymbolRec> MaskSymbols;
  // Nonzero: every primary terrain symbol is drawn through mask symbol 0.
  int32_t SetMasked = 0;
  // Per row of the editors' terrain list, the symbol number shown there.
  std::vector<int32_t> TerSymOrder;
  // Per row of the unit editor's list, the unit symbol number + 1.
  std::vector<int32_t> UnitSymOrder;

  int32_t TerSymInSet() const { return static_cast<int32_t>(TerSymbols.size()); }
  int32_t UnitSymInSet() const { return static_cast<int32_t>(UnitSymbols.size()); }
  int32_t MaskSymInSet() const { return static_cast<int32_t>(MaskSymbols.size()); }
};

}  // namespace ov
