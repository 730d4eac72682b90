#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"
#include "turn/ResolveAttack.h"

namespace ov {
namespace {

constexpr int32_t AttackTypeYak3 = 39;
constexpr int32_t SoundCombat = 15;
constexpr int32_t SoundAirMove = 14;

void Strengths(MapBuilder& b, char letter, int32_t atk, int32_t def) {
  b.Set(letter, [=](UnitRec& u) {
    u.AtkStr = atk;
    u.DefStr = def;
  });
}

void Tire(MapBuilder& b, char letter, int32_t fatigue) {
  b.Set(letter, [=](UnitRec& u) { u.Fatigue = fatigue; });
}

// Without a fresh defender the roll keeps its value (a defence that has not moved earns -1).
void Spent(MapBuilder& b, char letter) {
  b.Set(letter, [](UnitRec& u) { u.MPLeft = 5; });
}

// A battle in progress with the Germans to move, no advance after combat unless a test
// asks for it.
Game Ready(const MapBuilder& b) {
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.View.MapLoaded = true;
  g.Play.CurSide = 1;
  g.Set.AdvanceAfterCombat = {0, 0, 0};
  ComputeZonesOfControl(g);
  return g;
}

std::string AttackLetters(const Game& g, int32_t hex) {
  std::string out;
  for (int32_t n : StackOf(g, hex)) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

bool AttackLogged(const RecordingFrontend& fe, const std::string& line) {
  return std::find(fe.Log.begin(), fe.Log.end(), line) != fe.Log.end();
}

void AttackOnce(Game& g, RecordingFrontend& fe, const MapBuilder& b, char attacker, char defender) {
  g.Play.SelUnit = b.UnitNo(attacker);
  ResolveAttack(g, fe, b.UnitNo(attacker), b.HexOf(defender));
}

// y stands by x, so that x is not isolated: neither the odds nor the roll move.
constexpr const char* SideBySide = R"(
  .   .A  .x  .   .   .
    .   .   .y  .   .   .
)";

TEST(ResolveAttack, OneToFourOddsLoseTheWholeAttackOnTheTwoLowestRows) {
  for (const int32_t roll : {0, 1, 2}) {
    MapBuilder b(SideBySide);
    Strengths(b, 'A', 1, 9);
    Strengths(b, 'x', 3, 9);
    Spent(b, 'x');
    Game g = Ready(b);
    RecordingFrontend fe;
    g.Rng.Script({roll});
    AttackOnce(g, fe, b, 'A', 'x');
    const UnitRec& a = g.Unit(b.UnitNo('A'));
    EXPECT_TRUE(AttackLogged(fe, "Attacking Hex: 0204 at 1/4 Odds...")) << roll;
    if (roll < 2) {
      EXPECT_EQ(a.Status, StDestroyed) << roll;
      EXPECT_TRUE(AttackLogged(fe, "Germans Destroyed!  Soviet Losses: None")) << roll;
      EXPECT_EQ(g.Play.SelUnit, 0);
    } else {
      // Row 2: retreat and lose three of nine steps (a fourth when the retreat falls short).
      EXPECT_EQ(a.Status, StActive);
      EXPECT_EQ(a.Attacked, 1);
      EXPECT_EQ(a.MPLeft, 0);
      EXPECT_EQ(a.CombatsTurn, 1);
      EXPECT_EQ(g.Unit(b.UnitNo('x')).CombatsTotal, 1);
    }
  }
}

TEST(ResolveAttack, TenToOneOddsDestroyTheDefendersFromRowFive) {
  for (const int32_t roll : {4, 5, 11}) {
    MapBuilder b(SideBySide);
    Strengths(b, 'A', 30, 3);
    Strengths(b, 'x', 9, 1);
    Spent(b, 'x');
    Game g = Ready(b);
    RecordingFrontend fe;
    g.Rng.Script({roll, 0, 0, 0, 0, 0});
    AttackOnce(g, fe, b, 'A', 'x');
    const UnitRec& x = g.Unit(b.UnitNo('x'));
    EXPECT_TRUE(AttackLogged(fe, "Attacking Hex: 0204 at 10/1 Odds...")) << roll;
    if (roll >= 5) {
      EXPECT_EQ(x.Status, StDestroyed) << roll;
      EXPECT_TRUE(AttackLogged(fe, "German Losses: None  Soviets Destroyed!")) << roll;
    } else {
      // Row 4: retreat one hex (x is still Good) and lose three steps.
      EXPECT_EQ(x.Status, StActive);
      EXPECT_EQ(x.AtkStr, 6);
      EXPECT_EQ(x.Hex, b.At(0, 3));
      EXPECT_TRUE(AttackLogged(fe, "German Losses: None  Soviet Losses: 33%"));
    }
  }
}

TEST(ResolveAttack, ShiftsBeyondTheTableReadItsFirstOrLastRow) {
  // L leads the Germans next to A, l the Soviets two hexes from x: the better rating is
  // added to the roll by the attacker's leader and taken off by the defender's.
  struct Case {
    const char* name;
    int32_t atk;      // of A; x defends with 1 or 9
    int32_t def;
    char leader;
    int32_t roll;
    bool attackerDestroyed;  // row 0 at 1/4: 100/0 (row 3 would be a retreat)
    bool defenderDestroyed;  // row 11 at 6/1: 0/100 (row 9 would be 0/13)
  };
  const Case cases[] = {
      {"below row 0", 1, 9, 'l', 3, true, false},
      {"above row 11", 6, 1, 'L', 9, false, true},
  };
  for (const Case& c : cases) {
    MapBuilder b(R"(
      .L  .   .A  .x  .   .   .l
        .   .   .   .y  .   .   .
    )");
    Strengths(b, 'A', c.atk, 9);
    Strengths(b, 'x', 9, c.def);
    Spent(b, 'x');
    b.Set(c.leader, [](UnitRec& u) { u.LdrRtg = 5; });
    Game g = Ready(b);
    RecordingFrontend fe;
    g.Rng.Script({c.roll, 0, 0, 0, 0});
    AttackOnce(g, fe, b, 'A', 'x');
    EXPECT_EQ(g.Unit(b.UnitNo('A')).Status == StDestroyed, c.attackerDestroyed) << c.name;
    EXPECT_EQ(g.Unit(b.UnitNo('x')).Status == StDestroyed, c.defenderDestroyed) << c.name;
  }
}

TEST(ResolveAttack, ADefenderThatCannotRetreatStaysAndTakesOnlyItsSteps) {
  // 3/1 odds, +1 for the isolated x: 4/1. Row 8 there is 0/12: retreat and lose 2 steps.
  // x retreats east: 1 hex while Good, 2 while Fair; a retreat that falls short costs a
  // step more.
  struct Case {
    const char* name;
    const char* picture;
    int32_t fatigue;     // of A and x
    int32_t stays;       // 1: x holds its hex
    int32_t steps;
    const char* line;
  };
  const Case cases[] = {
      {"blocked", ".A  .x  w   w", 0, 1, 2, "German Losses: None  Soviet Losses: 40%"},
      {"open", ".A  .x  .   .", 0, 0, 2, "German Losses: None  Soviet Losses: 40%"},
      {"short", ".A  .x  .   w", 2, 0, 3, "German Losses: None  Soviet Losses: 60%"},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    Strengths(b, 'A', 15, 3);
    Strengths(b, 'x', 5, 5);
    Tire(b, 'A', c.fatigue);
    Tire(b, 'x', c.fatigue);
    Game g = Ready(b);
    RecordingFrontend fe;
    const int32_t x = b.UnitNo('x');
    const int32_t from = b.HexOf('x');
    g.Rng.Script({8, 0, 0, 0, 0, 0});
    AttackOnce(g, fe, b, 'A', 'x');
    EXPECT_TRUE(AttackLogged(fe, "Attacking Hex: 0203 at 4/1 Odds...")) << c.name;
    EXPECT_EQ(g.Unit(x).Hex, c.stays ? from : b.At(0, 2)) << c.name;
    EXPECT_EQ(g.Unit(x).AtkStr, 5 - c.steps) << c.name;
    EXPECT_EQ(g.Unit(x).ZocLost, 0) << c.name;
    EXPECT_TRUE(AttackLogged(fe, c.line)) << c.name;
    // The retreat selected x; the attackers keep the selection.
    EXPECT_EQ(g.Play.SelUnit, b.UnitNo('A')) << c.name;
  }
}

TEST(ResolveAttack, AttackersThatFallBackKeepTheSelectionButNoReach) {
  // 3/1 against x, which y keeps from isolation; row 1 is 11/0: A falls back one hex west
  // and loses a step.
  MapBuilder b(SideBySide);
  Strengths(b, 'A', 9, 3);
  Spent(b, 'x');
  Game g = Ready(b);
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  g.Rng.Script({1, 0, 0, 0});
  AttackOnce(g, fe, b, 'A', 'x');
  const int32_t to = g.Unit(a).Hex;
  ASSERT_TRUE(to == b.At(0, 0) || to == b.At(1, 0));
  EXPECT_EQ(g.Unit(a).AtkStr, 8);
  EXPECT_EQ(g.Play.SelUnit, a);
  // The other hex the retreat could reach is no move for a unit that has spent its points.
  const int32_t other = to == b.At(0, 0) ? b.At(1, 0) : b.At(0, 0);
  EXPECT_EQ(g.Hex(other).FloodCost, 0);
  EXPECT_EQ(g.View.OddsHex, 0);
}

TEST(ResolveAttack, TheLogSaysWhichUnitsARetreatOrAnAdvanceMoved) {
  // The HQs H and K go with their stack: back with A's retreat (1/1, modified row 3 is
  // 11/0), and they stay behind when only A advances into the hex x left (3/1, row 11).
  struct Case {
    const char* Picture;
    int32_t Attack;
    std::vector<int32_t> Rolls;
    const char* Verb;
    const char* Movers;
  };
  const Case cases[] = {
      {".   .AHK  .x  .   .   .\n  .   .   .y  .   .   .", 3, {1, 0, 0, 0, 0, 0}, "retreat", "AHK"},
      {".AHK  .x  .   .", 9, {11, 5, 5, 5, 5, 5}, "advance", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Verb);
    MapBuilder b(c.Picture);
    Strengths(b, 'A', c.Attack, 3);
    for (char hq : {'H', 'K'}) {
      b.Kind(hq, TypeHQ).Set(hq, [](UnitRec& u) {
        u.AtkStr = 0;
        u.CSWarn = 9;  // no HQ is keen to advance
      });
    }
    Spent(b, 'x');
    Game g = Ready(b);
    g.Set.AdvanceAfterCombat = {0, 1, 1};
    RecordingFrontend fe;
    const int32_t from = b.HexOf('A');
    g.Rng.Script(c.Rolls);
    AttackOnce(g, fe, b, 'A', 'x');
    const int32_t to = g.Unit(b.UnitNo('A')).Hex;
    ASSERT_NE(to, from) << ::testing::PrintToString(fe.Log);
    std::string names;
    for (const char* m = c.Movers; *m != '\0'; ++m) {
      EXPECT_EQ(g.Unit(b.UnitNo(*m)).Hex, to) << *m;
      names += std::string(names.empty() ? "" : ", ") + *m;
    }
    EXPECT_TRUE(AttackLogged(fe, std::string("German units ") + c.Verb + " from hex " + HexLabel(g, from) + " to hex " +
                               HexLabel(g, to) + ": " + names + "."))
        << ::testing::PrintToString(fe.Log);
  }
}

TEST(ResolveAttack, ARetreatOfThreeHexesTakesAwayTheZoneOfControl) {
  // x at Poor (+1 column for A's better efficiency): 5/1, row 3 is 0/10. Tiring once more
  // in the fight, x stays Poor and retreats three hexes.
  MapBuilder b(".A  .x  .   .   .   .   .");
  Strengths(b, 'A', 9, 3);
  Tire(b, 'x', 4);
  Game g = Ready(b);
  RecordingFrontend fe;
  const int32_t x = b.UnitNo('x');
  g.Rng.Script({3, 0, 0});
  AttackOnce(g, fe, b, 'A', 'x');
  ASSERT_EQ(g.Unit(x).Hex, b.At(0, 4));
  EXPECT_EQ(g.Unit(x).ZocLost, 1);
  EXPECT_EQ(g.Hex(b.At(0, 3)).ZocStrSov, 0);
  EXPECT_EQ(g.Hex(b.At(0, 5)).ZocStrSov, 0);
  EXPECT_TRUE(AttackLogged(fe, "German Losses: None  Soviet Losses: None"));

  // A retreat of one hex keeps it.
  MapBuilder near(".A  .x  .   .");
  Strengths(near, 'A', 15, 3);
  Strengths(near, 'x', 5, 5);
  Game h = Ready(near);
  h.Rng.Script({8, 0, 0, 0, 0});
  AttackOnce(h, fe, near, 'A', 'x');
  ASSERT_EQ(h.Unit(near.UnitNo('x')).Hex, near.At(0, 2));
  EXPECT_GT(h.Hex(near.At(0, 3)).ZocStrSov, 0);
}

TEST(ResolveAttack, TheResultLineGivesEachSidesShareOfItsSteps) {
  // A and B (2/2 each, 4 steps) against z, out of supply in light forest (defence 0): 10/1
  // less one column for the forest. Row 1 of 9/1 is 1/1; z's single step is all it has.
  MapBuilder b(R"(
    .   .AB fz  .
      .   .   .y  .
  )");
  Strengths(b, 'A', 2, 2);
  Strengths(b, 'B', 2, 2);
  Strengths(b, 'z', 0, 1);
  b.Set('z', [](UnitRec& u) { u.CSSrc = 0; });
  Game g = Ready(b);
  RecordingFrontend fe;
  g.Rng.Script({2, 0});  // z has not moved: the roll loses one
  AttackOnce(g, fe, b, 'A', 'z');
  const std::string line = "German Losses: 25%  Soviets Destroyed!";
  ASSERT_TRUE(AttackLogged(fe, "Attacking Hex: 0204 at 9/1 Odds..."));
  ASSERT_FALSE(fe.Statuses.empty());
  // Shown and logged, then the message delay, then a blank line closes the report.
  ASSERT_GE(fe.Log.size(), 2u);
  EXPECT_EQ(fe.Log[fe.Log.size() - 2], line);
  EXPECT_EQ(fe.Log.back(), "");
  EXPECT_NE(std::find(fe.Sounds.begin(), fe.Sounds.end(), SoundCombat), fe.Sounds.end());
  EXPECT_NE(std::find(fe.Delays.begin(), fe.Delays.end(), g.Set.MsgDelay), fe.Delays.end());
  EXPECT_TRUE(fe.Boxes.empty());
  EXPECT_EQ(g.Unit(b.UnitNo('A')).AtkStr + g.Unit(b.UnitNo('B')).AtkStr, 3);

  // With combat messages waiting for a click the report box shows the line instead.
  Game h = Ready(b);
  h.Set.CombatMsgWait = 1;
  RecordingFrontend waiting;
  h.Rng.Script({2, 0});
  AttackOnce(h, waiting, b, 'A', 'z');
  ASSERT_EQ(waiting.Boxes.size(), 1u);
  EXPECT_EQ(waiting.Boxes[0].Caption, "Combat Report");
  // The account of the combat comes first, the result line last.
  const std::string& text = waiting.Boxes[0].Text;
  EXPECT_EQ(text.rfind("Odds: ", 0), 0u) << text;
  ASSERT_GT(text.size(), line.size());
  EXPECT_EQ(text.substr(text.size() - line.size() - 1), "\n" + line);
  EXPECT_EQ(waiting.Boxes[0].Kind, 22);
  EXPECT_TRUE(std::find(waiting.Delays.begin(), waiting.Delays.end(), h.Set.MsgDelay) == waiting.Delays.end());
}

TEST(ResolveAttack, AirUnitsAloneFlyOffOrAreDestroyed) {
  // a is a Soviet air wing (range 10) alone in its hex; the airfield lies three hexes east.
  struct Case {
    const char* name;
    const char* picture;
    const char* line;
    bool relocated;
  };
  const Case cases[] = {
      {"own airfield", ".A  .a  .   .   .$  .", "Soviet air units have relocated.", true},
      {"airfield held by the enemy", ".A  .a  .   .   .$B .", "Soviet Air Units Destroyed.", false},
      {"no airfield", ".A  .a  .   .   .   .", "Soviet Air Units Destroyed.", false},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    b.Kind('a', AttackTypeYak3);
    Game g = Ready(b);
    RecordingFrontend fe;
    const int32_t a = b.UnitNo('a');
    const int32_t hex = b.HexOf('a');
    AttackOnce(g, fe, b, 'A', 'a');
    EXPECT_TRUE(AttackLogged(fe, c.line)) << c.name;
    EXPECT_EQ(g.Hex(hex).UnitCnt, 0) << c.name;
    EXPECT_EQ(g.Unit(a).Status, c.relocated ? StActive : StDestroyed) << c.name;
    if (c.relocated) {
      EXPECT_EQ(g.Unit(a).Hex, b.At(0, 4));
      EXPECT_EQ(AttackLetters(g, b.At(0, 4)), "a");
      EXPECT_NE(std::find(fe.Sounds.begin(), fe.Sounds.end(), SoundAirMove), fe.Sounds.end());
    }
    // No fight took place.
    EXPECT_EQ(g.Unit(b.UnitNo('A')).Attacked, 0) << c.name;
    EXPECT_TRUE(std::none_of(fe.Log.begin(), fe.Log.end(),
                             [](const std::string& l) { return l.rfind("Attacking Hex", 0) == 0; }))
        << c.name;
  }
}

TEST(ResolveAttack, AirUnitsOfABeatenHexFlyOffOrGoDownWithIt) {
  // x and the air wing a are beaten at 10/1 (row 11: 0/100).
  struct Case {
    const char* picture;
    const char* line;
    bool relocated;
  };
  const Case cases[] = {
      {".A  .xa  .   .   .$", "German Losses: None  Soviets Destroyed!", true},
      {".A  .xa  .   .   .", "German Losses: None  Soviets Destroyed! Air Units Destroyed.", false},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    b.Kind('a', AttackTypeYak3);
    Strengths(b, 'A', 30, 3);
    Game g = Ready(b);
    RecordingFrontend fe;
    g.Rng.Script({11});
    AttackOnce(g, fe, b, 'A', 'x');
    EXPECT_TRUE(AttackLogged(fe, c.line)) << c.picture;
    EXPECT_EQ(g.Unit(b.UnitNo('x')).Status, StDestroyed);
    EXPECT_EQ(g.Unit(b.UnitNo('a')).Status, c.relocated ? StActive : StDestroyed) << c.picture;
    EXPECT_EQ(g.Hex(b.At(0, 1)).UnitCnt, 0) << c.picture;
  }
}

}  // namespace
}  // namespace ov
