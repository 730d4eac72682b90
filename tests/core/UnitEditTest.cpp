// The editor's units: new units and reinforcements, changes of a field, placing by map
// clicks, taking out of play, removing records, and every refused change leaving the
// tables as they were.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "editor/ArmyGroups.h"
#include "editor/EditHistory.h"
#include "editor/UnitEdit.h"
#include "editor/UnitPlacement.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "rules/HexContents.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {
namespace {

constexpr int32_t TypeMe109 = 28;

// Eight German infantry (the ground limit), an airfield, a lake, a Soviet-held city, a hex
// with four German HQs and an infantry unit, an empty hex and a lone German unit of group 1.
struct Board {
  MapBuilder B{R"(
    .ABCDEFGH  .$  w  Ca  .JKLMN  .
      .I   .   .   .   .   .
  )"};
  Game G;
  Board() {
    for (char hq : {'J', 'K', 'L', 'M'}) B.Kind(hq, TypeHQ);
    B.Set('I', [](UnitRec& u) { u.Group = 1; });
    G = B.Build();
    G.Hdr.MaxTurns = 10;
    G.GroupCount = 2;
    SetText(G.Group(1).Name, "XII Corps");
    G.Group(1).GroupSide = SideGerman;
    G.Group(1).ParentGroup = 1;
    SetText(G.Group(2).Name, "3rd Army");
    G.Group(2).GroupSide = SideSoviet;
    G.Group(2).ParentGroup = 2;
  }
  int32_t U(char c) const { return B.UnitNo(c); }
  int32_t Full() const { return B.At(0, 0); }
  int32_t Airfield() const { return B.At(0, 1); }
  int32_t Lake() const { return B.At(0, 2); }
  int32_t City() const { return B.At(0, 3); }
  int32_t HQs() const { return B.At(0, 4); }
  int32_t Empty() const { return B.At(0, 5); }
};

std::string Letters(const Game& g, int32_t hex) {
  std::string out;
  for (int32_t n : StackOf(g, hex)) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

void Lift(Game& g, int32_t unit, int32_t mode) {
  g.Play.SelUnit = unit;
  g.Play.SelUnitHex = g.Unit(unit).Hex;
  g.Play.CmdMode = mode;
}

struct RefusalCase {
  const char* What;
  std::function<void(Board&)> Setup;  // what the board holds before the refused change
  std::function<std::string(Board&)> Attempt;
  const char* Message;
};

void NoSetup(Board&) {}

TEST(UnitEdit, EveryRefusedChangeSaysWhyAndChangesNothing) {
  const RefusalCase cases[] = {
      {"a ninth German ground unit", NoSetup, [](Board& b) { return UnitEditor(b.G, ModeAddUnits, b.Full()).Add(); },
       "Hex 0202 would hold more than 8 German ground units."},
      {"a fifth HQ", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('N'), UnitField::UnitType, TypeHQ); },
       "would hold more than 4 HQs."},
      {"an air wing away from an airfield", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('I'), UnitField::UnitType, TypeMe109); },
       "\"I\" is not on an airfield."},
      {"a unit moved into a lake", NoSetup,
       [](Board& b) {
         Lift(b.G, b.U('I'), CmdUnit);
         return PlaceLiftedUnits(b.G, b.Lake());
       },
       "\"I\" cannot be put on hex 0204: it stands in Lake, which it cannot enter."},
      {"a unit moved onto the other side", NoSetup,
       [](Board& b) {
         Lift(b.G, b.U('I'), CmdUnit);
         return PlaceLiftedUnits(b.G, b.City());
       },
       "holds units of the other side."},
      {"a stack moved onto a full one", NoSetup,
       [](Board& b) {
         Lift(b.G, b.U('A'), CmdStack);
         return PlaceLiftedUnits(b.G, b.HQs());
       },
       "would hold more than 8 German ground units."},
      {"a side change in a German stack", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('A'), UnitField::Side, SideSoviet); },
       "holds units of the other side."},
      {"a side change away from the group's side", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('I'), UnitField::Side, SideSoviet); },
       "\"I\" cannot belong to \"XII Corps\": that group is the other side's."},
      {"a German unit into a Soviet group", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('I'), UnitField::Group, 2); },
       "cannot belong to \"3rd Army\""},
      {"a German unit into a Soviet group by name", NoSetup,
       [](Board& b) { return SetUnitGroupText(b.G, ModeAddUnits, b.U('I'), "SOV 3rd Army"); },
       "cannot belong to \"3rd Army\""},
      {"a deactivated German unit brought back into the Soviet city",
       [](Board& b) { DeactivateUnit(b.G, b.U('I')); },
       [](Board& b) { return UnitEditor(b.G, ModeAddUnits, b.City()).Activate(b.U('I')); },
       "holds units of the other side."},
      {"a reinforcement entering on a lake", NoSetup,
       [](Board& b) { return UnitEditor(b.G, ModeAddReinforcements, b.Lake()).Add(); },
       "cannot enter there: it stands in Lake, which it cannot enter."},
      {"the 901st unit", [](Board& b) { b.G.UnitCount = MaxEditorUnits; },
       [](Board& b) { return UnitEditor(b.G, ModeAddUnits, b.Empty()).Add(); }, "Unit Maximum Reached."},
      {"a new group in a full table", [](Board& b) { b.G.GroupCount = MaxGroups - 1; },
       [](Board& b) { return SetUnitGroupText(b.G, ModeAddUnits, b.U('I'), "Kampfgruppe Nord"); },
       "Group Maximum Reached."},
      {"a group added to a full table", [](Board& b) { b.G.GroupCount = MaxGroups - 1; },
       [](Board& b) { return AddGroup(b.G, "Kampfgruppe Nord"); }, "Group Maximum Reached."},
  };
  for (const RefusalCase& c : cases) {
    Board b;
    c.Setup(b);
    const ScenarioTables before = TablesOf(b.G);
    const std::string message = c.Attempt(b);
    EXPECT_NE(message.find(c.Message), std::string::npos) << c.What << ": " << message;
    EXPECT_TRUE(SameTables(before, TablesOf(b.G))) << c.What << " changed the tables";
  }
}

TEST(UnitEdit, NewUnitsCopyTheLastUnitOfTheTable) {
  Board b;
  UnitEditor e(b.G, ModeAddUnits, b.Empty());
  EXPECT_EQ(e.UnitLabel(), "Unit: 0/0");
  ASSERT_EQ(e.Add(), "");
  const UnitRec& u = b.G.Unit(e.Current());
  EXPECT_EQ(TextOf(u.Name), "*I");  // I is the last unit, whatever unit the editor showed
  EXPECT_EQ(u.Side, SideGerman);
  EXPECT_EQ(u.Status, StActive);
  EXPECT_EQ(u.EntryTurn, 1);
  EXPECT_EQ(Letters(b.G, b.Empty()), "*");
  EXPECT_EQ(e.UnitLabel(), "Unit: 1/1");
  // A copy of a copy keeps the one mark.
  UnitEditor again(b.G, ModeAddUnits, b.B.At(1, 1));
  ASSERT_EQ(again.Add(), "");
  EXPECT_EQ(TextOf(b.G.Unit(again.Current()).Name), "*I");

  // A reinforcement enters in the middle of the battle, never on the first turn.
  UnitEditor r(b.G, ModeAddReinforcements, b.Empty());
  ASSERT_EQ(r.Add(), "");
  EXPECT_EQ(b.G.Unit(r.Current()).EntryTurn, 5);
  EXPECT_EQ(b.G.Unit(r.Current()).Status, StReinforcement);
  EXPECT_EQ(Letters(b.G, b.Empty()), "*");  // not on the map yet
  EXPECT_EQ(r.Set(UnitField::EntryTurn, 1), "");
  EXPECT_EQ(b.G.Unit(r.Current()).EntryTurn, 2);
  EXPECT_EQ(r.Set(UnitField::EntryTurn, 40), "");
  EXPECT_EQ(b.G.Unit(r.Current()).EntryTurn, 10);

  // Next to the airfield's air wing, a new unit on a plain hex copies the latest unit that can stand there.
  UnitEditor air(b.G, ModeAddUnits, b.Airfield());
  ASSERT_EQ(air.Add(), "");
  ASSERT_EQ(air.Set(UnitField::UnitType, TypeMe109), "");
  UnitEditor plain(b.G, ModeAddUnits, b.B.At(1, 2));
  ASSERT_EQ(plain.Add(), "");
  EXPECT_FALSE(IsAirUnit(b.G.Unit(plain.Current())));
}

TEST(UnitEdit, TheFirstUnitOfAScenarioGetsTheDefaults) {
  MapBuilder mb(".  .");
  Game g = mb.Build();
  g.Hdr.MaxTurns = 8;
  UnitEditor e(g, ModeAddUnits, mb.At(0, 0));
  ASSERT_EQ(e.Add(), "");
  const UnitRec& u = g.Unit(1);
  EXPECT_EQ(TextOf(u.Name), "New Unit");
  EXPECT_EQ(u.UnitType, TypeHQ);
  EXPECT_EQ(u.IsHQ, 1);  // an HQ by type and by flag
  EXPECT_EQ(u.UnitSize, 7);
  EXPECT_EQ(u.AtkStr, 5);
  EXPECT_EQ(u.BaseMP, 9);  // an HQ's, as it moves in play
  EXPECT_EQ(u.DeactTurn, 9);
}

TEST(UnitEdit, ClassChangesCapTheMovementAllowance) {
  Board b;
  const int32_t n = b.U('I');
  ASSERT_EQ(SetUnitField(b.G, ModeAddUnits, n, UnitField::UnitClass, ClassLuftwaffe), "");
  EXPECT_EQ(BoundsOf(b.G, ModeAddUnits, b.G.Unit(n), UnitField::BaseMP).Hi, 99);
  ASSERT_EQ(SetUnitField(b.G, ModeAddUnits, n, UnitField::BaseMP, 40), "");
  ASSERT_EQ(SetUnitField(b.G, ModeAddUnits, n, UnitField::UnitClass, 1), "");
  EXPECT_EQ(b.G.Unit(n).BaseMP, 6);  // infantry again: it marches 6
  EXPECT_EQ(b.G.Unit(n).MPLeft, 6);
}

TEST(UnitEdit, TheMovementTheEditorShowsIsTheMovementPlayed) {
  // Whatever the designer types, the editor keeps (and the counter shows) what a load gives.
  for (const int32_t typed : {0, 4, 8, 40}) {
    SCOPED_TRACE(typed);
    RecordingFrontend fe;
    Game g;  // the fixture as the editor holds it once loaded
    ASSERT_TRUE(DecodeScenario(EncodeScenario(FixtureScenario()), g, fe) && InitAfterScenarioRead(g, fe));
    int accepted = 0;  // the fixture's partisans stand where the editor refuses any change
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      accepted += SetUnitField(g, ModeAddUnits, n, UnitField::BaseMP, typed).empty() ? 1 : 0;
    }
    EXPECT_EQ(accepted, g.UnitCount - 1);
    Game played;
    ASSERT_TRUE(DecodeScenario(EncodeScenario(g), played, fe) && InitAfterScenarioRead(played, fe));
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      EXPECT_EQ(g.Unit(n).BaseMP, played.Unit(n).BaseMP) << TextOf(g.Unit(n).Name);
    }
  }
  // A foot unit stands or marches: a step down from 6 stands it, a step up from 0 marches it.
  Board b;
  const int32_t foot = b.U('I');
  struct Step {
    int32_t Typed, Kept;
  };
  for (const Step s : {Step{5, 0}, Step{1, 6}, Step{9, 6}, Step{0, 0}}) {
    ASSERT_EQ(SetUnitField(b.G, ModeAddUnits, foot, UnitField::BaseMP, s.Typed), "");
    EXPECT_EQ(b.G.Unit(foot).BaseMP, s.Kept) << s.Typed;
  }
}

TEST(UnitEdit, RemovingARecordRenumbersTheStacks) {
  Board b;
  const int32_t count = b.G.UnitCount;
  const UnitRec sixth = b.G.Unit(6);
  DeleteUnitRecord(b.G, 5);
  EXPECT_EQ(b.G.UnitCount, count - 1);
  EXPECT_EQ(std::memcmp(&b.G.Unit(5), &sixth, sizeof(UnitRec)), 0);
  EXPECT_EQ(Letters(b.G, b.Full()), "ABCDFGH");
  EXPECT_EQ(Letters(b.G, b.HQs()), "JKLMN");
  for (int32_t n : StackOf(b.G, b.HQs())) EXPECT_LE(n, b.G.UnitCount);
}

TEST(UnitEdit, DeactivatedUnitsLeaveTheMapAndComeBack) {
  Board b;
  UnitEditor e(b.G, ModeAddUnits, b.B.At(1, 0));
  ASSERT_EQ(e.Current(), b.U('I'));
  e.Deactivate();
  const UnitRec& u = b.G.Unit(b.U('I'));
  EXPECT_EQ(u.Status, StOutOfPlay);
  EXPECT_EQ(u.EntryTurn, NeverTurn);
  EXPECT_EQ(u.Hex, NoHex);
  EXPECT_EQ(e.UnitLabel(), "Unit: 0/0");
  ASSERT_EQ(InactiveUnits(b.G), std::vector<int32_t>{b.U('I')});
  EXPECT_EQ(InactiveUnitLine(b.G, b.U('I')), "GER I [XII Corps]");

  UnitEditor back(b.G, ModeAddReinforcements, b.Empty());
  ASSERT_EQ(back.Activate(b.U('I')), "");
  EXPECT_EQ(u.Status, StReinforcement);
  EXPECT_EQ(u.EntryTurn, 2);
  EXPECT_EQ(back.UnitLabel(), "Unit: 1/1");
  EXPECT_TRUE(InactiveUnits(b.G).empty());
}

TEST(UnitPlacement, AStackKeepsItsOrderAndUnitModeTakesTheTopOnly) {
  MapBuilder mb(".ABC  .  .DEF");
  Game g = mb.Build();
  ASSERT_TRUE(SelectForPlacing(g, mb.At(0, 0)));
  EXPECT_EQ(g.Play.SelUnit, mb.UnitNo('A'));
  g.Play.CmdMode = CmdStack;
  ASSERT_EQ(PlaceLiftedUnits(g, mb.At(0, 1)), "");
  EXPECT_EQ(Letters(g, mb.At(0, 1)), "ABC");
  EXPECT_EQ(Letters(g, mb.At(0, 0)), "");
  EXPECT_EQ(g.Unit(mb.UnitNo('C')).Hex, mb.At(0, 1));
  // A further click on the selected hex brings its bottom unit up.
  ASSERT_TRUE(SelectForPlacing(g, mb.At(0, 1)));
  EXPECT_EQ(Letters(g, mb.At(0, 1)), "CAB");
  EXPECT_EQ(g.Play.SelUnit, mb.UnitNo('C'));

  g.Play.CmdMode = CmdUnit;
  EXPECT_EQ(DeactivateAt(g, mb.At(0, 2)), std::vector<int32_t>{mb.UnitNo('D')});
  EXPECT_EQ(Letters(g, mb.At(0, 2)), "EF");
  g.Play.CmdMode = CmdStack;
  EXPECT_EQ(DeactivateAt(g, mb.At(0, 2)).size(), 2u);
  EXPECT_TRUE(DeactivateAt(g, mb.At(0, 2)).empty());
}

TEST(UnitPlacement, UndoGivesBackTheUnitsAndTheirHexes) {
  Board b;
  const ScenarioTables start = TablesOf(b.G);
  EditHistory h;
  h.Begin("Move Units");
  Lift(b.G, b.U('I'), CmdStack);
  for (int32_t n : LiftedUnits(b.G)) h.NoteUnit(b.G, n);
  h.NoteHex(b.G, b.B.At(1, 0));
  h.NoteHex(b.G, b.Empty());
  ASSERT_EQ(PlaceLiftedUnits(b.G, b.Empty()), "");
  ASSERT_TRUE(h.End(b.G));
  h.Begin("Deactivate Units");
  h.NoteHex(b.G, b.Full());
  for (int32_t n : StackOf(b.G, b.Full())) h.NoteUnit(b.G, n);
  ASSERT_EQ(DeactivateAt(b.G, b.Full()).size(), 8u);
  ASSERT_TRUE(h.End(b.G));
  EXPECT_EQ(h.UndoName(), "Deactivate Units");
  h.Undo(b.G);
  h.Undo(b.G);
  EXPECT_TRUE(SameTables(start, TablesOf(b.G)));
}

TEST(ArmyGroups, TheCommandTreeRefusesCyclesAndOrphans) {
  Board b;
  Game& g = b.G;
  // Corps 1 -> division 3 -> regiment 4; units J, K, L are their HQs.
  g.GroupCount = 5;
  SetText(g.Group(3).Name, "5th Division");
  SetText(g.Group(4).Name, "10th Regiment");
  SetText(g.Group(5).Name, "Reserve");
  for (int32_t grp : {3, 4, 5}) g.Group(grp).ParentGroup = grp;
  auto hq = [&](char c, int32_t grp, int32_t size) {
    g.Unit(b.U(c)).Group = grp;
    g.Unit(b.U(c)).UnitSize = size;
  };
  hq('J', 1, 4);
  hq('K', 3, 5);
  hq('L', 4, 7);
  ASSERT_EQ(SetCommand(g, SideGerman, b.U('K'), b.U('J')), "");
  ASSERT_EQ(SetCommand(g, SideGerman, b.U('L'), b.U('K')), "");
  EXPECT_EQ(g.Group(4).GroupSide, SideGerman);

  const ArmyView v = SideArmyView(g, SideGerman);
  ASSERT_EQ(v.Rows.size(), 3u);
  EXPECT_EQ(v.Caption, "Editor: " + std::string(TextOf(g.Hdr.Side1Name)) + " Army Organization");
  EXPECT_EQ(v.Rows[0].Cells[0], "XII Corps");
  EXPECT_EQ(v.Rows[1].Cells[0], std::string(12, ' ') + "5th Division");
  EXPECT_EQ(v.Rows[1].Cells[1], "Division");
  EXPECT_EQ(v.Rows[1].Cells[2], "XII Corps");
  EXPECT_EQ(v.Rows[2].Cells[2], "5th Division");

  const ScenarioTables before = TablesOf(g);
  EXPECT_EQ(SetCommand(g, SideGerman, b.U('J'), b.U('L')),
            "\"XII Corps\" cannot come under \"10th Regiment\": \"10th Regiment\" is under \"XII Corps\" already.");
  EXPECT_EQ(RemoveGroup(g, 3), "\"5th Division\" still has units.");
  g.Unit(b.U('K')).Group = 5;  // the division's HQ moves away: group 3 is empty but still commands
  const ScenarioTables emptied = TablesOf(g);
  EXPECT_EQ(RemoveGroup(g, 3), "\"5th Division\" commands \"10th Regiment\": give that group another command first.");
  EXPECT_TRUE(SameTables(emptied, TablesOf(g)));
  (void)before;

  // The same HQ twice puts its group at the top of a tree.
  ASSERT_EQ(SetCommand(g, SideGerman, b.U('L'), b.U('L')), "");
  EXPECT_EQ(g.Group(4).ParentGroup, 4);
  ASSERT_EQ(RemoveGroup(g, 3), "");
  EXPECT_EQ(g.GroupCount, 4);
  EXPECT_EQ(TextOf(g.Group(3).Name), "10th Regiment");
  EXPECT_EQ(g.Group(3).ParentGroup, 3);
  EXPECT_EQ(g.Unit(b.U('L')).Group, 3);
  EXPECT_EQ(g.Unit(b.U('K')).Group, 4);
  EXPECT_EQ(g.Unit(b.U('I')).Group, 1);

  const ArmyView all = GroupsView(g);
  ASSERT_EQ(all.Rows.size(), 4u);
  EXPECT_EQ(all.Rows[1].Cells, (std::array<std::string, 3>{"3rd Army", "Soviet", "-"}));
  EXPECT_TRUE(GroupUnused(g, 2));
}

}  // namespace
}  // namespace ov
