// Scenario files: whatever the bytes, the reader refuses them or loads a battle that
// writes back to a file the reader takes again, byte for byte.

#include "FuzzCheck.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "rules/HexStacks.h"

namespace {

// Games reused from input to input: assigning a new game keeps their storage, which spares
// the fuzzer most of its time (a fresh game is half a megabyte of zeroed pages).
ov::Game& FreshGame(int which) {
  static const ov::Game pristine;
  static ov::Game games[2];
  games[which] = pristine;
  return games[which];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ov::SilentFrontend fe;
  ov::Game* g = &FreshGame(0);
  if (!ov::DecodeScenario({data, size}, *g, fe) || !ov::InitAfterScenarioRead(*g, fe)) return 0;
  ov::SortHexStacksByType(*g, 1);
  ov::SortHexStacksByType(*g, ov::SortByLeader);

  const std::vector<uint8_t> written = ov::EncodeScenario(*g);
  ov::Game* again = &FreshGame(1);
  FUZZ_CHECK(ov::DecodeScenario(written, *again, fe));
  FUZZ_CHECK(ov::EncodeScenario(*again) == written);
  FUZZ_CHECK(ov::InitAfterScenarioRead(*again, fe));
  return 0;
}
