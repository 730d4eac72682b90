// The battle checks find each kind of fault: the training battle passes them, and each
// fault put into it is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "RecordingFrontend.h"
#include "battles/BattleCheck.h"
#include "battles/BattleSource.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {
namespace {

// The battle goes through its encoded bytes and the scenario reader, so the checks see a game as
// loading leaves it. A source that cannot be read becomes empty text, which avoids reading from an
// empty optional. Initialisation runs only if decoding succeeded.
Game CompiledTraining() {
  const auto text = ReadWholeFile(std::string(ORDAVIN_BATTLE_SOURCES) + "/training.battle");
  const CompiledBattle c = CompileBattleSource(text ? std::string(text->begin(), text->end()) : "", "training");
  Game g;
  RecordingFrontend fe;
  EXPECT_TRUE(DecodeScenario(c.Bytes, g, fe) && InitAfterScenarioRead(g, fe));
  return g;
}

// Unit numbers start at 1. A missing name is recorded as a failure and unit 1 is returned, so the
// caller still has a valid index while the test is already marked as failed. If two units share a
// name, the lower number wins.
int32_t UnitNamed(const Game& g, std::string_view name) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (TextOf(g.Unit(n).Name) == name) return n;
  }
  ADD_FAILURE() << "no unit " << name;
  return 1;
}

int32_t CityNamed(const Game& g, std::string_view name) {
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    if (TextOf(g.City(c).Name) == name) return c;
  }
  ADD_FAILURE() << "no city " << name;
  return 1;
}

// Hexes are numbered row by row with 20 columns to a row, so row 7, column 9 is hex 149. This
// holds for the training map only; a map of another width needs another factor.
int32_t At(int32_t row, int32_t col) { return row * 20 + col; }

// Moves a unit and builds the stacks again.
void MoveTo(Game& g, int32_t unit, int32_t hex) {
  // The unit's own hex is only half of its position: the stacks must be rebuilt from it, or checks
  // that go through them would still find the unit in its old place.
  g.Unit(unit).Hex = hex;
  RecordingFrontend fe;
  RebuildHexStacks(g, fe, false);
}

void RemoveBridgeSymbols(HexRec& h) {
  for (int32_t& sym : h.TerLayer) {
    // The range runs from the first road bridge symbol through the six rail bridge symbols, so
    // both kinds are cleared. NoHex marks the layer as empty, and the bridge record is left as it
    // was.
    if (sym >= defsym::SymRoadBridgeFirst && sym < defsym::SymRailBridgeFirst + 6) sym = NoHex;
  }
}

// One fault to put into a sound battle. Found is a piece of the expected problem text, not the
// whole of it, so names and hexes in the message need not be repeated here.
struct Fault {
  const char* What;
  std::function<void(Game&)> Make;
  const char* Found;
};

TEST(BattleCheckTest, TheTrainingBattleIsSound) {
  const Game g = CompiledTraining();
  // Each problem becomes a failure with its own text, so a broken training battle names everything
  // that is wrong at once.
  for (const BattleProblem& p : CheckBattle(g)) ADD_FAILURE() << p.Text;
}

TEST(BattleCheckTest, EachFaultIsFound) {
  const Fault faults[] = {
      {"infantry in a swamp", [](Game& g) { MoveTo(g, UnitNamed(g, "35. Inf.Div."), At(11, 4)); }, "stands in Swamp"},
      {"infantry in the sea", [](Game& g) { MoveTo(g, UnitNamed(g, "35. Inf.Div."), At(2, 3)); }, "stands in Sea"},
      {"infantry off the map", [](Game& g) { MoveTo(g, UnitNamed(g, "35. Inf.Div."), At(1, 8)); }, "off-map frame"},
      {"an air wing off its airfield", [](Game& g) { MoveTo(g, UnitNamed(g, "JG 51"), At(10, 6)); }, "not on an airfield"},
      {"a flotilla ashore", [](Game& g) { MoveTo(g, UnitNamed(g, "Flottille Ost"), At(10, 6)); }, "away from water"},
      {"both sides in one hex", [](Game& g) { MoveTo(g, UnitNamed(g, "60th Rifle Div."), At(7, 9)); }, "with the other side"},
      {"too many in a town",
       [](Game& g) {
         // All three divisions go into the same hex, one rebuild of the stacks after another.
         for (const char* n : {"60th Rifle Div.", "171st Rifle Div.", "76th Rifle Div."}) MoveTo(g, UnitNamed(g, n), At(7, 12));
       },
       "more ground units than the limit"},
      {"a group without its HQ", [](Game& g) { g.Unit(UnitNamed(g, "XX. Korps")).Group = 1; }, "has no HQ"},
      {"groups in a loop",
       [](Game& g) {
         // The two groups name each other as parent: going up from 2 leads to 3 and back to 2, so
         // the climb never reaches a top.
         g.GroupTable[2].ParentGroup = 3;
         g.GroupTable[3].ParentGroup = 2;
       },
       "its own ancestor"},
      {"a corps HQ at army level", [](Game& g) { g.Unit(UnitNamed(g, "XX. Korps")).UnitSize = 3; }, "echelon"},
      {"a Soviet corps too deep",
       [](Game& g) {
         g.Group(g.GroupCount).ParentGroup = g.GroupCount;  // the rifle corps on its own
       },
       "more than two groups below its front"},
      {"an HQ in the fields", [](Game& g) { MoveTo(g, UnitNamed(g, "XX. Korps"), At(10, 6)); }, "neither road nor rail"},
      {"a reinforcement into a lake", [](Game& g) { g.Unit(UnitNamed(g, "KG Meyer")).Hex = At(3, 13); }, "cannot enter"},
      {"a reinforcement into enemy hands",
       [](Game& g) { g.Unit(UnitNamed(g, "143rd Rifle Div.")).Hex = g.Unit(UnitNamed(g, "35. Inf.Div.")).Hex; },
       "the other side holds"},
      {"strength out of range", [](Game& g) { g.Unit(UnitNamed(g, "Pz.Rgt. 35")).AtkStr = 12; }, "strengths outside"},
      {"a bridge over dry land",
       [](Game& g) {
         const int32_t hex = At(7, 9);
         CityRec& b = g.City(g.Hex(hex).Bridge);
         // The count is raised together with the flag, leaving the record in step with itself, so
         // that the missing river is the fault to be found.
         b.CitySide[5] = 1;
         ++b.CitySideCount;
       },
       "spans no river"},
      {"a German unit in a Soviet picture",
       [](Game& g) { g.Unit(UnitNamed(g, "35. Inf.Div.")).Symbol = defsym::UnitSymbol(2, defsym::UnitLook::Infantry); },
       "has a picture of the other side"},
      {"a corps HQ in an army's picture",
       [](Game& g) { g.Unit(UnitNamed(g, "XX. Korps")).Symbol = defsym::UnitSymbol(1, defsym::UnitLook::HqArmy); },
       "has the size Corps, but its HQ picture shows Army"},
      {"a bridge drawn without its record", [](Game& g) { g.Hex(At(7, 9)).Bridge = 0; },
       "shows a road bridge on hexside"},
      {"a bridge record without its symbol", [](Game& g) { RemoveBridgeSymbols(g.Hex(At(7, 9))); },
       "has no road bridge symbol on hexside"},
      {"a label its hex does not show", [](Game& g) { g.MapTextTable[1].Hex = At(10, 6); }, "not the one its hex shows"},
      {"Warsaw misspelt", [](Game& g) { SetText(g.City(CityNamed(g, "Kolno")).Name, "WARSAW"); },
       "named exactly \"Warsaw\""},
      {"Warsaw a town", [](Game& g) { SetText(g.City(CityNamed(g, "Lipa")).Name, "Warsaw"); },
       "must be a city"},
      {"no victory hexes",
       [](Game& g) {
         for (HexRec& h : g.HexTable) h.HexVP = 0;
       },
       "no victory hexes"},
  };
  for (const Fault& f : faults) {
    // The battle is compiled afresh for each fault. With a shared game the faults would pile up,
    // and a message caused by an earlier one could satisfy a later case.
    Game g = CompiledTraining();
    f.Make(g);
    const BattleProblems problems = CheckBattle(g);
    // One fault may bring several problems, so it is enough that one of them holds the expected
    // text; extra problems do not fail the case.
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const BattleProblem& p) { return p.Text.find(f.Found) != std::string::npos; });
    // The empty list is tested first because front() needs at least one element.
    EXPECT_TRUE(found) << f.What << (problems.empty() ? ": nothing found" : ": found " + problems.front().Text);
  }
}

TEST(BattleCheckTest, ABridgeAndItsSymbolAreFoundAtTheirHex) {
  const int32_t hex = At(7, 9);
  Game drawnOnly = CompiledTraining();
  // The two games hold opposite halves of the same bridge: this one keeps the symbol and loses the
  // record, the other keeps the record and loses the symbol.
  drawnOnly.Hex(hex).Bridge = 0;
  Game recordOnly = CompiledTraining();
  RemoveBridgeSymbols(recordOnly.Hex(hex));
  for (const Game* g : {&drawnOnly, &recordOnly}) {
    const BattleProblems problems = CheckBattle(*g);
    const auto bridge = std::find_if(problems.begin(), problems.end(), [](const BattleProblem& p) {
      // The faults are worded differently: a missing symbol is told as "bridge symbol", a missing
      // record as "shows a road bridge". Either one will do for the search.
      return p.Text.find("bridge symbol") != std::string::npos || p.Text.find("shows a road bridge") != std::string::npos;
    });
    // This must stop the test, as the iterator is read in the next line and end() may not be.
    ASSERT_NE(bridge, problems.end());
    EXPECT_EQ(bridge->Hex, hex) << bridge->Text;
    // The hex is wanted twice, as a number in the problem and as a readable label within its text.
    EXPECT_NE(bridge->Text.find(HexLabel(*g, hex)), std::string::npos) << bridge->Text;
  }
}

TEST(BattleCheckTest, LoadMessagesAreProblems) {
  // 21 units in one hex: the load refuses to build the stack.
  const CompiledBattle c = CompileBattleSource(
      [] {
        std::string s = "battle \"Crowd\"\nturns 5\nmap 10 8\nchecks off\nvp 0404 1\n";
        // k runs from 0 to 20, which puts 21 units with different names into hex 0404.
        for (int k = 0; k < 21; ++k) s += "unit \"U" + std::to_string(k) + "\" Infantry 1-1 side 1 at 0404\n";
        return s;
      }(),
      "crowd");
  // The source itself must compile, since the optional is read below; the crowding is expected to
  // show only when the battle is loaded.
  ASSERT_TRUE(c.Battle) << c.Error;
  const BattleProblems problems = CheckCompiledBattle(*c.Battle);
  ASSERT_FALSE(problems.empty());
  // The message from loading is looked for in the last problem, so this also fixes its place at
  // the end of the list.
  EXPECT_NE(problems.back().Text.find("Loading the battle shows"), std::string::npos) << problems.back().Text;
}

}  // namespace
}  // namespace ov
