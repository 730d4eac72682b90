// What the map shows as a stack's reach and what a move accepts are one and the same.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "session/OpenScenario.h"

namespace ov {
namespace {

// The main battle under the fog of war, played some side-turns by a player who selects every
// stack and moves some of them: every hex shown in a selection's reach takes the move.
TEST(ReachAgreement, EveryHexShownInTheReachAcceptsTheMove) {
  RecordingFrontend fe;
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
  BattleChoice choice;
  choice.Seed = 3;
  ASSERT_NE(choice.VarFogOfWar, 0);
  StartNewBattle(g, fe, choice);
  std::mt19937 player(3);
  int checked = 0;
  for (int sideTurn = 0; sideTurn < 4 && g.Play.GameActive != 0; ++sideTurn) {
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const UnitRec& u = g.Unit(n);
      if (u.Side != g.Play.CurSide || u.Status != StActive || !g.ValidHex(u.Hex)) continue;
      if (!Apply(g, fe, Order{OrderKind::SelectUnit, n})) continue;
      std::vector<int32_t> shown;
      for (int32_t h : ReachedHexes(g)) {
        if (h == u.Hex) continue;  // a click there selects
        shown.push_back(h);
        EXPECT_EQ(WhyNot(g, Order{OrderKind::Move, n, h}), "")
            << "side-turn " << sideTurn << ", unit " << n << " to " << HexLabel(g, h);
      }
      checked += static_cast<int>(shown.size());
      if (!shown.empty() && player() % 3 == 0) {
        ASSERT_TRUE(Apply(g, fe, Order{OrderKind::Move, n, shown[player() % shown.size()]}));
      }
    }
    const Order attacks{OrderKind::ResolveAttacks};
    if (WhyNot(g, attacks).empty()) {
      ASSERT_TRUE(Apply(g, fe, attacks));
    }
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace ov
