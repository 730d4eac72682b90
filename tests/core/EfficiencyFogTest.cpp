// What the side to move reads of an enemy unit is the same on the unit panel (pointed at or
// clicked) and in the order of battle: efficiency only once the unit's stack has fought,
// strengths only when it is seen in full.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RecordingFrontend.h"
#include "TempDir.h"
#include "command/UnitPanel.h"
#include "orders/BattleStart.h"
#include "rules/UnitKinds.h"
#include "session/OpenScenario.h"
#include "state/Game.h"
#include "views/OrderOfBattle.h"

namespace ov {
namespace {

struct Sighting {
  const char* What;
  int32_t VisLevel;
  int32_t Combats;
  bool EfficiencyShown;
  bool StrengthShown;
};

// The ground row of unit in side's order of battle.
const ViewRow* GroundRowOf(const OrderOfBattle& ob, int32_t unit) {
  for (const ViewRow& r : ob.Ground) {
    if (r.Key == unit) return &r;
  }
  return nullptr;
}

TEST(EfficiencyFog, PanelAndOrderOfBattleAgreeOnWhatAnEnemyUnitShows) {
  TempDir program;
  std::filesystem::create_directories(program.Path / "Battles");
  for (const char* f : {"Training.scn", "ov.set", "ov.sdx"}) {
    std::filesystem::copy_file(std::filesystem::path(ORDAVIN_RUN_DIR) / "Battles" / f, program.Path / "Battles" / f);
  }
  Game g;
  g.AppDir = program.Str();
  RecordingFrontend fe;
  ASSERT_TRUE(OpenScenario(g, fe, program / "Battles/Training.scn", true));
  BattleChoice c;
  c.Seed = 9;
  c.VarFogOfWar = 2;
  StartNewBattle(g, fe, c);
  ASSERT_EQ(g.Play.CurSide, SideSoviet);
  // A German ground unit alone in its hex, and one of the Soviets' own.
  int32_t enemy = 0;
  int32_t own = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (!InPlay(u) || !g.ValidHex(u.Hex) || IsAirUnit(u) || g.Hex(u.Hex).UnitCnt != 1) continue;
    if (u.Side == SideGerman && enemy == 0) enemy = n;
    if (u.Side == SideSoviet && own == 0) own = n;
  }
  ASSERT_NE(enemy, 0);
  ASSERT_NE(own, 0);
  UnitRec& u = g.Unit(enemy);
  const Sighting cases[] = {
      {"seen in full, never engaged", 1, 0, false, true},
      {"seen in full, engaged", 1, 1, true, true},
      {"only identified", 2, 1, false, false},
  };
  for (const Sighting& s : cases) {
    u.VisFlag = 1;
    u.VisLevel = s.VisLevel;
    u.CombatsTotal = s.Combats;
    const std::string hovered = UnitPanelOf(g, u.Hex, 0).Efficiency.Text;
    const std::string clicked = UnitPanelOf(g, u.Hex, enemy).Efficiency.Text;
    const OrderOfBattle ob = OrderOfBattleRows(g, SideGerman);
    const ViewRow* row = GroundRowOf(ob, enemy);
    ASSERT_NE(row, nullptr) << s.What << ": a sighted unit is listed";
    const std::string listed = row->Cells[3];
    EXPECT_EQ(hovered, clicked) << s.What;
    EXPECT_EQ(hovered == "Ef:?", !s.EfficiencyShown) << s.What << ": " << hovered;
    EXPECT_EQ(listed == "?", !s.EfficiencyShown) << s.What << ": " << listed;
    if (s.EfficiencyShown) {
      EXPECT_EQ("Ef:" + listed, hovered) << s.What;
    }
    EXPECT_EQ(UnitPanelOf(g, u.Hex, enemy).Attack.Text == "Atk:?", !s.StrengthShown) << s.What;
    EXPECT_EQ(row->Cells[5] == "?", !s.StrengthShown) << s.What << ": " << row->Cells[5];
  }
  // The side's own units show everything, fought or not.
  const OrderOfBattle ours = OrderOfBattleRows(g, SideSoviet);
  const ViewRow* mine = GroundRowOf(ours, own);
  ASSERT_NE(mine, nullptr);
  EXPECT_NE(mine->Cells[3], "?");
  EXPECT_EQ("Ef:" + mine->Cells[3], UnitPanelOf(g, g.Unit(own).Hex, 0).Efficiency.Text);
}

}  // namespace
}  // namespace ov
