// Repairs ordered by an HQ and finished at End Turn; demolitions and their charges; the
// Warsaw uprising's course through the Soviet End Turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"
#include "turn/Engineering.h"
#include "turn/WarsawUprising.h"

namespace ov {
namespace {

// Plays engineering orders and the Warsaw uprising on small drawn maps, checking both the game
// state they leave and the exact lines they log. InPlay turns a drawn map into a running battle
// and starts the recording last, once the turn limit, side to move and settings stand. The
// fixtures patch units before the map is built and change the built game directly afterwards.
// Where chance decides, the generator is scripted just before the call that draws from it.
// Refusals are read as whole sentences from WhyNot and WhyNoEngineering.
Game InPlay(const MapBuilder& b, int32_t side) {
  Game g = b.Build();
  g.Hdr.MaxTurns = 10;
  g.Play.GameActive = 1;
  g.Play.CurSide = side;
  g.Set.MsgDelay = 0;
  g.View.MapLoaded = true;
  RecordFromHere(g, 7);
  return g;
}

// Compares whole lines, so a changed hex label or punctuation mark counts as not logged.
bool EngineeringLogged(const RecordingFrontend& fe, const std::string& line) {
  for (const std::string& l : fe.Log) {
    if (l == line) return true;
  }
  return false;
}

// The German HQ H beside two damaged rail hexes, one far out of its radius.
struct RepairFixture {
  // The damaged hexes stand at columns 1, 2 and 5 of row 0, with H at column 0.
  MapBuilder B{R"(
    .H  .+*  .+*  .   .   .+*
  )"};
  Game G;
  RecordingFrontend Fe;
  RepairFixture() {
    // These changes go into the builder before InPlay builds the game from it; that is why G is
    // filled in the body and not by an initializer.
    B.Kind('H', 1).Set('H', [](UnitRec& u) {
      u.IsHQ = 1;
      u.MPLeft = 5;
    });
    G = InPlay(B, SideGerman);
    // A radius of 3 takes in the damage at columns 1 and 2 and leaves out column 5.
    G.Set.CSRadius[1] = 3;
    // The net is marked by hand on the whole map, so that it is no ground for refusal until a test
    // clears the marks.
    for (HexRec& h : G.HexTable) h.CSNetMark[0] = 1;
  }
};

TEST(Engineering, OneRepairPerSideTurnWithinTheRadiusDoneAtEndTurn) {
  RepairFixture f;
  const int32_t hq = f.B.HexOf('H');
  const int32_t near = f.B.At(0, 1);
  const int32_t far = f.B.At(0, 5);
  EXPECT_EQ(EngineeringTargets(f.G, hq), (std::vector<int32_t>{near, f.B.At(0, 2)}));
  // A repair names no unit: the second field is 0, the third is the hex to mend and the fourth the
  // HQ's hex.
  EXPECT_EQ(WhyNot(f.G, {OrderKind::Repair, 0, f.B.At(0, 3), hq}), "That hex has no bomb or demolition damage.");
  EXPECT_EQ(WhyNot(f.G, {OrderKind::Repair, 0, far, hq}), "That hex is out of the HQ's reach for repairs.");
  ASSERT_TRUE(Apply(f.G, f.Fe, {OrderKind::Repair, 0, near, hq}));
  EXPECT_EQ(f.G.Hex(near).EngrWork, SideGerman);
  EXPECT_TRUE(EngineeringLogged(f.Fe, "Bomb/Demolitions damage repair in progress..."));
  // Column 2 was listed as a target above, so only the order already given can be what refuses it
  // now.
  EXPECT_EQ(WhyNot(f.G, {OrderKind::Repair, 0, f.B.At(0, 2), hq}), "A repair has been ordered already this side-turn.");
  ASSERT_TRUE(Apply(f.G, f.Fe, {OrderKind::EndTurn}));
  EXPECT_EQ(f.G.Hex(near).BombDmg, 0);
  // The second damaged hex was in reach too, but End Turn mends only the one that was ordered.
  EXPECT_EQ(f.G.Hex(f.B.At(0, 2)).BombDmg, 1);
  EXPECT_TRUE(EngineeringLogged(f.Fe, "Engineering Status Hex:" + HexLabel(f.G, near) + " Area Repaired"));
}

TEST(Engineering, RepairsNeedAnHQInCommandWithMovementLeft) {
  RepairFixture f;
  const int32_t hq = f.B.HexOf('H');
  f.G.Unit(f.B.UnitNo('H')).MPLeft = 0;
  EXPECT_EQ(WhyNoEngineering(f.G, hq), "Repairs are ordered by an HQ in command and supply with movement left.");
  // A single movement point is enough; it also keeps the HQ itself fit to order, so that the next
  // refusal comes from the net alone.
  f.G.Unit(f.B.UnitNo('H')).MPLeft = 1;
  EXPECT_EQ(WhyNoEngineering(f.G, hq), "");
  for (HexRec& h : f.G.HexTable) h.CSNetMark[0] = 0;
  EXPECT_EQ(WhyNoEngineering(f.G, hq),
            "The damaged hex " + HexLabel(f.G, f.B.At(0, 1)) +
                " lies outside the command and supply net, which is fixed at the start of each side-turn: it can "
                "be repaired from the next side-turn if the net reaches it then.");
}

// The greyed Engineering command names what keeps the nearest damaged hex from repair.
TEST(Engineering, TheReasonNamesWhatKeepsTheNearestDamagedHexFromRepair) {
  struct Case {
    const char* Picture;
    bool InNet;
    std::string Why;  // after the hex's label; whole when it names none
  };
  // In the first picture columns 1 and 3 are both damaged and the reason must name column 1, the
  // nearer. In the others one thing at a time stands in the way: an enemy on the hex, an enemy
  // beside it, or the distance.
  const Case cases[] = {
      {".H  .+*  .   .+*", false,
       " lies outside the command and supply net, which is fixed at the start of each side-turn: it can be "
       "repaired from the next side-turn if the net reaches it then."},
      {".H  .+*a .   .", true, " is held by the enemy."},
      {".H  .+*  .a  .", true, " lies in an enemy zone of control."},
      {".H  .   .   .   .   .+*", true, "No damaged hex lies within the HQ's command radius of 3 hexes."},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.Picture);
    b.Kind('H', 1).Set('H', [](UnitRec& u) {
      u.IsHQ = 1;
      u.MPLeft = 5;
    });
    Game g = InPlay(b, SideGerman);
    g.Set.CSRadius[1] = 3;
    // Zones are worked out from the units as built; the enemy at column 2 must have its zone over
    // column 1 before the reason is asked for.
    ComputeZonesOfControl(g);
    for (HexRec& h : g.HexTable) h.CSNetMark[0] = c.InNet ? 1 : 0;
    // The label depends on the built map, so it cannot stand in the table; only the reason that
    // names no hex is compared as written there.
    const std::string why = c.Why.starts_with("No ") ? c.Why : "The damaged hex " + HexLabel(g, b.At(0, 1)) + c.Why;
    EXPECT_EQ(WhyNoEngineering(g, b.HexOf('H')), why) << c.Picture;
  }
}

TEST(Engineering, ThreeChargesThreePointsEachWhateverTheResult) {
  MapBuilder b(".+A  .B");
  for (char c : {'A', 'B'}) {
    b.Set(c, [](UnitRec& u) {
      u.Dmo = 3;
      u.MPLeft = 13;
    });
  }
  Game g = InPlay(b, SideGerman);
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  const int32_t hex = b.HexOf('A');
  // r = v + 1, and one more for the unit's good efficiency: success above 7.
  const std::vector<std::pair<int32_t, bool>> rolls = {{5, false}, {6, true}, {0, false}};
  // Scripted 5, 6 and 0 become 7, 8 and 2 against the 8 needed, so only the second charge
  // succeeds. The damage is cleared each time, which makes the value found afterwards the work of
  // that one roll.
  for (const auto& [roll, success] : rolls) {
    g.Hex(hex).BombDmg = 0;
    g.Rng.Script({roll});
    ASSERT_TRUE(Apply(g, fe, {OrderKind::Demolish, a}));
    EXPECT_EQ(g.Hex(hex).BombDmg, success ? 1 : 0) << roll;
    // A failure says why: the roll as the efficiency made it, against the 8 needed.
    const std::string failed = " None - the charges failed: roll " + std::to_string(roll + 2) +
                               ", efficiency Good +1, 8 needed";
    // The result is the last line but one, as one more line is logged after it.
    EXPECT_EQ(fe.Log[fe.Log.size() - 2],
              "Demolitions Op Results Hex: " + HexLabel(g, hex) + (success ? " Successful" : failed));
  }
  // Failed charges are spent like the successful one: three charges are gone and 13 - 3 x 3 = 4
  // points remain.
  EXPECT_EQ(g.Unit(a).Dmo, 0);
  EXPECT_EQ(g.Unit(a).MPLeft, 4);
  EXPECT_EQ(WhyNot(g, {OrderKind::Demolish, a}),
            "No unit here has demolition charges, command and supply, and movement left.");
  // B still has its charges and points, so here it is the hex, with no rail line, that rules the
  // order out.
  EXPECT_EQ(WhyNot(g, {OrderKind::Demolish, b.UnitNo('B')}), "There is no rail line or bridge to blow up here.");
}

// Warsaw at the left; a German garrison G in it, Soviet s four hexes off.
struct WarsawFixture {
  MapBuilder B{R"(
    CG  .   .   .   .s  .   .
  )"};
  Game G;
  RecordingFrontend Fe;
  int32_t Warsaw;
  WarsawFixture() {
    G = InPlay(B, SideSoviet);
    Warsaw = B.At(0, 0);
    // The city is found by its name, which is given after the build; a case below renames it and
    // no uprising begins.
    SetText(G.City(G.Hex(Warsaw).CityIdx).Name, "Warsaw");
  }
  UnitRec& U(char c) { return G.Unit(B.UnitNo(c)); }
};

TEST(WarsawUprising, BeginsWhenSupplyedSovietUnitsComeNear) {
  struct Case {
    const char* Name;
    // Applied to a fresh fixture before the uprising's step runs, so each case spoils one
    // condition of a setup that would otherwise begin it.
    void (*Change)(WarsawFixture&);
    bool Begins;
  };
  const Case cases[] = {
      {"supplied Soviet unit four hexes off", [](WarsawFixture&) {}, true},
      {"out of supply", [](WarsawFixture& f) { f.U('s').CSSrc = 0; }, false},
      {"partisans", [](WarsawFixture& f) {
         f.U('s').UnitType = 38;
         f.U('s').UnitClass = 17;
       }, false},
      {"no city named Warsaw", [](WarsawFixture& f) { SetText(f.G.City(f.G.Hex(f.Warsaw).CityIdx).Name, "Praga"); },
       false},
  };
  for (const Case& c : cases) {
    WarsawFixture f;
    c.Change(f);
    // The step is called directly and not through End Turn, so nothing else of the turn can touch
    // the state or the log.
    f.Fe.Present(WarsawUprising(f.G));
    EXPECT_EQ(f.G.Play.WarsawState, c.Begins ? 1 : 0) << c.Name;
    EXPECT_EQ(EngineeringLogged(f.Fe, "Uprising Begins in Warsaw!"), c.Begins) << c.Name;
  }
}

TEST(WarsawUprising, StrikesTheGermanGarrisonUntilChanceOrSovietOccupationEndsIt) {
  {
    WarsawFixture f;
    f.G.Play.WarsawState = 1;
    // Two values are scripted because an uprising that runs on also draws for its victim. The
    // state then rises from 1 to 2 and the garrison falls from 3 steps to 2.
    f.G.Rng.Script({6, 0});  // r = 7 + 0: runs on; then which unit loses the step
    f.Fe.Present(WarsawUprising(f.G));
    EXPECT_EQ(f.G.Play.WarsawState, 2);
    EXPECT_EQ(f.U('G').AtkStr, 2);
    EXPECT_TRUE(EngineeringLogged(f.Fe, "Warsaw Uprising: German  Losses Taken!"));
  }
  {
    WarsawFixture f;
    f.G.Play.WarsawState = 4;
    // One value is enough: the uprising ends at this roll and no victim is drawn, so the garrison
    // keeps its 3.
    f.G.Rng.Script({6});  // 6 + 4 > 9
    f.Fe.Present(WarsawUprising(f.G));
    EXPECT_EQ(f.G.Play.WarsawState, UprisingOver);
    EXPECT_TRUE(EngineeringLogged(f.Fe, "Warsaw Uprising Ends."));
    EXPECT_EQ(f.U('G').AtkStr, 3);
  }
  {
    WarsawFixture f;
    f.G.Play.WarsawState = 10;
    f.G.Rng.Script({0});  // any roll ends it now
    f.Fe.Present(WarsawUprising(f.G));
    EXPECT_EQ(f.G.Play.WarsawState, UprisingOver);
  }
  // Warsaw held by the Soviet side, and empty, at state 2 with the roll 0 + 2 (runs on).
  struct Holder {
    const char* Picture;
    int32_t State;
    const char* Line;
  };
  // The line for Soviet occupation closes with an exclamation mark, the one for chance with a full
  // stop, so the test can tell which of the two ended it. In the empty city the state still goes
  // up by one, from 2 to 3.
  const Holder holders[] = {{"Cs  .   .", UprisingOver, "Warsaw Uprising Ends!"}, {"C  .   .", 3, nullptr}};
  for (const Holder& h : holders) {
    MapBuilder b(h.Picture);
    Game g = InPlay(b, SideSoviet);
    SetText(g.City(g.Hex(b.At(0, 0)).CityIdx).Name, "Warsaw");
    g.Play.WarsawState = 2;
    g.Rng.Script({0});
    RecordingFrontend fe;
    fe.Present(WarsawUprising(g));
    EXPECT_EQ(g.Play.WarsawState, h.State) << h.Picture;
    if (h.Line != nullptr) {
      EXPECT_TRUE(EngineeringLogged(fe, h.Line)) << h.Picture;
    } else {
      EXPECT_TRUE(fe.Log.empty()) << "an empty city suffers nothing";
    }
  }
}

}  // namespace
}  // namespace ov
