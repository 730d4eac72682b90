// Scenario files: whatever the bytes, the reader refuses them or loads a battle that
// writes back to a file the reader takes again, byte for byte.

#include <memory>

#include "FuzzCheck.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "rules/HexStacks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ov::SilentFrontend fe;
  auto g = std::make_unique<ov::Game>();
  if (!ov::DecodeScenario({data, size}, *g, fe) || !ov::InitAfterScenarioRead(*g, fe)) return 0;
  ov::SortHexStacksByType(*g, 1);
  ov::SortHexStacksByType(*g, ov::SortByLeader);

  const std::vector<uint8_t> written = ov::EncodeScenario(*g);
  auto again = std::make_unique<ov::Game>();
  FUZZ_CHECK(ov::DecodeScenario(written, *again, fe));
  FUZZ_CHECK(ov::EncodeScenario(*again) == written);
  FUZZ_CHECK(ov::InitAfterScenarioRead(*again, fe));
  return 0;
}
