#include "editor/ScenarioSource.h"

#include <memory>
#include <span>
#include <utility>

#include "battles/BattleSource.h"
#include "editor/EditScenario.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "rules/Visibility.h"
#include "state/Text.h"

namespace ov {

BattleProblems CheckScenario(const Game& g) { return CheckCompiledBattle(g); }

// The problem's own hex goes first, then its unit's, then its city's; each number is tested before
// it is used, so a problem that names no unit or city simply falls through.
int32_t ProblemHex(const Game& g, const BattleProblem& p) {
  if (g.ValidHex(p.Hex)) return p.Hex;
  if (g.ValidUnit(p.Unit) && g.ValidHex(g.Unit(p.Unit).Hex)) return g.Unit(p.Unit).Hex;
  if (p.City >= 1 && p.City <= g.CityCount && g.ValidHex(g.City(p.City).CityHex)) return g.City(p.City).CityHex;
  return NoHex;
}

std::string SaveCheckNote(const BattleProblems& problems) {
  if (problems.empty()) return {};
  return problems.size() == 1
             ? "1 check of the battle fails: " + problems.front().Text
             : std::to_string(problems.size()) + " checks of the battle fail; \"Check Scenario\" lists them.";
}

bool ExportSource(const Game& g, Frontend& fe, const std::string& path) {
  std::string error;
  const std::string source = DecompileScenario(EncodeScenario(g), error);
  // An empty source is the sign of failure, and error then holds the reason.
  if (source.empty()) {
    fe.MessageBox("Warning", "The battle has no source: " + error);
    return false;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(source.data());
  if (!WriteFileAtomic(path, std::span<const uint8_t>(bytes, source.size()))) {
    fe.MessageBox("Warning", "Could not write " + FileNamePart(path) + ".");
    return false;
  }
  fe.ShowStatus("Source exported: " + FileNamePart(path), 0, false, 0);
  return true;
}

bool ImportSource(Game& g, Frontend& fe, const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) {
    fe.MessageBox("Warning", "Could not open " + FileNamePart(path) + ".");
    return false;
  }
  const CompiledBattle compiled = CompileBattleSource(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), FileNamePart(path));
  if (!compiled.Battle) {
    fe.MessageBox("Warning", compiled.Error);
    return false;
  }
  // Import replaces the scenario but loads no symbol set, so symbol numbers in the source must
  // refer to the set already in use.
  if (TextOf(compiled.Battle->Hdr.SymSetName) != TextOf(g.Hdr.SymSetName)) {
    fe.MessageBox("Warning", "The source draws with the symbol set \"" +
                                 std::string(TextOf(compiled.Battle->Hdr.SymSetName)) + "\", the battle with \"" +
                                 std::string(TextOf(g.Hdr.SymSetName)) + "\".");
    return false;
  }
  // Loaded as Edit Scenario loads a file: the stacks built as for play, the unit values as the
  // source gives them, so that exporting again writes the same source.
  auto fresh = std::make_unique<Game>();
  auto stored = std::make_unique<Game>();
  SilentFrontend quiet;
  // The bytes are decoded twice because InitAfterScenarioRead works on fresh, while stored keeps
  // the values as read for KeepStoredUnitValues. The second decoding reports to the silent
  // frontend, so a message is not shown twice.
  if (!DecodeScenario(compiled.Bytes, *fresh, fe) || !DecodeScenario(compiled.Bytes, *stored, quiet) ||
      !InitAfterScenarioRead(*fresh, fe)) {
    return false;
  }
  KeepStoredUnitValues(*fresh, *stored);
  AdoptScenario(g, std::move(*fresh));
  RevealAllUnits(g);
  // The old selection names a hex and a unit of the replaced battle.
  g.View.SelHex = NoHex;
  g.Play.SelUnit = 0;
  g.Play.SelUnitHex = NoHex;
  fe.ShowStatus("Source imported: " + FileNamePart(path), 0, false, 0);
  return true;
}

}  // namespace ov
