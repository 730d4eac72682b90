// Saved games laid over the fixture battle: whatever the bytes, they are refused or give
// a game that saves to a file which loads again to the same bytes.

#include <memory>

#include "FuzzCheck.h"
#include "ScenarioFixture.h"
#include "files/SavedGame.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"

namespace {

const ov::Game& Battle() {
  static const std::unique_ptr<ov::Game> battle = [] {
    ov::SilentFrontend fe;
    auto g = std::make_unique<ov::Game>();
    FUZZ_CHECK(ov::DecodeScenario(ov::EncodeScenario(ov::FixtureScenario()), *g, fe));
    FUZZ_CHECK(ov::InitAfterScenarioRead(*g, fe));
    g->ScnPath = "vistula.scn";
    return g;
  }();
  return *battle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ov::SilentFrontend fe;
  if (!ov::SavedGameScenario({data, size}, fe)) return 0;
  // Games reused from input to input: assigning keeps their storage (see the scenario target).
  static ov::Game games[2];
  ov::Game* g = &(games[0] = Battle());
  if (!ov::LaySavedGameOver({data, size}, *g, fe)) return 0;

  const std::vector<uint8_t> saved = ov::EncodeSavedGame(*g);
  ov::Game* again = &(games[1] = Battle());
  FUZZ_CHECK(ov::SavedGameScenario(saved, fe).has_value());
  FUZZ_CHECK(ov::LaySavedGameOver(saved, *again, fe));
  FUZZ_CHECK(ov::EncodeSavedGame(*again) == saved);
  return 0;
}
