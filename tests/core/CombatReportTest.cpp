/*
 * Fights whole attacks through ResolveAttack with scripted dice and checks the account they leave
 * in g.Play.LastCombat. The first test compares the account's terms with the expected ones,
 * recomputes column and row from them and looks the result up in the combat table. The second
 * compares the wording line by line, in the account and in the message box. Fought does the shared
 * set-up, and the caller keeps the builder so that letters can still be turned into units and
 * hexes after the fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/HexTerrain.h"
#include "rules/ZonesOfControl.h"
#include "state/Vocab.h"
#include "turn/CombatAccountText.h"
#include "turn/ResolveAttack.h"

namespace ov {
namespace {

// Matches a whole log line, not a part of one.
bool ReportLogged(const RecordingFrontend& fe, const std::string& line) {
  return std::find(fe.Log.begin(), fe.Log.end(), line) != fe.Log.end();
}

// A German attack from A on x, the Germans to move.
struct Attack {
  const char* Name;
  const char* Picture;
  std::function<void(MapBuilder&)> Units;
  std::function<void(Game&, const MapBuilder&)> Map;
  int32_t Roll;
  int32_t RatioColumn;
  // Compared as a vector, so the order of the terms matters as well as their names and values.
  std::vector<CombatTerm> ColumnShifts;
  std::vector<CombatTerm> DieShifts;
  int32_t HalvedDefenders;
};

void Strengths(MapBuilder& b, char letter, int32_t atk, int32_t def) {
  b.Set(letter, [=](UnitRec& u) {
    u.AtkStr = atk;
    u.DefStr = def;
  });
}

// A defender that has moved earns no "fresh" modifier.
void SpendAttack(MapBuilder& b, char letter) {
  b.Set(letter, [](UnitRec& u) { u.MPLeft = 5; });
}

// The strengths of 9 and 3 come first so that c.Units can override them. c.Map needs the built
// Game, and zones of control are computed after it so that they see its changes. Only Units, Map
// and Roll of the case are used here; the picture and the expected values are left to the caller.
Game Fought(const Attack& c, RecordingFrontend& fe, MapBuilder& b) {
  Strengths(b, 'A', 9, 9);
  Strengths(b, 'x', 3, 3);
  c.Units(b);
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.View.MapLoaded = true;
  g.Play.CurSide = 1;
  g.Set.AdvanceAfterCombat = {0, 0, 0};
  c.Map(g, b);
  ComputeZonesOfControl(g);
  // The first scripted number is the combat die; the zeros serve further draws during the attack.
  g.Rng.Script({c.Roll, 0, 0, 0, 0, 0, 0});
  g.Play.SelUnit = b.UnitNo('A');
  ResolveAttack(g, fe, b.UnitNo('A'), b.HexOf('x'));
  return g;
}

TEST(CombatReport, TheAccountNamesEveryShiftOfTheOddsAndOfTheRoll) {
  const auto same = [](Game&, const MapBuilder&) {};
  // 9 against 3 is 300, column 8, in each case. The unsupplied defender has 6, halved to 3, which
  // keeps the ratio and gives the one halved defender. A minor river changes the die and a major
  // river the column. The Soviet-held fortification costs the attack nothing, so only the sapper's
  // term appears.
  const std::vector<Attack> cases = {
      {"open ground", ".A .x .y", [](MapBuilder& b) { SpendAttack(b, 'x'); }, same, 4, 8, {}, {}, 0},
      {"forest over a major river, a fresh defender out of supply", ".!3A Fx .y",
       [](MapBuilder& b) { b.Set('x', [](UnitRec& u) { u.DefStr = 6; u.CSSrc = 0; }); }, same, 6, 8,
       {{"Terrain", -2}, {"Major river", -1}}, {{"Fresh defenders", -1}}, 1},
      {"armour with air support on an isolated defender", ".A .x .",
       [](MapBuilder& b) {
         b.Kind('A', 6);
         // Set again after Kind, so that the ratio stays 9 against 3 whatever strengths the kind
         // brings.
         Strengths(b, 'A', 9, 9);
         SpendAttack(b, 'x');
       },
       [](Game& g, const MapBuilder& b) {
         g.Hex(b.HexOf('A')).AirSupport = 1;
         g.Play.MovingList = {b.UnitNo('A')};
       },
       2, 8, {{"Air support", 1}, {"Armour", 1}, {"Defenders isolated", 1}},
       {{"Defenders isolated", 1}, {"Armour and anti-armour", 1}}, 0},
      {"a leader against a ruined town behind a minor river", ".L .?3A Tx .y",
       [](MapBuilder& b) {
         b.Set('L', [](UnitRec& u) { u.LdrRtg = 2; });
         SpendAttack(b, 'x');
       },
       [](Game& g, const MapBuilder& b) { g.City(HexCity(g, b.HexOf('x'))).CityDmg = 1; }, 7, 8, {},
       {{"Attacker's leader", 2}, {"Minor river", -2}, {"Town in ruins", -2}}, 0},
      {"a fortification against sappers", ".A .x .y",
       [](MapBuilder& b) {
         b.Set('A', [](UnitRec& u) { u.Spr = 1; });
         SpendAttack(b, 'x');
       },
       [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('x')).Fort = 1; }, 5, 8,
       {{"Sappers against fortification", 1}}, {}, 0},
  };
  for (const Attack& c : cases) {
    MapBuilder b(c.Picture);
    RecordingFrontend fe;
    const Game g = Fought(c, fe, b);
    const CombatAccount& a = g.Play.LastCombat;
    ASSERT_TRUE(a.Fought) << c.Name;
    EXPECT_EQ(a.RatioColumn, c.RatioColumn) << c.Name;
    EXPECT_EQ(a.ColumnShifts, c.ColumnShifts) << c.Name;
    EXPECT_EQ(a.DieShifts, c.DieShifts) << c.Name;
    EXPECT_EQ(a.HalvedDefenders, c.HalvedDefenders) << c.Name;
    // The column and the row read are those the shifts make, and the result is that cell's.
    int32_t column = c.RatioColumn;
    // The terms are summed before the clamp below: for the armour case 8 + 1 + 1 + 1 = 11, and the
    // die 2 + 1 + 1 = 4.
    for (const CombatTerm& t : c.ColumnShifts) column += t.Value;
    int32_t row = c.Roll;
    for (const CombatTerm& t : c.DieShifts) row += t.Value;
    EXPECT_EQ(a.Column, std::clamp(column, 1, 15)) << c.Name;
    EXPECT_EQ(a.Die, c.Roll) << c.Name;
    EXPECT_EQ(a.Row, std::clamp(row, 0, 11)) << c.Name;
    // The table is read by row first, and the column from 1 to 15 is used as it is, without taking
    // 1 off.
    const CombatResult cell = Vocab().CombatTable[static_cast<size_t>(a.Row)][static_cast<size_t>(a.Column)];
    EXPECT_EQ(a.AtkCode, cell.Atk) << c.Name;
    EXPECT_EQ(a.DefCode, cell.Def) << c.Name;
    // Every line of the account reaches the log, before the result line it explains.
    const std::vector<std::string> lines = CombatAccountLines(a);
    // An assertion rather than an expectation, because lines.front() below needs a line to be
    // there.
    ASSERT_GE(lines.size(), 4u) << c.Name;
    for (const std::string& line : lines) EXPECT_TRUE(ReportLogged(fe, line)) << c.Name << ": " << line;
    const auto first = std::find(fe.Log.begin(), fe.Log.end(), lines.front());
    const auto result = std::find(fe.Log.begin(), fe.Log.end(), a.Result);
    EXPECT_LT(first, result) << c.Name;
  }
}

TEST(CombatReport, TheLinesSpellOutOddsShiftsDieResultAndRetreat) {
  // Armour with air support against an isolated defender: 3/2 and three columns up to 4/1;
  // the die 2, +2, reads row 4 there: the defenders retreat, one hex while Good.
  const Attack c{"armour", "",
                 [](MapBuilder& m) {
                   m.Kind('A', 6);
                   Strengths(m, 'A', 9, 9);
                   Strengths(m, 'x', 6, 6);
                   SpendAttack(m, 'x');
                 },
                 [](Game& g, const MapBuilder& m) {
                   g.Hex(m.HexOf('A')).AirSupport = 1;
                   g.Play.MovingList = {m.UnitNo('A')};
                 },
                 2, 6, {}, {}, 0};
  // No unit stands beside x, which makes it isolated, and the empty hexes behind it leave room for
  // the retreat to the third hex.
  MapBuilder b(".A .x . . . .");
  RecordingFrontend fe;
  const Game g = Fought(c, fe, b);
  const std::vector<std::string> expected = {
      "Odds: attack 9 against defence 6: 3/2",
      "Column shifts: Air support +1, Armour +1, Defenders isolated +1; fought at 4/1",
      "Die: 2; modifiers: Defenders isolated +1, Armour and anti-armour +1; row 4",
      "Result: -/R (attacker/defender; a number is steps lost, R retreat, E eliminated)",
      "Soviets retreat 1 hex",
  };
  EXPECT_EQ(CombatAccountLines(g.Play.LastCombat), expected);
  EXPECT_EQ(g.Unit(b.UnitNo('x')).Hex, b.At(0, 2));
  EXPECT_EQ(g.Play.LastCombat.Result, "German Losses: None  Soviet Losses: None");

  // With combat messages waiting for a click the box shows the account above the line.
  const Attack w{c.Name, "", c.Units,
                 [&](Game& h, const MapBuilder& m) {
                   c.Map(h, m);
                   h.Set.CombatMsgWait = 1;
                 },
                 2, 6, {}, {}, 0};
  MapBuilder again(".A .x . . . .");
  RecordingFrontend waiting;
  const Game h = Fought(w, waiting, again);
  ASSERT_EQ(waiting.Boxes.size(), 1u);
  std::string box;
  // Each account line ends in a newline, while the loss line after them has none.
  for (const std::string& l : expected) box += l + "\n";
  EXPECT_EQ(waiting.Boxes[0].Text, box + "German Losses: None  Soviet Losses: None");
}

TEST(CombatReport, ResultCodesReadAsTheTableShowsThem) {
  // From 10 on the code prints R and what exceeds 10, so 14 becomes R4, while 10 alone is a bare
  // R.
  const std::vector<std::pair<int32_t, std::string>> codes = {
      {0, "-"}, {1, "1"}, {2, "2"}, {10, "R"}, {11, "R1"}, {14, "R4"}, {100, "E"}};
  for (const auto& [code, text] : codes) EXPECT_EQ(ResultCodeText(code), text) << code;
  // The attacker's code comes first: 0 prints as a dash and 12 as R2.
  EXPECT_EQ(CombatCellText(0, 12), "-/R2");
}

}  // namespace
}  // namespace ov
