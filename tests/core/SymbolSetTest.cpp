/*
 * Loads symbol sets from a temporary program folder and checks what reaches the game, which sheets
 * are asked for and which messages appear. LoadSymbolSet reads the description, takes the drawing
 * order from a second file if that one is usable, and stages the sheets with the frontend,
 * committing them once at the end. The recording frontend stands in for the screen and can be told
 * to fail a sheet or report a small one. A failed load must leave both the game and the sheets in
 * use untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameSnapshot.h"
#include "RecordingFrontend.h"
#include "SymbolSetFixture.h"
#include "files/DiskFiles.h"
#include "files/LoadSymbolSet.h"
#include "files/SymbolSetFile.h"
#include "state/Text.h"

namespace ov {
namespace {

// A program folder holding the set "ov", the name a new Game starts with, and a Game whose AppDir
// points there. Tests may write a file again to replace the one from the constructor.
struct SetFolder {
  TempDir Dir;
  Game G;
  SetFolder(const SetShape& shape = {}, bool withOrder = true) {
    std::filesystem::create_directories(Dir / "BATTLES");  // found whatever its case
    Write("ov.set", FixtureSetBytes(shape));
    if (withOrder) WriteText("ov.sdx", FixtureOrderText(shape));
    G.AppDir = Dir.Str();
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(WriteFileAtomic(Dir / ("BATTLES/" + name), bytes));
  }
  void WriteText(const std::string& name, const std::string& text) {
    Write(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
};

// Sheet names without their folders, in staging order, so that the temporary path does not matter.
std::vector<std::string> StagedNames(const RecordingFrontend& fe) {
  std::vector<std::string> names;
  for (const std::string& p : fe.StagedSheets) names.push_back(FileNamePart(p));
  return names;
}

TEST(SymbolSet, LoadsDescriptionSheetsOrderAndCellSizes) {
  SetFolder f;
  RecordingFrontend fe;
  ASSERT_TRUE(LoadSymbolSet(f.G, fe)) << fe.BoxTexts().front();
  EXPECT_TRUE(fe.Boxes.empty());
  const SymbolSet& s = f.G.Sym;
  EXPECT_EQ(s.TerSymInSet(), 8);
  EXPECT_EQ(s.UnitSymInSet(), 4);
  EXPECT_EQ(s.MaskSymInSet(), 2);
  EXPECT_EQ(s.SetMasked, 1);
  // A 25-byte name has no NUL: the mask number follows it directly.
  EXPECT_EQ(TextOf(s.TerSymbols[1].SymName), LongSymbolName);
  EXPECT_EQ(s.TerSymbols[1].MaskNo, 2);
  EXPECT_EQ(TextOf(s.UnitSymbols[3].SymName), "Unit3");
  EXPECT_EQ(s.UnitSymbols[2].SymLeft[3], 10 + 2 * 64);
  EXPECT_EQ(s.UnitSymbols[2].SymBottom[3], 63);
  EXPECT_EQ(s.TerSymOrder, (std::vector<int32_t>{7, 6, 5, 4, 3, 2, 1, 0}));
  // Unit symbols are numbered from 1 but terrain symbols from 0, so the two orders end
  // differently.
  EXPECT_EQ(s.UnitSymOrder, (std::vector<int32_t>{4, 3, 2, 1}));
  // Terrain symbol 0 runs from column 10 to 59 at zoom level 2.
  EXPECT_EQ(f.G.View.SymCell[2], 50);
  EXPECT_EQ(f.G.View.HexPixW[2], 48);
  EXPECT_EQ(f.G.View.HexPixH[2], 39);
  EXPECT_EQ(f.G.View.HexPixW[0], 18);
  EXPECT_EQ(f.G.View.HexPixH[0], 15);
  EXPECT_TRUE(f.G.View.HexGeometryReady);
  // Unit sheets first, then terrain, then masks, each for zoom levels 1 to 4.
  const std::vector<std::string> expected = {"ov-u1.bmp", "ov-u2.bmp", "ov-u3.bmp", "ov-u4.bmp",
                                             "ov-t1.bmp", "ov-t2.bmp", "ov-t3.bmp", "ov-t4.bmp",
                                             "ov-m1.bmp", "ov-m2.bmp", "ov-m3.bmp", "ov-m4.bmp"};
  EXPECT_EQ(StagedNames(fe), expected);
  // Twelve sheets are staged but committed together, in one step.
  EXPECT_EQ(fe.SheetCommits, 1);
}

// Only terrain and mask sheets remain, four zoom levels of each, which makes 8.
TEST(SymbolSet, SetWithoutUnitSymbolsNeedsNoUnitSheets) {
  SetFolder f({.Units = 0});
  RecordingFrontend fe;
  ASSERT_TRUE(LoadSymbolSet(f.G, fe));
  const auto names = StagedNames(fe);
  EXPECT_EQ(names.size(), 8u);
  EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.find("-u") != n.npos; }));
}

// The order file is used whole or not at all. The last two texts list the terrain symbols
// correctly and go wrong only in the final unit number, 5 or 12345 where the set has 4 units, yet
// terrain falls back to number order too.
TEST(SymbolSet, MissingOrDamagedOrderFileGivesNumberOrder) {
  for (const std::string& text :
       {std::string(), std::string("1\n2\n"), std::string("7\n6\n5\n4\n3\n2\n1\n0\n4\n3\n2\n5\n"),
        std::string("7\n6\n5\n4\n3\n2\n1\n0\n4\n3\n2\n12345\n")}) {
    // An empty text stands for no order file; otherwise the constructor's good one is overwritten
    // below.
    SetFolder f({}, !text.empty());
    if (!text.empty()) f.WriteText("ov.sdx", text);
    RecordingFrontend fe;
    ASSERT_TRUE(LoadSymbolSet(f.G, fe));
    EXPECT_EQ(f.G.Sym.TerSymOrder, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7})) << text;
    EXPECT_EQ(f.G.Sym.UnitSymOrder, (std::vector<int32_t>{1, 2, 3, 4})) << text;
  }
}

// A good set is loaded first, then a broken description, an unreadable sheet or a small one is
// tried over it. The first message names the cause, the second the stage that failed.
TEST(SymbolSet, EachFailureHasItsMessagesAndKeepsTheSetInUse) {
  struct Case {
    const char* what;
    SetShape shape;
    std::string unreadable;
    SheetSize sheet;
    std::vector<std::string> messages;
  };
  // Large enough for the fixture's symbols, so that only the "small sheet" case fails on size.
  const SheetSize big{4096, 4096};
  const Case cases[] = {
      {"format", {.Format = 251}, "", big, {"Symbol Set Format is Unknown.", "SYM File Load Error."}},
      {"masked without masks",
       {.Masks = 0},
       "",
       big,
       {"The symbol set is masked but has no mask symbols.", "SYM File Load Error."}},
      {"too many terrain symbols",
       {.Terrain = 501},
       "",
       big,
       {"The symbol set holds 501 terrain symbols; at most 500 are possible.", "SYM File Load Error."}},
      {"no terrain", {.Terrain = 0}, "", big, {"The symbol set has no terrain symbols.", "SYM File Load Error."}},
      {"unit sheet", {}, "ov-u2.bmp", big, {"Could not load the sheet ov-u2.bmp.", "Unit File Load Error."}},
      {"terrain sheet", {}, "ov-t3.bmp", big, {"Could not load the sheet ov-t3.bmp.", "Terrain File Load Error."}},
      {"mask sheet", {}, "ov-m4.bmp", big, {"Could not load the sheet ov-m4.bmp.", "Mask File Load Error."}},
      {"small sheet",
       {},
       "",
       {300, 4096},
       {"Symbol 5 does not lie on the sheet ov-t3.bmp.", "Terrain File Load Error."}},
  };
  for (const Case& c : cases) {
    SetFolder f;
    RecordingFrontend fe;
    ASSERT_TRUE(LoadSymbolSet(f.G, fe));
    // Taken after the good load, to show that the failed one changes nothing in the game.
    const auto before = GameSnapshot(f.G);
    f.Write("ov.set", FixtureSetBytes(c.shape));
    // A fresh frontend, so that the sheets and the commit of the first load are not counted with
    // the second.
    RecordingFrontend fe2;
    if (!c.unreadable.empty()) fe2.UnreadableSheets.insert(c.unreadable);
    fe2.SheetSizes = c.sheet;
    EXPECT_FALSE(LoadSymbolSet(f.G, fe2)) << c.what;
    EXPECT_EQ(fe2.BoxTexts(), c.messages) << c.what;
    for (const auto& box : fe2.Boxes) EXPECT_EQ(box.Caption, "Warning") << c.what;
    // Sheets staged before the failure, such as the unit sheets when a terrain sheet is missing,
    // must not replace those in use.
    EXPECT_EQ(fe2.SheetCommits, 0) << c.what;
    EXPECT_TRUE(GameSnapshot(f.G) == before) << c.what;
  }
}

// The folder holds a good "ov" set throughout; a name with a folder part or an empty one must not
// lead to it.
TEST(SymbolSet, MissingOrForeignSetCannotBeOpened) {
  for (const char* name : {"none", "../ov", "sub/ov", ""}) {
    SetFolder f;
    SetText(f.G.Hdr.SymSetName, name);
    RecordingFrontend fe;
    EXPECT_FALSE(LoadSymbolSet(f.G, fe)) << name;
    EXPECT_EQ(fe.BoxTexts(), (std::vector<std::string>{"Could not open the symbol SET file.", "SYM File Load Error."}))
        << name;
  }
}

// The length must match exactly: any shorter prefix is refused with an error text, and so is one
// byte too many.
TEST(SymbolSet, DescriptionCutAtEveryLengthIsRefused) {
  const std::vector<uint8_t> good = FixtureSetBytes();
  for (std::size_t len = 0; len < good.size(); ++len) {
    SymbolSet set;
    std::string error;
    ASSERT_FALSE(DecodeSetFile(std::span(good).first(len), set, error)) << len;
    ASSERT_FALSE(error.empty()) << len;
  }
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  SymbolSet set;
  std::string error;
  EXPECT_FALSE(DecodeSetFile(longer, set, error));
  // Decodes into the same set and error text the refused attempt used, so leftovers from a failure
  // must not spoil a later success.
  EXPECT_TRUE(DecodeSetFile(good, set, error));
}

}  // namespace
}  // namespace ov
