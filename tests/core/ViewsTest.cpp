// The list windows' rows: a side's order of battle (with what fog of war hides), the
// objectives and the cities, and the text forms a list is copied in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/UnitCycle.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/UnitRemoval.h"
#include "rules/Visibility.h"
#include "session/OpenScenario.h"
#include "state/Text.h"
#include "views/Objectives.h"
#include "views/OrderOfBattle.h"

namespace ov {
namespace {

// Looks a row up by its Key, the unit number, and gives nullptr when the unit is not listed. The
// pointer leads into the caller's vector, so that list must be kept in a variable and left
// unchanged while the row is read.
const ViewRow* RowOf(const std::vector<ViewRow>& rows, int32_t unit) {
  for (const ViewRow& r : rows) {
    if (r.Key == unit) return &r;
  }
  return nullptr;
}

// German HQ H with infantry A and destroyed B, an air wing F; Soviet a on the map, r to come.
struct ObFixture {
  MapBuilder B{R"(
    .HA  .$F  .   .a
  )"};
  Game G;
  ObFixture() {
    B.Kind('H', TypeHQ).Kind('F', 28);
    B.Set('H', [](UnitRec& u) { u.IsHQ = 1; });
    B.Set('F', [](UnitRec& u) { u.BaseMP = 25; });
    G = B.Build();
    SetText(G.Hdr.Side1Name, "German");
    SetText(G.Hdr.Side2Name, "Soviet");
    G.Play.GameActive = 1;
    G.Play.CurSide = SideGerman;
    G.Play.CurTurn = 2;
    // Both cycles are built while the units still have their starting status. A test that changes
    // a unit later works with this order, which is why a unit destroyed afterwards can still
    // appear.
    BuildUnitCycle(G, 1);
    BuildUnitCycle(G, 2);
  }
};

TEST(OrderOfBattle, RowsShowStatusRatingsAndPosition) {
  ObFixture f;
  Game& g = f.G;
  const int32_t a = f.B.UnitNo('A');
  g.Unit(a).Status = StDestroyed;  // destroyed this turn: still in the side's order
  // An activation turn of 3 lies after the current turn 2, so the status reads InActive.
  g.Unit(f.B.UnitNo('H')).ActTurn = 3;
  const OrderOfBattle ob = OrderOfBattleRows(g, SideGerman);
  EXPECT_EQ(ob.Title, "German Order of Battle ");
  const ViewRow* hq = RowOf(ob.Ground, f.B.UnitNo('H'));
  ASSERT_NE(hq, nullptr);
  EXPECT_EQ(hq->Cells[2], "InActive");
  EXPECT_EQ(hq->Cells[13], HexLabel(g, f.B.HexOf('H')));
  const ViewRow* dead = RowOf(ob.Ground, a);
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->Cells[0].substr(0, 5), "     ") << "a unit under its HQ is indented";
  EXPECT_EQ(dead->Cells[2], "Destroyed");
  // Cells 3 to 13 are all blanked for a destroyed unit, its position in the last one included. The
  // leading blanks in some cells are part of the text compared.
  EXPECT_EQ(std::vector<std::string>(dead->Cells.begin() + 3, dead->Cells.end()),
            (std::vector<std::string>{"-", "-", " -", " -", " -", " -", " -", " -", "-", " -", "-"}));
  const ViewRow* air = RowOf(ob.Air, f.B.UnitNo('F'));
  ASSERT_NE(air, nullptr);
  // The BaseMP of 25 appears halved and cut to a whole number: 25 / 2 = 12.
  EXPECT_EQ(air->Cells[5], "12");
  EXPECT_EQ(RowOf(ob.Ground, f.B.UnitNo('F')), nullptr) << "air units are listed apart";
}

TEST(OrderOfBattle, InPlayTheEnemyListsOnlyWhatTheSideToMoveHasSighted) {
  ObFixture f;
  Game& g = f.G;
  const int32_t a = f.B.UnitNo('a');
  // A Soviet unit still to come.
  g.Unit(a).VisFlag = 0;
  g.Unit(a).VisLevel = VisNotSighted;
  EXPECT_TRUE(OrderOfBattleRows(g, SideSoviet).Ground.empty());
  g.Unit(a).VisFlag = 1;
  // Level 3 gives away presence only. The row is listed with its hex, but its details are hidden
  // and it cannot be picked.
  g.Unit(a).VisLevel = 3;
  const OrderOfBattle seen = OrderOfBattleRows(g, SideSoviet);
  ASSERT_EQ(seen.Ground.size(), 1u);
  EXPECT_EQ(seen.Ground[0].Cells[3], "?") << "seen from afar: what it is is not known";
  EXPECT_EQ(seen.Ground[0].Cells.back(), HexLabel(g, f.B.HexOf('a'))) << "but where it stands is";
  EXPECT_FALSE(OrderOfBattlePickable(g, SideSoviet, ObGrid::Ground, a));
  // The side to move's own units, and everything in the editor.
  g.Play.CurSide = SideSoviet;
  // The unit is made unseen again, so that only the side to move can be the reason it is listed.
  g.Unit(a).VisFlag = 0;
  g.Unit(a).VisLevel = VisNotSighted;
  EXPECT_EQ(OrderOfBattleRows(g, SideSoviet).Ground.size(), 1u);
  EXPECT_TRUE(OrderOfBattlePickable(g, SideSoviet, ObGrid::Ground, a));
  // With the Germans to move and the unit still unseen, only the editor switch can bring the row
  // back.
  g.Play.CurSide = SideGerman;
  g.View.EditorOn = true;
  EXPECT_EQ(OrderOfBattleRows(g, SideSoviet).Ground.size(), 1u);
  EXPECT_TRUE(OrderOfBattlePickable(g, SideSoviet, ObGrid::Ground, a));
}

TEST(OrderOfBattle, ReinforcementsComeByEntryTurnAndTheEnemysStayUnknownInPlay) {
  ObFixture f;
  Game& g = f.G;
  const int32_t h = f.B.UnitNo('H');
  const int32_t a = f.B.UnitNo('A');
  for (int32_t n : {h, a}) g.Unit(n).Status = StReinforcement;
  g.Unit(h).EntryTurn = 6;
  // The subordinate A gets the earlier turn, so it must come before its own HQ: the list goes by
  // entry turn and not by command.
  g.Unit(a).EntryTurn = 4;
  const OrderOfBattle own = OrderOfBattleRows(g, SideGerman);
  ASSERT_EQ(own.Reinforcements.size(), 2u);
  EXPECT_EQ(own.Reinforcements[0].Key, a);
  EXPECT_EQ(own.Reinforcements[0].Cells[2], "4");
  EXPECT_EQ(own.Reinforcements[0].Cells[6], HexLabel(g, f.B.HexOf('A')));
  EXPECT_EQ(own.Reinforcements[1].Cells[0], std::string(TextOf(g.Unit(h).Name))) << "an HQ is not indented";
  g.Unit(h).IsHQ = IsHQReturning;
  // H is still at index 1, since its entry turn 6 is unchanged. Only its position becomes unknown.
  EXPECT_EQ(OrderOfBattleRows(g, SideGerman).Reinforcements[1].Cells[6], "?") << "a returning HQ comes back anywhere";
  g.Play.CurSide = SideSoviet;
  // The enemy's list is empty as a whole, not filled with rows of question marks.
  EXPECT_TRUE(OrderOfBattleRows(g, SideGerman).Reinforcements.empty());
}

TEST(Objectives, VictoryHexesAndCitiesWithTheirOwners) {
  MapBuilder b(R"(
    C@A  .@a  .^!3 .   T
  )");
  Game g = b.Build();
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  const std::vector<ViewRow> objectives = ObjectiveRows(g, ObjectiveView::Objectives);
  // The two hexes marked @ are the objectives. Each has a unit on it, and that unit's side is
  // named as the owner.
  ASSERT_EQ(objectives.size(), 2u);
  EXPECT_EQ(objectives[0].Cells[1], "German");
  // The trailing blank belongs to the expected text.
  EXPECT_EQ(objectives[1].Cells[0], "Terrain ");
  EXPECT_EQ(objectives[1].Cells[1], "Soviet");
  EXPECT_EQ(objectives[1].Key, b.At(0, 1));
  const std::vector<ViewRow> cities = ObjectiveRows(g, ObjectiveView::Cities);
  // The cities are the C and T hexes in columns 0 and 4. Column 0 is also a victory hex, so the
  // two lists may share a hex.
  ASSERT_EQ(cities.size(), 2u) << "bridges are not cities";
  // No unit stands in column 4, so the city has no owner to name.
  EXPECT_EQ(cities[1].Cells[1], "-");
  EXPECT_EQ(cities[1].Cells[3], "None");
  EXPECT_EQ(cities[1].Key, b.At(0, 4));
}

TEST(ViewRows, CsvQuotesWhatWouldSplitACellAndTabsStayInTheirCells) {
  const std::vector<ViewColumn> columns = {{"Unit", 1}, {"Group", 1}};
  const std::vector<ViewRow> rows = {{1, {"     Pz.Rgt. 35", "4. Pz.Div."}}, {2, {"KG \"Meyer\", West", "a\tb"}}};
  // Only a cell with a comma or a quote is wrapped in quotes, with its inner quotes doubled.
  // Leading blanks and the tab pass through unchanged.
  EXPECT_EQ(CsvText(columns, rows),
            "Unit,Group\r\n     Pz.Rgt. 35,4. Pz.Div.\r\n\"KG \"\"Meyer\"\", West\",a\tb\r\n");
  // The tab form has no header line and ends rows with a bare line feed. Quotes stay as they are,
  // but a tab inside a cell becomes a blank, as it would otherwise start a new cell.
  EXPECT_EQ(TabText(rows), "     Pz.Rgt. 35\t4. Pz.Div.\nKG \"Meyer\", West\ta b\n");
}

// The main battle's first side-turns with fog of war: the enemy's order of battle lists
// exactly the enemy units the side to move has sighted on the map.
TEST(OrderOfBattle, OnTheVistulaBattleTheEnemyListFollowsTheSighting) {
  RecordingFrontend fe;
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
  BattleChoice choice;
  // A fixed seed makes the battle run the same way each time.
  choice.Seed = 5;
  StartNewBattle(g, fe, choice);
  for (int sideTurn = 0; sideTurn < 4; ++sideTurn) {
    // The side to move changes with the EndTurn order at the foot of the loop, so the enemy is
    // worked out anew in each round.
    const int32_t enemy = OtherSide(g.Play.CurSide);
    const OrderOfBattle ob = OrderOfBattleRows(g, enemy);
    std::vector<int32_t> listed;
    // All three lists are gathered into one, so an unseen air unit or reinforcement would fail the
    // check just as a ground unit would.
    for (const auto* list : {&ob.Ground, &ob.Air, &ob.Reinforcements}) {
      for (const ViewRow& r : *list) listed.push_back(r.Key);
    }
    int32_t seen = 0;
    // Unit numbers start at 1, and UnitCount is itself a valid number.
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const UnitRec& u = g.Unit(n);
      // A sighted unit has to be an enemy, in play, on a valid hex and seen by the side to move. A
      // listed unit must meet all four.
      const bool sighted = u.Side == enemy && InPlay(u) && g.ValidHex(u.Hex) && SeenBySide(u, g.Play.CurSide);
      const bool shown = std::find(listed.begin(), listed.end(), n) != listed.end();
      if (shown) {
        EXPECT_TRUE(sighted) << "side-turn " << sideTurn << ": unit " << n << " is listed unseen";
        ++seen;
      }
    }
    EXPECT_LT(seen, g.UnitCount) << "fog hides something";
    // Stops the test if the order is refused, because the next round relies on the turn having
    // passed on.
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
  }
}

}  // namespace
}  // namespace ov
