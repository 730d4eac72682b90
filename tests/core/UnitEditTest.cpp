// The editor's units: new units and reinforcements, changes of a field, placing by map
// clicks, taking out of play, removing records, and every refused change leaving the
// tables as they were.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "rules/UnitPictures.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {
namespace {

// A unit type that counts as an air unit: a change to it is refused away from an airfield and
// taken on one, and the tests below use it both ways.
constexpr int32_t EditTypeMe109 = 28;

// Eight German infantry (the ground limit), an airfield, a lake, a Soviet-held city, a hex
// with four German HQs and an infantry unit, an empty hex and a lone German unit of group 1.
struct Board {
  // Units are numbered in map order: A to H come first, so E is unit 5, and I, alone in the second
  // row, is the last of the table. The tests that copy the last unit or delete unit 5 depend on
  // this, so a letter added to the map can shift what they check.
  MapBuilder B{R"(
    .ABCDEFGH  .$  w  Ca  .JKLMN  .
      .I   .   .   .   .   .
  )"};
  Game G;
  Board() {
    for (char hq : {'J', 'K', 'L', 'M'}) B.Kind(hq, TypeHQ);
    B.Set('I', [](UnitRec& u) { u.Group = 1; });
    G = B.Build();
    // The length sets the entry turns expected of reinforcements: with 10 turns the middle is 5
    // and the latest is 10.
    G.Hdr.MaxTurns = 10;
    G.GroupCount = 2;
    SetText(G.Group(1).Name, "XII Corps");
    G.Group(1).GroupSide = SideGerman;
    // A group that is its own parent stands at the top of a command tree, so both groups start
    // without a superior.
    G.Group(1).ParentGroup = 1;
    SetText(G.Group(2).Name, "3rd Army");
    G.Group(2).GroupSide = SideSoviet;
    G.Group(2).ParentGroup = 2;
  }
  // The number a letter got when the board was built. The builder does not follow later edits:
  // once unit 5 is deleted, U('F') still gives 6, which is by then G's record.
  int32_t U(char c) const { return B.UnitNo(c); }
  // At counts from zero within the drawn map, while hex labels run two ahead: this hex, At(0, 0),
  // is 0202 in messages, and the lake at At(0, 2) is 0204.
  int32_t Full() const { return B.At(0, 0); }
  int32_t Airfield() const { return B.At(0, 1); }
  int32_t Lake() const { return B.At(0, 2); }
  int32_t City() const { return B.At(0, 3); }
  int32_t HQs() const { return B.At(0, 4); }
  int32_t Empty() const { return B.At(0, 5); }
};

// The stack of a hex as a string, top unit first, made of the first character of each name. Units
// need a name that is not empty. A copied unit shows as "*", because the editor puts that mark
// before the copied name.
std::string EditedLetters(const Game& g, int32_t hex) {
  std::string out;
  for (int32_t n : StackOf(g, hex)) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

// Writes the selection straight into the play state instead of going through SelectForPlacing, so
// no click rules apply. The mode decides what PlaceLiftedUnits then takes along: the one unit for
// CmdUnit, the whole stack for CmdStack.
void Lift(Game& g, int32_t unit, int32_t mode) {
  g.Play.SelUnit = unit;
  g.Play.SelUnitHex = g.Unit(unit).Hex;
  g.Play.CmdMode = mode;
}

// One change that must be refused. Attempt returns the editor's message, where an empty string
// would mean the change was taken.
struct RefusalCase {
  const char* What;
  std::function<void(Board&)> Setup;  // what the board holds before the refused change
  std::function<std::string(Board&)> Attempt;
  // Needs to be just a part of the returned text, so a case can leave out the hex number or the
  // name in front.
  const char* Message;
};

// A do-nothing function stands in for a missing setup, because calling an empty std::function
// would throw.
void NoSetup(Board&) {}

// A refusal has two halves here: the message names the reason, and the tables compare equal before
// and after. The second half catches an edit that writes first and checks later without putting
// everything back.
TEST(UnitEdit, EveryRefusedChangeSaysWhyAndChangesNothing) {
  // Limits are reached in two ways. The stack cases use the real board, such as N becoming the
  // fifth HQ beside J, K, L and M. The full-table cases just raise UnitCount or GroupCount to the
  // limit without filling the records, which is enough for a check made on the count.
  const RefusalCase cases[] = {
      {"a ninth German ground unit", NoSetup, [](Board& b) { return UnitEditor(b.G, ModeAddUnits, b.Full()).Add(); },
       "Hex 0202 would hold more than 8 German ground units."},
      {"a fifth HQ", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('N'), UnitField::UnitType, TypeHQ); },
       "would hold more than 4 HQs."},
      {"an air wing away from an airfield", NoSetup,
       [](Board& b) { return SetUnitField(b.G, ModeAddUnits, b.U('I'), UnitField::UnitType, EditTypeMe109); },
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
         // Eight units arrive where four HQs and an infantry unit already stand, so the limit of 8
         // is passed even though the target hex itself is not full.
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
    // A new board for each case, so that a setup such as a raised count cannot leak into the next
    // one.
    Board b;
    c.Setup(b);
    // Copied after Setup: the setup's own changes belong to the starting state and must not be
    // taken for damage done by the refused attempt.
    const ScenarioTables before = TablesOf(b.G);
    const std::string message = c.Attempt(b);
    EXPECT_NE(message.find(c.Message), std::string::npos) << c.What << ": " << message;
    EXPECT_TRUE(SameTables(before, TablesOf(b.G))) << c.What << " changed the tables";
  }
}

// Follows several additions to one board. Since each new record becomes the last of the table, the
// order of the steps decides what the next addition copies.
TEST(UnitEdit, NewUnitsCopyTheLastUnitOfTheTable) {
  Board b;
  UnitEditor e(b.G, ModeAddUnits, b.Empty());
  // The label reads position and number of units in the edited hex, so an empty hex gives 0/0 and
  // its first unit 1/1.
  EXPECT_EQ(e.UnitLabel(), "Unit: 0/0");
  ASSERT_EQ(e.Add(), "");
  const UnitRec& u = b.G.Unit(e.Current());
  EXPECT_EQ(TextOf(u.Name), "*I");  // I is the last unit, whatever unit the editor showed
  EXPECT_EQ(u.Side, SideGerman);
  EXPECT_EQ(u.Status, StActive);
  EXPECT_EQ(u.EntryTurn, 1);
  EXPECT_EQ(EditedLetters(b.G, b.Empty()), "*");
  EXPECT_EQ(e.UnitLabel(), "Unit: 1/1");
  // A copy of a copy keeps the one mark.
  UnitEditor again(b.G, ModeAddUnits, b.B.At(1, 1));
  // The last unit is now "*I" itself, and its copy must not become "**I".
  ASSERT_EQ(again.Add(), "");
  EXPECT_EQ(TextOf(b.G.Unit(again.Current()).Name), "*I");

  // A reinforcement enters in the middle of the battle, never on the first turn.
  UnitEditor r(b.G, ModeAddReinforcements, b.Empty());
  ASSERT_EQ(r.Add(), "");
  // Half of the board's 10 turns.
  EXPECT_EQ(b.G.Unit(r.Current()).EntryTurn, 5);
  EXPECT_EQ(b.G.Unit(r.Current()).Status, StReinforcement);
  // The reinforcement belongs to this hex in the editor but is not in the hex's stack, so the
  // stack still holds just the unit added earlier.
  EXPECT_EQ(EditedLetters(b.G, b.Empty()), "*");  // not on the map yet
  // An entry turn out of range is accepted and brought to the nearest limit instead of being
  // refused: 1 becomes 2, the earliest turn for a reinforcement, and 40 becomes 10, the scenario's
  // last turn.
  EXPECT_EQ(r.Set(UnitField::EntryTurn, 1), "");
  EXPECT_EQ(b.G.Unit(r.Current()).EntryTurn, 2);
  EXPECT_EQ(r.Set(UnitField::EntryTurn, 40), "");
  EXPECT_EQ(b.G.Unit(r.Current()).EntryTurn, 10);

  // Next to the airfield's air wing, a new unit on a plain hex copies the latest unit that can stand there.
  UnitEditor air(b.G, ModeAddUnits, b.Airfield());
  ASSERT_EQ(air.Add(), "");
  // Turning the new unit into an air wing makes an air unit the last record of the table. It could
  // not stand on the plain hex used next, so the copy has to come from an earlier record.
  ASSERT_EQ(air.Set(UnitField::UnitType, EditTypeMe109), "");
  UnitEditor plain(b.G, ModeAddUnits, b.B.At(1, 2));
  ASSERT_EQ(plain.Add(), "");
  EXPECT_FALSE(IsAirUnit(b.G.Unit(plain.Current())));
}

// With no unit to copy, the values come from built-in defaults. The deactivation turn is derived
// from the scenario: 8 turns give 9, one past the end.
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
  EXPECT_EQ(u.UnitSize, 5);  // Division, as its HQ picture shows
  EXPECT_EQ(u.AtkStr, 5);
  EXPECT_EQ(u.BaseMP, 9);  // an HQ's, as it moves in play
  EXPECT_EQ(u.DeactTurn, 9);
}

// The unit pictures of the default set, named as a loaded set names them.
void NamePictures(Game& g) {
  g.Sym.UnitSymbols.clear();
  g.Sym.UnitSymOrder.clear();
  for (int32_t n = 0; n < defsym::UnitSymbolCount; ++n) {
    SymbolRec r{};
    const std::string_view name = defsym::DescribeUnitSymbol(n).Name;
    // The record starts zeroed and the copy stops one byte short of the field, so even a name that
    // is too long stays terminated.
    std::memcpy(r.SymName, name.data(), std::min(name.size(), sizeof r.SymName - 1));
    g.Sym.UnitSymbols.push_back(r);
    // Entries of the order count pictures from 1, while a unit's Symbol counts from 0, hence the
    // added one here and wherever a test writes the order itself.
    g.Sym.UnitSymOrder.push_back(n + 1);
  }
}

// Puts the look first so that the tables below read naturally; the result is a value for a unit's
// Symbol field.
int32_t Picture(defsym::UnitLook look, int32_t side) { return defsym::UnitSymbol(side, look); }

// Each case is taken to the other side and back. On the way out both picture and class are
// checked; the way back checks that the first side's picture returns.
TEST(UnitEdit, ASideChangeGivesThePictureAndClassOfTheNewSide) {
  using defsym::UnitLook;
  struct Case {
    const char* What;
    int32_t Type, Class;
    UnitLook Look;
    int32_t From, To;
    int32_t ClassAfter;
    UnitLook LookAfter;
  };
  // The class follows the new side, for example 2 to 13 for the panzer. The last case starts with
  // class 14 on a German unit: that class already suits the Soviet side, so it must be kept and
  // not replaced by the rifles' usual 12.
  const Case cases[] = {
      {"a panzer turned Soviet", 6, 2, UnitLook::Armour, SideGerman, SideSoviet, 13, UnitLook::Armour},
      {"rifles turned German", 2, 12, UnitLook::Infantry, SideSoviet, SideGerman, 1, UnitLook::Infantry},
      {"an SS corps HQ turned Soviet", TypeHQ, 6, UnitLook::HqCorps, SideGerman, SideSoviet, 12, UnitLook::HqCorps},
      {"NKVD turned German", 20, 16, UnitLook::Police, SideSoviet, SideGerman, 3, UnitLook::Police},
      {"a Soviet class kept by a Soviet unit", 2, 14, UnitLook::Infantry, SideGerman, SideSoviet, 14, UnitLook::Infantry},
  };
  for (const Case& c : cases) {
    MapBuilder mb(".A  .");
    Game g = mb.Build();
    g.Hdr.MaxTurns = 10;
    NamePictures(g);
    // A reference into the table, so the checks below see what SetUnitField writes without
    // fetching the unit again.
    UnitRec& u = g.Unit(mb.UnitNo('A'));
    // These fields are written directly. Going through the editor would adjust picture, class and
    // size to each other and the starting state of the case would be lost.
    u.Side = c.From;
    u.UnitType = c.Type;
    u.IsHQ = c.Type == TypeHQ ? 1 : 0;
    // An HQ's size has to fit its picture: 4 goes with the corps picture used in the HQ case.
    u.UnitSize = c.Type == TypeHQ ? 4 : 5;
    u.UnitClass = c.Class;
    u.Symbol = Picture(c.Look, c.From);
    ASSERT_EQ(SetUnitField(g, ModeAddUnits, mb.UnitNo('A'), UnitField::Side, c.To), "") << c.What;
    EXPECT_EQ(u.Symbol, Picture(c.LookAfter, c.To)) << c.What;
    EXPECT_EQ(u.UnitClass, c.ClassAfter) << c.What;
    EXPECT_EQ(PictureSide(g, u.Symbol), c.To) << c.What;

    // The designer's own choice afterwards stands, and going back gives the first side's counter.
    ASSERT_EQ(SetUnitField(g, ModeAddUnits, mb.UnitNo('A'), UnitField::UnitClass, 15), "") << c.What;
    // An unrelated change follows the class on purpose: it shows that the class is worked out
    // again on a side change, not on every edit, so 15 survives.
    ASSERT_EQ(SetUnitField(g, ModeAddUnits, mb.UnitNo('A'), UnitField::AtkStr, 7), "") << c.What;
    EXPECT_EQ(u.UnitClass, 15) << c.What;
    ASSERT_EQ(SetUnitField(g, ModeAddUnits, mb.UnitNo('A'), UnitField::Side, c.From), "") << c.What;
    EXPECT_EQ(u.Symbol, Picture(c.Look, c.From)) << c.What;
  }

  // A set whose pictures say no side leaves the picture alone.
  MapBuilder mb(".A  .");
  Game g = mb.Build();
  // This game never had its pictures named, so nothing tells which side picture 3 belongs to and
  // it must stay. The class does not depend on pictures and still changes.
  g.Unit(mb.UnitNo('A')).Symbol = 3;
  ASSERT_EQ(SetUnitField(g, ModeAddUnits, mb.UnitNo('A'), UnitField::Side, SideSoviet), "");
  EXPECT_EQ(g.Unit(mb.UnitNo('A')).Symbol, 3);
  EXPECT_EQ(g.Unit(mb.UnitNo('A')).UnitClass, 12);
}

// A copy takes the side of the units already in the hex, not that of its source. Picture and class
// follow that side, and the source's Soviet group is dropped, since a German unit may not belong
// to it.
TEST(UnitEdit, ACopyOnTheOtherSidesHexTakesThatSidesPictureAndClass) {
  Board b;
  NamePictures(b.G);
  UnitRec& last = b.G.Unit(b.G.UnitCount);
  last.Side = SideSoviet;
  last.UnitType = 6;
  last.UnitClass = 13;
  last.Group = 2;
  last.Symbol = Picture(defsym::UnitLook::Armour, SideSoviet);
  UnitEditor e(b.G, ModeAddUnits, b.Full());
  // The hex holds the full 8 units, and without this Add would be refused.
  e.Remove();  // room in the German stack
  ASSERT_EQ(e.Add(), "");
  const UnitRec& copy = b.G.Unit(e.Current());
  EXPECT_EQ(copy.Side, SideGerman);
  EXPECT_EQ(copy.Symbol, Picture(defsym::UnitLook::Armour, SideGerman));
  EXPECT_EQ(copy.UnitClass, 2);
  EXPECT_EQ(copy.Group, 0);
}

TEST(UnitEdit, ASideChangeAgainstTheGroupOffersToLeaveIt) {
  Board b;
  const int32_t i = b.U('I');
  // The question quotes the side names from the header, so they are fixed here to make the whole
  // text comparable.
  SetText(b.G.Hdr.Side1Name, "German");
  SetText(b.G.Hdr.Side2Name, "Soviet");
  // An empty question means there is nothing to ask: I's group is German already. J below belongs
  // to no group at all.
  EXPECT_EQ(LeaveGroupQuestion(b.G, i, SideGerman), "");
  EXPECT_EQ(LeaveGroupQuestion(b.G, b.U('J'), SideSoviet), "") << "no group stands in the way";
  EXPECT_EQ(LeaveGroupQuestion(b.G, i, SideSoviet),
            "\"I\" belongs to \"XII Corps\", a group of the German side. Take it out of that group and make it "
            "Soviet? Then choose a Soviet group for it in the Group box, or type a new group's name there.");
  // Leaves the group and changes the side in one step. Done singly, the side change would be
  // refused because of the group.
  ASSERT_EQ(SetUnitSideLeavingGroup(b.G, ModeAddUnits, i, SideSoviet), "");
  EXPECT_EQ(b.G.Unit(i).Side, SideSoviet);
  EXPECT_EQ(b.G.Unit(i).Group, 0);
  // The way goes on: a group of the new side is taken.
  EXPECT_EQ(SetUnitGroupText(b.G, ModeAddUnits, i, "SOV 3rd Army"), "");
  EXPECT_EQ(b.G.Unit(i).Group, 2);

  // A side change the stack refuses keeps the group too.
  const int32_t a = b.U('A');
  // A needs a group of its own side to lose. It stands with seven other Germans, so the stack
  // refuses the change, and the group must not be given up before that refusal.
  b.G.Unit(a).Group = 1;
  EXPECT_NE(SetUnitSideLeavingGroup(b.G, ModeAddUnits, a, SideSoviet), "");
  EXPECT_EQ(b.G.Unit(a).Group, 1);
  EXPECT_EQ(b.G.Unit(a).Side, SideGerman);
}

// Setting the picture adjusts the size, and setting the size adjusts the picture. The relation is
// not one to one: sizes 1 and 2 share the front picture, and 5, 6 and 7 share the division
// picture.
TEST(UnitEdit, AnHQsPictureAndSizeAgreeWhereverEitherIsSet) {
  using defsym::UnitLook;
  struct Case {
    const char* What;
    UnitField Field;
    int32_t Value;
    int32_t SizeBefore;
    UnitLook LookBefore;
    int32_t SizeAfter;
    UnitLook LookAfter;
  };
  // A picture changes the size just when the present size does not go with it. The Army picture
  // turns size 7 into 3, but the Division picture leaves a brigade at 6, as that size shows the
  // same picture. The last case stops being an HQ: it keeps size 4 and takes the infantry picture.
  const Case cases[] = {
      {"an Army picture", UnitField::Symbol, Picture(UnitLook::HqArmy, SideGerman), 7, UnitLook::HqDivision, 3,
       UnitLook::HqArmy},
      {"an Army Group picture", UnitField::Symbol, Picture(UnitLook::HqFront, SideGerman), 4, UnitLook::HqCorps, 2,
       UnitLook::HqFront},
      {"a Division picture for a brigade", UnitField::Symbol, Picture(UnitLook::HqDivision, SideGerman), 6,
       UnitLook::HqCorps, 6, UnitLook::HqDivision},
      {"a Corps size", UnitField::UnitSize, 4, 7, UnitLook::HqDivision, 4, UnitLook::HqCorps},
      {"a Theatre size", UnitField::UnitSize, 1, 3, UnitLook::HqArmy, 1, UnitLook::HqFront},
      {"a Regiment size", UnitField::UnitSize, 7, 5, UnitLook::HqDivision, 7, UnitLook::HqDivision},
      {"an infantry type", UnitField::UnitType, TypeInfantry, 4, UnitLook::HqCorps, 4, UnitLook::Infantry},
  };
  for (const Case& c : cases) {
    MapBuilder mb(".J  .");
    mb.Kind('J', TypeHQ);
    Game g = mb.Build();
    g.Hdr.MaxTurns = 10;
    NamePictures(g);
    UnitRec& u = g.Unit(mb.UnitNo('J'));
    u.UnitSize = c.SizeBefore;
    u.Symbol = Picture(c.LookBefore, SideGerman);
    ASSERT_EQ(SetUnitField(g, ModeAddUnits, mb.UnitNo('J'), c.Field, c.Value), "") << c.What;
    EXPECT_EQ(u.UnitSize, c.SizeAfter) << c.What;
    EXPECT_EQ(u.Symbol, Picture(c.LookAfter, SideGerman)) << c.What;
  }

  // A new scenario's first unit, an HQ, has the HQ picture of its size; a unit made an HQ gets one.
  MapBuilder mb(".A  .");
  Game g = mb.Build();
  g.Hdr.MaxTurns = 10;
  NamePictures(g);
  // Puts a Soviet artillery picture first in the order, so that taking simply the first picture
  // for a new unit would fail the check below.
  g.Sym.UnitSymOrder.front() = Picture(UnitLook::Artillery, SideSoviet) + 1;
  // Empties the unit table, so that the next Add has nothing to copy and must use the defaults for
  // unit 1.
  DeleteUnitRecord(g, mb.UnitNo('A'));
  UnitEditor e(g, ModeAddUnits, mb.At(0, 1));
  ASSERT_EQ(e.Add(), "");
  EXPECT_EQ(g.Unit(1).Symbol, Picture(UnitLook::HqDivision, SideGerman));
  EXPECT_EQ(g.Unit(1).UnitSize, 5) << "the picture's Division";
  ASSERT_EQ(e.Set(UnitField::UnitType, TypeInfantry), "");
  // The size is changed while the unit is infantry. When it becomes an HQ again its picture must
  // come from the present size, 4, and not from the division picture it had before.
  ASSERT_EQ(e.Set(UnitField::UnitSize, 4), "");
  ASSERT_EQ(e.Set(UnitField::UnitType, TypeHQ), "");
  EXPECT_EQ(g.Unit(1).Symbol, Picture(UnitLook::HqCorps, SideGerman));
}

// The class sets the upper bound of the allowance. 40 fits under 99, but a change back to class 1
// must pull it down, and the points left with it, or the unit would keep movement its class cannot
// have.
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

// Compares the allowance the editor keeps with the one a fresh load works out. If the editor
// applied other rules than the loading code, the designer would see a number that changes as soon
// as the scenario is played.
TEST(UnitEdit, TheMovementTheEditorShowsIsTheMovementPlayed) {
  // Whatever the designer types, the editor keeps (and the counter shows) what a load gives.
  for (const int32_t typed : {0, 4, 8, 40}) {
    SCOPED_TRACE(typed);
    RecordingFrontend fe;
    Game g;  // the fixture as the editor holds it once loaded
    // Encoding and decoding puts the fixture through the same steps as a scenario read from disk.
    // The init step runs only if decoding succeeded.
    ASSERT_TRUE(DecodeScenario(EncodeScenario(FixtureScenario()), g, fe) && InitAfterScenarioRead(g, fe));
    int accepted = 0;  // the fixture's partisans stand where the editor refuses any change
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      // An empty message means accepted. Refusals are counted and not asserted one by one, and the
      // total below allows exactly one.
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
  // The steps build on each other, since the same unit is used throughout. It starts at 6; 5 is
  // below that and gives 0; 1 is above 0 and gives 6; 9 is held at 6; 0 stands it again.
  // Reordering them changes the expected values.
  for (const Step s : {Step{5, 0}, Step{1, 6}, Step{9, 6}, Step{0, 0}}) {
    ASSERT_EQ(SetUnitField(b.G, ModeAddUnits, foot, UnitField::BaseMP, s.Typed), "");
    EXPECT_EQ(b.G.Unit(foot).BaseMP, s.Kept) << s.Typed;
  }
}

// Records stay contiguous: those behind the deleted one move down by one, and each stack must
// follow the new numbers. The letters prove this, because a stale number would show its
// neighbour's name.
TEST(UnitEdit, RemovingARecordRenumbersTheStacks) {
  Board b;
  const int32_t count = b.G.UnitCount;
  // A copy by value, because slot 6 is overwritten when the records move down.
  const UnitRec sixth = b.G.Unit(6);
  DeleteUnitRecord(b.G, 5);
  EXPECT_EQ(b.G.UnitCount, count - 1);
  EXPECT_EQ(std::memcmp(&b.G.Unit(5), &sixth, sizeof(UnitRec)), 0);
  EXPECT_EQ(EditedLetters(b.G, b.Full()), "ABCDFGH");
  EXPECT_EQ(EditedLetters(b.G, b.HQs()), "JKLMN");
  // Catches a stack that still refers to the slot freed at the end of the table.
  for (int32_t n : StackOf(b.G, b.HQs())) EXPECT_LE(n, b.G.UnitCount);
}

// Deactivation keeps the record in the table and takes the unit off the map, which is why the
// reference u stays good through both halves of the test. The group is kept as well, as the list
// line shows.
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
  // A unit brought back as a reinforcement gets turn 2, the earliest allowed, unlike a newly added
  // one, which gets the middle of the battle.
  EXPECT_EQ(u.EntryTurn, 2);
  EXPECT_EQ(back.UnitLabel(), "Unit: 1/1");
  EXPECT_TRUE(InactiveUnits(b.G).empty());
}

TEST(UnitPlacement, AStackKeepsItsOrderAndUnitModeTakesTheTopOnly) {
  MapBuilder mb(".ABC  .  .DEF");
  Game g = mb.Build();
  // The first click on a hex that is not selected takes its top unit and leaves the order alone.
  ASSERT_TRUE(SelectForPlacing(g, mb.At(0, 0)));
  EXPECT_EQ(g.Play.SelUnit, mb.UnitNo('A'));
  g.Play.CmdMode = CmdStack;
  ASSERT_EQ(PlaceLiftedUnits(g, mb.At(0, 1)), "");
  EXPECT_EQ(EditedLetters(g, mb.At(0, 1)), "ABC");
  EXPECT_EQ(EditedLetters(g, mb.At(0, 0)), "");
  EXPECT_EQ(g.Unit(mb.UnitNo('C')).Hex, mb.At(0, 1));
  // A further click on the selected hex brings its bottom unit up.
  ASSERT_TRUE(SelectForPlacing(g, mb.At(0, 1)));
  EXPECT_EQ(EditedLetters(g, mb.At(0, 1)), "CAB");
  EXPECT_EQ(g.Play.SelUnit, mb.UnitNo('C'));

  g.Play.CmdMode = CmdUnit;
  // In unit mode just the top unit D goes. Stack mode then takes the remaining two, and an emptied
  // hex gives an empty list.
  EXPECT_EQ(DeactivateAt(g, mb.At(0, 2)), std::vector<int32_t>{mb.UnitNo('D')});
  EXPECT_EQ(EditedLetters(g, mb.At(0, 2)), "EF");
  g.Play.CmdMode = CmdStack;
  EXPECT_EQ(DeactivateAt(g, mb.At(0, 2)).size(), 2u);
  EXPECT_TRUE(DeactivateAt(g, mb.At(0, 2)).empty());
}

// The history restores what it was told about, so every unit and hex a change touches has to be
// noted between Begin and the change itself.
TEST(UnitPlacement, UndoGivesBackTheUnitsAndTheirHexes) {
  Board b;
  const ScenarioTables start = TablesOf(b.G);
  EditHistory h;
  h.Begin("Move Units");
  Lift(b.G, b.U('I'), CmdStack);
  for (int32_t n : LiftedUnits(b.G)) h.NoteUnit(b.G, n);
  // Both ends of the move are noted: the hex the unit leaves and the one it enters. Each of their
  // stacks changes.
  h.NoteHex(b.G, b.B.At(1, 0));
  h.NoteHex(b.G, b.Empty());
  ASSERT_EQ(PlaceLiftedUnits(b.G, b.Empty()), "");
  ASSERT_TRUE(h.End(b.G));
  h.Begin("Deactivate Units");
  h.NoteHex(b.G, b.Full());
  for (int32_t n : StackOf(b.G, b.Full())) h.NoteUnit(b.G, n);
  // Lift left the mode at CmdStack, so all eight units go and not just the top one.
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
  // Own parent means no superior, so the three new groups start as separate trees.
  for (int32_t grp : {3, 4, 5}) g.Group(grp).ParentGroup = grp;
  // Puts a unit into a group and gives it a size, from which the view takes the group's level: 5
  // is shown as Division.
  auto hq = [&](char c, int32_t grp, int32_t size) {
    g.Unit(b.U(c)).Group = grp;
    g.Unit(b.U(c)).UnitSize = size;
  };
  hq('J', 1, 4);
  hq('K', 3, 5);
  hq('L', 4, 7);
  // The call names HQ units but links their groups: K's group 3 comes under J's group 1, then L's
  // group 4 under group 3.
  ASSERT_EQ(SetCommand(g, SideGerman, b.U('K'), b.U('J')), "");
  ASSERT_EQ(SetCommand(g, SideGerman, b.U('L'), b.U('K')), "");
  // The test gave group 4 no side itself; linking it sets the side.
  EXPECT_EQ(g.Group(4).GroupSide, SideGerman);

  // Rows follow the tree from the top down, and a subordinate's name is indented by 12 spaces. The
  // Soviet group 2 and the unit-less group 5 do not appear, leaving three rows.
  const ArmyView v = SideArmyView(g, SideGerman);
  ASSERT_EQ(v.Rows.size(), 3u);
  EXPECT_EQ(v.Caption, "Editor: " + std::string(TextOf(g.Hdr.Side1Name)) + " Army Organization");
  EXPECT_EQ(v.Rows[0].Cells[0], "XII Corps");
  EXPECT_EQ(v.Rows[1].Cells[0], std::string(12, ' ') + "5th Division");
  EXPECT_EQ(v.Rows[1].Cells[1], "Division");
  EXPECT_EQ(v.Rows[1].Cells[2], "XII Corps");
  EXPECT_EQ(v.Rows[2].Cells[2], "5th Division");

  const ScenarioTables before = TablesOf(g);
  // J's group 1 would come under group 4, which is under 3, which is under 1, so the chain would
  // never reach a top.
  EXPECT_EQ(SetCommand(g, SideGerman, b.U('J'), b.U('L')),
            "\"XII Corps\" cannot come under \"10th Regiment\": \"10th Regiment\" is under \"XII Corps\" already.");
  EXPECT_EQ(RemoveGroup(g, 3), "\"5th Division\" still has units.");
  g.Unit(b.U('K')).Group = 5;  // the division's HQ moves away: group 3 is empty but still commands
  const ScenarioTables emptied = TablesOf(g);
  // Being empty is not enough for removal: group 4 still has 3 as its parent and would be left
  // pointing at a group that is gone.
  EXPECT_EQ(RemoveGroup(g, 3), "\"5th Division\" commands \"10th Regiment\": give that group another command first.");
  EXPECT_TRUE(SameTables(emptied, TablesOf(g)));
  (void)before;

  // The same HQ twice puts its group at the top of a tree.
  ASSERT_EQ(SetCommand(g, SideGerman, b.U('L'), b.U('L')), "");
  EXPECT_EQ(g.Group(4).ParentGroup, 4);
  // Now nothing refers to group 3. Groups 4 and 5 become 3 and 4, and every reference has to
  // follow: the regiment's own-parent link, L's group and K's group. I's group 1 lies before the
  // gap and stays.
  ASSERT_EQ(RemoveGroup(g, 3), "");
  EXPECT_EQ(g.GroupCount, 4);
  EXPECT_EQ(TextOf(g.Group(3).Name), "10th Regiment");
  EXPECT_EQ(g.Group(3).ParentGroup, 3);
  EXPECT_EQ(g.Unit(b.U('L')).Group, 3);
  EXPECT_EQ(g.Unit(b.U('K')).Group, 4);
  EXPECT_EQ(g.Unit(b.U('I')).Group, 1);

  const ArmyView all = GroupsView(g);
  ASSERT_EQ(all.Rows.size(), 4u);
  // Unlike the army view this one covers both sides, and a group that is its own parent shows "-"
  // for its command.
  EXPECT_EQ(all.Rows[1].Cells, (std::array<std::string, 3>{"3rd Army", "Soviet", "-"}));
  EXPECT_TRUE(GroupUnused(g, 2));
}

}  // namespace
}  // namespace ov
