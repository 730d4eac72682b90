/*
 * Moves one unit on a small map and looks for the supply warning in the log directly after the
 * move. The warning is due only when the mover is an HQ and its new hex has neither road nor rail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"

namespace ov {
namespace {

TEST(HQSupplyWarning, AnHQMovedOffRoadAndRailWarnsAtOnceThatItsUnitsWillBeCutOff) {
  // H, a German HQ, and A, a battalion, stand on a road that ends two hexes on; the rail
  // line runs below.
  struct Case {
    const char* Name;
    char Mover;
    int32_t Row, Col;  // where it moves
    bool Warned;
  };
  // The last two cases end on the same bare hex and differ only in who moves there.
  const Case cases[] = {
      {"HQ along the road", 'H', 0, 1, false},
      {"HQ onto the rail line", 'H', 1, 1, false},
      {"HQ off road and rail", 'H', 0, 3, true},
      {"a unit that is no HQ", 'A', 0, 3, false},
  };
  for (const Case& c : cases) {
    MapBuilder b(R"(
      .=H  .=  .   .   .
        .+A  .+  .   .   .
    )");
    b.Kind('H', 1);
    Game g = b.Build();
    g.Hdr.MaxTurns = 10;
    g.Play.GameActive = 1;
    g.Play.CurSide = 1;
    g.Play.CmdMode = CmdUnit;
    g.Set.ComputerSide = 3;
    g.Set.VarFogOfWar = 0;
    g.View.MapLoaded = true;
    // Built units have no zones yet; they are worked out before the recording starts and the move
    // is made.
    ComputeZonesOfControl(g);
    RecordFromHere(g, 5);
    RecordingFrontend fe;
    const int32_t unit = b.UnitNo(c.Mover);
    ASSERT_TRUE(Apply(g, fe, {OrderKind::SelectUnit, unit})) << c.Name;
    ASSERT_TRUE(Apply(g, fe, {OrderKind::Move, unit, b.At(c.Row, c.Col)})) << c.Name;
    // Without this check a move that stopped short could pass for one that rightly gave no
    // warning.
    ASSERT_EQ(g.Unit(unit).Hex, b.At(c.Row, c.Col)) << c.Name;
    const std::string warning = "Warning: " + std::string(TextOf(g.Unit(unit).Name)) +
                                " is off road and rail and can trace no supply: its units will be out of command "
                                "and supply from the next side-turn.";
    // Searches the whole log, so a warning at any point of the selection or move counts.
    const bool warned = std::find(fe.Log.begin(), fe.Log.end(), warning) != fe.Log.end();
    EXPECT_EQ(warned, c.Warned) << c.Name;
    if (c.Warned) {
      EXPECT_EQ(fe.Statuses.back().Text, warning) << "the last word in the command bar";
    }
  }
}

}  // namespace
}  // namespace ov
