// The computer and the ground adjutant keep a formation in its command net: a unit does not
// march out of the net its HQ spreads, nor does the HQ march away from its units, so that
// both are in command and supply when the next side-turn begins.

#include <gtest/gtest.h>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "ai/MoveTask.h"
#include "ai/Objectives.h"
#include "ai/TaskUnits.h"
#include "command/UnitCycle.h"
#include "orders/Orders.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "session/Driver.h"
#include "state/Text.h"
#include "turn/CommandSupply.h"

namespace ov {
namespace {

// A Soviet Army HQ on a road that leads east to the supply edge and a victory hex at its far
// end; a fast unit south-east of the HQ that could reach beyond the HQ's radius, and a slow
// one south-west of it.
MapBuilder ArmyOnTheRoad() {
  MapBuilder b(R"(
    .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
      .=  .=  .=h .=  .=  .=  .=  .=  .=  .=  .=  .=  .=  .=  .=  .=@
    .b  .   .   .   .a  .   .   .   .   .   .   .   .   .   .   .
  )");
  b.Kind('h', TypeHQ);
  b.Set('h', [](UnitRec& u) { u.UnitSize = 3; });
  b.Set('a', [](UnitRec& u) { u.BaseMP = u.MPAllow = u.MPLeft = 12; });
  return b;
}

// The Soviet side-turn of turn 3 begun: zones of control and command and supply as fixed at
// its start. adjutant: the player's side, which the ground adjutant moves.
Game SovietSideTurn(const MapBuilder& b, bool adjutant) {
  Game g = b.Build();
  g.Hdr.MaxTurns = 20;
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  g.View.MapLoaded = true;
  g.View.SoundOn = 0;
  g.Play.GameActive = 1;
  g.Play.CurSide = SideSoviet;
  g.Play.CurTurn = 3;
  g.Set.WeatherOn = 0;
  g.Set.ComputerSide = adjutant ? 3 : SideSoviet;
  g.Play.AIPlaying = adjutant ? 0 : SideSoviet;
  BuildUnitCycle(g, 1);
  BuildUnitCycle(g, 2);
  ComputeZonesOfControl(g);
  RecordingFrontend fe;
  ComputeCommandSupply(g, fe, SideSoviet, 0);
  return g;
}

void MoveSovietSide(Game& g, Frontend& fe, bool adjutant) {
  if (adjutant) {
    ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::GroundAdjutant}));
    return;
  }
  AssignObjectives(g, fe, 3);
  MoveTask(g, fe, TaskLine);
  MoveTask(g, fe, TaskHQ);
}

bool InItsNet(const Game& g, int32_t unit) {
  return g.Hex(g.Unit(unit).Hex).CSNetMark[static_cast<size_t>(NetLevel(g, unit))] != 0;
}

TEST(CommandNetMoves, AUnitMarchesToTheEdgeOfItsNetAndNoFurther) {
  const MapBuilder b = ArmyOnTheRoad();
  for (const bool adjutant : {false, true}) {
    Game g = SovietSideTurn(b, adjutant);
    const int32_t hq = b.UnitNo('h');
    const int32_t unit = b.UnitNo('a');
    ASSERT_EQ(g.Unit(unit).CSSrc, hq);
    RecordingFrontend fe;
    MoveSovietSide(g, fe, adjutant);
    const char* who = adjutant ? "the adjutant" : "the computer";
    EXPECT_GT(HexRowCol(g, g.Unit(unit).Hex).Col, HexRowCol(g, b.HexOf('a')).Col) << who << ": it went on";
    // Where the net fixed at the start of the side-turn still reached.
    EXPECT_TRUE(InItsNet(g, unit)) << who << " took it to " << HexLabel(g, g.Unit(unit).Hex);
    ComputeCommandSupply(g, fe, SideSoviet, 0);
    EXPECT_EQ(g.Unit(unit).CSSrc, hq) << who << ": in command and supply at the next start";
  }
}

TEST(CommandNetMoves, AnHQDoesNotMarchAwayFromItsUnits) {
  MapBuilder b = ArmyOnTheRoad();
  // The units have moved already; the HQ alone follows the road to the objective, far enough
  // to leave the slow unit behind.
  b.Set('a', [](UnitRec& u) { u.Moved = 1; });
  b.Set('b', [](UnitRec& u) { u.Moved = 1; });
  for (const bool adjutant : {false, true}) {
    Game g = SovietSideTurn(b, adjutant);
    const int32_t hq = b.UnitNo('h');
    const int32_t unit = b.UnitNo('b');
    RecordingFrontend fe;
    MoveSovietSide(g, fe, adjutant);
    const char* who = adjutant ? "the adjutant" : "the computer";
    EXPECT_NE(g.Unit(hq).Hex, b.HexOf('h')) << who << ": the HQ went on";
    EXPECT_LE(HexDistance(g, g.Unit(hq).Hex, g.Unit(unit).Hex, HexDistanceGrid), CommandRadius(g, hq)) << who;
    ComputeCommandSupply(g, fe, SideSoviet, 0);
    EXPECT_EQ(g.Unit(unit).CSSrc, hq) << who << ": in command and supply at the next start";
  }
}

}  // namespace
}  // namespace ov
