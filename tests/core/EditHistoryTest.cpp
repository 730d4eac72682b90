// The editor's undo and redo: steps of hexes, of the terrain classification and of the whole
// scenario, taken back to the very bytes they began with.

#include <gtest/gtest.h>

#include <string>

#include "RecordingFrontend.h"
#include "TempDir.h"
#include "editor/EditHistory.h"
#include "editor/EditScenario.h"
#include "editor/EditorCommands.h"
#include "editor/MapSize.h"
#include "editor/TerrainPaint.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"

namespace ov {
namespace {

// Each test gets a game of its own to change, and asserts the pointer before using it.
std::unique_ptr<Game> TrainingToEdit(RecordingFrontend& fe) {
  return LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", fe);
}

TEST(EditHistory, UndoBackToTheStartGivesTheSameBytes) {
  RecordingFrontend fe;
  auto g = TrainingToEdit(fe);
  ASSERT_TRUE(g);
  const std::vector<uint8_t> start = EncodeScenario(*g);
  EditHistory h;

  h.Begin("Place Primary Terrain");
  for (int32_t hex : {3, 4, 5, 4}) {  // a drag over three hexes, back over one of them
    // The hex is noted before it is painted, because undo puts back what was noted. Hex 4 comes by
    // twice, and its second note must not replace the first, or undo would bring back the painted
    // terrain.
    h.NoteHex(*g, hex);
    PlaceTerrain(*g, hex, 2);
  }
  ASSERT_TRUE(h.End(*g));
  h.Begin("Fill Primary Terrain");
  const std::vector<int32_t> region = FillRegion(*g, 40);
  // The whole region is noted before the fill changes any of it.
  for (int32_t hex : region) h.NoteHex(*g, hex);
  FillTerrain(*g, region, 9);
  ASSERT_TRUE(h.End(*g));
  h.Begin("Adjust Map Size");
  // New rows change the map as a whole, so notes of single hexes would not be enough to take this
  // step back.
  h.NoteTables(*g);
  ASSERT_TRUE(ChangeMapSize(*g, fe, MapEdgeOp::AddTopRows));
  ASSERT_TRUE(h.End(*g));
  h.Begin("Terrain Class");
  h.NoteTerrainClasses(*g);
  g->TerSym(2).TerType = 5;
  ASSERT_TRUE(h.End(*g));
  const std::vector<uint8_t> end = EncodeScenario(*g);

  EXPECT_EQ(h.Steps(), 4u);
  EXPECT_EQ(UndoCaption(h), "Undo Terrain Class");
  while (h.CanUndo()) h.Undo(*g);
  EXPECT_EQ(EncodeScenario(*g), start);
  EXPECT_FALSE(g->View.ScenarioDirty);  // as it was opened
  // With all four steps undone, the next redo is the oldest step, not the one undone first.
  EXPECT_EQ(RedoCaption(h), "Redo Place Primary Terrain");
  EXPECT_EQ(UndoCaption(h), "Undo");
  while (h.CanRedo()) h.Redo(*g);
  EXPECT_EQ(EncodeScenario(*g), end);
  EXPECT_TRUE(g->View.ScenarioDirty);
}

TEST(EditHistory, AStepThatChangedNothingIsDroppedAndANewStepEndsTheRedos) {
  RecordingFrontend fe;
  auto g = TrainingToEdit(fe);
  ASSERT_TRUE(g);
  EditHistory h;
  h.Begin("Place Secondary Terrain");
  h.NoteHex(*g, 7);
  RemoveTopTerrain(*g, 7);
  RemoveTopTerrain(*g, 7);
  // Whether hex 7 had anything to remove depends on the scenario, so the result is kept and the
  // count of steps below follows it.
  const bool kept = h.End(*g);
  h.Begin("Place Primary Terrain");
  h.NoteHex(*g, 8);
  // Placing the terrain the hex already has changes nothing, so End must drop the step.
  PlaceTerrain(*g, 8, g->Hex(8).TerPrime);
  EXPECT_FALSE(h.End(*g));
  EXPECT_EQ(h.Steps(), kept ? 1u : 0u);

  h.Begin("Place Primary Terrain");
  h.NoteHex(*g, 8);
  PlaceTerrain(*g, 8, g->Hex(8).TerPrime + 1);
  ASSERT_TRUE(h.End(*g));
  const EditRedraw r = h.Undo(*g);
  EXPECT_EQ(r.Hexes, std::vector<int32_t>{8});
  EXPECT_FALSE(r.WholeMap);
  ASSERT_TRUE(h.CanRedo());
  h.Begin("Place Primary Terrain");
  h.NoteHex(*g, 9);
  // Hex 8 still waits to be redone here; completing a new step must discard that redo.
  PlaceTerrain(*g, 9, g->Hex(9).TerPrime + 1);
  ASSERT_TRUE(h.End(*g));
  EXPECT_FALSE(h.CanRedo());
}

TEST(EditHistory, TheWholeScenarioNotedAfterSomeHexesKeepsThemAsTheyWere) {
  RecordingFrontend fe;
  auto g = TrainingToEdit(fe);
  ASSERT_TRUE(g);
  const std::vector<uint8_t> start = EncodeScenario(*g);
  EditHistory h;
  h.Begin("Paint and grow");
  h.NoteHex(*g, 3);
  PlaceTerrain(*g, 3, g->Hex(3).TerPrime + 1);
  // Hex 3 is already painted when the tables are noted. Undo must still use the earlier note of
  // that hex, or the painted terrain would come back with the old map size.
  h.NoteTables(*g);
  ASSERT_TRUE(ChangeMapSize(*g, fe, MapEdgeOp::AddRightColumn));
  ASSERT_TRUE(h.End(*g));
  EXPECT_TRUE(h.Undo(*g).WholeMap);
  EXPECT_EQ(EncodeScenario(*g), start);
}

TEST(EditHistory, ANewScenarioStaysUnsavedThroughUndo) {
  RecordingFrontend fe;
  auto g = TrainingToEdit(fe);
  ASSERT_TRUE(g);
  EditHistory h;
  // The history is told that its starting point is not saved, so undoing every step must leave the
  // scenario marked as changed.
  h.Clear(false);
  h.Begin("Place Primary Terrain");
  h.NoteHex(*g, 3);
  PlaceTerrain(*g, 3, g->Hex(3).TerPrime + 1);
  ASSERT_TRUE(h.End(*g));
  h.Undo(*g);
  EXPECT_TRUE(g->View.ScenarioDirty);
}

TEST(EditorFiles, EveryBundledBattleOpenedAndSavedUnchangedGivesTheSameBytes) {
  for (const char* file : {"Training.scn", "Vistula 1944.scn"}) {
    const std::string path = std::string(ORDAVIN_RUN_DIR) + "/Battles/" + file;
    const auto original = ReadWholeFile(path);
    ASSERT_TRUE(original);
    Game g;
    g.AppDir = ORDAVIN_RUN_DIR;
    RecordingFrontend fe;
    ASSERT_TRUE(OpenScenarioForEditing(g, fe, path)) << file;
    EXPECT_EQ(EncodeScenario(g), *original) << file;
    // Saving counts one revision more and changes nothing else.
    TempDir dir;
    const int32_t revision = g.Hdr.ScnRevision;
    ASSERT_TRUE(SaveScenarioAs(g, fe, dir / "copy.scn"));
    EXPECT_EQ(g.Hdr.ScnRevision, revision + 1);
    const auto saved = ReadWholeFile(dir / "copy.scn");
    ASSERT_TRUE(saved);
    // Only the revision may differ: with the old number the game must encode to the original
    // bytes, with the new one to the bytes just saved.
    g.Hdr.ScnRevision = revision;
    EXPECT_EQ(EncodeScenario(g), *original) << file;
    g.Hdr.ScnRevision = revision + 1;
    EXPECT_EQ(EncodeScenario(g), *saved) << file;
  }
}

TEST(EditorFiles, ASaveThatFailsKeepsTheOldFileAndTheChangesUnsaved) {
  RecordingFrontend fe;
  auto g = TrainingToEdit(fe);
  ASSERT_TRUE(g);
  TempDir dir;
  // The path moves to a temporary folder first, so that saving leaves the bundled battle alone.
  g->ScnPath = dir / "mine.scn";
  ASSERT_TRUE(SaveScenario(*g, fe));
  const auto before = ReadWholeFile(g->ScnPath);
  // The flag is set by hand after the good save, to show that a failed one doesn't clear it.
  g->View.ScenarioDirty = true;
  EXPECT_FALSE(SaveScenarioAs(*g, fe, dir / "no such folder/mine.scn"));
  EXPECT_EQ(fe.BoxTexts(), std::vector<std::string>{"Could not open selected file."});
  EXPECT_TRUE(g->View.ScenarioDirty);
  // The failed save must not take over the new path, so the game still belongs to the old file,
  // whose bytes are unchanged.
  EXPECT_EQ(g->ScnPath, dir / "mine.scn");
  EXPECT_EQ(ReadWholeFile(g->ScnPath), before);
}

}  // namespace
}  // namespace ov
