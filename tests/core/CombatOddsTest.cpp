/*
 * Checks how an attack gets its column of the combat table: the strength each side brings, the
 * ratio, the shifts for terrain, support and condition, ranged fire and fog. The tests draw a map
 * as text, adjust units by letter on the builder, build a Game and then often write to it directly
 * before asking for the odds. PredictOdds leaves the last recorded attack in g.Play alone, while
 * RecordCombatOdds and RecordCombatStrength also fill the lists of units that fight. Capital
 * letters are German units and small ones Soviet, so the picture also settles who attacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/CombatOdds.h"
#include "rules/CombatStrength.h"
#include "rules/HexGrid.h"

namespace ov {
namespace {

// The lambda copies both numbers, so it stays valid even if it runs after this function has
// returned. Units not set this way fight at 3 and 3, which the shift tests rely on.
void SetStrengths(MapBuilder& b, char letter, int32_t atk, int32_t def) {
  b.Set(letter, [=](UnitRec& u) {
    u.AtkStr = atk;
    u.DefStr = def;
  });
}

TEST(CombatOdds, RatioGivesTheColumn) {
  // A attacks b; c stands beside b so that b is not isolated.
  MapBuilder b(".A  .b  .c");
  SetStrengths(b, 'A', 6, 3);
  SetStrengths(b, 'b', 3, 2);
  Game g = b.Build();
  const int32_t atk = b.HexOf('A');
  const int32_t def = b.HexOf('b');
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 8);  // 6 against 2: 300
  EXPECT_EQ(OddsText(PredictOdds(g, atk, def, 0)), "3/1");
  // A ratio cannot be taken against 0, so 901 stands in for it: one more than the 900 of 9 against
  // 1, which reads column 14, and so the last column.
  g.Unit(b.UnitNo('b')).DefStr = 0;
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 15);  // against nothing: 901
  EXPECT_EQ(OddsText(15), "10/1");

  // The thresholds are inclusive: 1 against 4 is 25, the first column; 3 against 4 is 75.
  g.Unit(b.UnitNo('b')).DefStr = 4;
  // 5 against 4 is 125 and already reads column 6, though its text is 3/2, so the texts are names
  // and not thresholds. Column 2 is not reached here, as attacks of 1 and 2 give 25 and 50 with
  // nothing between.
  const std::vector<std::pair<int32_t, int32_t>> byAttack = {{1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {8, 7}};
  for (const auto& [attack, column] : byAttack) {
    g.Unit(b.UnitNo('A')).AtkStr = attack;
    EXPECT_EQ(PredictOdds(g, atk, def, 0), column) << attack << " against 4";
  }
}

TEST(CombatOdds, OddsTextNamesColumnsOneToFifteenOnly) {
  const std::vector<std::string> texts = {"1/4", "1/3", "1/2", "3/4", "1/1", "3/2", "2/1", "3/1",
                                          "4/1", "5/1", "6/1", "7/1", "8/1", "9/1", "10/1"};
  // Columns count from 1 and the list from 0, hence c - 1.
  for (int32_t c = 1; c <= 15; ++c) EXPECT_EQ(OddsText(c), texts[static_cast<size_t>(c - 1)]);
  EXPECT_EQ(OddsText(0), "?/?");
  EXPECT_EQ(OddsText(16), "?/?");
  EXPECT_EQ(OddsText(-1), "?/?");
}

// Each case changes the basic 3 against 3 attack (column 5, "1/1") in one way.
struct OddsShiftCase {
  std::string Name;
  std::string Picture;
  // Runs before Build, while units can still be described by letter.
  std::function<void(MapBuilder&)> Units;
  // Runs after Build, because hex flags and the moving list belong to the Game.
  std::function<void(Game&, const MapBuilder&)> Map;
  int32_t Column;
};

TEST(CombatOdds, EachColumnShift) {
  const auto none = [](MapBuilder&) {};
  const auto same = [](Game&, const MapBuilder&) {};
  // Read each column against 5. Light forest and a city cost 1, heavy forest and rough 2. A
  // German-held fortification costs 3, a Soviet-held one nothing, and a sapper gives 1 back where
  // there is a fortification. Side 3 of the attacker's hex is side 6 of the defender's, so a major
  // river counts from either mark. Attacking armour needs to be in MovingList, and armour on both
  // sides cancels out. An air unit beside the defender prevents isolation until ZocSide puts the
  // defender's hex in the enemy's zone.
  const std::vector<OddsShiftCase> cases = {
      {"plain", ".A .b .c", none, same, 5},
      {"light forest", ".A fb .c", none, same, 4},
      {"heavy forest", ".A Fb .c", none, same, 3},
      {"rough", ".A rb .c", none, same, 3},
      {"city", ".A Cb .c", none, same, 4},
      {"Soviet-held fortification", ".A .b .c", none,
       [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('b')).Fort = 1; }, 5},
      {"fortification without sapper", ".a .B .C", none,
       [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('B')).Fort = 1; }, 2},
      {"fortification with sapper", ".a .B .C", [](MapBuilder& b) { b.Set('a', [](UnitRec& u) { u.Spr = 1; }); },
       [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('B')).Fort = 1; }, 3},
      {"sapper without fortification", ".a .B .C", [](MapBuilder& b) { b.Set('a', [](UnitRec& u) { u.Spr = 1; }); },
       same, 5},
      {"Rabble sapper", ".ae .B .C",
       [](MapBuilder& b) {
         // The Rabble unit shares the attacker's hex, yet neither its sapper nor its strength
         // counts: 3 against 3 less 3 columns is 2, as without a sapper.
         b.Set('e', [](UnitRec& u) {
           u.Spr = 1;
           u.Status = StRabble;
         });
       },
       [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('B')).Fort = 1; }, 2},
      {"major river marked by the attacker", ".!3A .b .c", none, same, 4},
      {"major river marked by the defender", ".A .!6b .c", none, same, 4},
      {"major river on another side", ".!1A .b .c", none, same, 5},
      {"minor river", ".?3A .b .c", none, same, 5},
      {"air support", ".A .b .c", none, [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('A')).AirSupport = 1; }, 6},
      {"attacking armour", ".A .b .c", [](MapBuilder& b) { b.Kind('A', 6); },
       [](Game& g, const MapBuilder& b) { g.Play.MovingList = {b.UnitNo('A')}; }, 6},
      {"armour not in the moving stack", ".A .b .c", [](MapBuilder& b) { b.Kind('A', 6); }, same, 5},
      {"defending armour", ".A .b .c", [](MapBuilder& b) { b.Kind('b', 8); }, same, 4},
      {"equal armour", ".A .b .c", [](MapBuilder& b) { b.Kind('A', 6).Kind('b', 8); },
       [](Game& g, const MapBuilder& b) { g.Play.MovingList = {b.UnitNo('A')}; }, 5},
      {"Luftwaffe armour", ".a .B .C",
       [](MapBuilder& b) { b.Kind('B', 6).Set('B', [](UnitRec& u) { u.UnitClass = 4; }); }, same, 5},
      {"isolated defender", ".A .b .", none, same, 6},
      {"defender with only an air unit beside it", ".A .b .c", [](MapBuilder& b) { b.Kind('c', 39); }, same, 5},
      {"air unit beside it in an enemy zone", ".A .b .c", [](MapBuilder& b) { b.Kind('c', 39); },
       [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('b')).ZocSide = 1; }, 6},
      {"tired attacker", ".A .b .c", [](MapBuilder& b) { b.Set('A', [](UnitRec& u) { u.Fatigue = 3; }); }, same, 4},
      {"tired defender", ".A .b .c", [](MapBuilder& b) { b.Set('b', [](UnitRec& u) { u.Fatigue = 3; }); }, same, 6},
  };
  for (const OddsShiftCase& c : cases) {
    // A new builder and Game for each case, so that no change leaks into the next one.
    MapBuilder b(c.Picture);
    c.Units(b);
    Game g = b.Build();
    c.Map(g, b);
    // Taken by position, since the attacker is A in some pictures and a in others.
    const int32_t atk = b.At(0, 0);
    const int32_t def = b.At(0, 1);
    EXPECT_EQ(PredictOdds(g, atk, def, 0), c.Column) << c.Name;
  }
}

// 9 against 1 is 900, column 14. On their own, city, heavy forest and German fortification cost 1,
// 2 and 3 columns, but together they cost 4 and not 6. The sapper's column is added after that
// limit: 14 - 4 + 1 = 11.
TEST(CombatOdds, GermanFortifiedCityInHeavyForestLosesFourColumnsAndASapperGivesOneBack) {
  MapBuilder b(".a  CB  .C  F");
  SetStrengths(b, 'a', 9, 9);
  SetStrengths(b, 'B', 1, 1);
  Game g = b.Build();
  const int32_t atk = b.HexOf('a');
  const int32_t def = b.HexOf('B');
  // Only the terrain is copied from the empty F hex, so the defender's hex keeps its city.
  g.Hex(def).TerPrime = g.Hex(b.At(0, 3)).TerPrime;  // the city stands in heavy forest
  g.Hex(def).Fort = 1;
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 14 - 4);
  g.Unit(b.UnitNo('a')).Spr = 1;
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 14 - 4 + 1);
}

TEST(CombatOdds, ShiftsAreAddedUpBeforeTheColumnIsClamped) {
  MapBuilder b(".A  Fb  .");
  SetStrengths(b, 'A', 1, 1);
  SetStrengths(b, 'b', 9, 9);
  Game g = b.Build();
  const int32_t atk = b.HexOf('A');
  const int32_t def = b.HexOf('b');
  // 1 against 9 is column 1; forest -2, isolation +1: 0, clamped to 1.
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 1);
  // Air support and armour: 1 - 2 + 1 + 1 + 1 = 2 (4, had each shift been clamped in turn).
  g.Hex(atk).AirSupport = 1;
  g.Unit(b.UnitNo('A')).UnitType = 6;
  g.Play.MovingList = {b.UnitNo('A')};
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 2);
  // Against nothing in the open, 15 + 3 stays at 10/1.
  g.Unit(b.UnitNo('b')).DefStr = 0;
  // Taking the terrain of the empty third hex removes the forest, which would otherwise still cost
  // 2 columns and make the sum 16 instead of 18.
  g.Hex(def).TerPrime = g.Hex(b.At(0, 2)).TerPrime;
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 15);
}

TEST(CombatStrength, AttackersThatAddNothing) {
  struct Case {
    std::string Name;
    std::function<void(UnitRec&)> Change;
    int32_t Strength;
  };
  // Strength is what B adds to the 2 of A in the same hex. Fatigue 5 still attacks in full and 6
  // not at all, so there is no reduced strength between them.
  const std::vector<Case> cases = {
      {"fresh", [](UnitRec&) {}, 3},
      {"poor", [](UnitRec& u) { u.Fatigue = 5; }, 3},
      {"shot", [](UnitRec& u) { u.Fatigue = 6; }, 0},
      {"on rail", [](UnitRec& u) { u.OnRail = 1; }, 0},
      {"has attacked", [](UnitRec& u) { u.Attacked = 1; }, 0},
      {"out of supply", [](UnitRec& u) { u.CSSrc = 0; }, 0},
      {"Rabble", [](UnitRec& u) { u.Status = StRabble; }, 0},
      {"no movement points", [](UnitRec& u) { u.MPLeft = 0; }, 0},
      {"air unit", [](UnitRec& u) { ApplyKind(u, 39); }, 0},
  };
  for (const Case& c : cases) {
    MapBuilder b(".AB .c");
    b.Set('B', c.Change);
    SetStrengths(b, 'A', 2, 2);
    Game g = b.Build();
    const int32_t hex = b.HexOf('A');
    EXPECT_EQ(HexCombatStrength(g, hex, CombatAttack), 2 + c.Strength) << c.Name;
    EXPECT_EQ(RecordCombatStrength(g, hex, CombatAttack), 2 + c.Strength) << c.Name;
    // A unit that adds nothing is left out of the list, not entered with 0. Later steps that read
    // the list, such as the efficiency comparison, therefore do not see it.
    EXPECT_EQ(g.Play.CombatLists.Attackers.size(), c.Strength == 0 ? 1u : 2u) << c.Name;
  }
}

TEST(CombatStrength, DefendersThatAddLittle) {
  struct Case {
    std::string Name;
    std::function<void(UnitRec&)> Change;
    int32_t Strength;
    bool Defends;
  };
  // Strength is what c adds to the 3 of b. Without supply a defence is halved and rounded down, 5
  // to 2, but Rabble keeps its 1, which halving would turn into 0. On rail 5 falls to 1. Fatigue,
  // an earlier attack and spent movement, which can keep a unit from attacking, do not weaken a
  // defender.
  const std::vector<Case> cases = {
      {"supplied", [](UnitRec& u) { u.DefStr = 5; }, 5, true},
      {"out of supply",
       [](UnitRec& u) {
         u.DefStr = 5;
         u.CSSrc = 0;
       },
       2, true},
      {"Rabble",
       [](UnitRec& u) {
         u.Status = StRabble;
         u.AtkStr = 0;
         u.DefStr = 1;
         u.CSSrc = 0;
       },
       1, true},
      {"on rail",
       [](UnitRec& u) {
         u.DefStr = 5;
         u.OnRail = 1;
       },
       1, true},
      {"out of supply on rail",
       [](UnitRec& u) {
         u.DefStr = 1;
         u.OnRail = 1;
         u.CSSrc = 0;
       },
       0, true},
      {"tired and attacked",
       [](UnitRec& u) {
         u.DefStr = 4;
         u.Fatigue = 6;
         u.Attacked = 1;
         u.MPLeft = 0;
       },
       4, true},
      {"air unit", [](UnitRec& u) { ApplyKind(u, 39); }, 0, false},
      {"destroyed", [](UnitRec& u) { u.Status = StDestroyed; }, 0, false},
  };
  for (const Case& c : cases) {
    MapBuilder b(".A .bc");
    b.Set('c', c.Change);
    Game g = b.Build();
    const int32_t hex = b.HexOf('b');
    EXPECT_EQ(RecordCombatStrength(g, hex, CombatDefence), 3 + c.Strength) << c.Name;
    // Kept apart from Strength because a unit worth 0, out of supply on rail, is still listed as a
    // defender, while air and destroyed units are not.
    EXPECT_EQ(g.Play.CombatLists.Defenders.size(), c.Defends ? 2u : 1u) << c.Name;
  }
  MapBuilder b(".A .b");
  Game g = b.Build();
  // Modes other than attack and defence give 0 even though b would defend with 3.
  EXPECT_EQ(RecordCombatStrength(g, b.HexOf('b'), 3), 0);
  EXPECT_EQ(HexCombatStrength(g, b.HexOf('b'), 0), 0);
}

TEST(CombatStrength, UnitModeAttacksWithTheSelectedUnitWhateverTheHex) {
  MapBuilder b(".AB .c .D");
  SetStrengths(b, 'A', 2, 2);
  SetStrengths(b, 'B', 4, 4);
  SetStrengths(b, 'D', 5, 5);
  Game g = b.Build();
  const int32_t hex = b.HexOf('A');
  EXPECT_EQ(HexCombatStrength(g, hex, CombatAttack), 6);
  // From here the hex argument no longer decides who attacks: B alone gives 4 instead of the
  // stack's 2 + 4, and D gives 5 from another hex. With no unit selected the answer is 0, without
  // falling back on the stack.
  g.Play.CmdMode = CmdUnit;
  g.Play.SelUnit = b.UnitNo('B');
  EXPECT_EQ(RecordCombatStrength(g, hex, CombatAttack), 4);
  EXPECT_EQ(g.Play.CombatLists.Attackers, std::vector<int32_t>{b.UnitNo('B')});
  g.Play.SelUnit = b.UnitNo('D');
  EXPECT_EQ(HexCombatStrength(g, hex, CombatAttack), 5);
  g.Play.SelUnit = 0;
  EXPECT_EQ(HexCombatStrength(g, hex, CombatAttack), 0);
}

TEST(CombatStrength, RangedFireComesFromTheNearestUnitInRange) {
  // Row 0: attacker A, target b; artillery D and E further west, F east of the target.
  MapBuilder b(R"(
    .D  .E  .   .A  .b  .   .   .c  .
    .   .   .   .   .   .   .   .   .
  )");
  b.Set('D', [](UnitRec& u) { u.RF = 4; });
  b.Set('E', [](UnitRec& u) { u.RF = 4; });
  b.Set('c', [](UnitRec& u) { u.RF = 4; });
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  const int32_t target = b.HexOf('b');
  // E is 2 from the target (RF 4 > 2), D is 3 (4 > 3): the nearer one, E.
  EXPECT_EQ(RangedFireSupport(g, a, true, target), b.UnitNo('E'));
  g.Unit(b.UnitNo('E')).Attacked = 1;  // an attacker that has fought does not fire again
  EXPECT_EQ(RangedFireSupport(g, a, true, target), b.UnitNo('D'));
  g.Unit(b.UnitNo('D')).RF = 3;  // 3 does not exceed 3
  EXPECT_EQ(RangedFireSupport(g, a, true, target), 0);
  // Defending, a unit that has attacked still fires; distance from the defender's own hex.
  const int32_t defender = b.UnitNo('b');
  EXPECT_EQ(RangedFireSupport(g, defender, false), b.UnitNo('c'));  // 2 from b
  // A Rabble defender gets no supporting fire, although c is still in range.
  g.Unit(defender).Status = StRabble;
  EXPECT_EQ(RangedFireSupport(g, defender, false), 0);
  EXPECT_EQ(RangedFireSupport(g, 0, true, target), 0);

  // Ties go to the lower unit number.
  g.Unit(b.UnitNo('D')).RF = 4;
  g.Unit(b.UnitNo('E')).Attacked = 0;
  // Writing Hex is enough to move D for this search. At its old place D was 3 away and would lose
  // to E at 2, so the result also shows that the distance comes from the unit's own record.
  g.Unit(b.UnitNo('D')).Hex = b.At(1, 1);  // as far from b as E
  ASSERT_EQ(HexDistance(g, b.At(1, 1), target), HexDistance(g, b.HexOf('E'), target));
  EXPECT_EQ(RangedFireSupport(g, a, true, target), b.UnitNo('D'));
}

TEST(CombatOdds, RangedFireAddsToBothSidesAndIsRecorded) {
  // D and e each stand two columns from b, which HexDistance counts as 1. Unit c stands beside b
  // so that isolation does not add a column of its own.
  MapBuilder b(".D  .A  .b  .c  .e");
  b.Set('D', [](UnitRec& u) {
    u.RF = 2;
    u.AtkStr = 3;
  });
  b.Set('e', [](UnitRec& u) {
    u.RF = 3;
    u.DefStr = 6;
  });
  Game g = b.Build();
  const int32_t atk = b.HexOf('A');
  const int32_t def = b.HexOf('b');
  // 3 + 3 against 3 + 6: 66, column 4; without the ranged fire 33, column 2.
  EXPECT_EQ(RecordCombatOdds(g, atk, def), 4);
  EXPECT_EQ(g.Play.AttackSupportUnit, b.UnitNo('D'));
  EXPECT_EQ(g.Play.DefenceSupportUnit, b.UnitNo('e'));
  EXPECT_EQ(g.Play.CombatLists.Attackers, std::vector<int32_t>{b.UnitNo('A')});
  EXPECT_EQ(g.Play.CombatLists.Defenders, std::vector<int32_t>{b.UnitNo('b')});
  // Without recording, nothing of the last recorded attack changes.
  g.Unit(b.UnitNo('D')).RF = 0;
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 2);
  EXPECT_EQ(g.Play.AttackSupportUnit, b.UnitNo('D'));
}

TEST(CombatOdds, RecordedOddsWeighTheEfficiencyOfTheUnitsThatFight) {
  // The shot unit B adds nothing to the attack; in the hex it drags the average to 3 (of
  // 4 and 1, rounded half up), in the list of attackers it is not there (4).
  MapBuilder b(".AB  .c  .d");
  b.Set('B', [](UnitRec& u) { u.Fatigue = 6; });
  b.Set('c', [](UnitRec& u) { u.Fatigue = 3; });  // fair
  Game g = b.Build();
  const int32_t atk = b.HexOf('A');
  const int32_t def = b.HexOf('c');
  // Both sides have strength 3, so the ratio column is 5. The hex average of 3 equals that of c
  // and shifts nothing, while the recorded list holds only A at 4, better than c, which adds one
  // column.
  EXPECT_EQ(PredictOdds(g, atk, def, 0), 5);
  EXPECT_EQ(RecordCombatOdds(g, atk, def), 6);
}

TEST(CombatOdds, WithoutFogTheSameAttackAlwaysGetsTheSameOddsAndDrawsNothing) {
  MapBuilder b(R"(
    .A  Fb  .c  .D
      .E  .?3f  .   .
  )");
  Game g = b.Build();
  g.Play.MovingList = {b.UnitNo('A')};
  // A copy of the generator before any odds are asked for. If PredictOdds drew a number, the next
  // value of g.Rng would no longer match the next value of this copy.
  const Random before = g.Rng;
  std::vector<int32_t> first;
  for (int32_t atk = 0; atk < g.Hdr.HexCount; ++atk) {
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t def = ListNeighbours(g, atk)[static_cast<size_t>(d)];
      if (def != NoHex) first.push_back(PredictOdds(g, atk, def, 0));
    }
  }
  for (int pass = 0; pass < 3; ++pass) {
    size_t i = 0;
    for (int32_t atk = 0; atk < g.Hdr.HexCount; ++atk) {
      for (int32_t d = 1; d <= 6; ++d) {
        const int32_t def = ListNeighbours(g, atk)[static_cast<size_t>(d)];
        // Must skip exactly the neighbours the first loop skipped, or first[i++] would be compared
        // with the odds of another pair of hexes.
        if (def == NoHex) continue;
        EXPECT_EQ(PredictOdds(g, atk, def, 0), first[i++]) << atk << " on " << def;
      }
    }
  }
  Random after = g.Rng;
  Random expected = before;
  EXPECT_EQ(after.Next(), expected.Next());
}

TEST(CombatOdds, FogShiftTermsAddUpAndAreBounded) {
  MapBuilder b(".A  .b  .   .", MapBuilder::Frame::None);
  Game g = b.Build();
  g.Set.VarFogOfWar = 9;
  // Hexes are addressed by plain index here, which relies on Frame::None putting A at 0 and b at
  // 1. The parity term depends on these indices.
  const int32_t held0 = 0, held1 = 1, empty2 = 2, empty3 = 3;
  struct Case {
    int32_t AtkHex, DefHex, A, D, Shift;
  };
  // Strengths 3 against 2 give -1, 0 against 2 gives +2, 0 against 0 +1 and 3 against 0 -2. Even
  // index on odd gives +2, odd on even -2, both even +1, both odd -1. Both hexes held give +1,
  // held on empty +2, empty on held -2, both empty -1. The sums run from -5 to 5, so a fog level
  // of 9 cuts none of them.
  const std::vector<Case> cases = {
      // strengths + parity + occupancy
      {held0, held1, 3, 2, -1 + 2 + 1}, {held0, held1, 0, 2, 2 + 2 + 1},   {held0, held1, 0, 0, 1 + 2 + 1},
      {held0, held1, 3, 0, -2 + 2 + 1}, {held1, held0, 3, 2, -1 - 2 + 1},  {held0, empty2, 3, 2, -1 + 1 + 2},
      {held1, empty3, 0, 0, 1 - 1 + 2}, {empty3, held1, 3, 0, -2 - 1 - 2}, {empty2, empty3, 0, 0, 1 + 2 - 1},
  };
  for (const Case& c : cases) {
    g.Set.VarFogOfWar = 9;
    EXPECT_EQ(OddsFogShift(g, c.AtkHex, c.DefHex, c.A, c.D), c.Shift) << c.AtkHex << " on " << c.DefHex;
    g.Set.VarFogOfWar = 2;
    EXPECT_EQ(OddsFogShift(g, c.AtkHex, c.DefHex, c.A, c.D), std::clamp(c.Shift, -2, 2));
    g.Set.VarFogOfWar = 0;
    EXPECT_EQ(OddsFogShift(g, c.AtkHex, c.DefHex, c.A, c.D), 0);
  }
}

TEST(CombatOdds, FogMovesTheOddsByAtMostItsLevelAndAlwaysTheSameWay) {
  MapBuilder b(R"(
    .A  .b  .   .C  .d
      .e  .F  .g  .   .
    .   .h  .I  .   .J
  )");
  b.Set('A', [](UnitRec& u) { u.AtkStr = 9; });
  Game g = b.Build();
  g.Set.VarFogOfWar = 2;
  bool moved = false;
  for (int32_t atk = 0; atk < g.Hdr.HexCount; ++atk) {
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t def = ListNeighbours(g, atk)[static_cast<size_t>(d)];
      if (def == NoHex) continue;
      const int32_t clear = PredictOdds(g, atk, def, 0);
      const int32_t fogged = PredictOdds(g, atk, def, 1);
      // The last argument decides whether fog applies: 0 gives the clear odds even while the fog
      // level is 2. Passing 1 or 3 gives the same fogged column.
      EXPECT_LE(std::abs(fogged - clear), 2) << atk << " on " << def;
      EXPECT_EQ(PredictOdds(g, atk, def, 3), fogged) << atk << " on " << def;
      // Without this flag the loop would also pass if fog never changed a column.
      moved = moved || fogged != clear;
    }
  }
  EXPECT_TRUE(moved);
}

TEST(CombatOdds, RiverBetweenReadsTheSharedHexsideOfEitherHex) {
  MapBuilder b(R"(
    .!3  .?6  .   .!36?3
      .?2  .   .   .
  )");
  Game g = b.Build();
  EXPECT_EQ(RiverBetween(g, b.At(0, 0), b.At(0, 1)), MajorRiverSide);  // major wins over minor
  EXPECT_EQ(RiverBetween(g, b.At(0, 1), b.At(0, 0)), MajorRiverSide);
  EXPECT_EQ(RiverBetween(g, b.At(1, 0), b.At(0, 1)), MinorRiverSide);  // row 1 col 0, NE is row 0 col 1
  EXPECT_EQ(RiverBetween(g, b.At(0, 1), b.At(0, 2)), NoRiver);
  // Here only the second hex carries the mark, on its side 6, and the hex asked from has none.
  EXPECT_EQ(RiverBetween(g, b.At(0, 2), b.At(0, 3)), MajorRiverSide);
  EXPECT_EQ(RiverBetween(g, b.At(0, 0), b.At(0, 2)), NoRiver);  // not adjacent
  EXPECT_EQ(RiverBetween(g, b.At(0, 0), NoHex), NoRiver);
}

TEST(CombatOdds, HiddenDefendersAreThoseNotYetInCombatWhileFogIsOn) {
  // Three units share the hex and b has fought before, so a and c remain hidden: 2.
  MapBuilder b(".abc .");
  b.Set('b', [](UnitRec& u) { u.CombatsTotal = 2; });
  Game g = b.Build();
  g.Set.VarFogOfWar = 1;
  EXPECT_EQ(HiddenDefenders(g, b.At(0, 0)), 2);
  EXPECT_EQ(HiddenDefenders(g, b.At(0, 1)), 0);
  g.Set.VarFogOfWar = 0;
  EXPECT_EQ(HiddenDefenders(g, b.At(0, 0)), 0);
}

}  // namespace
}  // namespace ov
