/*
 * Checks what modifies the combat die: the sum in CombatShift, the leader chosen by BestSupportHQ
 * and the formation count of FormationCohesion. CombatShift takes the fighting units from
 * g.Play.CombatLists, so the tests fill those lists by hand after Build and before the call. A
 * positive shift favours the attacker.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/CombatShift.h"

namespace ov {
namespace {

// The combat of A (with any other German units of its hex) on b.
void RecordLists(Game& g, const MapBuilder& b, std::vector<char> attackers, std::vector<char> defenders) {
  g.Play.CombatLists.Attackers.clear();
  g.Play.CombatLists.Defenders.clear();
  for (char c : attackers) g.Play.CombatLists.Attackers.push_back(b.UnitNo(c));
  for (char c : defenders) g.Play.CombatLists.Defenders.push_back(b.UnitNo(c));
}

struct ShiftCase {
  std::string Name;
  std::string Picture;
  std::vector<char> Attackers;
  std::vector<char> Defenders;
  std::function<void(MapBuilder&)> Units;
  std::function<void(Game&, const MapBuilder&)> Map;
  int32_t Shift;
};

TEST(CombatShift, EachTermOfTheDieRollModifier) {
  const auto none = [](MapBuilder&) {};
  const auto same = [](Game&, const MapBuilder&) {};
  // Returns a lambda that holds its own copy of the letter, since the parameter is gone by the
  // time the case runs.
  const auto moved = [](char c) { return [c](MapBuilder& b) { b.Set(c, [](UnitRec& u) { u.MPLeft = 2; }); }; };
  // Fresh attackers (+1) against fresh defenders (-1) is the neutral case.
  const std::vector<ShiftCase> cases = {
      {"fresh against fresh", ".A .b .c", {'A'}, {'b'}, none, same, 0},
      {"attacker has moved", ".A .b .c", {'A'}, {'b'}, moved('A'), same, -1},
      {"defender has moved", ".A .b .c", {'A'}, {'b'}, moved('b'), same, 1},
      {"static attacker after attacking",
       ".A .b .c",
       {'A'},
       {'b'},
       [](MapBuilder& b) { b.Set('A', [](UnitRec& u) { u.BaseMP = u.MPLeft = 0; }); },
       same,
       0},
      {"German leader near the attack",
       ".A .b .c .L",
       {'A'},
       {'b'},
       [](MapBuilder& b) { b.Kind('L', 1).Set('L', [](UnitRec& u) { u.LdrRtg = 3; }); },
       same,
       3},
      {"Soviet leader near the defence",
       ".A .b .c .l",
       {'A'},
       {'b'},
       [](MapBuilder& b) { b.Set('l', [](UnitRec& u) { u.LdrRtg = -2; }); },
       same,
       2},
      {"isolated defender", ".A .b .", {'A'}, {'b'}, none, same, 1},
      {"minor river", ".?3A .b .c", {'A'}, {'b'}, none, same, -2},
      {"major river", ".!3A .b .c", {'A'}, {'b'}, none, same, 0},
      {"town", ".A Tb .c", {'A'}, {'b'}, none, same, -1},
      {"damaged city",
       ".A Cb .c",
       {'A'},
       {'b'},
       none,
       [](Game& g, const MapBuilder& b) { g.City(g.Hex(b.HexOf('b')).CityIdx).CityDmg = 1; },
       -2},
      {"armoured attacker", ".A .b .c", {'A'}, {'b'}, [](MapBuilder& b) { b.Kind('A', 6); }, same, 1},
      {"anti-armour defender",
       ".A .b .c",
       {'A'},
       {'b'},
       [](MapBuilder& b) { b.Set('b', [](UnitRec& u) { u.AR = 1; }); },
       same,
       -1},
      {"Guards armour",
       ".A .b .c",
       {'A'},
       {'b'},
       [](MapBuilder& b) { b.Set('b', [](UnitRec& u) { u.UnitClass = 15; }); },
       same,
       -1},
      {"anti-armour at most 2",
       ".ABCD .b .c",
       {'A', 'B', 'C', 'D'},
       {'b'},
       [](MapBuilder& b) { b.Kind('A', 6).Kind('B', 7).Kind('C', 6).Set('D', [](UnitRec& u) { u.AR = 1; }); },
       same,
       2},
  };
  for (const ShiftCase& c : cases) {
    MapBuilder b(c.Picture);
    c.Units(b);
    Game g = b.Build();
    c.Map(g, b);
    RecordLists(g, b, c.Attackers, c.Defenders);
    EXPECT_EQ(CombatShift(g, b.At(0, 0), b.At(0, 1)), c.Shift) << c.Name;
  }
}

// The rating decides and distance only sets the limit: L at distance 6 beats the nearer K, while M
// has the best rating but is one hex too far.
TEST(CombatShift, TheLeaderWithTheBestRatingWithinSixHexesSupports) {
  //          0   1   2   3   4   5   6   7   8
  MapBuilder b(".A  .   .   .   .   .   .K  .L  .M");
  b.Set('K', [](UnitRec& u) { u.LdrRtg = -1; });
  b.Set('L', [](UnitRec& u) { u.LdrRtg = 2; });  // 7 columns away: HexDistance 6
  b.Set('M', [](UnitRec& u) { u.LdrRtg = 5; });  // HexDistance 7: too far
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(BestSupportHQ(g, a), b.UnitNo('L'));
  g.Unit(b.UnitNo('L')).Status = StDestroyed;
  EXPECT_EQ(BestSupportHQ(g, a), b.UnitNo('K'));  // a poor leader is still the best there is
  g.Unit(b.UnitNo('L')).Status = StActive;
  g.Unit(b.UnitNo('K')).LdrRtg = 2;
  EXPECT_EQ(BestSupportHQ(g, a), b.UnitNo('K'));  // ties: the first found
  g.Unit(a).LdrRtg = 1;
  EXPECT_EQ(BestSupportHQ(g, a), b.UnitNo('K'));  // the unit itself counts too
  g.Unit(a).LdrRtg = 4;
  EXPECT_EQ(BestSupportHQ(g, a), a);
  EXPECT_EQ(BestSupportHQ(g, 0), 0);
  g.Unit(b.UnitNo('M')).Side = 2;
  // M now has the best rating and stands in the next hex, so only its side keeps it from being
  // chosen.
  g.Unit(b.UnitNo('M')).Hex = b.At(0, 1);
  EXPECT_EQ(BestSupportHQ(g, a), a);  // never the other side's
}

// For each formation p is the number of its units in the list less one, and p must be well over
// half of the formation's size: 50 % is not enough, 60 % is. With all twelve units the shares are
// 4 of 5, 2 of 3 and 3 of 4, so all three count.
TEST(CombatShift, FormationCohesionCountsFormationsFightingNearlyWhole) {
  // Formation 1 has five units, formation 2 three, formation 3 four.
  MapBuilder b(".ABCDE  .FGH  .IJKL");
  for (char c : std::string("ABCDE")) b.Set(c, [](UnitRec& u) { u.Group = 1; });
  for (char c : std::string("FGH")) b.Set(c, [](UnitRec& u) { u.Group = 2; });
  for (char c : std::string("IJKL")) b.Set(c, [](UnitRec& u) { u.Group = 3; });
  Game g = b.Build();
  const auto units = [&](const std::string& letters) {
    std::vector<int32_t> list;
    for (char c : letters) list.push_back(b.UnitNo(c));
    return list;
  };
  struct Case {
    std::string List;
    int32_t Cohesion;
  };
  const std::vector<Case> cases = {
      {"A", 0},     // fewer than 2 units
      {"ABC", 0},   // p = 2: 40 % of five
      {"ABCD", 1},  // p = 3: 60 %
      {"FGH", 1},   // p = 2: 66 %
      {"FG", 0},    // p = 1
      {"IJK", 0},   // p = 2: 50 %
      {"ABCDFGH", 2}, {"ABCDEFGHIJKL", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(FormationCohesion(g, units(c.List)), c.Cohesion) << c.List;
  g.Unit(b.UnitNo('F')).Group = 0;  // without a formation a unit counts for none
  // Only G and H still belong to formation 2, so p is 1 of two units, 50 %, and the formation no
  // longer counts.
  EXPECT_EQ(FormationCohesion(g, units("FGH")), 0);
}

}  // namespace
}  // namespace ov
