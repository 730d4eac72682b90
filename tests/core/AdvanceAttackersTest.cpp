/*
 * Drives ResolveAttack with scripted dice and checks which attackers move into the hex they have
 * emptied. Each test draws a small map, weakens the defender x, builds the game, computes zones of
 * control, selects A, scripts the rolls and attacks; the letters then found in x's hex are the
 * result. The limits that hold for the computer are tried apart from the general ones, with
 * AIPlaying set. The last test looks at the score table and panel after an advance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/HexContents.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"
#include "turn/ResolveAttack.h"

namespace ov {
namespace {

// Relies on each unit's name starting with its letter in the picture. Letters come in StackOf
// order, so a comparison checks the order of the stack as well as who is in it; an empty hex gives
// an empty string.
std::string AdvanceLetters(const Game& g, int32_t hex) {
  std::string out;
  for (int32_t n : StackOf(g, hex)) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

TEST(AdvanceAttackers, NeverOutOfAHexWorthHoldingAndAtMostFourIntoACity) {
  // Six Germans destroy x at 10/1 (row 10 or 11: 0/100) and every one scores well above 3.
  struct Case {
    const char* name;
    const char* picture;
    std::function<void(Game&, const MapBuilder&)> setup;
    const char* advanced;
  };
  auto none = [](Game&, const MapBuilder&) {};
  const Case cases[] = {
      {"open ground", ".ABCDEF  .x", none, "ABCDEF"},
      {"into a city", ".ABCDEF  Cx", none, "ABCD"},
      {"out of a fortified hex", ".ABCDEF  .x", [](Game& g, const MapBuilder& b) { g.Hex(b.HexOf('A')).Fort = 1; }, ""},
      {"out of an airfield", ".$ABCDEF  .x", none, ""},
      {"out of a victory-point hex", ".@ABCDEF  .x", none, ""},
      {"standing order Never", ".ABCDEF  .x", [](Game& g, const MapBuilder&) { g.Set.AdvanceAfterCombat[1] = 0; }, ""},
      {"a unit warned about its supply stays",
       ".ABCDEF  .x", [](Game& g, const MapBuilder& b) { g.Unit(b.UnitNo('E')).CSWarn = 9; }, "ABCDF"},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    b.Set('x', [](UnitRec& u) {
      u.AtkStr = 1;
      u.DefStr = 1;
    });
    Game g = b.Build();
    g.Play.GameActive = 1;
    g.Play.CurSide = 1;
    ComputeZonesOfControl(g);
    // Runs on the built game, since it needs unit and hex numbers, and after the zones of control,
    // which are not computed again for its changes.
    c.setup(g, b);
    RecordingFrontend fe;
    const int32_t a = b.UnitNo('A');
    const int32_t target = b.HexOf('x');
    g.Play.SelUnit = a;
    // The 11 picks the combat row; the six 5s match the six attackers.
    g.Rng.Script({11, 5, 5, 5, 5, 5, 5});
    ResolveAttack(g, fe, a, target);
    ASSERT_EQ(g.Unit(b.UnitNo('x')).Status, StDestroyed) << c.name;
    EXPECT_EQ(AdvanceLetters(g, target), c.advanced) << c.name;
    // b still gives the hex A was drawn in, so a count of 6 there means nobody left.
    if (std::string(c.advanced).empty()) {
      EXPECT_EQ(g.Hex(b.HexOf('A')).UnitCnt, 6) << c.name;
    } else {
      EXPECT_EQ(g.Play.SelUnit, a) << c.name;
      EXPECT_EQ(g.Unit(a).Hex, target) << c.name;
    }
  }
}

// In the two HQ rows h lies 5 steps from x, distance 4, so the distance rule cannot be what stops
// B; only the road differs. Without it A stays behind too, though A is no HQ.
TEST(AdvanceAttackers, TheComputerKeepsHQsOnRoadsAndStaysNearTheBeatenFormationsHQ) {
  // A and B destroy x at 7/1 (row 11: 0/100); x belongs to formation 1, whose HQ is h.
  struct Case {
    const char* name;
    const char* picture;
    bool hqAttacks;  // B is an HQ
    const char* advanced;
  };
  const Case cases[] = {
      {"an HQ off the roads", ".AB  .x  .   .   .   .   .h", true, ""},
      {"an HQ along a road", ".=AB .=x .   .   .   .   .h", true, "AB"},
      // HexDistance counts the steps less one: 6 steps are distance 5, the farthest allowed.
      {"the beaten formation's HQ at distance 5", ".AB  .x  .   .   .   .   .   .h", false, "AB"},
      {"the beaten formation's HQ at distance 6", ".AB  .x  .   .   .   .   .   .   .h", false, ""},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.picture);
    if (c.hqAttacks) b.Kind('B', 1);
    b.Kind('h', 1);
    b.Set('x', [](UnitRec& u) {
      u.AtkStr = 1;
      u.DefStr = 1;
      u.Group = 1;
    });
    b.Set('h', [](UnitRec& u) { u.Group = 1; });
    Game g = b.Build();
    g.Play.GameActive = 1;
    g.Play.CurSide = 1;
    g.Play.AIPlaying = 1;
    ComputeZonesOfControl(g);
    RecordingFrontend fe;
    const int32_t a = b.UnitNo('A');
    const int32_t target = b.HexOf('x');
    g.Play.SelUnit = a;
    g.Rng.Script({11, 5, 5});
    ResolveAttack(g, fe, a, target);
    ASSERT_EQ(g.Unit(b.UnitNo('x')).Status, StDestroyed) << c.name;
    EXPECT_EQ(AdvanceLetters(g, target), c.advanced) << c.name;
  }
}

TEST(AdvanceAttackers, TheScoreCountsTheHexTakenByTheAdvance) {
  // x holds a victory point; A destroys it and advances: the score panel must show the point
  // as German at once, not only at the next move.
  MapBuilder b(".A  .@x");
  b.Set('x', [](UnitRec& u) {
    u.AtkStr = 1;
    u.DefStr = 1;
  });
  b.Set('A', [](UnitRec& u) { u.AtkStr = 30; });
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.View.MapLoaded = true;
  g.Play.CurSide = 1;
  ComputeZonesOfControl(g);
  // The point starts as Soviet, index 2, so the attack must both take it from there and add it at
  // index 1.
  g.Play.ScoreTable = {0, 0, 1};
  RecordingFrontend fe;
  g.Play.SelUnit = b.UnitNo('A');
  g.Rng.Script({11, 5, 5, 5, 5, 5, 5});
  ResolveAttack(g, fe, b.UnitNo('A'), b.HexOf('x'));
  ASSERT_EQ(AdvanceLetters(g, b.HexOf('x')), "A");
  EXPECT_EQ(g.Play.ScoreTable[1], 1);
  EXPECT_EQ(g.Play.ScoreTable[2], 0);
  EXPECT_GT(fe.PanelRefreshes, 0);
}

}  // namespace
}  // namespace ov
