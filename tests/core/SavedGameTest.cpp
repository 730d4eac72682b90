/*
 * Tests that a game in progress survives being saved and loaded, and that a file which does not
 * fit is refused without touching the battle in memory. GameInProgress opens the fixture battle
 * and changes its values; the bytes are then read into another Game that shares the same program
 * folder, because a saved game names its battle file and the load needs that file too. The refusal
 * tests alter the state before encoding or the bytes after it, and compare snapshots from before
 * and after the read. LoadedGame does the same for long runs of damaged files, with a cheaper
 * check on most reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameSnapshot.h"
#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/SavedGame.h"
#include "files/ScenarioFile.h"
#include "session/OpenScenario.h"
#include "turn/CommandSupply.h"

namespace ov {
namespace {

using U = FixtureUnits;

const std::string SavedGameChecksumText = "CheckSum Error in Saved Game File.";
constexpr int32_t Created = 5;  // units made during play, beyond the scenario's

// The fixture battle in the middle of a game, every saved value changed from its default.
struct GameInProgress {
  // AppDir, ScnPath and SavedGamePath all point into this folder, so a GameInProgress has to stay
  // alive beside any Game that reads its files.
  FixtureAppDir App;
  Game G;

  GameInProgress() {
    G.AppDir = App.Dir.Str();
    RecordingFrontend fe;
    // Opening comes first because it fills the units, the map and the play state; values set
    // before it would be lost.
    EXPECT_TRUE(OpenScenario(G, fe, App.ScnPath, true));
    G.SavedGamePath = App.Dir / "game.ovg";
    GameSettings& s = G.Set;
    s.PBEMGame = 1;
    s.ComputerSide = 2;
    s.AIStyle = 3;
    s.VarFogOfWar = 4;
    s.VisAlways = 1;
    s.WeatherOn = 0;
    s.CSRadius = {0, 9, 7, 5, 0};
    s.RuleValues = {1, 2, 3};
    PlayState& p = G.Play;
    p.AirAdjUsed = 1;
    p.Weather = WxRain;
    p.CurTurn = 4;
    p.CurSide = 1;
    p.SelUnit = U::Infantry;
    p.SelUnitHex = G.Unit(U::Infantry).Hex;
    p.WarsawState = 2;
    p.RailCapacity[1][0] = 15;
    p.RailCapacity[2][1] = 20;
    p.StatStepsLost[1][2] = 7;
    p.StatUnitsLost[3][1] = 2;
    p.ScoreTable = {0, 120, -200, 3, 4, 5, 6};
    // No single 16-bit type holds both numbers: -1 needs a sign and 65000 lies above 32767. A
    // field stored too narrowly would come back changed.
    p.SavedExtra = {-1, 65000};
    G.Unit(U::SovCorpsHQ).Status = StOutOfPlay;  // compressed Soviet command did that at the start
    G.Unit(U::PanzerDiv).MPLeft = 2;
    G.Unit(U::PanzerDiv).Fatigue = 3;
    G.Unit(U::Infantry).CSSrc = U::GerArmyHQ;
    // Every kind of command source a game in progress holds besides an HQ.
    G.Unit(U::GerArmyHQ).CSSrc = CSEdgeWest;
    G.Unit(U::GerCorpsHQ).CSSrc = CSBorderHQ;
    // A Festung is named by the base plus its city number. The base is 9000, so this is 9002 for
    // city 2, which is made a Festung below.
    G.Unit(U::PanzerDiv).CSSrc = CSFestungBase + 2;
    G.Unit(U::Artillery).CSSrc = CSCutOffSupplied;
    G.Unit(U::SovArmyHQ).CSSrc = CSEdgeEast;
    G.Unit(U::SovTank).CSSrc = CSGrace;
    G.Unit(U::Marine).OnRail = 1;  // it stands on the rail line
    G.Unit(U::Partisan).Status = StDestroyed;
    G.Unit(U::Fighter).AirTarget = FixtureHex(3, 6);
    for (int32_t k = 1; k <= Created; ++k) {
      // The fixture has 16 units, so the created ones take numbers 17 to 21. ScnUnitCount stays at
      // 16, which is how a load can tell the two kinds apart.
      UnitRec& u = G.Unit(++G.UnitCount);
      u = G.Unit(U::Infantry);
      SetText(u.Name, "*Remnant " + std::to_string(k));
      u.Hex = FixtureHex(5, k);
    }
    G.CityTable[1].Festung = 0;
    G.CityTable[2].Festung = 1;
    HexRec& h = G.Hex(FixtureHex(3, 6));
    h.AirSupSide = 2;
    h.AirSupport = 1;
    h.AirField = 1;
    h.BombDmg = 1;
    h.CSNetMark[0] = 12;
    h.EngrWork = 1;
    h.SideMark[0] = 1;
    h.SideMark[1] = 1;
  }

  // Encodes G as it stands at the moment of the call, so a test can alter G first and get the
  // bytes of the altered game. Nothing is written to disk.
  std::vector<uint8_t> Bytes() const { return EncodeSavedGame(G); }
};

// A fresh program with the fixture's folder, reading saved bytes.
bool ReadBytes(Game& g, const std::vector<uint8_t>& bytes, RecordingFrontend& fe) {
  // The bytes go through the disk, so the caller must have set SavedGamePath, and AppDir for
  // finding the battle the bytes name.
  EXPECT_TRUE(WriteFileAtomic(g.SavedGamePath, bytes));
  return ReadSavedGame(g, fe);
}

TEST(SavedGame, WriteReadWriteGivesIdenticalBytes) {
  GameInProgress play;
  RecordingFrontend fe;
  ASSERT_TRUE(WriteSavedGame(play.G, fe));
  const std::vector<uint8_t> written = *ReadWholeFile(play.G.SavedGamePath);

  Game g;
  g.AppDir = play.App.Dir.Str();
  g.SavedGamePath = play.G.SavedGamePath;
  g.Set.MsgDelay = 777;
  ASSERT_TRUE(ReadSavedGame(g, fe)) << fe.BoxTexts().front();
  EXPECT_TRUE(fe.Boxes.empty());
  // Encoding again compares all the saved values at once, but it would not notice a value that
  // both writing and reading leave out. The single checks below cover such values and those that
  // the load works out for itself.
  EXPECT_EQ(EncodeSavedGame(g), written);

  EXPECT_EQ(g.ScnPath, play.App.ScnPath);
  EXPECT_EQ(g.Set.MsgDelay, 777);  // not a saved value
  EXPECT_EQ(g.UnitCount, U::Count + Created);
  EXPECT_EQ(g.ScnUnitCount, U::Count);
  EXPECT_EQ(TextOf(g.Unit(U::Count + Created).Name), "*Remnant 5");
  EXPECT_EQ(g.Unit(U::Partisan).Status, StDestroyed);
  EXPECT_EQ(g.Play.AirAdjUsed, 1) << "the air adjutant has acted this side-turn";
  EXPECT_EQ(g.Play.GrndAdjUsed, 0);
  EXPECT_EQ(g.Set.RuleFlags[RuleAirAdjutant], 0) << "the flag lives in the play state";
  EXPECT_EQ(g.Unit(U::SovCorpsHQ).Status, StOutOfPlay);
  EXPECT_EQ(g.Unit(U::Partisan).LdrRtg, -3);
  EXPECT_EQ(g.Play.ScoreTable[2], -200);
  EXPECT_EQ(g.Play.SavedExtra[1], 65000);
  EXPECT_EQ(g.Play.StatStepsLost[1][2], 7);
  EXPECT_EQ(g.Play.WarsawState, 2);
  EXPECT_EQ(g.Sym.TerSymInSet(), 8);
  EXPECT_EQ(fe.SheetCommits, 1);
  // The created units stand in their hexes and follow the command order.
  EXPECT_EQ(g.Hex(FixtureHex(5, 5)).UnitCnt, 1);
  // StackUnit counts from 1, so a lone unit sits in entry 1.
  EXPECT_EQ(g.Hex(FixtureHex(5, 5)).StackUnit[1], U::Count + Created);
  // Entry 0 holds the number of units in the cycle and the units follow from entry 1. The search
  // therefore ends after cycle[0] entries and ignores whatever lies beyond them.
  const auto& cycle = g.UnitCycle[1];
  EXPECT_NE(std::find(cycle.begin() + 1, cycle.begin() + 1 + cycle[0], U::Count + Created),
            cycle.begin() + 1 + cycle[0]);
}

TEST(SavedGame, LoadTakesCorpsHQsOutAndTrainsOffTheRails) {
  GameInProgress play;
  // Both states set here are put right by the load instead of being refused: the HQ leaves play
  // along with its place in the stack, and the infantry comes off the rails. The marine on the
  // rail line keeps its flag.
  play.G.Unit(U::SovCorpsHQ).Status = StActive;
  play.G.Unit(U::Infantry).OnRail = 1;  // not on the rail line
  Game g;
  g.AppDir = play.App.Dir.Str();
  g.SavedGamePath = play.G.SavedGamePath;
  RecordingFrontend fe;
  ASSERT_TRUE(ReadBytes(g, play.Bytes(), fe));
  EXPECT_EQ(g.Unit(U::SovCorpsHQ).Status, StOutOfPlay);
  EXPECT_EQ(g.Hex(FixtureHex(4, 6)).UnitCnt, 0);
  EXPECT_EQ(g.Unit(U::Infantry).OnRail, 0);
  EXPECT_EQ(g.Unit(U::Marine).OnRail, 1);

  // With the rule off, the same active HQ stays in play, so the rule flag read from the file
  // decides and not the kind of unit.
  play.G.Set.RuleFlags[RuleCompressSovCmd] = 0;
  ASSERT_TRUE(ReadBytes(g, play.Bytes(), fe));
  EXPECT_EQ(g.Unit(U::SovCorpsHQ).Status, StActive);
}

// Bytes of a saved game naming another scenario file.
std::vector<uint8_t> Renamed(const std::vector<uint8_t>& bytes, const std::string& name) {
  // The battle's name begins at the second byte and ends at the first NUL after it. The leading
  // byte and everything from that NUL on are kept, so the new name may be longer or shorter than
  // the old one.
  const auto nul = std::find(bytes.begin() + 1, bytes.end(), 0);
  std::vector<uint8_t> out{bytes.front()};
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), nul, bytes.end());
  return out;
}

TEST(SavedGame, GamesThatDoNotFitTheirBattleAreRefused) {
  struct Case {
    const char* what;
    std::function<std::vector<uint8_t>(GameInProgress&)> make;
    std::string message;
  };
  const Case cases[] = {
      {"folder part", [](GameInProgress& p) { return Renamed(p.Bytes(), "../Battles/vistula.scn"); },
       "The saved game names its battle as \"../Battles/vistula.scn\"; only a file name in the folder Battles is "
       "accepted."},
      {"parent folder", [](GameInProgress& p) { return Renamed(p.Bytes(), ".."); },
       "The saved game names its battle as \"..\"; only a file name in the folder Battles is accepted."},
      {"missing battle", [](GameInProgress& p) { return Renamed(p.Bytes(), "gone.scn"); },
       "Could not open battle definition."},
      {"fewer units",
       [](GameInProgress& p) {
         // Play can add units to a battle but not take any away from the table, so a count below
         // the scenario's 16 cannot belong to it.
         p.G.UnitCount = 10;
         return p.Bytes();
       },
       "The saved game holds 10 units, fewer than the 16 of its battle vistula.scn."},
      {"map changed",
       [](GameInProgress& p) {
         // Only the battle file on disk grows by a row; the saved game still describes the old
         // map. Hex count and table grow by the same FixtureCols, which keeps the larger battle
         // loadable, so the mismatch itself is what gets reported.
         Game bigger = FixtureScenario();
         bigger.Hdr.MapRows += 1;
         bigger.Hdr.HexCount += FixtureCols;
         bigger.HexTable.resize(static_cast<size_t>(bigger.Hdr.HexCount), bigger.HexTable.back());
         WriteFileAtomic(p.App.ScnPath, EncodeScenario(bigger));
         return p.Bytes();
       },
       "The saved game does not fit its battle vistula.scn: the battle's cities or map differ from the ones the game "
       "was saved with."},
      {"selected unit",
       [](GameInProgress& p) {
         // The last unit is 16 + 5 = 21, so 22 is the first number out of range.
         p.G.Play.SelUnit = 22;
         return p.Bytes();
       },
       "The saved game holds selected unit 22, which is out of range."},
      {"side to move",
       [](GameInProgress& p) {
         p.G.Play.CurSide = 3;  // 0 is a battle saved after its end
         return p.Bytes();
       },
       "The saved game holds side to move 3, which is out of range."},
      {"command source",
       [](GameInProgress& p) {
         p.G.Unit(3).CSSrc = 30;
         return p.Bytes();
       },
       "Unit 3 draws command from source 30, which does not exist."},
      {"Festung source",
       [](GameInProgress& p) {
         // One past the last city: the base of 9000 plus the city count plus 1, the number spelled
         // out in the message.
         p.G.Unit(3).CSSrc = CSFestungBase + p.G.CityCount + 1;
         return p.Bytes();
       },
       "Unit 3 draws command from source " + std::to_string(9001 + FixtureScenario().CityCount) +
           ", which does not exist."},
      {"unit hex",
       [](GameInProgress& p) {
         // Unit 18 is one of the units made during play, so the hex check has to reach past the
         // scenario's own units.
         p.G.Unit(18).Hex = -7;
         return p.Bytes();
       },
       "Unit 18 stands in hex -7, which is not on the map."},
      {"crowded hex",
       [](GameInProgress& p) {
         for (int32_t n = 1; n <= 21; ++n) {
           p.G.Unit(n).Hex = FixtureHex(3, 3);
           p.G.Unit(n).Status = StActive;
         }
         // All 21 units are needed to pass the limit of 20. With the rule on, the load would take
         // the Soviet corps HQ out of play and leave just 20, which is allowed.
         p.G.Set.RuleFlags[RuleCompressSovCmd] = 0;
         return p.Bytes();
       },
       "More than 20 units stand in hex " + std::to_string(FixtureHex(3, 3)) + "."},
  };
  for (const Case& c : cases) {
    GameInProgress play;
    const std::vector<uint8_t> bytes = c.make(play);
    Game g;
    g.AppDir = play.App.Dir.Str();
    RecordingFrontend first;
    // The Game already holds a battle, so the snapshots below can show that a refused load leaves
    // it alone.
    ASSERT_TRUE(OpenScenario(g, first, play.App.ScnPath, true)) << c.what;
    g.SavedGamePath = play.G.SavedGamePath;
    const auto before = GameSnapshot(g);
    RecordingFrontend fe;
    EXPECT_FALSE(ReadBytes(g, bytes, fe)) << c.what;
    ASSERT_FALSE(fe.Boxes.empty()) << c.what;
    EXPECT_EQ(fe.Boxes.back().Caption, "Warning") << c.what;
    EXPECT_EQ(fe.Boxes.back().Text, c.message) << c.what;
    EXPECT_EQ(fe.SheetCommits, 0) << c.what;
    EXPECT_TRUE(GameSnapshot(g) == before) << c.what;
  }
}

TEST(SavedGame, MissingOrUnwritableFilesAreReported) {
  GameInProgress play;
  RecordingFrontend fe;
  play.G.SavedGamePath = play.App.Dir / "nothing.ovg";
  const auto before = GameSnapshot(play.G);
  EXPECT_FALSE(ReadSavedGame(play.G, fe));
  EXPECT_TRUE(GameSnapshot(play.G) == before);
  play.G.SavedGamePath = play.App.Dir / "no/such/folder.ovg";
  EXPECT_FALSE(WriteSavedGame(play.G, fe));
  // Both calls report to the same frontend, so the list also fixes that each failure shows exactly
  // one box.
  EXPECT_EQ(fe.BoxTexts(),
            (std::vector<std::string>{"Could not open selected file.", "Could not write save game file!"}));
}

// A loaded battle that damaged saved games are read over.
struct LoadedGame {
  GameInProgress Play;
  Game Live;
  std::vector<uint8_t> Good;
  std::vector<uint8_t> Before;
  // Counts the refusals that left the storage in place; each sixteenth of them gets the full
  // snapshot comparison too.
  int Reads = 0;

  LoadedGame() {
    Good = Play.Bytes();
    Live.AppDir = Play.App.Dir.Str();
    Live.SavedGamePath = Play.G.SavedGamePath;
    RecordingFrontend fe;
    EXPECT_TRUE(ReadBytes(Live, Good, fe));
    // Taken after the good bytes were loaded, so reading them again is enough to return to this
    // state.
    Before = GameSnapshot(Live);
  }
  // True when the bytes were refused with a warning and the battle stayed as it was, or
  // were read soundly (and the battle is then put back).
  ::testing::AssertionResult RefusedOrSound(const std::vector<uint8_t>& bytes, bool& refused) {
    // Taken anew on each call, because a sound read and the reload that follows it both move the
    // tables.
    const auto tables = Live.UnitTable.data();
    RecordingFrontend fe;
    refused = !ReadBytes(Live, bytes, fe);
    if (!refused) {
      RecordingFrontend again;
      return ReadBytes(Live, Good, again) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    }
    if (fe.Boxes.empty() || fe.Boxes.back().Caption != "Warning") return ::testing::AssertionFailure() << "no warning";
    if (fe.SheetCommits != 0) return ::testing::AssertionFailure() << "sheets replaced";
    // A load moves every table, so unchanged storage shows the battle was not touched; the
    // full comparison runs now and then.
    if (Live.UnitTable.data() != tables || (++Reads % 16 == 0 && GameSnapshot(Live) != Before)) {
      return ::testing::AssertionFailure() << "the battle in memory changed";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(SavedGame, FileCutAtEveryLengthFailsWithTheChecksumMessage) {
  LoadedGame b;
  ASSERT_TRUE(WriteFileAtomic(b.Live.SavedGamePath, b.Good));
  // The lengths run from one byte short down to the empty file. Going down matters: the file is
  // shortened in place, so what is left is a true beginning of the good file, whereas lengthening
  // it would fill in zeros.
  for (std::size_t len = b.Good.size(); len-- > 0;) {
    std::filesystem::resize_file(b.Live.SavedGamePath, len);
    RecordingFrontend fe;
    ASSERT_FALSE(ReadSavedGame(b.Live, fe)) << len;
    ASSERT_EQ(fe.BoxTexts(), std::vector<std::string>{SavedGameChecksumText}) << len;
  }
  EXPECT_TRUE(GameSnapshot(b.Live) == b.Before);
}

TEST(SavedGame, FileCutBeforeAnEndMarkerOrDamagedIsRefused) {
  LoadedGame b;
  int refusals = 0, reads = 0;
  // The last two bytes are the end marker. Cutting just before them and adding the marker would
  // rebuild the good file, which would rightly be read, so the loop stops earlier.
  for (std::size_t at = 0; at + 2 < b.Good.size(); at += 23, ++reads) {
    std::vector<uint8_t> cut(b.Good.begin(), b.Good.begin() + static_cast<std::ptrdiff_t>(at));
    cut.insert(cut.end(), {0xEC, 0xDF});
    bool refused = false;
    ASSERT_TRUE(b.RefusedOrSound(cut, refused)) << at;
    ASSERT_TRUE(refused) << at;

    std::vector<uint8_t> bad = b.Good;
    // Neither mask is zero, so the byte always changes. The step of 23 is odd, which makes the
    // offsets alternate between even and odd and the two masks take turns.
    bad[at + 1] ^= at % 2 == 0 ? 0xFF : 0x81;
    ASSERT_TRUE(b.RefusedOrSound(bad, refused)) << at;
    refusals += refused ? 1 : 0;
  }
  // Most of a saved game is unit values that may hold anything, but counts and references are checked.
  EXPECT_GT(refusals, reads / 20);
  // Only some of the reads above compared the whole battle, so it is compared once more at the
  // end.
  EXPECT_TRUE(GameSnapshot(b.Live) == b.Before);
}

}  // namespace
}  // namespace ov
