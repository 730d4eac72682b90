/*
 * Covers the advanced rules from the settings a player steps through to their effect in a battle.
 * The first tests change an AdvancedRules value alone, with no game behind it. The others open the
 * Training scenario, start a battle with a BattleChoice, and then read the game's settings or its
 * units. OpenScenario has to succeed before StartNewBattle, so these tests stop at once if the
 * file cannot be opened.
 */
#include <gtest/gtest.h>

#include "RecordingFrontend.h"
#include "orders/BattleStart.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "session/OpenScenario.h"
#include "state/Game.h"
#include "views/AdvancedRules.h"

namespace ov {
namespace {

TEST(AdvancedRules, RadiiStopAtSixAndTwentyAndTheFogAtOneAndFour) {
  AdvancedRules r;
  EXPECT_EQ(RadiusLabel(r, 1), "German: 10");
  EXPECT_EQ(RadiusLabel(r, 2), "Soviet Front: 8");
  EXPECT_EQ(RadiusLabel(r, 3), "Soviet Army: 6");
  StepRadius(r, 3, false);
  EXPECT_EQ(r.CSRadius[3], 6) << "no lower than 6";
  for (int i = 0; i < 15; ++i) StepRadius(r, 1, true);
  EXPECT_EQ(r.CSRadius[1], 20) << "no higher than 20";
  EXPECT_EQ(FogLabel(r), "+/- 2");
  // Five steps up from 2 would reach 7 without the limit, and five down from 4 would reach -1.
  for (int i = 0; i < 5; ++i) StepFog(r, true);
  EXPECT_EQ(r.VarFogOfWar, 4);
  for (int i = 0; i < 5; ++i) StepFog(r, false);
  EXPECT_EQ(r.VarFogOfWar, 1);
}

TEST(AdvancedRules, WithFogOfWarOffTheFogRowReadsNAAndCannotChange) {
  AdvancedRules r;
  r.VarFogOfWar = 3;
  SetFogOfWar(r, false);
  EXPECT_EQ(FogLabel(r), "N/A");
  StepFog(r, true);
  EXPECT_EQ(r.VarFogOfWar, 0);
  SetFogOfWar(r, true);
  EXPECT_EQ(r.VarFogOfWar, 2) << "switched on again at the usual variation";
  // Moves the value off the usual 2, so that keeping it can be told from setting it again.
  StepFog(r, true);
  SetFogOfWar(r, true);
  EXPECT_EQ(r.VarFogOfWar, 3) << "switching on what is on keeps the variation";
}

TEST(AdvancedRules, ANewBattleTakesTheChosenRules) {
  RecordingFrontend fe;
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", true));
  // Rules left over from a battle before must not carry into the new one.
  g.Set.CSRadius[2] = 19;
  BattleChoice c;
  // The radii are read from index 1 on: German, Soviet Front, Soviet Army.
  c.CSRadius = {0, 12, 7, 9};
  c.VarFogOfWar = 4;
  c.HQReplacement = 0;
  StartNewBattle(g, fe, c);
  EXPECT_EQ(g.Set.CSRadius[1], 12);
  EXPECT_EQ(g.Set.CSRadius[2], 7);
  EXPECT_EQ(g.Set.CSRadius[3], 9);
  EXPECT_EQ(g.Set.VarFogOfWar, 4);
  EXPECT_EQ(g.Set.RuleFlags[RuleHQReplacement], 0);
  EXPECT_EQ(g.Set.RuleFlags[RuleCompressSovCmd], 1);
}

TEST(AdvancedRules, WithoutFogOfWarEveryUnitIsSeenWhateverTheVisibility) {
  struct Case {
    int32_t Fog, VisAlways;
    bool AllSeen;
  };
  for (const Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{2, 0, false}, Case{2, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "fog " << c.Fog << ", always " << c.VisAlways);
    RecordingFrontend fe;
    Game g;
    g.AppDir = ORDAVIN_RUN_DIR;
    ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", true));
    BattleChoice choice;
    choice.VarFogOfWar = c.Fog;
    choice.VisAlways = c.VisAlways;
    StartNewBattle(g, fe, choice);
    // Stays true if no unit is in play at all; the row with fog 2 and no constant visibility
    // expects false and so shows that units were really checked.
    bool allSeen = true;
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const UnitRec& u = g.Unit(n);
      if (InPlay(u)) allSeen = allSeen && SeenBySide(u, OtherSide(u.Side)) && u.VisLevel == 1;
    }
    EXPECT_EQ(allSeen, c.AllSeen);
  }
}

}  // namespace
}  // namespace ov
