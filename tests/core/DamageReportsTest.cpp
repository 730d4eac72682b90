#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/HexBar.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "views/Objectives.h"
#include "views/OrderOfBattle.h"

namespace ov {
namespace {

constexpr size_t DamageColumn = 3;

// A German sapper A on the rail line through the town, the Germans to move.
Game TownWithSappers(const MapBuilder& b) {
  Game g = b.Build();
  g.Hdr.MaxTurns = 10;
  g.Play.GameActive = 1;
  g.Play.CurSide = 1;
  g.Set.MsgDelay = 0;
  g.View.MapLoaded = true;
  RecordFromHere(g, 7);
  return g;
}

TEST(DamageReports, ADemolitionShowsAtOnceAndEveryReportOfTheTownAgrees) {
  MapBuilder b("T+A  .+  .");
  b.Set('A', [](UnitRec& u) {
    u.Dmo = 1;
    u.MPLeft = 13;
  });
  Game g = TownWithSappers(b);
  RecordingFrontend fe;
  const int32_t town = b.HexOf('A');
  ASSERT_EQ(ObjectiveRows(g, ObjectiveView::Cities).at(0).Cells[DamageColumn], "None");
  g.Rng.Script({7});  // 7 + 1, one more for good efficiency: above 7, the charges blow
  ASSERT_TRUE(Apply(g, fe, {OrderKind::Demolish, b.UnitNo('A')}));
  ASSERT_EQ(g.Hex(town).BombDmg, 1);

  // The bar under the map is shown again for the hex after the damage, with its tag.
  ASSERT_FALSE(fe.HexBars.empty());
  EXPECT_EQ(fe.HexBars.back(), town);
  EXPECT_NE(HexBarText(g, town).find("[BD]"), std::string::npos);
  // The cities list says so too, as the bar does; bombing's rubble is told apart.
  EXPECT_EQ(ObjectiveRows(g, ObjectiveView::Cities).at(0).Cells[DamageColumn], "[BD]");
  g.City(g.Hex(town).CityIdx).CityDmg = 1;
  EXPECT_EQ(ObjectiveRows(g, ObjectiveView::Cities).at(0).Cells[DamageColumn], "Rubble");
  // And the history keeps it for both sides.
  ASSERT_EQ(g.Play.Events.size(), 1u);
  EXPECT_EQ(g.Play.Events[0].Hex, town);
  EXPECT_EQ(g.Play.Events[0].Text, "Rail line cut by demolitions");
  EXPECT_EQ(g.Play.Events[0].KnownTo, KnownToBoth);
}

TEST(DamageReports, TheCodesOfTheListsAndTheBarAreExplained) {
  const auto tipOf = [](const std::vector<ViewColumn>& columns, const std::string& title) {
    const auto c = std::find_if(columns.begin(), columns.end(), [&](const ViewColumn& v) { return v.Title == title; });
    return c == columns.end() ? std::string() : c->Tip;
  };
  const std::vector<ViewColumn>& cities = ObjectiveColumns(ObjectiveView::Cities);
  for (const char* code : {"Rubble", "[BD]", "City Damaged"}) {
    EXPECT_NE(tipOf(cities, "Damage").find(code), std::string::npos) << code;
  }
  EXPECT_NE(tipOf(cities, "Supply").find("Festung"), std::string::npos);
  for (const char* code : {"OK:", "RS:", "X:"}) {
    EXPECT_NE(tipOf(OrderOfBattleColumns(ObGrid::Ground), "C/S").find(code), std::string::npos) << code;
  }
  for (const char* code : {"[BD]", "[Engr]"}) EXPECT_NE(HexBarLegend().find(code), std::string::npos) << code;
}

}  // namespace
}  // namespace ov
