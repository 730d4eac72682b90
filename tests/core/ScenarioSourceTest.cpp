// The editor's checks and text form: a battle exported as source and imported back is the
// same battle; a source that does not compile, or draws with another set, changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "TempDir.h"
#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "editor/EditScenario.h"
#include "editor/EditorCommands.h"
#include "editor/ScenarioSource.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {
namespace {

// Takes battles through source text and back, and tries the imports, exports and checks that must
// fail with a message. Battles are compared by the bytes EncodeScenario gives, so a change it does
// not store would go unnoticed here. The identity runs go from bytes through AsEdited, Exported
// and ImportSource; the other tests start from the Training scenario, whose pointer is null after
// a failed load and is asserted before use. RecordingFrontend keeps the boxes and statuses for the
// tests to read, and TempDir holds the written files.
std::unique_ptr<Game> Training(RecordingFrontend& fe) {
  return LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", fe);
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(ScenarioSource, ExportedAndImportedBackIsTheSameBattle) {
  RecordingFrontend fe;
  auto g = Training(fe);
  ASSERT_TRUE(g);
  const std::vector<uint8_t> before = EncodeScenario(*g);
  TempDir dir;
  ASSERT_TRUE(ExportSource(*g, fe, dir / "training.battle"));
  EXPECT_EQ(fe.Statuses.back().Text, "Source exported: training.battle");
  // Moves the battle away from the exported one; without this an import that did nothing would
  // pass as well.
  g->Hex(3).TerPrime += 1;
  ASSERT_TRUE(ImportSource(*g, fe, dir / "training.battle"));
  EXPECT_TRUE(fe.Boxes.empty());
  EXPECT_EQ(EncodeScenario(*g), before);
}

// A scenario file as Edit Scenario holds it: stacks built, unit values as the file stores them.
std::unique_ptr<Game> AsEdited(const std::vector<uint8_t>& bytes) {
  RecordingFrontend fe;
  auto g = std::make_unique<Game>();
  Game stored;
  // The same bytes are decoded twice: g goes on through the load's initialisation, while stored
  // stays as read and supplies the unit values to put back. A failure of any of the three steps
  // gives null.
  if (!DecodeScenario(bytes, *g, fe) || !DecodeScenario(bytes, stored, fe) || !InitAfterScenarioRead(*g, fe)) {
    return nullptr;
  }
  KeepStoredUnitValues(*g, stored);
  return g;
}

// Gives an empty string both when the export fails and when the file cannot be read back, so the
// caller must check for empty before comparing.
std::string Exported(const Game& g, const std::string& path) {
  RecordingFrontend fe;
  if (!ExportSource(g, fe, path)) return {};
  const auto bytes = ReadWholeFile(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Export, import into another battle, export again: the same source and the same file.
void ExpectIdentity(const std::vector<uint8_t>& bytes, const std::string& name) {
  // One test calls this for several battles, so the trace names the one that failed. A failed
  // ASSERT leaves only this function, and the caller goes on to its next battle.
  SCOPED_TRACE(name);
  const auto g = AsEdited(bytes);
  ASSERT_TRUE(g);
  TempDir dir;
  const std::string first = Exported(*g, dir / "first.battle");
  ASSERT_FALSE(first.empty());
  auto into = std::make_unique<Game>(FixtureScenario());
  // ImportSource refuses a source that names another symbol set, so the target takes over the name
  // first. The rest of the fixture stays as it is, for the import to replace.
  SetText(into->Hdr.SymSetName, std::string_view(TextOf(g->Hdr.SymSetName)));
  RecordingFrontend fe;
  ASSERT_TRUE(ImportSource(*into, fe, dir / "first.battle")) << (fe.Boxes.empty() ? "" : fe.BoxTexts().front());
  const std::string second = Exported(*into, dir / "second.battle");
  // Equal bytes show that the import restored the stored state; the text comparison below shows
  // that exporting that state again is stable.
  EXPECT_EQ(EncodeScenario(*into), EncodeScenario(*g));
  // The first line that differs, for the reader of a failure.
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  // Steps back from the first difference to the start of its line, or to 0 on the first line. With
  // "ab\ncd" against "ab\nce", at is 4 and from is 3, so the message shows cd / ce.
  const size_t from = first.rfind('\n', at) == std::string::npos ? 0 : first.rfind('\n', at) + 1;
  EXPECT_EQ(first, second) << "first difference: " << first.substr(from, first.find('\n', at) - from) << " / "
                           << second.substr(from, second.find('\n', at) - from);
}

// Every value a scenario stores set away from what the compiler or a load would choose.
Game EveryFieldAwayFromItsDefault() {
  Game g = FixtureScenario();
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    const bool hq = u.IsHQ != 0;
    u.BaseMP = hq ? 4 + n % 5 : n % 9;  // never what a load gives an HQ
    u.ActTurn = hq ? 3 : 0;
    u.DeactTurn = hq ? 7 : 0;
    // The value hangs on side, class and type together: 0 for German infantry of class 1, 1 for
    // all other units.
    u.Dmo = (u.Side == SideGerman && u.UnitClass == 1 && u.UnitType == TypeInfantry) ? 0 : 1;
    u.UnitVP = n % 2 == 0 ? 0 : 9;
    // Spr and AR are always opposite: an odd n gives 1 and 0, an even n gives 0 and 1, so mixing
    // up the two fields would show.
    u.Spr = n % 2;
    u.AR = 1 - n % 2;
    u.AA = n % 3 == 0 ? 1 : 0;
    u.RF = n % 5;
    // Runs from -5 to 5, so the sign has to survive too: n = 1 gives -4, n = 10 gives 5, n = 11
    // gives -5.
    u.LdrRtg = n % 11 - 5;
  }
  // These flags change after the loop because the loop reads IsHQ to choose movement and turn
  // values.
  g.Unit(FixtureUnits::Infantry).IsHQ = 1;
  g.Unit(FixtureUnits::GerCorpsHQ).IsHQ = 0;
  g.Hdr.ScnAux = 77;
  g.Hdr.ScnRevision = 41;
  g.Hdr.SpecSym[3] = NoHex;
  g.Group(2).GroupSide = 0;
  g.City(1).CityDmg = 2;
  g.City(1).Festung = 4;
  g.City(1).CitySide[2] = 2;
  g.Hex(FixtureHex(0, 0)).Fort = 2;
  g.Hex(FixtureHex(0, 1)).AirField = 3;
  g.Hex(FixtureHex(0, 2)).BombDmg = 4;
  g.Hex(FixtureHex(0, 3)).HexVP = 60;
  g.MapText(1).TextStyle = 9;
  g.TerSym(1).TerSide[4] = 1;
  return g;
}

TEST(ScenarioSource, ExportThenImportIsTheIdentityForEveryBattle) {
  for (const char* name : {"vistula.battle", "training.battle"}) {
    const auto text = ReadWholeFile(std::string(ORDAVIN_BATTLE_SOURCES) + "/" + name);
    ASSERT_TRUE(text);
    const CompiledBattle c = CompileBattleSource(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), name);
    ASSERT_TRUE(c.Battle) << c.Error;
    ExpectIdentity(c.Bytes, name);
  }
  for (const uint32_t seed : {1u, 7u, 1944u}) {
    // The size varies with the seed: 1, 7 and 1944 add 1, 7 and 24 to the minimum.
    const CompiledBattle c = CompileBattleSource(StressBattleSource(seed, MinStressSize + static_cast<int32_t>(seed % 40)), "generated");
    ASSERT_TRUE(c.Battle) << c.Error;
    ExpectIdentity(c.Bytes, "generated " + std::to_string(seed));
  }
  // This battle is encoded straight from memory, not compiled, so it can hold values the compiler
  // would not choose by itself.
  ExpectIdentity(EncodeScenario(EveryFieldAwayFromItsDefault()), "every field away from its default");
}

TEST(ScenarioSource, ABadSourceChangesNothing) {
  struct Case {
    std::string Text;  // empty: no file at all
    std::string Starts;
  };
  RecordingFrontend fe;
  auto g = Training(fe);
  ASSERT_TRUE(g);
  TempDir dir;
  // Exported before the set is renamed below, so this source compiles and fails only because of
  // its symbol set.
  ASSERT_TRUE(ExportSource(*g, fe, dir / "good.battle"));
  const auto goodBytes = ReadWholeFile(dir / "good.battle");
  ASSERT_TRUE(goodBytes);
  const std::string good(goodBytes->begin(), goodBytes->end());
  const Case cases[] = {
      {"", "Could not open"},
      {"this is not a battle\n", "bad.battle:"},
      {good, "The source draws with the symbol set \"ov\", the battle with \"winter\"."},
  };
  // The battle in the editor draws with another set than the source.
  SetText(g->Hdr.SymSetName, "winter");
  // Taken after the rename, since the renamed battle is the one that must stay untouched.
  const std::vector<uint8_t> before = EncodeScenario(*g);
  for (const Case& c : cases) {
    RecordingFrontend seen;
    // Clears the file of the case before, so that an empty Text really meets a missing file.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(dir / "bad.battle");
    if (!c.Text.empty()) WriteText(dir / "bad.battle", c.Text);
    EXPECT_FALSE(ImportSource(*g, seen, dir / "bad.battle"));
    // Exactly one box is expected, and the ASSERT also guards the front() below.
    ASSERT_EQ(seen.BoxTexts().size(), 1u);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(seen.BoxTexts().front().rfind(c.Starts, 0), 0u) << seen.BoxTexts().front();
    EXPECT_EQ(EncodeScenario(*g), before);
  }
}

TEST(ScenarioSource, AnExportIntoAFolderThatIsNotThereFails) {
  RecordingFrontend fe;
  auto g = Training(fe);
  ASSERT_TRUE(g);
  TempDir dir;
  EXPECT_FALSE(ExportSource(*g, fe, dir / "missing/training.battle"));
  // The message names the file without its folder.
  EXPECT_EQ(fe.BoxTexts(), std::vector<std::string>{"Could not write training.battle."});
}

TEST(ScenarioSource, TheChecksOfABundledBattlePassAndABrokenOneIsNamedWithItsHex) {
  RecordingFrontend fe;
  auto g = Training(fe);
  ASSERT_TRUE(g);
  EXPECT_TRUE(CheckScenario(*g).empty());
  EXPECT_EQ(SaveCheckNote({}), "");
  // A city record that its hex does not know of.
  ASSERT_GE(g->CityCount, 1);
  const int32_t cityHex = g->City(1).CityHex;
  // The city still points to the hex, but the hex no longer points back; the two records must
  // agree for the check to pass.
  g->Hex(cityHex).CityIdx = 0;
  const BattleProblems problems = CheckScenario(*g);
  ASSERT_FALSE(problems.empty());
  bool found = false;
  // One broken link may raise several problems, so it is enough that one of them leads to the
  // city's hex.
  for (const BattleProblem& p : problems) found = found || ProblemHex(*g, p) == cityHex;
  EXPECT_TRUE(found);
  EXPECT_FALSE(SaveCheckNote(problems).empty());
  // A single problem is quoted in full; from two on the note gives the count and refers to the
  // command that lists them.
  EXPECT_EQ(SaveCheckNote({{"One thing."}}), "1 check of the battle fails: One thing.");
  EXPECT_EQ(SaveCheckNote({{"One."}, {"Two."}}), "2 checks of the battle fail; \"Check Scenario\" lists them.");

  // Saving still writes the battle, and says what fails.
  TempDir dir;
  ASSERT_TRUE(SaveScenarioAs(*g, fe, dir / "broken.scn"));
  EXPECT_TRUE(FileExists(dir / "broken.scn"));
  EXPECT_EQ(fe.Statuses.back().Kind, 4);
  // The prefix ends in a space because the note on the failed checks follows it.
  EXPECT_EQ(fe.Statuses.back().Text.rfind("Scenario saved: broken.scn. ", 0), 0u);
}

}  // namespace
}  // namespace ov
