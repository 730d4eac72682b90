// Scenario files written back as battle sources compile to the same bytes: the bundled
// battles, and a file as the editor may leave it, with every odd value it can hold.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioFixture.h"
#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "state/Text.h"

namespace ov {
namespace {

std::string BattleSourceText(const std::string& name) {
  const auto bytes = ReadWholeFile(std::string(ORDAVIN_BATTLE_SOURCES) + "/" + name);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Source -> file -> source -> file.
void ExpectRoundTrip(const std::string& source, const std::string& name) {
  // An ASSERT in here leaves only this helper, so after one battle fails the calling test still
  // goes on to the next.
  const CompiledBattle first = CompileBattleSource(source, name);
  ASSERT_TRUE(first.Battle) << first.Error;
  std::string error;
  const std::string written = DecompileScenario(first.Bytes, error);
  ASSERT_FALSE(written.empty()) << name << ": " << error;
  const CompiledBattle second = CompileBattleSource(written, name + " (written back)");
  ASSERT_TRUE(second.Battle) << second.Error;
  // Only the bytes have to agree; the written text may differ from the source it came from in
  // layout and wording.
  EXPECT_TRUE(second.Bytes == first.Bytes) << name;
}

TEST(BattleRoundTripTest, BundledBattlesGiveTheSameBytesBack) {
  for (const char* name : {"vistula.battle", "training.battle"}) {
    const std::string source = BattleSourceText(name);
    ASSERT_FALSE(source.empty()) << name;
    ExpectRoundTrip(source, name);
  }
  ExpectRoundTrip(StressBattleSource(1944), "stress");
}

TEST(BattleRoundTripTest, AnEditorFileWithOddValuesGivesTheSameBytesBack) {
  Game g = FixtureScenario();
  // What an editor session can leave behind: values the compiler would never choose.
  g.Unit(1).UnitVP = 7;
  g.Unit(2).Dmo = 3;
  g.Unit(3).IsHQ = 1;
  g.Unit(4).AtkStr = -3;
  g.Unit(4).DefStr = -256;
  g.Unit(5).Spr = 2;
  g.Unit(6).Hex = 65000;
  g.Unit(6).UnitType = 0;
  // The tab, the quotes, the backslash and the two bytes above 0x7F must all survive being written
  // as source text and read again.
  SetText(g.Unit(7).Name, "Tab\there \"quoted\" \\ \xE9\x81");
  g.GroupTable[1].ParentGroup = 0;
  g.GroupTable[2].GroupSide = 0;
  // Two groups now share one name, so a source that told them apart by name alone could not lead
  // back to these bytes.
  SetText(g.GroupTable[2].Name, std::string_view(TextOf(g.GroupTable[1].Name)));
  g.Hex(10).TerLayer[0] = NoHex;
  g.Hex(10).TerLayer[3] = 142;
  g.Hex(11).TerPrime = NoHex;
  g.Hex(12).UnitCnt = 5;
  g.Hex(12).HexVP = 200;
  g.Hex(13).AirField = 2;
  g.Hex(14).Bridge = 1;
  // The highest number of turns the compiler accepts; 301 is refused.
  g.Hdr.MaxTurns = 300;
  g.Hdr.ScnTag = 4711;
  g.Hdr.ScnRevision = 12;
  g.Hdr.SpecSym[0] = 17;
  g.Hdr.SpecSym[3] = NoHex;
  SetText(g.Hdr.History[3], "trailing blank ");
  SetText(g.Hdr.History[7], "after a gap");
  g.TerSymTable[2].TerSideCount = 5;
  ASSERT_GE(g.CityCount, 2);
  SetText(g.CityTable[2].Name, std::string_view(TextOf(g.CityTable[1].Name)));
  g.CityTable[1].CityHex = NoHex;
  g.CityTable[2].CitySide[4] = 3;
  g.CityTable[2].Festung = 5;
  ASSERT_GE(g.MapTextCount, 1);
  // Fills 25 characters and writes no terminating zero, unlike a copied C string.
  std::copy_n("Exactly twenty-five chars", 25, g.MapTextTable[1].Text);
  // As a signed number this colour is negative (-16711936), and the source has to carry all 32
  // bits of it.
  g.MapTextTable[1].Colour = static_cast<int32_t>(0xFF00FF00u);

  const std::vector<uint8_t> bytes = EncodeScenario(g);
  std::string error;
  const std::string source = DecompileScenario(bytes, error);
  ASSERT_FALSE(source.empty()) << error;
  const CompiledBattle back = CompileBattleSource(source, "written");
  ASSERT_TRUE(back.Battle) << back.Error;
  EXPECT_TRUE(back.Bytes == bytes);

  // A set other than the default one: nothing is named, everything is a number.
  SetText(g.Hdr.SymSetName, "other");
  // The odd values set above are still in the game, so this second trip carries them as well.
  const std::vector<uint8_t> other = EncodeScenario(g);
  const std::string otherSource = DecompileScenario(other, error);
  ASSERT_FALSE(otherSource.empty()) << error;
  // A refused compile leaves Bytes empty, so it fails this comparison too.
  EXPECT_TRUE(CompileBattleSource(otherSource, "written").Bytes == other);
}

TEST(BattleRoundTripTest, BytesThatAreNoScenarioAreRefused) {
  const std::vector<uint8_t> junk = {0, 100, 1, 2, 3};
  std::string error;
  EXPECT_TRUE(DecompileScenario(junk, error).empty());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ov
