/*
 * Tries the computer opponent on small drawn maps, from the dice behind its style up to a whole
 * side-turn. The map tests hand a picture to Acting, which turns it into a running battle with the
 * computer to move, and then either ask one decision function for its answer or let a task give
 * real orders. Where a choice depends on what a unit can reach, Ready has to select that unit
 * first. Scripted random draws put a roll right beside a limit. The closing test runs a full
 * session and checks by state hash that replaying its order log gives the same battle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "ai/ComputerAir.h"
#include "ai/ComputerAttacks.h"
#include "ai/ComputerEngineering.h"
#include "ai/ComputerOrders.h"
#include "ai/MoveRules.h"
#include "ai/MoveTask.h"
#include "ai/Objectives.h"
#include "ai/Style.h"
#include "ai/TaskUnits.h"
#include "command/UnitCycle.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "rules/ZonesOfControl.h"
#include "session/Driver.h"
#include "session/Replay.h"
#include "state/Text.h"
#include "state/Vocab.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// The computer acting for side in the battle of the picture.
Game Acting(const MapBuilder& b, int32_t side, int32_t turn = 1, int32_t maxTurns = 20) {
  Game g = b.Build();
  g.Hdr.MaxTurns = maxTurns;
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  g.View.MapLoaded = true;
  g.View.SoundOn = 0;
  g.Play.GameActive = 1;
  g.Play.CurSide = side;
  g.Play.CurTurn = turn;
  g.Set.WeatherOn = 0;
  // Both fields name the acting side here. Tests of the ground adjutant overwrite them afterwards
  // with 3 and 0, so that the side to move counts as the player's.
  g.Set.ComputerSide = side;
  g.Play.AIPlaying = side;
  BuildUnitCycle(g, 1);
  BuildUnitCycle(g, 2);
  // Zones depend on where the units stand, so a test that moves a unit by hand afterwards must
  // compute them again. Command and supply are not determined here: units keep the nonzero CSSrc
  // from the builder, and a test cuts one off by writing 0.
  ComputeZonesOfControl(g);
  return g;
}

// The unit selected alone with its reach, as the computer moves it.
void Ready(Game& g, Frontend& fe, int32_t unit) {
  SetCommandMode(g, fe, CmdUnit);
  // A failed ASSERT leaves just this helper, not the test that called it. The reach belongs to the
  // unit selected last, so call this again before asking for another unit's choice.
  ASSERT_TRUE(SelectForMove(g, fe, unit));
}

// Draws up to 70 give Defensive and 71 to 99 Aggressive. The draw 170 must fall with 70, as it
// does when the hundreds are dropped.
TEST(ComputerStyle, BalancedDrawsItsStyleAnewForEveryDecision) {
  Game g;
  g.Set.AIStyle = StyleBalanced;
  g.Rng.Script({70, 71, 170, 99});
  EXPECT_EQ(EffectiveStyle(g), StyleDefensive);
  EXPECT_EQ(EffectiveStyle(g), StyleAggressive);
  EXPECT_EQ(EffectiveStyle(g), StyleDefensive);
  EXPECT_EQ(EffectiveStyle(g), StyleAggressive);
  g.Rng.Script({70});
  for (int32_t style : {StyleAggressive, StyleDefensive}) {
    g.Set.AIStyle = style;
    EXPECT_EQ(EffectiveStyle(g), style);
  }
  EXPECT_EQ(g.Rng.ScriptedLeft(), 1u);  // a set style draws nothing
}

TEST(ComputerStyle, ProgressIsTheQuarterOfTheBattleReached) {
  struct Case {
    int32_t Turn;
    int32_t Progress;
  };
  Game g;
  g.Hdr.MaxTurns = 20;
  // With 20 turns a quarter is 5 turns long. The cases take the first and last turn of each
  // quarter, where an error of one in the rounding would show.
  for (const Case c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}, Case{15, 3}, Case{16, 4}, Case{20, 4}}) {
    g.Play.CurTurn = c.Turn;
    EXPECT_EQ(GameProgress(g), c.Progress) << "turn " << c.Turn;
  }
}

// The limits are 75, 50 and 25 for the first three quarters, and a roll below the limit drops the
// action. Aggressive turns the draw 63 into 63 + 11 = 74, which drops on turn 1, while 64 gives 75
// and passes. Likewise 38 gives 49 and 39 gives 50 on turn 6.
TEST(ComputerStyle, TheChanceTestHoldsBackByProgressAndNeverInTheLastQuarter) {
  struct Case {
    int32_t Turn;
    int32_t Raw;  // the roll's draw; Aggressive adds 11
    bool Drops;
  };
  Game g;
  g.Hdr.MaxTurns = 20;
  g.Set.AIStyle = StyleAggressive;
  for (const Case c : {Case{1, 63, true}, Case{1, 64, false}, Case{6, 38, true}, Case{6, 39, false},
                       Case{11, 13, true}, Case{11, 14, false}}) {
    g.Play.CurTurn = c.Turn;
    g.Rng.Script({c.Raw});
    EXPECT_EQ(ChanceTestDrops(g), c.Drops) << "turn " << c.Turn << " roll " << c.Raw;
  }
  g.Play.CurTurn = 16;
  for (int32_t style : {StyleBalanced, StyleDefensive}) {
    g.Set.AIStyle = style;
    g.Rng.Script({0, 0});
    EXPECT_FALSE(ChanceTestDrops(g));
    EXPECT_EQ(g.Rng.ScriptedLeft(), 2u);
    // The last quarter leaves both scripted draws unread. A new generator discards them, so the
    // count in the next pass does not depend on leftovers.
    g.Rng = Random(1);
  }
  g.Rng.Script({0, 0, 0});
  // The same draw of 0 shows the shift by style: it counts as 1 for Balanced, 10 more for
  // Aggressive and 10 less for Defensive. The result may therefore be negative.
  EXPECT_EQ(ChanceRoll(g, StyleAggressive), 11);
  EXPECT_EQ(ChanceRoll(g, StyleBalanced), 1);
  EXPECT_EQ(ChanceRoll(g, StyleDefensive), -9);
}

TEST(ComputerTasks, EachUnitMovesInTheTaskOfItsKindOnlyWhileItMayMove) {
  MapBuilder b(R"(
    .HAB  .CDE  .Fa  .
  )");
  b.Kind('H', TypeHQ);
  b.Kind('C', 15);  // artillery: a support unit
  b.Kind('D', 28);  // a fighter wing
  b.Kind('E', TypePartisan);
  b.Set('E', [](UnitRec& u) { u.UnitClass = ClassPartisans; });
  b.Set('F', [](UnitRec& u) { u.AIObjKind = 3; });
  b.Set('B', [](UnitRec& u) { u.CSSrc = 0; });
  Game g = Acting(b, SideGerman);
  struct Case {
    char Unit;
    int32_t Task;
  };
  const std::vector<Case> moving = {{'H', TaskHQ}, {'A', TaskLine}, {'C', TaskSupport}, {'E', TaskPartisan},
                                    {'F', TaskMarch}};
  for (const Case c : moving) {
    // Walking the whole range of tasks shows that a unit belongs to its own task and to no other;
    // a unit claimed by two tasks would be offered for moving twice.
    for (int32_t task = TaskHQ; task <= TaskSupport; ++task) {
      EXPECT_EQ(IsTaskUnit(g, b.UnitNo(c.Unit), task), task == c.Task) << c.Unit << " in task " << task;
    }
  }
  // Three different reasons to be left out: B has no command and supply source, D is an air wing,
  // and a belongs to the other side.
  for (char never : {'B', 'D', 'a'}) {
    for (int32_t task = TaskHQ; task <= TaskSupport; ++task) EXPECT_FALSE(IsTaskUnit(g, b.UnitNo(never), task));
  }
  g.Unit(b.UnitNo('A')).Moved = 1;
  // The battle is in turn 1, so an ActTurn of 2 lies in the future and keeps the HQ out of its
  // task although it has not moved.
  g.Unit(b.UnitNo('H')).ActTurn = 2;
  EXPECT_FALSE(IsTaskUnit(g, b.UnitNo('A'), TaskLine));
  EXPECT_FALSE(IsTaskUnit(g, b.UnitNo('H'), TaskHQ));
}

// A Soviet Army HQ, one of its units, and an objective far to the east.
MapBuilder ObjectiveMap(int32_t hqSize) {
  MapBuilder b(R"(
    .   .   .   .   .   .   .   .
      .   .h  .a  .   .   .   .   .@
    .   .   .   .   .   .   .   .
  )");
  b.Kind('h', TypeHQ);
  b.Set('h', [hqSize](UnitRec& u) { u.UnitSize = hqSize; });
  return b;
}

TEST(ComputerSovietMoves, AnHQWithoutObjectiveHoldsAndSoDoItsUnits) {
  const MapBuilder b = ObjectiveMap(4);  // neither Front nor Army: never given an objective
  Game g = Acting(b, SideSoviet);
  RecordingFrontend fe;
  // Runs the assignment for HQ sizes 2 and 3, Front and Army. The HQ of size 4 fits neither pass,
  // so its AITarget stays at -1, and its unit, which follows the HQ's objective, has nowhere to go
  // either.
  AssignObjectives(g, fe, 2);
  AssignObjectives(g, fe, 3);
  const int32_t hq = b.UnitNo('h');
  const int32_t unit = b.UnitNo('a');
  EXPECT_EQ(g.Unit(hq).AITarget, -1);
  Ready(g, fe, hq);
  EXPECT_EQ(SovietMoveChoice(g, hq, TaskHQ, false), -1);
  Ready(g, fe, unit);
  EXPECT_EQ(SovietMoveChoice(g, unit, TaskLine, false), -1);
  MoveTask(g, fe, TaskLine);
  MoveTask(g, fe, TaskHQ);
  EXPECT_EQ(g.Unit(hq).Hex, b.HexOf('h'));
  EXPECT_EQ(g.Unit(unit).Hex, b.HexOf('a'));
}

TEST(ComputerSovietMoves, AnArmyObjectiveDrawsTheUnitsOfItsHQ) {
  const MapBuilder b = ObjectiveMap(3);
  Game g = Acting(b, SideSoviet);
  RecordingFrontend fe;
  AssignObjectives(g, fe, 3);
  int32_t objective = -1;
  // The picture has a single victory hex, so the scan finds the one objective the Army HQ can be
  // given.
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (g.Hex(h).HexVP != 0) objective = h;
  }
  EXPECT_EQ(g.Unit(b.UnitNo('h')).AITarget, objective);
  const int32_t unit = b.UnitNo('a');
  const int32_t before = HexDistance(g, g.Unit(unit).Hex, objective);
  MoveTask(g, fe, TaskLine);
  EXPECT_LT(HexDistance(g, g.Unit(unit).Hex, objective), before);
  EXPECT_EQ(g.Unit(unit).Moved, 1);
  // The computer's orders are logged as its own.
  ASSERT_FALSE(g.Record.Orders.empty());
  for (const Order& o : g.Record.Orders) EXPECT_EQ(o.By, SideSoviet);
}

TEST(ComputerSovietMoves, ACandidateMustBeatStayingStrictlyAndTheLowestHexWinsATie) {
  const MapBuilder b = ObjectiveMap(3);
  Game g = Acting(b, SideSoviet);
  RecordingFrontend fe;
  const int32_t unit = b.UnitNo('a');
  // Every neighbour of the objective is as near to it as the unit's own hex.
  g.Unit(b.UnitNo('h')).AITarget = b.At(1, 3);
  Ready(g, fe, unit);
  EXPECT_EQ(SovietMoveChoice(g, unit, TaskLine, false), -1);
  // From farther away the objective and the neighbours of it the unit reaches score alike:
  // the lowest index wins.
  const int32_t target = b.At(1, 5);
  g.Unit(b.UnitNo('h')).AITarget = target;
  Ready(g, fe, unit);
  std::vector<int32_t> tied;
  // HexDistance without a grid argument counts the target and its direct neighbours alike as 0
  // away, which is what makes the tie. Hex numbers run row by row, so among the tied hexes the
  // upper row comes first and its left hex, column 5, before column 6.
  for (int32_t h : CandidateHexes(g, unit)) {
    if (HexDistance(g, h, target) == 0) tied.push_back(h);
  }
  ASSERT_GE(tied.size(), 3u);
  EXPECT_EQ(SovietMoveChoice(g, unit, TaskLine, false), tied.front());
  EXPECT_EQ(tied.front(), b.At(0, 5));
}

// The last unit on a victory hex it has just taken, and an empty victory hex ahead that its
// Army HQ makes the next objective: a unit that defends better than it attacks, tempted by the
// empty hex as much as by the one it holds, or the Army HQ itself, left alone by its corps, to
// which a lone hex is worth leaving at any price.
TEST(ComputerSovietMoves, TheLastUnitOnAVictoryHexHoldsItForTheComputerAndTheAdjutant) {
  struct Case {
    const char* What;
    const char* Picture;
    char Last;
    int32_t Task;
  };
  const Case cases[] = {
      {"a line unit", R"(
    .   .   .   .   .   .   .   .   .
      .h  .   .@a .   .@  .   .   .   .
    .   .   .   .   .   .   .   .   .
  )",
       'a', TaskLine},
      {"an HQ", R"(
    .   .   .   .   .   .   .   .   .
      .-  .-  .-  .-@h .-  .-@ .-  .-  .-
    .   .   .   .   .   .   .   .   .
  )",
       'h', TaskHQ},
  };
  for (const Case& c : cases) {
    MapBuilder b(c.Picture);
    b.Kind('h', TypeHQ);
    b.Set('h', [](UnitRec& u) { u.UnitSize = 3; });
    // A weak attack makes the unit prefer defending, so the empty victory hex attracts it as much
    // as its own. Without this the line unit would not be tempted in the way the case needs.
    if (c.Last == 'a') b.Set('a', [](UnitRec& u) { u.AtkStr = 2; });
    for (const bool adjutant : {false, true}) {
      const std::string what = std::string(c.What) + (adjutant ? ", the adjutant" : ", the computer");
      Game g = Acting(b, SideSoviet);
      RecordingFrontend fe;
      const int32_t unit = b.UnitNo(c.Last);
      const int32_t won = b.HexOf(c.Last);
      // The adjutant is started by a player's order and picks objectives and tasks itself; for the
      // computer the test calls the two steps by hand, objectives first because the moves head for
      // them.
      if (adjutant) {
        g.Set.ComputerSide = 3;
        g.Play.AIPlaying = 0;
        ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::GroundAdjutant})) << what;
      } else {
        AssignObjectives(g, fe, 3);
        MoveTask(g, fe, c.Task);
      }
      const int32_t objective = g.Unit(b.UnitNo('h')).AITarget;
      // Staying put proves something only if there was a reason to leave, so the HQ must really
      // have been given another victory hex as its objective.
      EXPECT_TRUE(g.ValidHex(objective) && objective != won && g.Hex(objective).HexVP != 0) << what;
      EXPECT_EQ(g.Unit(unit).Hex, won) << what << " gave the hex up";
      EXPECT_EQ(HexOwner(g, won), SideSoviet) << what;
    }
  }
}

TEST(ComputerSovietMoves, AStackOnAVictoryHexGoesOnButLeavesItsLastUnit) {
  MapBuilder b(R"(
    .   .   .   .   .   .   .   .   .
      .h  .   .@ab .   .@  .   .   .   .
    .   .   .   .   .   .   .   .   .
  )");
  b.Kind('h', TypeHQ);
  b.Set('h', [](UnitRec& u) { u.UnitSize = 3; });
  b.Set('a', [](UnitRec& u) { u.AtkStr = 2; });
  b.Set('b', [](UnitRec& u) { u.AtkStr = 2; });
  Game g = Acting(b, SideSoviet);
  RecordingFrontend fe;
  AssignObjectives(g, fe, 3);
  MoveTask(g, fe, TaskLine);
  const int32_t held = b.HexOf('a');
  const int32_t objective = b.At(1, 4);
  // Sorting makes the result independent of which of the two units moved first: one must end on
  // column 2, the hex held, and the other on column 4, the objective.
  std::vector<int32_t> hexes{g.Unit(b.UnitNo('a')).Hex, g.Unit(b.UnitNo('b')).Hex};
  std::sort(hexes.begin(), hexes.end());
  // The first to move goes on to the objective, the last holds.
  EXPECT_EQ(hexes, (std::vector<int32_t>{std::min(held, objective), std::max(held, objective)}));
}

// The player reads the computer's moves in the action log as far as the player's side saw
// them: a German unit at the west end watches a Soviet unit move along the row.
TEST(ComputerMoveLog, TheComputersMovesAreLoggedAsFarAsThePlayerSawThem) {
  struct Case {
    int32_t From, To;
    const char* Line;  // "" nothing; "%from" and "%to" stand for the hexes' labels
  };
  // From column 0 the German unit sees columns 2 and 3 but not 5, 6 or 9. The four cases thus
  // cover both ends seen, just the start, just the end, and neither.
  const Case cases[] = {
      {3, 2, "A Soviet unit moved from %from to %to"},
      {3, 5, "A Soviet unit moved out of sight from %from"},
      {6, 3, "A Soviet unit came into sight at %to"},
      {9, 6, ""},
  };
  for (const Case& c : cases) {
    std::string row = ".A";
    for (int32_t col = 1; col <= 10; ++col) row += col == c.From ? "  .a" : "  .";
    const MapBuilder b(row);
    Game g = Acting(b, SideSoviet);
    // The logged line names the starting hex only if the German side saw the unit there, so that
    // side's sight must be established before the move is applied.
    ComputeVisibility(g);
    RevealSide(g, SideGerman);
    RecordingFrontend fe;
    const int32_t unit = b.UnitNo('a');
    Ready(g, fe, unit);
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::Move, unit, b.At(0, c.To)})) << c.From << "-" << c.To;
    std::string expected = c.Line;
    // Replaces a mark once and does nothing if the line lacks it: for the move from 3 to 5 the
    // text has no "%to", so the destination label stays out.
    auto put = [&](const std::string& mark, int32_t col) {
      if (const size_t at = expected.find(mark); at != std::string::npos) {
        expected.replace(at, mark.size(), HexLabel(g, b.At(0, col)));
      }
    };
    put("%from", c.From);
    put("%to", c.To);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty log.
    if (expected.empty()) EXPECT_TRUE(fe.Log.empty()) << c.From << "-" << c.To << ": " << fe.Log.front();
    else EXPECT_EQ(fe.Log, std::vector<std::string>{expected}) << c.From << "-" << c.To;
  }
}

TEST(ComputerMoveLog, AnAdjutantsMovesNameThePlayersUnitsAndThePlayersOwnMovesAreNotLogged) {
  const MapBuilder b(".A  .  .  .  .  .  .  .  .  .a");
  Game g = Acting(b, SideGerman);
  g.Set.ComputerSide = 3;
  g.Play.AIPlaying = 0;
  RecordingFrontend fe;
  const int32_t unit = b.UnitNo('A');
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::SelectUnit, unit}));
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::Move, unit, b.At(0, 1)}));
  EXPECT_TRUE(fe.Log.empty()) << fe.Log.front();
  // With the adjutant's flag added to the side, the next move is logged although the unit is the
  // player's own. It starts from column 1, where the unlogged move left the unit.
  g.Play.AIPlaying = SideGerman + AdjutantFlag;
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::Move, unit, b.At(0, 3)}));
  EXPECT_EQ(fe.Log, std::vector<std::string>{std::string(TextOf(g.Unit(unit).Name)) + " moved from " +
                                             HexLabel(g, b.At(0, 1)) + " to " + HexLabel(g, b.At(0, 3))});
}

TEST(ComputerGermanMoves, UnitsHoldVictoryPointsAndFortificationsThatAreNotExposed) {
  MapBuilder b(R"(
    .   .   .   .   .   .
      .   .@A .   .B  .   .
    .   .   .   .   .   .
  )");
  struct Case {
    const char* What;
    std::vector<int32_t> EmptyForts;  // picture positions (row * 10 + col) fortified around B
    bool EnemyOnFort;
    bool BMoves;
  };
  // B stands at row 1, column 3, and the positions 14 and 12 are the hexes to its right and left.
  // One empty fortified neighbour is tolerated; a second one, or an enemy in a fortified
  // neighbour, counts as exposed and frees B to move.
  const std::vector<Case> cases = {
      {"no fortified neighbour", {}, false, false},
      {"one empty fortified neighbour in the German zone", {14}, false, false},
      {"two empty fortified neighbours", {14, 12}, false, true},
      {"a fortified neighbour held by the enemy", {}, true, true},
  };
  for (const Case& c : cases) {
    MapBuilder m = b;
    Game g = Acting(m, SideGerman);
    RecordingFrontend fe;
    g.Hex(m.HexOf('B')).Fort = 1;
    for (int32_t p : c.EmptyForts) g.Hex(m.At(p / 10, p % 10)).Fort = 1;
    if (c.EnemyOnFort) {
      const int32_t fort = m.At(0, 4);
      g.Hex(fort).Fort = 1;
      const int32_t a = m.UnitNo('A');
      // A Soviet unit stands on the fortified hex.
      UnitRec& s = g.Unit(a);
      // A is turned into the Soviet unit instead of adding a new one. Clearing the whole count is
      // enough because A stood alone, and the zones must be computed again since those from Acting
      // still treat it as German.
      g.Hex(s.Hex).UnitCnt = 0;
      s.Side = SideSoviet;
      s.Hex = fort;
      g.Hex(fort).UnitCnt = 1;
      g.Hex(fort).StackUnit[1] = a;
      ComputeZonesOfControl(g);
    }
    const int32_t unit = m.UnitNo('B');
    Ready(g, fe, unit);
    EXPECT_EQ(GermanMoveChoice(g, unit, TaskLine) >= 0, c.BMoves) << c.What;
    // With the enemy on the fortification A has changed sides, so its choice as a German holder of
    // victory points can be asked only in the other cases.
    if (!c.EnemyOnFort) {
      Ready(g, fe, m.UnitNo('A'));
      EXPECT_EQ(GermanMoveChoice(g, m.UnitNo('A'), TaskLine), -1) << "on victory points, " << c.What;
    }
  }
}

TEST(ComputerMarch, AMarchEndsAsSoonAsAnEnemyStandsBesideTheHexItStartedFrom) {
  for (bool enemy : {false, true}) {
    MapBuilder b(enemy ? R"(
    .   .   .   .   .   .   .   .
      .   .A  .a  .   .   .   .   .
    )"
                       : R"(
    .   .   .   .   .   .   .   .
      .   .A  .   .   .   .   .   .a
    )");
    b.Set('A', [](UnitRec& u) { u.AIObjKind = 3; });
    Game g = Acting(b, SideGerman);
    RecordingFrontend fe;
    const int32_t unit = b.UnitNo('A');
    g.Unit(unit).AIObjHex = b.At(0, 7);
    MoveTask(g, fe, TaskMarch);
    // The march starts with AIObjKind 3. One quiet pass leaves 2, so it goes on next time; an
    // enemy next to the starting hex sets 0 and ends it, even though the objective has not been
    // reached.
    EXPECT_EQ(g.Unit(unit).AIObjKind, enemy ? 0 : 2) << (enemy ? "enemy beside" : "no enemy");
  }
}

TEST(ComputerAir, GermanContestedFightersStayHomeEarlyAndAllFlyInTheLastQuarter) {
  MapBuilder b(R"(
    .$D  .   .   .$d  .   .
  )");
  b.Kind('D', 28);
  b.Kind('d', 39);
  for (char c : {'D', 'd'}) {
    b.Set(c, [](UnitRec& u) {
      u.AirMission = MsnSuperiority;
      u.AirReady = 1;
    });
  }
  struct Case {
    int32_t Turn;
    std::vector<int32_t> Script;
    bool Flies;
  };
  // Aggressive adds 11 to the draw, and here the roll must exceed the limit: on turn 6, 39 gives
  // 50 and stays home while 40 gives 51 and flies. That is one stricter than ChanceTestDrops,
  // which lets a roll of exactly 50 through.
  const std::vector<Case> cases = {
      {1, {0}, false},   // progress 1: a contested wing never flies
      {6, {39}, false},  // progress 2: the roll must pass 50
      {6, {40}, true},
      {11, {14}, false},  // progress 3: 25
      {11, {15}, true},
      {20, {}, true},  // progress 4: every wing flies
  };
  for (const Case& c : cases) {
    Game g = Acting(b, SideGerman, c.Turn);
    g.Set.AIStyle = StyleAggressive;
    g.Rng.Script(c.Script);
    const std::vector<int32_t> flying = ChooseAirSuperiority(g);
    EXPECT_EQ(flying.size(), c.Flies ? 1u : 0u) << "turn " << c.Turn;
  }
  Game g = Acting(b, SideSoviet, 1);
  const uint64_t draws = g.Rng.Draws();
  EXPECT_EQ(ChooseAirSuperiority(g), std::vector<int32_t>{b.UnitNo('d')});
  EXPECT_EQ(g.Rng.Draws(), draws);  // the Soviet side draws no chance test
}

TEST(ComputerAttacks, AnObjectiveIsStormedFromTwoSidesWhenLargeAndFromThreeWhenSmall) {
  struct Case {
    int32_t Points;
    bool Third;
    bool Attacked;
  };
  // The pairs sit on the limit of 50 points: at 50 the stacks on two sides are enough, at 49 the
  // same two hold back, and a third stack from below brings the attack about.
  for (const Case c : {Case{50, false, true}, Case{49, false, false}, Case{49, true, true}}) {
    MapBuilder b(c.Third ? R"(
    .   .   .   .
      .a  .X  .b  .
    .   .c  .   .
    )"
                         : R"(
    .   .   .   .
      .a  .X  .b  .
    .   .   .   .
    )");
    for (char s : {'a', 'b', 'c'}) {
      if (c.Third || s != 'c') b.Set(s, [](UnitRec& u) { u.AtkStr = 30; });
    }
    Game g = Acting(b, SideSoviet);
    RecordingFrontend fe;
    g.Hex(b.HexOf('X')).HexVP = c.Points;
    SurroundedAttacks(g, fe);
    // The first stack in direction order may already take the objective.
    EXPECT_EQ(g.Unit(b.UnitNo('b')).Attacked != 0, c.Attacked) << c.Points << " points";
    EXPECT_EQ(g.Unit(b.UnitNo('X')).CombatsTotal != 0, c.Attacked) << c.Points << " points";
  }
}

TEST(ComputerObjectives, ReinforcementsMarchToTheEasternmostQuietObjectiveAheadOrToTheNearestHQ) {
  // A finds B's and C's objectives quiet and takes C's, the one farther east. E at column 8 has no
  // objective to its east and falls back on D's at column 5, where the enemy beside it no longer
  // matters.
  MapBuilder b(".A  .@B  .   .@C  .   .@D  .a  .   .E  .h");
  b.Kind('h', TypeHQ);
  Game g = Acting(b, SideGerman);
  for (char c : {'B', 'C', 'D'}) g.Hex(b.HexOf(c)).HexVP = 30;
  // D's objective has an enemy beside it: C's is the easternmost quiet one ahead of A.
  EXPECT_EQ(ReinforcementObjective(g, b.UnitNo('A')), b.HexOf('C'));
  // Nothing lies ahead of E: the nearest victory-point hex.
  EXPECT_EQ(ReinforcementObjective(g, b.UnitNo('E')), b.HexOf('D'));
  EXPECT_EQ(ReinforcementObjective(g, b.UnitNo('a')), b.HexOf('h'));
  // An HQ without a command and supply source does not count as a destination, and as it is the
  // sole Soviet HQ the unit is left with none.
  g.Unit(b.UnitNo('h')).CSSrc = 0;
  EXPECT_EQ(ReinforcementObjective(g, b.UnitNo('a')), -1);
}

TEST(ComputerAir, BombingStopsWhenNoTargetIsWorthItAndTheSovietSideDrawsNoChanceTest) {
  MapBuilder b(R"(
    .$d  .   .   .   .   .   .   .A
  )");
  b.Kind('d', 45);  // a bomber wing
  b.Set('d', [](UnitRec& u) {
    u.AirMission = MsnBombing;
    u.AirReady = 1;
  });
  Game g = Acting(b, SideSoviet);
  RecordingFrontend fe;
  ASSERT_EQ(g.Unit(b.UnitNo('d')).AirMission, MsnBombing);
  const uint64_t draws = g.Rng.Draws();
  ComputerBombing(g, fe);
  // The German stack is no target: no Soviet HQ stands within 4 hexes of it.
  EXPECT_EQ(g.Unit(b.UnitNo('d')).AirReady, 1);
  // An unchanged draw count shows that the refusal came from the value of the target and not from
  // an unlucky roll.
  EXPECT_EQ(g.Rng.Draws(), draws);
  EXPECT_TRUE(fe.Statuses.empty());
}

TEST(ComputerAttacks, AfterItsMoveAUnitAttacksOnlyAtExactlyTheThreshold) {
  struct Case {
    int32_t Attack;
    int32_t Column;
    bool Attacks;
  };
  // Column 8 is the threshold "3/1". Strength 9 gives the better column 9 and still no attack, so
  // the match must be exact and not "at least".
  for (const Case c : {Case{6, 8, true}, Case{9, 9, false}}) {
    MapBuilder b(".   .a  .X  .");
    b.Set('a', [c](UnitRec& u) { u.AtkStr = c.Attack; });
    Game g = Acting(b, SideSoviet);
    g.Set.AIStyle = StyleBalanced;
    RecordingFrontend fe;
    // Ties the strengths to the columns the cases assume; if the odds rules change, the test stops
    // here instead of failing for an unclear reason.
    ASSERT_EQ(PredictOdds(g, b.HexOf('a'), b.HexOf('X'), 0), c.Column);
    g.Rng.Script({0});  // the Balanced threshold "3/1" stays
    AfterMoveAttack(g, fe, b.UnitNo('a'));
    EXPECT_EQ(g.Unit(b.UnitNo('X')).CombatsTotal != 0, c.Attacks) << "column " << c.Column;
    EXPECT_EQ(g.Play.CmdMode, CmdUnit);
  }
}

TEST(ComputerEngineering, SappersBlowUpTheRailOfTheEnemysSupplyOnly) {
  for (bool enemySupply : {true, false}) {
    MapBuilder b(".+  .+A  .+  .   .a");
    b.Set('A', [](UnitRec& u) { u.Dmo = 2; });
    Game g = Acting(b, SideGerman);
    RecordingFrontend fe;
    const int32_t hex = b.HexOf('A');
    // The Soviet supply mark is written by hand, so the two passes differ in nothing but whether
    // the enemy's supply runs over this rail hex. Blowing it up costs one demolition charge and 3
    // movement points.
    SideMarkOf(g.Hex(hex), SideSoviet) = enemySupply ? 1 : 0;
    const int32_t points = g.Unit(b.UnitNo('A')).MPLeft;
    ComputerDemolitions(g, fe);
    EXPECT_EQ(g.Unit(b.UnitNo('A')).Dmo, enemySupply ? 1 : 2);
    EXPECT_EQ(g.Unit(b.UnitNo('A')).MPLeft, enemySupply ? points - 3 : points);
  }
}

// Both sides on a small front with objectives; the computer plays the Soviet side.
MapBuilder FrontMap() {
  MapBuilder b(R"(
    .=  .=  .=  .=  .=  .=  .=  .=  .=
      .   .@A .   .   .B  .   .a  .h  .
    .   .   .   .@  .   .   .b  .   .
      .=  .=  .=  .=  .=  .=  .=  .=  .=
  )");
  b.Kind('h', TypeHQ);
  b.Set('h', [](UnitRec& u) { u.UnitSize = 3; });
  return b;
}

TEST(ComputerTurn, TheComputerPlaysItsSideTurnThroughOrdersAndAReplayGivesTheSameBattle) {
  const MapBuilder b = FrontMap();
  Game g = Acting(b, SideSoviet, 1, 10);
  // Drops the running turn that Acting prepared, so that the session starts the battle from a
  // blank play state. The map, the side names and the limit of 10 turns remain.
  g.Play = PlayState{};
  RecordingFrontend fe;
  BattleChoice choice;
  choice.ComputerSide = SideSoviet;
  choice.WeatherOn = 0;
  choice.Seed = 1234;
  // Returns with the German player to move: the computer has the first side-turn and has already
  // played it in here.
  BeginBattleSession(g, fe, choice);
  EXPECT_EQ(g.Play.CurSide, SideGerman);
  EXPECT_EQ(g.Play.AIPlaying, 0);
  // Every order so far is the computer's, logged as its own, and its side-turn ended with End Turn.
  ASSERT_FALSE(g.Record.Orders.empty());
  for (const Order& o : g.Record.Orders) EXPECT_EQ(o.By, SideSoviet);
  EXPECT_EQ(g.Record.Orders.back().Kind, OrderKind::EndTurn);
  EXPECT_NE(g.Unit(b.UnitNo('a')).Hex, b.HexOf('a'));  // the Soviet unit went for an objective
  // One End Turn from the player carries the battle through the computer's entire next side-turn,
  // which is why it is the German side's move again, now in turn 2.
  ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::EndTurn, 0, 0, 0}));
  EXPECT_EQ(g.Play.CurSide, SideGerman);
  EXPECT_EQ(g.Play.CurTurn, 2);
  RecordingFrontend replayFe;
  // Takes the full length of the log, so the replay covers both Soviet side-turns and the player's
  // End Turn. It gets its own frontend to keep its output apart from that of the first run.
  const auto replay = ReplayFromStart(g, g.Record.Orders.size(), replayFe);
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(StateHash(*replay), StateHash(g));
  // The computer's last side-turn is kept to be shown again: its own orders, without its End Turn.
  EXPECT_EQ(WhyNoReplay(g), "");
  const SideTurnReplay last = LastSideTurnReplay(g);
  ASSERT_TRUE(last.Battle);
  ASSERT_FALSE(last.Orders.empty());
  for (const Order& o : last.Orders) EXPECT_EQ(o.By, SideSoviet);
  // The battle handed back with the orders still has the Soviet side to move, so the orders can be
  // shown on it from there.
  EXPECT_EQ(last.Battle->Play.CurSide, SideSoviet);
}

}  // namespace
}  // namespace ov
