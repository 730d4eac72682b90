// Symbol-set descriptions: refused, or a set whose every symbol and mask reference can be
// drawn from and whose hex cells have a size.

#include <string>

#include "FuzzCheck.h"
#include "files/SymbolSetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ov::SymbolSet set;
  std::string error;
  if (!ov::DecodeSetFile({data, size}, set, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  for (const auto* symbols : {&set.TerSymbols, &set.UnitSymbols, &set.MaskSymbols}) {
    for (const ov::SymbolRec& s : *symbols) {
      FUZZ_CHECK(s.MaskNo >= 0 && s.MaskNo <= set.MaskSymInSet());
      for (int z = 0; z < 4; ++z) {
        FUZZ_CHECK(s.SymLeft[z] >= 0 && s.SymLeft[z] <= s.SymRight[z] && s.SymRight[z] <= ov::MaxSheetSide);
        FUZZ_CHECK(s.SymTop[z] >= 0 && s.SymTop[z] <= s.SymBottom[z] && s.SymBottom[z] <= ov::MaxSheetSide);
      }
    }
  }
  for (int32_t cell : ov::SymCellOf(set)) FUZZ_CHECK(cell * 4 / 5 - 1 >= 1 && cell - 2 >= 1);
  FUZZ_CHECK(set.TerSymInSet() <= ov::MaxTerSyms);
  return 0;
}
