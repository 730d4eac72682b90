/*
 * Tests the scenario file in both directions: EncodeScenario and WriteScenario turn a Game into
 * bytes, while LoadScenarioFile builds a new Game from them and ReadScenario loads into an
 * existing one. Most checks start from the fixture, encoded, written to a temporary file and
 * loaded, so they see the unit values, formation turns and stacks that a load works out. The rest
 * feed in bytes from an edited Game or bytes damaged by hand. Those must be refused with a
 * message, and a battle already in memory must stay as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "GameSnapshot.h"
#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "TempDir.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/ScenarioFile.h"
#include "state/Vocab.h"

namespace ov {
namespace {

using U = FixtureUnits;

const std::string ScenarioChecksumText = "CheckSum Error in scenario definition file.";

// The fixture as the editor would have saved it.
std::vector<uint8_t> FixtureBytes() { return EncodeScenario(FixtureScenario()); }

// Returns null when the file is refused, and the reason is then found in the boxes of fe.
std::unique_ptr<Game> LoadBytes(const std::vector<uint8_t>& bytes, RecordingFrontend& fe) {
  TempDir dir;
  const std::string path = dir / "battle.scn";
  EXPECT_TRUE(WriteFileAtomic(path, bytes));
  return LoadScenarioFile(path, fe);
}

std::unique_ptr<Game> LoadFixture() {
  RecordingFrontend fe;
  auto g = LoadBytes(FixtureBytes(), fe);
  EXPECT_NE(g, nullptr);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(fe.Boxes.empty()) << fe.BoxTexts().front();
  return g;
}

TEST(ScenarioFile, WriteReadWriteGivesIdenticalBytes) {
  auto first = LoadFixture();
  // The bytes to compare are taken after one load, when the derived values have already settled. A
  // second trip through the file must then change nothing.
  const std::vector<uint8_t> written = EncodeScenario(*first);
  RecordingFrontend fe;
  auto second = LoadBytes(written, fe);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(EncodeScenario(*second), written);
  // What the editor held comes back as it was, apart from the values a load derives.
  EXPECT_EQ(TextOf(second->Hdr.History[1]), std::string(120, 'x'));
  EXPECT_EQ(second->Hdr.ScnTag, 0x1234);
  EXPECT_EQ(second->Unit(U::Infantry).LdrRtg, -1);
  EXPECT_EQ(second->Unit(U::Partisan).LdrRtg, -3);
  EXPECT_EQ(second->MapTextTable[1].Colour, 0x00FF8040);
  EXPECT_EQ(second->TerSymTable[4].TerSide[1], 1);
  EXPECT_EQ(second->Hex(FixtureHex(4, 5)).RailBridge, 4);
}

TEST(ScenarioFile, LabelOf25CharactersIsStoredWithoutItsNul) {
  const std::vector<uint8_t> bytes = FixtureBytes();
  // The letters A to Y make 25, the full length of a label. A NUL stored after them would separate
  // them from the font name, and the joined text would not be found.
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  const std::string withFont = text + "Arial";  // the font name follows at once
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), withFont.begin(), withFont.end()), bytes.end());
  auto g = LoadFixture();
  EXPECT_EQ(TextOf(g->MapTextTable[2].Text), text);
  EXPECT_EQ(TextOf(g->MapTextTable[2].FontName), "Arial");
  EXPECT_EQ(g->MapTextTable[2].TextStyle, 32 + 9);
}

TEST(ScenarioFile, LoadDerivesUnitValues) {
  auto g = LoadFixture();
  struct Case {
    int32_t unit, status, dmo, baseMP, railMP, noGroup;
  };
  // The status tells apart units on the map now, units still to come, and units that cannot enter
  // because their turn lies past the end, they have no turn, or they lack a hex.
  const Case cases[] = {
      {U::GerArmyHQ, StActive, 0, 9, 20, 0},
      {U::PanzerDiv, StActive, 0, 9, 20, 0},
      {U::Infantry, StActive, 1, 6, 20, 0},   // Wehrmacht infantry keeps its charges; 3 MP become 6
      {U::LegNoMove, StActive, 0, 0, 20, 1},  // a leg unit without movement stays without
      {U::Artillery, StActive, 0, 4, 20, 0},
      {U::Fighter, StActive, 0, 12, 20, 1},  // air units keep their range
      {U::Reinforcement, StReinforcement, 0, 9, 20, 0},
      {U::LateReinforcement, StOutOfPlay, 1, 6, 20, 0},  // enters after the last turn
      {U::NeverEnters, StOutOfPlay, 1, 6, 20, 0},
      {U::OffMap, StOutOfPlay, 1, 6, 20, 0},  // on the map from turn 1 but without a hex
      {U::SovTank, StActive, 0, 9, 20, 0},    // stored charges of a tank are dropped
      {U::Partisan, StActive, 1, 6, 0, 1},
      {U::Marine, StActive, 0, 6, 20, 0},  // marines are naval whatever their type
  };
  for (const Case& c : cases) {
    const UnitRec& u = g->Unit(c.unit);
    EXPECT_EQ(u.Status, c.status) << c.unit;
    EXPECT_EQ(u.Dmo, c.dmo) << c.unit;
    EXPECT_EQ(u.BaseMP, c.baseMP) << c.unit;
    // A unit starts with its whole allowance, so the base, the allowance and what is left agree:
    // the infantry's stored 3 shows as 6 in all three.
    EXPECT_EQ(u.MPAllow, c.baseMP) << c.unit;
    EXPECT_EQ(u.MPLeft, c.baseMP) << c.unit;
    EXPECT_EQ(u.RailMP, c.railMP) << c.unit;
    EXPECT_EQ(u.NoGroup, c.noGroup) << c.unit;
    EXPECT_EQ(u.UnitVP, 1) << c.unit;
  }
  EXPECT_EQ(g->Unit(U::Reinforcement).CSAux, 2);
  EXPECT_EQ(g->Unit(U::Fighter).AirMission, MsnSuperiority);
  EXPECT_EQ(g->Unit(U::Fighter).AirReady, 1);
  EXPECT_EQ(g->Unit(U::Fighter).AirTarget, NoHex);
  // Remembers how many units the scenario brought, apart from UnitCount, which grows when play
  // creates more.
  EXPECT_EQ(g->ScnUnitCount, U::Count);
}

TEST(ScenarioFile, ActivationAndDeactivationFollowTheFormationTree) {
  auto g = LoadFixture();
  // The corps HQ activates on turn 5: its own group and the division below it follow.
  for (int32_t n : {U::GerCorpsHQ, U::PanzerDiv, U::Reinforcement}) EXPECT_EQ(g->Unit(n).ActTurn, 5) << n;
  // Everybody else activates when entering.
  for (int32_t n : {U::GerArmyHQ, U::Infantry, U::SovTank}) EXPECT_EQ(g->Unit(n).ActTurn, 1) << n;
  EXPECT_EQ(g->Unit(U::LateReinforcement).ActTurn, 12);
  // The Soviet corps HQ leaves on turn 8 with its formation; the rest never leaves.
  for (int32_t n : {U::SovCorpsHQ, U::SovTank}) EXPECT_EQ(g->Unit(n).DeactTurn, 8) << n;
  // Never leaving is stored as the turn after the last one, a turn that play does not reach, so no
  // special value is needed.
  for (int32_t n : {U::GerArmyHQ, U::GerCorpsHQ, U::SovArmyHQ, U::Partisan}) {
    EXPECT_EQ(g->Unit(n).DeactTurn, FixtureMaxTurns + 1) << n;
  }
}

TEST(ScenarioFile, StacksAreBuiltFromTheUnits) {
  auto g = LoadFixture();
  const HexRec& corps = g->Hex(FixtureHex(2, 4));
  EXPECT_EQ(corps.UnitCnt, 2);
  // The stack is filled from entry 1, in the order of the unit numbers here.
  EXPECT_EQ(corps.StackUnit[1], U::GerCorpsHQ);
  EXPECT_EQ(corps.StackUnit[2], U::PanzerDiv);
  // Adding up the stacks counts each placed unit once. Of the 16 units, one is a reinforcement
  // still to come and three are out of play, which leaves 16 - 4 = 12.
  int32_t placed = 0;
  for (const HexRec& h : g->HexTable) placed += h.UnitCnt;
  EXPECT_EQ(placed, 12);  // all but the reinforcements and the units out of play
  // Entry 0 is the length of a side's command order, so neither side may come out empty.
  EXPECT_GT(g->UnitCycle[1][0], 0);
  EXPECT_GT(g->UnitCycle[2][0], 0);
}

TEST(ScenarioFile, ReadKeepsSettingsAndResetsWhatALoadResets) {
  TempDir dir;
  RecordingFrontend fe;
  Game g;
  g.ScnPath = dir / "battle.scn";
  ASSERT_TRUE(WriteFileAtomic(g.ScnPath, FixtureBytes()));
  // The values planted here all differ from zero, so a value that was kept can be told from one
  // that was reset. Settings, zoom and the current turn must survive; the map position, the losses
  // and the Warsaw state must not.
  g.Set.ComputerSide = 1;
  g.View.ZoomIdx = 3;
  g.View.TopLeftHex = 44;
  g.Play.StatUnitsLost[1][2] = 9;
  g.Play.WarsawState = 3;
  g.Play.CurTurn = 7;
  ASSERT_TRUE(ReadScenario(g, fe));
  EXPECT_EQ(g.Set.ComputerSide, 1);
  EXPECT_EQ(g.View.ZoomIdx, 3);
  EXPECT_EQ(g.Play.CurTurn, 7);
  EXPECT_EQ(g.View.TopLeftHex, 0);
  EXPECT_EQ(g.Play.StatUnitsLost[1][2], 0);
  EXPECT_EQ(g.Play.WarsawState, 0);
  EXPECT_EQ(g.UnitCount, U::Count);
  EXPECT_EQ(TextOf(g.Unit(U::Partisan).Name), "Partisans");
}

TEST(ScenarioFile, EverySaveRaisesTheRevisionAndTakesTheSetsSymbolCount) {
  TempDir dir;
  RecordingFrontend fe;
  Game g = FixtureScenario();
  // The loaded symbol set is given 9 entries, and the save takes its count from there instead of
  // keeping the one in the scenario.
  g.Sym.TerSymbols.resize(9);
  g.SavePath = dir / "saved.scn";
  ASSERT_TRUE(WriteScenario(g, fe));
  ASSERT_TRUE(WriteScenario(g, fe));
  // The fixture starts at revision 3 and each of the two saves adds one, giving 5.
  EXPECT_EQ(g.Hdr.ScnRevision, 5);
  EXPECT_EQ(g.TerSymCount, 9);
  Game back;
  // Writing goes to SavePath but reading comes from ScnPath, so the path has to be handed over.
  back.ScnPath = g.SavePath;
  ASSERT_TRUE(ReadScenario(back, fe)) << fe.BoxTexts().back();
  EXPECT_EQ(back.Hdr.ScnRevision, 5);
  EXPECT_EQ(back.TerSymCount, 9);
  EXPECT_EQ(back.TerSymTable[6].TerType, 8);

  g.SavePath = dir / "missing/saved.scn";
  EXPECT_FALSE(WriteScenario(g, fe));
  EXPECT_EQ(fe.BoxTexts().back(), "Could not open selected file.");
  // The write failed, so the revision must not have moved from the 5 of the last good save.
  EXPECT_EQ(g.Hdr.ScnRevision, 5);
}

TEST(ScenarioFile, MissingFileLeavesTheBattleAsItWas) {
  TempDir dir;
  RecordingFrontend fe;
  Game g = *LoadFixture();
  const auto before = GameSnapshot(g);
  g.ScnPath = dir / "nothing.scn";
  EXPECT_FALSE(ReadScenario(g, fe));
  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Caption, "Warning");
  EXPECT_EQ(fe.Boxes[0].Text, "Could not open battle definition.");
  // The snapshot was taken before the test set this path, so the test's own change is undone
  // before comparing.
  g.ScnPath.clear();
  EXPECT_TRUE(GameSnapshot(g) == before);
}

// The bytes of the fixture with one item changed by edit (which grows a table to hold a
// count beyond its capacity).
template <class Edit>
std::vector<uint8_t> Edited(Edit edit) {
  Game g = FixtureScenario();
  edit(g);
  // The encoder writes what it is given without checking it, which is what lets a wrong reference
  // or count reach the file and puts the check on the reading side.
  return EncodeScenario(g);
}

TEST(ScenarioFile, ReferencesThatPointNowhereAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string message;
  };
  // Symbol number 500 is already too high although a count of 500 is allowed, because symbols are
  // numbered from 0 and the last of 500 is number 499.
  const Case cases[] = {
      {"side", Edited([](Game& g) { g.Unit(3).Side = 3; }), "Unit 3 belongs to side 3, which does not exist."},
      {"hex", Edited([](Game& g) { g.Unit(4).Hex = -2; }), "Unit 4 stands in hex -2, which is not on the map."},
      {"group", Edited([](Game& g) { g.Unit(5).Group = 6; }), "Unit 5 belongs to group 6, which does not exist."},
      {"parent", Edited([](Game& g) { g.GroupTable[3].ParentGroup = 9; }),
       "Group 3 has parent group 9, which does not exist."},
      {"city hex", Edited([](Game& g) { g.CityTable[2].CityHex = 63; }),
       "City 2 stands in hex 63, which is not on the map."},
      {"terrain", Edited([](Game& g) { g.Hex(7).TerLayer[5] = 500; }),
       "Hex 7 shows terrain symbol 500, beyond the 500 a battle can hold."},
      {"primary", Edited([](Game& g) { g.Hex(8).TerPrime = -1; }),
       "Hex 8 shows terrain symbol -1, beyond the 500 a battle can hold."},
      {"city", Edited([](Game& g) { g.Hex(9).Bridge = 5; }), "Hex 9 refers to city 5, which does not exist."},
      {"label", Edited([](Game& g) { g.Hex(10).MapTextIdx = 3; }),
       "Hex 10 refers to map text 3, which does not exist."},
      {"type", Edited([](Game& g) { g.TerSymTable[2].TerType = 16; }),
       "Terrain symbol 2 has terrain type 16, which does not exist."},
      {"special", Edited([](Game& g) { g.Hdr.SpecSym[4] = 600; }),
       "Special symbol 4 is terrain symbol 600, beyond the 500 a battle can hold."},
      {"wide", Edited([](Game& g) {
         // Columns, rows, hex count and table agree with each other at 151 x 1 = 151, so the width
         // is the only thing left to object to.
         g.Hdr.MapCols = 151;
         g.Hdr.MapRows = 1;
         g.Hdr.HexCount = 151;
         g.HexTable.resize(151);
       }),
       "Map size 151 x 1 is out of range (1 x 1 to 150 x 150)."},
      {"empty", Edited([](Game& g) {
         g.Hdr.MapRows = 0;
         g.Hdr.HexCount = 0;
       }),
       "Map size 9 x 0 is out of range (1 x 1 to 150 x 150)."},
      {"no turns", Edited([](Game& g) { g.Hdr.MaxTurns = 0; }), "Turn count 0 is out of range (1 to 300)."},
      {"labels", Edited([](Game& g) {
         // Labels are numbered from 1, so 51 of them need 52 entries in the table for the encoder
         // to read.
         g.MapTextTable.resize(52);
         g.MapTextCount = 51;
       }),
       "Map text count 51 is out of range (0 to 50)."},
      {"syms", Edited([](Game& g) {
         // Symbols are numbered from 0, so here the table needs no more entries than the count.
         g.TerSymTable.resize(501);
         g.TerSymCount = 501;
       }),
       "Terrain symbol count 501 is out of range (0 to 500)."},
      {"groups", Edited([](Game& g) {
         // The limit for groups is 249, so 250 is the first count refused. Groups are numbered
         // from 1 and need one entry more than their count.
         g.GroupTable.resize(251);
         g.GroupCount = 250;
       }),
       "Group count 250 is out of range (0 to 249)."},
      {"cities", Edited([](Game& g) {
         g.CityTable.resize(302);
         g.CityCount = 301;
       }),
       "City count 301 is out of range (0 to 300)."},
      {"units", Edited([](Game& g) { g.UnitCount = -1; }), "Unit count -1 is out of range (0 to 1986)."},
      {"crowd", Edited([](Game& g) {
         // Units 1 to 21 all become copies of the infantry, so all of them are active and count
         // towards the stack in hex 30. That is one more than the 20 a hex can hold.
         for (int32_t n = 1; n <= 21; ++n) {
           UnitRec& u = g.Unit(n);
           u = g.Unit(U::Infantry);
           u.Hex = 30;
         }
         // The fixture has only 16 units, and those beyond the count would not be written.
         g.UnitCount = std::max(g.UnitCount, 21);
       }),
       "More than 20 units stand in hex 30."},
  };
  for (const Case& c : cases) {
    RecordingFrontend fe;
    EXPECT_EQ(LoadBytes(c.bytes, fe), nullptr) << c.what;
    ASSERT_FALSE(fe.Boxes.empty()) << c.what;
    EXPECT_EQ(fe.Boxes.back().Caption, "Warning") << c.what;
    EXPECT_EQ(fe.Boxes.back().Text, c.message) << c.what;
  }
}

TEST(ScenarioFile, UnitCountBeyondTheTableIsRefusedBeforeAnyUnitIsRead) {
  std::vector<uint8_t> bytes = FixtureBytes();
  // The unit count follows the version, tag, revision, name and turns.
  const std::size_t at = 6 + std::strlen("Vistula Test") + 1 + 2;
  // The offset is 6 bytes for version, tag and revision, 12 for the name, 1 for its NUL and 2 for
  // the turns, 21 in all. The count is stored high byte first: 7 * 256 + 195 = 1987. The file
  // still holds only the fixture's units, so a complaint about the count, and not about a file
  // that ends too soon, shows that the count is checked first.
  bytes[at] = 0x07;
  bytes[at + 1] = 0xC3;  // 1987
  RecordingFrontend fe;
  EXPECT_EQ(LoadBytes(bytes, fe), nullptr);
  EXPECT_EQ(fe.BoxTexts().back(), "Unit count 1987 is out of range (0 to 1986).");
}

TEST(ScenarioFile, OverfullStackIsReportedButTheLoadGoesOn) {
  auto bytes = Edited([](Game& g) {
    // Four units move into the hex and five copies join them, which makes 9 beside the HQ already
    // there, 10 in all. That is too many for a stack but below the 20 that a hex can hold, so the
    // load warns and still succeeds.
    for (int32_t n : {U::Infantry, U::LegNoMove, U::Artillery, U::Marine}) g.Unit(n).Hex = FixtureHex(3, 3);
    for (int k = 0; k < 5; ++k) {
      UnitRec& u = g.Unit(++g.UnitCount);
      u = g.Unit(U::Infantry);
      u.Hex = FixtureHex(3, 3);
    }
  });
  RecordingFrontend fe;
  auto g = LoadBytes(bytes, fe);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Caption, "Diagnostic");
  // hex, air, HQs, others, -1, total
  EXPECT_EQ(fe.Boxes[0].Text, "Error:Stack OverFlow:" + std::to_string(FixtureHex(3, 3)) + " 0 1 9 -1 10 ");
}

TEST(ScenarioFile, ExtraOrMissingItemsFailWithTheChecksumMessage) {
  const std::vector<uint8_t> good = FixtureBytes();
  std::vector<uint8_t> extra = good;
  // Inserted ahead of the last two bytes, so the file still ends with its marker but has an item
  // too many before it.
  extra.insert(extra.end() - 2, {0, 1});
  std::vector<uint8_t> trailing = good;
  // The marker is intact but no longer at the very end, so finding it is not enough: nothing may
  // follow it.
  trailing.push_back(0);
  std::vector<uint8_t> missing = good;
  // Removes the two bytes before the marker, so the reader meets the marker where it still expects
  // data.
  missing.erase(missing.end() - 4, missing.end() - 2);
  for (const auto* bytes : {&extra, &trailing, &missing}) {
    RecordingFrontend fe;
    EXPECT_EQ(LoadBytes(*bytes, fe), nullptr);
    EXPECT_EQ(fe.BoxTexts(), std::vector<std::string>{ScenarioChecksumText});
  }
}

// A battle loaded before the damaged files are read, and what it looked like.
struct LoadedBattle {
  TempDir Dir;
  Game Live;
  Game Loaded;
  std::vector<uint8_t> Before;

  // Loaded is never read over. It stays as the clean copy from which Reset restores Live.
  LoadedBattle() : Loaded(*LoadFixture()) { Reset(); }
  void Reset() {
    Live = Loaded;
    Live.ScnPath = Dir / "damaged.scn";
    // Taken only the first time, and after the path is set, so later comparisons see the same
    // path.
    if (Before.empty()) Before = GameSnapshot(Live);
  }
  // Reads bytes over the live battle: true when they were refused with a warning and the
  // battle stayed as it was; a sound file is adopted and the battle put back.
  ::testing::AssertionResult RefusedOrSound(const std::vector<uint8_t>& bytes, bool& refused) {
    if (!WriteFileAtomic(Live.ScnPath, bytes)) return ::testing::AssertionFailure() << "cannot write";
    const auto tables = Live.UnitTable.data();
    RecordingFrontend fe;
    refused = !ReadScenario(Live, fe);
    if (!refused) {
      Reset();
      return ::testing::AssertionSuccess();
    }
    if (fe.Boxes.empty() || fe.Boxes.back().Caption != "Warning") return ::testing::AssertionFailure() << "no warning";
    // Adopting a scenario moves every table, so unchanged storage shows the battle was not
    // touched; the full comparison runs now and then.
    if (Live.UnitTable.data() != tables || ++Reads % 16 == 0 ? GameSnapshot(Live) != Before : false) {
      return ::testing::AssertionFailure() << "the battle in memory changed";
    }
    return ::testing::AssertionSuccess();
  }
  // Counts refusals that left the storage in place; each sixteenth is compared in full. A table
  // that has moved goes straight to the full comparison and is not counted.
  int Reads = 0;
};

TEST(ScenarioFile, FileCutAtEveryLengthFailsWithTheChecksumMessage) {
  LoadedBattle b;
  const std::vector<uint8_t> good = FixtureBytes();
  ASSERT_TRUE(WriteFileAtomic(b.Live.ScnPath, good));
  // Runs from one byte short down to nothing, so shortening the file in place leaves a true
  // beginning of the good bytes at each step.
  for (std::size_t len = good.size(); len-- > 0;) {
    std::filesystem::resize_file(b.Live.ScnPath, len);
    RecordingFrontend fe;
    ASSERT_FALSE(ReadScenario(b.Live, fe)) << len;
    ASSERT_EQ(fe.BoxTexts(), std::vector<std::string>{ScenarioChecksumText}) << len;
  }
  EXPECT_TRUE(GameSnapshot(b.Live) == b.Before);
}

TEST(ScenarioFile, FileCutAtEveryLengthBeforeAnEndMarkerIsRefused) {
  LoadedBattle b;
  const std::vector<uint8_t> good = FixtureBytes();
  // Stops before the length at which only the marker is missing, since adding it there would give
  // back the complete file.
  for (std::size_t len = 0; len + 2 < good.size(); len += 7) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(len));
    // The file now ends as a complete one does, so the refusal has to come from the missing items
    // and not from a missing marker.
    cut.insert(cut.end(), {0xEC, 0xDF});
    bool refused = false;
    ASSERT_TRUE(b.RefusedOrSound(cut, refused)) << len;
    ASSERT_TRUE(refused) << len;
  }
  EXPECT_TRUE(GameSnapshot(b.Live) == b.Before);
}

TEST(ScenarioFile, DamagedBytesAreRefusedOrReadSoundly) {
  LoadedBattle b;
  const std::vector<uint8_t> good = FixtureBytes();
  int refusals = 0, reads = 0;
  for (std::size_t at = 0; at + 2 < good.size(); at += 5, ++reads) {
    std::vector<uint8_t> bad = good;
    // Flips either all bits or the highest and the lowest. The odd step of 5 makes the offsets
    // alternate between even and odd, so both patterns are used.
    bad[at] ^= at % 2 == 0 ? 0xFF : 0x81;
    bool refused = false;
    ASSERT_TRUE(b.RefusedOrSound(bad, refused)) << at;
    refusals += refused ? 1 : 0;
  }
  EXPECT_GT(refusals, reads / 4);  // most values are checked, not only the end marker
  // Compares the whole battle once more, because the reads above mostly relied on the storage not
  // having moved.
  EXPECT_TRUE(GameSnapshot(b.Live) == b.Before);
}

}  // namespace
}  // namespace ov
