// The editor's checks and text form: a battle exported as source and imported back is the
// same battle; a source that does not compile, or draws with another set, changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RecordingFrontend.h"
#include "TempDir.h"
#include "editor/EditorCommands.h"
#include "editor/ScenarioSource.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "state/Text.h"

namespace ov {
namespace {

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
  g->Hex(3).TerPrime += 1;
  ASSERT_TRUE(ImportSource(*g, fe, dir / "training.battle"));
  EXPECT_TRUE(fe.Boxes.empty());
  EXPECT_EQ(EncodeScenario(*g), before);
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
  const std::vector<uint8_t> before = EncodeScenario(*g);
  for (const Case& c : cases) {
    RecordingFrontend seen;
    std::filesystem::remove(dir / "bad.battle");
    if (!c.Text.empty()) WriteText(dir / "bad.battle", c.Text);
    EXPECT_FALSE(ImportSource(*g, seen, dir / "bad.battle"));
    ASSERT_EQ(seen.BoxTexts().size(), 1u);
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
  g->Hex(cityHex).CityIdx = 0;
  const BattleProblems problems = CheckScenario(*g);
  ASSERT_FALSE(problems.empty());
  bool found = false;
  for (const BattleProblem& p : problems) found = found || ProblemHex(*g, p) == cityHex;
  EXPECT_TRUE(found);
  EXPECT_FALSE(SaveCheckNote(problems).empty());
  EXPECT_EQ(SaveCheckNote({{"One thing."}}), "1 check of the battle fails: One thing.");
  EXPECT_EQ(SaveCheckNote({{"One."}, {"Two."}}), "2 checks of the battle fail; \"Check Scenario\" lists them.");

  // Saving still writes the battle, and says what fails.
  TempDir dir;
  ASSERT_TRUE(SaveScenarioAs(*g, fe, dir / "broken.scn"));
  EXPECT_TRUE(FileExists(dir / "broken.scn"));
  EXPECT_EQ(fe.Statuses.back().Kind, 4);
  EXPECT_EQ(fe.Statuses.back().Text.rfind("Scenario saved: broken.scn. ", 0), 0u);
}

}  // namespace
}  // namespace ov
