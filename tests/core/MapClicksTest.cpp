#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/AttackOdds.h"
#include "command/MapClicks.h"
#include "command/Selection.h"
#include "orders/Orders.h"
#include "rules/CombatOdds.h"
#include "rules/HexContents.h"
#include "session/OrderCommands.h"

namespace ov {
namespace {

// A German stack AB, a lone German C, Soviet a east of A with an empty hex between C and the
// Soviet unit b.
struct ClickFixture {
  MapBuilder B{R"(
    .AB  .a  .   .
      .C   .   .b  .
  )"};
  Game G;
  RecordingFrontend Fe;
  ClickFixture() {
    G = B.Build();
    G.Play.GameActive = 1;
    G.Play.CurSide = 1;
    G.Set.VarFogOfWar = 0;
    G.View.MapLoaded = true;
  }
  std::string OddsOf(int32_t defender) {
    return "Atk/Def Odds: " + OddsText(PredictOdds(G, G.Unit(G.Play.SelUnit).Hex, B.HexOf(defender), 0));
  }
};

TEST(MapClicks, TheLeftButtonSelectsMovesAttacksOrRefuses) {
  ClickFixture f;
  Game& g = f.G;
  const int32_t own = f.B.HexOf('A');
  const int32_t enemy = f.B.HexOf('a');
  const int32_t empty = f.B.At(1, 1);
  const int32_t far = f.B.At(1, 3);
  EXPECT_EQ(LeftClickAction(g, empty), ClickAction::Refuse);  // nothing selected
  EXPECT_EQ(LeftClickAction(g, own), ClickAction::Select);
  SelectHexUnit(g, f.Fe, own);
  EXPECT_EQ(LeftClickAction(g, empty), ClickAction::Move);
  EXPECT_EQ(LeftClickAction(g, f.B.HexOf('C')), ClickAction::Select);
  EXPECT_EQ(LeftClickAction(g, enemy), ClickAction::Refuse);  // no odds shown yet
  ASSERT_TRUE(PointAtHex(g, f.Fe, enemy));
  EXPECT_EQ(LeftClickAction(g, enemy), ClickAction::Attack);
  EXPECT_EQ(LeftClickAction(g, far), ClickAction::Refuse);  // the enemy stops the reach there
  g.Play.CurSide = 2;
  EXPECT_EQ(LeftClickAction(g, enemy), ClickAction::Select);
  g.Play.GameActive = 0;
  EXPECT_EQ(LeftClickAction(g, own), ClickAction::Refuse);

  g.Play.GameActive = 1;
  g.Play.CurSide = 1;
  EXPECT_EQ(RightClickAction(g, empty), ClickAction::Move);
  EXPECT_EQ(RightClickAction(g, own), ClickAction::List);
  EXPECT_EQ(RightClickAction(g, enemy), ClickAction::List);
}

TEST(MapClicks, AMoveReselectsTheStackAtItsNewHex) {
  ClickFixture f;
  Game& g = f.G;
  SelectHexUnit(g, f.Fe, f.B.HexOf('A'));
  const int32_t dest = f.B.At(1, 1);
  f.Fe = RecordingFrontend();
  ASSERT_TRUE(Apply(g, f.Fe, Order{OrderKind::Move, g.Play.SelUnit, dest}));
  EXPECT_EQ(g.Play.SelUnitHex, dest);
  EXPECT_EQ(StackOf(g, dest).size(), 2u);
  EXPECT_EQ(f.Fe.UnitPanels.back().Hex, dest);
  EXPECT_EQ(f.Fe.PanelRefreshes, 1);  // the score is shown again

  // Into a hex full to its limit: refused, the selection stays.
  for (int i = 0; i < MaxStack; ++i) g.Hex(f.B.At(0, 2)).StackUnit[i + 1] = f.B.UnitNo('C');
  g.Hex(f.B.At(0, 2)).UnitCnt = MaxStack;
  g.Hex(f.B.At(0, 2)).FloodCost = 1;
  EXPECT_FALSE(Apply(g, f.Fe, Order{OrderKind::Move, g.Play.SelUnit, f.B.At(0, 2)}));
  EXPECT_EQ(g.Play.SelUnitHex, dest);
}

TEST(AttackOdds, ShownOverAnAdjacentEnemyWhileTheStackCanAttack) {
  ClickFixture f;
  Game& g = f.G;
  SelectHexUnit(g, f.Fe, f.B.HexOf('A'));
  const int32_t enemy = f.B.HexOf('a');
  ASSERT_TRUE(PointAtHex(g, f.Fe, enemy));
  EXPECT_EQ(g.View.OddsHex, enemy);
  EXPECT_EQ(f.Fe.LastStatus(), f.OddsOf('a'));
  EXPECT_EQ(f.Fe.Statuses.back().Kind, OddsGoodKind);
  EXPECT_FALSE(f.Fe.Statuses.back().Log);

  // Not adjacent, empty or own: no odds, and the attack hex is forgotten.
  for (int32_t hex : {f.B.HexOf('b'), f.B.At(1, 1), f.B.HexOf('C')}) {
    g.View.OddsHex = enemy;
    EXPECT_FALSE(PointAtHex(g, f.Fe, hex));
    EXPECT_EQ(g.View.OddsHex, 0);
  }

  // Lime from "1/1" up, red below.
  for (int32_t def : {1, 3, 6, 9, 12, 30}) {
    g.Unit(f.B.UnitNo('a')).DefStr = def;
    ASSERT_TRUE(PointAtHex(g, f.Fe, enemy));
    const int32_t column = PredictOdds(g, f.B.HexOf('A'), enemy, 0);
    EXPECT_EQ(f.Fe.Statuses.back().Kind, column >= 5 ? OddsGoodKind : OddsBadKind) << def;
    EXPECT_EQ(f.Fe.LastStatus(), f.OddsOf('a')) << def;
  }
  EXPECT_EQ(f.Fe.Statuses.back().Kind, OddsBadKind);
  EXPECT_EQ(f.Fe.Statuses[f.Fe.Statuses.size() - 6].Kind, OddsGoodKind);

  // Without attack strength there is nothing to show.
  g.Play.SelAtkStr = 0;
  EXPECT_FALSE(PointAtHex(g, f.Fe, enemy));

  // Hidden defenders under the fog of war: the odds are marked as uncertain.
  g.Set.VarFogOfWar = 2;
  SelectUnit(g, f.Fe, f.B.UnitNo('A'), false, false);
  ASSERT_TRUE(PointAtHex(g, f.Fe, enemy));
  EXPECT_EQ(f.Fe.LastStatus().rfind("Atk/Def Odds: ~", 0), 0u);
}

TEST(AttackOdds, LeaveTheCommandBarWithThePointerOrANewSelection) {
  ClickFixture f;
  Game& g = f.G;
  SelectHexUnit(g, f.Fe, f.B.HexOf('A'));
  const int32_t enemy = f.B.HexOf('a');
  const int32_t empty = f.B.At(1, 1);
  f.Fe.ShowStatus("Moved.", 0, false, 0);
  EXPECT_FALSE(PointAtHex(g, f.Fe, empty));
  EXPECT_EQ(f.Fe.LastStatus(), "Moved.") << "a line that is not the odds stays";
  ASSERT_TRUE(PointAtHex(g, f.Fe, enemy));
  EXPECT_FALSE(PointAtHex(g, f.Fe, empty));
  EXPECT_EQ(f.Fe.LastStatus(), "");
  ASSERT_TRUE(PointAtHex(g, f.Fe, enemy));
  SelectUnit(g, f.Fe, f.B.UnitNo('C'), false, false);
  EXPECT_EQ(f.Fe.LastStatus(), "") << "the odds were the stack's before";
}

TEST(MapClicks, ARefusedClickSaysWhy) {
  ClickFixture f;
  Game& g = f.G;
  EXPECT_EQ(WhyNoClickAt(g, f.B.At(1, 3)), "") << "nothing selected: nothing to explain";
  SelectHexUnit(g, f.Fe, f.B.HexOf('A'));
  for (char enemy : {'a', 'b'}) {
    g.Unit(f.B.UnitNo(enemy)).VisFlag = 1;
    g.Unit(f.B.UnitNo(enemy)).VisLevel = 1;
  }
  const struct {
    int32_t Hex;
    const char* Why;
  } cases[] = {
      {f.B.At(1, 3), "That hex is out of the unit's reach."},
      {f.B.HexOf('b'), "That hex is not next to the attacking units."},
      {f.B.HexOf('a'), ""},  // beside the stack: it attacks once its odds are shown
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeftClickAction(g, c.Hex), ClickAction::Refuse) << c.Hex;
    EXPECT_EQ(WhyNoClickAt(g, c.Hex), c.Why) << c.Hex;
  }
  // An enemy the side has not sighted is no reason to give away.
  g.Unit(f.B.UnitNo('b')).VisFlag = 0;
  EXPECT_EQ(WhyNoClickAt(g, f.B.HexOf('b')), "That hex is out of the unit's reach.");
}

// Under the fog of war the preview gives a range, and the odds the attack is then resolved at
// lie in it, whatever the strengths and wherever the blur falls.
TEST(AttackOdds, TheFoggedRangeHoldsTheOddsOfTheAttack) {
  auto column = [](const std::string& text) {
    for (int32_t c = FirstOddsColumn; c <= LastOddsColumn; ++c) {
      if (OddsText(c) == text) return c;
    }
    return 0;
  };
  for (int32_t fog : {1, 2, 4}) {
    for (int32_t def : {1, 2, 3, 5, 8, 13, 21, 40}) {
      ClickFixture f;
      Game& g = f.G;
      g.Set.VarFogOfWar = fog;
      g.Unit(f.B.UnitNo('a')).DefStr = def;
      SelectHexUnit(g, f.Fe, f.B.HexOf('A'));
      const std::optional<OddsPreview> shown = PreviewOddsAt(g, f.B.HexOf('a'));
      ASSERT_TRUE(shown);
      // "Atk/Def Odds: ~LOW to HIGH", or "~ODDS" when the range is one column.
      const std::string range = shown->Text.substr(std::string("Atk/Def Odds: ~").size());
      const size_t to = range.find(" to ");
      const int32_t low = column(range.substr(0, to));
      const int32_t high = to == std::string::npos ? low : column(range.substr(to + 4));
      ASSERT_NE(low, 0) << shown->Text;
      ASSERT_NE(high, 0) << shown->Text;
      const int32_t fought = RecordCombatOdds(g, f.B.HexOf('A'), f.B.HexOf('a'));
      EXPECT_LE(low, fought) << "fog " << fog << ", defence " << def << ": " << shown->Text;
      EXPECT_GE(high, fought) << "fog " << fog << ", defence " << def << ": " << shown->Text;
    }
  }
}

}  // namespace
}  // namespace ov
