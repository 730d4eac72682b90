/*
 * Plays a hot-seat battle for up to twelve side-turns and checks the arrivals view against the
 * units' own state. Units waiting as reinforcements are noted before each EndTurn order, because
 * their old status is lost once it is applied; those active afterwards must be the ones
 * ArrivalRows lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "reports/Messages.h"
#include "rules/HexGrid.h"
#include "session/OpenScenario.h"
#include "state/Text.h"
#include "views/Arrivals.h"

namespace ov {
namespace {

// Through the main battle hot-seat, side-turn by side-turn: the message of every side-turn
// with reinforcements lists exactly the units that came into play, each on its hex.
TEST(Arrivals, ListEveryUnitThatCameIntoPlayWithItsHexAndNoOther) {
  RecordingFrontend fe;
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
  BattleChoice choice;
  choice.Seed = 3;
  StartNewBattle(g, fe, choice);
  int announced = 0;
  for (int sideTurn = 0; sideTurn < 12 && g.Play.GameActive != 0; ++sideTurn) {
    std::vector<int32_t> waiting;
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      if (g.Unit(n).Status == StReinforcement) waiting.push_back(n);
    }
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
    std::vector<int32_t> came;
    for (int32_t n : waiting) {
      if (g.Unit(n).Status == StActive) came.push_back(n);
    }
    const std::vector<ArrivalRow> rows = ArrivalRows(g);
    std::vector<int32_t> listed;
    for (const ArrivalRow& r : rows) {
      listed.push_back(r.Unit);
      EXPECT_EQ(g.Unit(r.Unit).Hex, r.Hex);
      EXPECT_EQ(r.Text, std::string(TextOf(g.Unit(r.Unit).Name)) + " at " + HexLabel(g, r.Hex));
    }
    // The list came is built by rising unit number, so just the rows need sorting. Duplicates are
    // kept, so a unit listed twice fails the comparison.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, came) << "turn " << g.Play.CurTurn << " side " << g.Play.CurSide;
    if (!came.empty()) ++announced;
  }
  // Two empty lists compare equal, so without this the test would pass even if no unit ever
  // arrived.
  EXPECT_GT(announced, 0) << "the battle brought reinforcements in these turns";
}

}  // namespace
}  // namespace ov
