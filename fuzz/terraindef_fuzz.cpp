// The terrain definition: refused, or a classification within the table and the terrain types.

#include <memory>

#include "FuzzCheck.h"
#include "files/TerrainDef.h"
#include "state/Vocab.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<ov::Game> g = std::make_unique<ov::Game>();
  if (!ov::DecodeTerrainDef({data, size}, *g)) return 0;
  FUZZ_CHECK(g->TerSymCount >= 0 && g->TerSymCount <= ov::MaxTerSyms);
  for (int32_t s = 0; s < g->TerSymCount; ++s) {
    const int32_t type = g->TerSym(s).TerType;
    FUZZ_CHECK(type >= 0 && type < ov::TerrainTypeCount);
  }
  return 0;
}
