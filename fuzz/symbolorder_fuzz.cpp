// Symbol order files for the fixture set: refused, or orders that name only symbols of the set.

#include <string_view>

#include "FuzzCheck.h"
#include "SymbolSetFixture.h"
#include "files/SymbolSetFile.h"

namespace {

const ov::SymbolSet& FixtureSet() {
  static const ov::SymbolSet set = [] {
    ov::SymbolSet s;
    std::string error;
    FUZZ_CHECK(ov::DecodeSetFile(ov::FixtureSetBytes(), s, error));
    return s;
  }();
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ov::SymbolSet set = FixtureSet();
  if (!ov::DecodeSymbolOrder(std::string_view(reinterpret_cast<const char*>(data), size), set)) return 0;
  FUZZ_CHECK(set.TerSymOrder.size() == set.TerSymbols.size());
  FUZZ_CHECK(set.UnitSymOrder.size() == set.UnitSymbols.size());
  for (int32_t sym : set.TerSymOrder) FUZZ_CHECK(sym >= 0 && sym < set.TerSymInSet());
  for (int32_t sym : set.UnitSymOrder) FUZZ_CHECK(sym >= 1 && sym <= set.UnitSymInSet());
  return 0;
}
