// Scenario files written as battle sources: whatever the bytes, a file the reader takes is
// written as a source that compiles to the bytes the reader's tables write back.

#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "battles/BattleSource.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ov::SilentFrontend fe;
  auto g = std::make_unique<ov::Game>();
  if (!ov::DecodeScenario({data, size}, *g, fe)) return 0;
  std::string error;
  const std::string source = ov::DecompileScenario({data, size}, error);
  FUZZ_CHECK(!source.empty());
  FUZZ_CHECK(ov::CompileBattleSource(source, "written").Bytes == ov::EncodeScenario(*g));
  return 0;
}
