/*
 * Runs the turn rules on small drawn maps and checks the state they leave behind. Except for the
 * last test, which needs no map, each picture becomes a running hot-seat game through Battle, and
 * a call such as StartBattle, BeginSideTurn, EndTurn or NextSide then does the work. Results are
 * read from the Game and from the RecordingFrontend, which keeps the log, statuses and boxes it
 * was sent. Side 2 opens a turn and side 1 closes it, so the turn number rises when side 1 ends.
 * Tests that set CurTurn and CurSide by hand enter this order midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/UnitCycle.h"
#include "reports/Messages.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "session/Driver.h"
#include "session/OrderCommands.h"
#include "state/Game.h"
#include "state/Text.h"
#include "state/Vocab.h"
#include "turn/CommandSupply.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// A battle ready to play from the picture: both sides named, hot-seat, weather off.
Game Battle(const MapBuilder& b, int32_t maxTurns = 10) {
  Game g = b.Build();
  g.Hdr.MaxTurns = maxTurns;
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  g.View.MapLoaded = true;
  g.Play.GameActive = 1;
  g.Set.WeatherOn = 0;
  // Sides are numbered 1 and 2, so 3 matches neither and leaves both to players.
  g.Set.ComputerSide = 3;
  // Building both unit orders here lets a test enter the sequence at any side-turn without going
  // through StartBattle.
  BuildUnitCycle(g, 1);
  BuildUnitCycle(g, 2);
  return g;
}

bool TurnLogged(const RecordingFrontend& fe, const std::string& text) {
  return std::find(fe.Log.begin(), fe.Log.end(), text) != fe.Log.end();
}

// Searches the whole status history, so a text that a later one has replaced still counts;
// LastStatus would miss it.
bool ShownStatus(const RecordingFrontend& fe, const std::string& text) {
  return std::any_of(fe.Statuses.begin(), fe.Statuses.end(), [&](const auto& s) { return s.Text == text; });
}

// Looks in the stack list of the hex and not at the unit's own Hex field. The two are stored
// separately and have to agree after a move or a removal.
bool Stacked(const Game& g, int32_t unit, int32_t hex) {
  const auto stack = StackOf(g, hex);
  return std::find(stack.begin(), stack.end(), unit) != stack.end();
}

// Two turns of two sides make four side-turns. StartBattle opens the first, three EndTurn calls
// open the others, and a fourth call finds no turn left and stops the battle.
TEST(TurnSequence, SovietMovesFirstTheGermanSecondAndTheBattleStopsAfterTheLastTurn) {
  MapBuilder b(R"(
    .=  .=H .A  .   .a  .=h .=
  )");
  b.Kind('H', 1);
  b.Kind('h', 1);
  b.Set('h', [](UnitRec& u) { u.UnitSize = 3; });
  Game g = Battle(b, 2);
  RecordingFrontend fe;
  StartBattle(g, fe);
  EXPECT_EQ(g.Play.GameActive, 1);
  std::vector<std::pair<int32_t, int32_t>> seen{{g.Play.CurTurn, g.Play.CurSide}};
  for (int i = 0; i < 3; ++i) {
    EndTurn(g, fe);
    seen.emplace_back(g.Play.CurTurn, g.Play.CurSide);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 1}, {2, 2}, {2, 1}}));
  EXPECT_EQ(fe.TurnMessages, 4);
  EXPECT_EQ(fe.UnitPanelHides, 4) << "every side-turn starts with the unit panel hidden";
  EXPECT_EQ(TurnPanelText(g), "Turn: 02/02");
  EXPECT_TRUE(fe.Victories.empty());

  EndTurn(g, fe);
  EXPECT_EQ(g.Play.GameActive, 0);
  EXPECT_EQ(g.Play.CurSide, 0);
  EXPECT_EQ(fe.TurnMessages, 4) << "no side-turn begins after the last";
  EXPECT_EQ(fe.UnitPanelHides, 5) << "with the selection cleared, the unit panel goes";
  // CurTurn has already gone on to 3 here, as the check at the end shows; the panel caps it at
  // MaxTurns.
  EXPECT_EQ(TurnPanelText(g), "Turn: 02/02");
  ASSERT_EQ(fe.Victories.size(), 1u) << "the victory screen ends the battle";
  EXPECT_TRUE(TurnLogged(fe, "The Battle is Over!"));
  EXPECT_EQ(fe.LastStatus(), "") << "the command bar is cleared";
  for (Cmd c : {Cmd::EndTurn, Cmd::ResolveAttacks, Cmd::NextUnit, Cmd::AirCommand, Cmd::AIDisplayLevel,
                Cmd::CommandPanel, Cmd::HoldUnits}) {
    EXPECT_EQ(fe.EnabledState(c), 0) << static_cast<int>(c);
  }
  EXPECT_EQ(fe.EnabledState(Cmd::SaveGame), 1) << "the ended battle can still be kept";
  EXPECT_EQ(g.Set.VarFogOfWar, 0);

  // The command is disabled, but a stray call changes nothing.
  EndTurn(g, fe);
  // 3 is one past MaxTurns, the value the final EndTurn left. A stray call that still advanced the
  // sequence would show up here or in CurSide.
  EXPECT_EQ(g.Play.CurTurn, 3);
  EXPECT_EQ(g.Play.CurSide, 0);
}

// Starts in the very last side-turn. Side 1 closes turn 30, so NextSide raises CurTurn to 31,
// which is beyond MaxTurns and ends the battle, while the panel text must stay at 30.
TEST(TurnSequence, TheLastOfThirtyTurnsNeverShowsMoreThanThirty) {
  MapBuilder b(R"(
    .A  .   .a
  )");
  Game g = Battle(b, 30);
  RecordingFrontend fe;
  g.Play.CurTurn = 30;
  g.Play.CurSide = 1;
  // Both values differ from the ones expected at the end, so the checks pass only if ending the
  // battle really writes 100 and 1.
  g.Unit(b.UnitNo('A')).VisFlag = 0;
  g.Unit(b.UnitNo('a')).VisLevel = 99;
  NextSide(g, fe);
  EXPECT_EQ(g.Play.CurTurn, 31);
  EXPECT_EQ(TurnPanelText(g), "Turn: 30/30");
  EXPECT_EQ(g.Play.GameActive, 0);
  // Every unit is revealed once the battle is over.
  EXPECT_EQ(g.Unit(b.UnitNo('A')).VisFlag, 100);
  EXPECT_EQ(g.Unit(b.UnitNo('a')).VisLevel, 1);
}

TEST(TurnSequence, WeatherRollsSevenInTenClearAndIsAlwaysClearWhenOff) {
  MapBuilder b(".A");
  Game g = Battle(b);
  RecordingFrontend fe;
  g.Set.WeatherOn = 1;
  // Raw draws start at 0, so 0 to 6 are the seven clear results in ten, and 7, 8 and 9 give one
  // kind of weather each. The 19 must land where 9 does.
  const std::pair<int32_t, int32_t> rolls[] = {{0, WxClear},     {6, WxClear}, {7, WxOvercast},
                                               {8, WxRain},      {9, WxHeavyRain}, {19, WxHeavyRain}};
  for (const auto& [raw, weather] : rolls) {
    g.Rng.Script({raw});
    RollWeather(g, fe);
    EXPECT_EQ(g.Play.Weather, weather) << raw;
  }
  g.Set.WeatherOn = 0;
  g.Play.Weather = WxRain;
  // A 9 would mean heavy rain. Finding it unread afterwards shows that the clear sky comes from
  // the setting and not from a lucky draw.
  g.Rng.Script({9});
  RollWeather(g, fe);
  EXPECT_EQ(g.Play.Weather, WxClear);
  EXPECT_FALSE(g.Rng.ScriptEmpty()) << "no roll with the weather off";
}

// German HQ H is traced west; A, B and C stand in its net, D, E and F far outside it, cut off
// for the third time.
struct AllowanceCase {
  char Letter;
  // These three are put into the unit before the side-turn begins.
  int32_t Fatigue;
  int32_t MoveState;
  int32_t CombatsTurn;
  // From here on, the values expected once BeginSideTurn has run.
  int32_t FatigueAfter;
  int32_t MPAllow;
  int32_t MPLeft;
  int32_t RailMP;
  int32_t ZocLost;
};

// H stands beside the stack of A, B and C, while D, E and F are seven columns away from it, well
// beyond the radius of 2 set below. One call to BeginSideTurn therefore covers both supply states.
TEST(TurnSequence, FatigueAndAllowancesAtTheStartOfASideTurnInAndOutOfSupply) {
  MapBuilder b(R"(
    .=  .=H .ABC  .   .   .   .   .   .DEF
  )");
  b.Kind('H', 1);
  b.Kind('C', 6);
  b.Kind('E', 6);
  b.Kind('F', 1);
  Game g = Battle(b);
  g.Set.CSRadius[1] = 2;
  // Two warnings are already counted, which makes this side-turn the third without supply.
  for (char c : {'D', 'E', 'F'}) g.Unit(b.UnitNo(c)).CSWarn = 2;
  // The foot rows fit an allowance of 6 less half the new fatigue: A has 6 - 2/2 = 5, B 6 - 4/2 =
  // 4, D 6 - 6/2 = 3. Fatigue must therefore be settled before the allowance. Out of supply, the
  // halves round down, so D keeps 1 of 3 and F keeps 4 of 9.
  const AllowanceCase cases[] = {
      // In supply: rested infantry loses three points of fatigue, one that moved and fought one.
      {'A', 5, 0, 0, 2, 5, 5, 20, 0},
      {'B', 5, 1, 2, 4, 4, 4, 20, 1},
      {'C', 4, 2, 1, 3, 7, 7, 20, 0},
      // Out of supply: fatigue grows, up to the base allowance; foot half, motorised nothing, HQ half.
      {'D', 6, 0, 0, 6, 3, 1, 0, 1},
      {'E', 0, 0, 0, 1, 9, 0, 0, 0},
      {'F', 0, 0, 0, 1, 9, 4, 0, 0},
  };
  for (const AllowanceCase& c : cases) {
    UnitRec& u = g.Unit(b.UnitNo(c.Letter));
    u.Fatigue = c.Fatigue;
    u.MoveState = c.MoveState;
    u.CombatsTurn = c.CombatsTurn;
    // These leftovers of an earlier side-turn are planted so that the reset checks below cannot
    // pass on default values.
    u.Attacked = 1;
    u.Moved = 1;
    u.EffLossTurn = 2;
    u.StartHex = NoHex;
  }
  g.Play.CurTurn = 4;
  RecordingFrontend fe;
  BeginSideTurn(g, fe, 1);
  // Stops the test if H has no supply from the west edge, because the rows for A, B and C rest on
  // it.
  ASSERT_EQ(g.Unit(b.UnitNo('H')).CSSrc, CSEdgeWest);
  for (const AllowanceCase& c : cases) {
    const UnitRec& u = g.Unit(b.UnitNo(c.Letter));
    // Letters before D are the three units in the net of H.
    EXPECT_EQ(u.CSSrc != 0, c.Letter < 'D') << c.Letter;
    EXPECT_EQ(u.Fatigue, c.FatigueAfter) << c.Letter;
    EXPECT_EQ(u.MPAllow, c.MPAllow) << c.Letter;
    EXPECT_EQ(u.MPLeft, c.MPLeft) << c.Letter;
    EXPECT_EQ(u.RailMP, c.RailMP) << c.Letter;
    EXPECT_EQ(u.ZocLost, c.ZocLost) << c.Letter;
    EXPECT_EQ(u.MoveState, 0) << c.Letter;
    EXPECT_EQ(u.Attacked, 0) << c.Letter;
    EXPECT_EQ(u.CombatsTurn, 0) << c.Letter;
    EXPECT_EQ(u.Moved, 0) << c.Letter;
    EXPECT_EQ(u.EffLossTurn, 0) << c.Letter;
    EXPECT_EQ(u.StartHex, u.Hex) << c.Letter;
  }
}

// The same game goes through turns 1, 2 and 3. H has no activation turn set, K becomes active in
// turn 2 and A in turn 3, so each step releases one more unit.
TEST(TurnSequence, ActivationIsSilentInTurnOneAndFutureActivationLeavesNoMovement) {
  MapBuilder b(R"(
    .=  .=H .=K .A  .   .a
  )");
  b.Kind('H', 1);
  b.Kind('K', 1);
  b.Set('H', [](UnitRec& u) { u.Group = 1; });
  b.Set('K', [](UnitRec& u) {
    u.Group = 2;
    u.ActTurn = 2;
  });
  b.Set('A', [](UnitRec& u) { u.ActTurn = 3; });
  Game g = Battle(b);
  SetText(g.GroupTable[1].Name, "XXIV Corps");
  SetText(g.GroupTable[2].Name, "LVI Corps");
  g.GroupCount = 2;
  RecordingFrontend fe;
  g.Play.CurTurn = 1;
  BeginSideTurn(g, fe, 1);
  EXPECT_FALSE(ShownStatus(fe, "Activating XXIV Corps"));
  EXPECT_EQ(g.Unit(b.UnitNo('A')).MPLeft, 0) << "on the map, but not yet active";
  EXPECT_EQ(g.Unit(b.UnitNo('K')).MPLeft, 0);

  g.Play.CurTurn = 2;
  BeginSideTurn(g, fe, 1);
  EXPECT_TRUE(TurnLogged(fe, "Activating LVI Corps"));
  // The frontend is kept across the turns, so its log still covers turn 1 and this rules out a
  // late announcement as well as an early one.
  EXPECT_FALSE(TurnLogged(fe, "Activating XXIV Corps"));
  EXPECT_GT(g.Unit(b.UnitNo('K')).MPLeft, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).MPLeft, 0);
  g.Play.CurTurn = 3;
  BeginSideTurn(g, fe, 1);
  // Reaching ActTurn is enough: in turn 3 the unit gets all of its 6 points at once.
  EXPECT_EQ(g.Unit(b.UnitNo('A')).MPLeft, 6);
}

// H and A share a hex and are both due to leave in turn 2, so the stack must empty completely. B,
// with no such turn set, shows that the others stay.
TEST(TurnSequence, WithdrawnUnitsLeaveTheMapAndAnHQSaysSo) {
  MapBuilder b(R"(
    .=  .=HA  .B  .   .a
  )");
  b.Kind('H', 1);
  b.Set('H', [](UnitRec& u) {
    u.Group = 3;
    u.DeactTurn = 2;
  });
  b.Set('A', [](UnitRec& u) { u.DeactTurn = 2; });
  Game g = Battle(b);
  SetText(g.GroupTable[3].Name, "Gruppe Nord");
  g.GroupCount = 3;
  const int32_t hex = b.HexOf('H');
  RecordingFrontend fe;
  g.Play.CurTurn = 2;
  BeginSideTurn(g, fe, 1);
  EXPECT_TRUE(TurnLogged(fe, "DeActivating Gruppe Nord"));
  for (char c : {'H', 'A'}) {
    const UnitRec& u = g.Unit(b.UnitNo(c));
    // A withdrawal touches the status, the unit's hex, the stack list and the hex's unit count.
    // Missing one of them would leave a ghost on the map or a unit that points at a hex it has
    // left.
    EXPECT_EQ(u.Status, StWithdrawn) << c;
    EXPECT_EQ(u.Hex, NoHex) << c;
    EXPECT_FALSE(Stacked(g, b.UnitNo(c), hex)) << c;
  }
  EXPECT_EQ(g.Hex(hex).UnitCnt, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).Status, StActive);
}

TEST(TurnSequence, ReinforcementsArriveAtTheBottomOfTheirHexOrTheNearestEdgeHexAndAreAnnounced) {
  MapBuilder b(R"(
    .   .   .   .
      .A  .   .   .
    .   .   .a  .
      .   .   .   .
  )");
  Game g = Battle(b);
  // Appends a unit of side 1 that is waiting to enter. It is not put on a stack: until it arrives,
  // Hex only names the place where it is meant to appear.
  const auto addReinforcement = [&](int32_t hex, int32_t entry) {
    const int32_t n = ++g.UnitCount;
    g.Unit(n) = DefaultUnit(1);
    g.Unit(n).Status = StReinforcement;
    g.Unit(n).EntryTurn = entry;
    g.Unit(n).Hex = hex;
    g.Unit(n).CSAux = 2;
    return n;
  };
  const int32_t onStack = addReinforcement(b.At(1, 0), 2);
  const int32_t blocked = addReinforcement(b.At(2, 2), 2);  // the enemy holds its hex
  const int32_t later = addReinforcement(b.At(3, 3), 3);
  RecordingFrontend fe;
  g.Play.CurTurn = 2;
  BeginSideTurn(g, fe, 1);

  EXPECT_EQ(g.Unit(onStack).Status, StActive);
  EXPECT_EQ(g.Unit(onStack).Hex, b.At(1, 0));
  const auto stack = StackOf(g, b.At(1, 0));
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(stack[1], onStack) << "appended below the units already there";
  EXPECT_EQ(g.Unit(onStack).CSSrc, CSGrace);

  EXPECT_EQ(g.Unit(blocked).Status, StActive);
  const int32_t edge = g.Unit(blocked).Hex;
  EXPECT_TRUE(IsMapEdgeRing(g, edge));
  // The planned hex lies inside the ring, so the two hexes cannot be the same; a distance of 0
  // here means neighbours, with no hex between them.
  EXPECT_EQ(HexDistance(g, edge, b.At(2, 2)), 0) << "next to where it was meant to arrive";
  EXPECT_EQ(g.Unit(later).Status, StReinforcement);

  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Kind, MsgReinforcements);
  // Names the hexes where the units really came in, in the order of their unit numbers. The
  // diverted unit is therefore listed under its edge hex, and the one due in turn 3 is absent.
  EXPECT_EQ(fe.Boxes[0].Text,
            "Reinforcements have arrived at hexes: " + HexLabel(g, b.At(1, 0)) + " " + HexLabel(g, edge) + " ");
  EXPECT_EQ(g.Play.ReinfHexList, (std::vector<int32_t>{b.At(1, 0), edge}));
  const auto& order = g.UnitCycle[1];
  // Element 0 of the order holds the count, so the search starts at 1; otherwise a count equal to
  // the unit number would pass as a find.
  EXPECT_NE(std::find(order.begin() + 1, order.end(), onStack), order.end());
}

TEST(TurnSequence, HeavyRainGroundsEveryAirUnit) {
  MapBuilder b(R"(
    .$AB  .   .a
  )");
  b.Kind('A', 28);
  b.Kind('B', 27);
  b.Set('A', [](UnitRec& u) { u.AirMission = MsnSuperiority; });
  b.Set('B', [](UnitRec& u) { u.AirMission = MsnGroundSupport; });
  for (int32_t weather : {WxClear, WxHeavyRain}) {
    Game g = Battle(b);
    // This value has to last through BeginSideTurn. With the weather switched off, a call to
    // RollWeather would turn it back to clear.
    g.Play.Weather = weather;
    g.Play.CurTurn = 2;
    RecordingFrontend fe;
    BeginSideTurn(g, fe, 1);
    const bool flying = weather == WxClear;
    for (char c : {'A', 'B'}) EXPECT_EQ(g.Unit(b.UnitNo(c)).AirReady, flying ? 1 : 10) << weather;
    EXPECT_EQ(g.Play.AirRelocOK[1], 1) << weather;
    // A command for which PlayCommandEnabled gives no answer counts as disabled here.
    const auto enabled = [&g](Cmd c) { return PlayCommandEnabled(g, c).value_or(false); };
    EXPECT_TRUE(enabled(Cmd::AirCommand)) << weather;
    EXPECT_EQ(enabled(Cmd::AirSuperiority), flying) << weather;
    EXPECT_EQ(enabled(Cmd::AirGroundSupport), flying) << weather;
    // Refused in both kinds of weather, so these two say nothing about the rain.
    EXPECT_FALSE(enabled(Cmd::OperationalBombing)) << weather;
    EXPECT_FALSE(enabled(Cmd::AirRecon)) << weather;
    EXPECT_FALSE(enabled(Cmd::RelocateAirWing)) << weather << ": no other airfield";
  }
}

TEST(TurnSequence, UnitsOutOfSupplyFallBackWestExceptOnVictoryHexes) {
  // A and B are out of command and supply; B holds a victory hex.
  MapBuilder b(R"(
    .   .   .   .A  .   .
    .   .   .   .@B .   .
  )");
  Game g = Battle(b);
  g.Play.CurTurn = 3;
  g.Play.CurSide = 1;
  for (char c : {'A', 'B'}) g.Unit(b.UnitNo(c)).CSSrc = 0;
  g.Unit(b.UnitNo('A')).MPLeft = 3;  // half of the allowance: one clear hex
  g.Unit(b.UnitNo('B')).MPLeft = 3;
  const int32_t startA = b.HexOf('A');
  // Fixes the first random draw, so the fallback takes the same course on every run.
  g.Rng.Script({0});
  RecordingFrontend fe;
  EndTurn(g, fe);
  const int32_t movedTo = g.Unit(b.UnitNo('A')).Hex;
  EXPECT_NE(movedTo, startA);
  // Columns grow towards the east, so a smaller one means the unit went west.
  EXPECT_LT(HexRowCol(g, movedTo).Col, HexRowCol(g, startA).Col);
  EXPECT_TRUE(Stacked(g, b.UnitNo('A'), movedTo));
  // B has the same supply state and the same 3 points as A; the victory hex alone keeps it in
  // place.
  EXPECT_EQ(g.Unit(b.UnitNo('B')).Hex, b.HexOf('B'));
  EXPECT_TRUE(ShownStatus(fe, "Checking for Units Out of Command/Supply..."));
  EXPECT_EQ(g.Play.CmdMode, CmdStack) << "the command mode is given back";
  EXPECT_FALSE(g.Play.ForceMove);
}

// R starts four columns from H with 4 points. A clear hex costs it 2, so it gets 4 / 2 = 2 hexes
// and stops in column 2.
TEST(TurnSequence, RabbleRunsToTheNearestHQ) {
  MapBuilder b(R"(
    .H  .   .   .   .R  .   .   .a
  )");
  b.Kind('H', 1);
  b.Set('R', [](UnitRec& u) {
    u.Status = StRabble;
    u.CSSrc = 0;
    u.MPLeft = 4;
  });
  Game g = Battle(b);
  g.Play.CurTurn = 3;
  g.Play.CurSide = 1;
  RecordingFrontend fe;
  EndTurn(g, fe);
  EXPECT_EQ(g.Unit(b.UnitNo('R')).Hex, b.At(0, 2)) << "two clear hexes nearer the HQ";
  EXPECT_TRUE(ShownStatus(fe, "Checking for Rabble..."));
}

TEST(TurnSequence, TheLogSaysWhichUnitsEndTurnMovedAndWhy) {
  // H, an HQ out of command and supply, falls back west; R, Rabble, runs to the HQ G.
  MapBuilder b(R"(
    .G  .   .   .   .R  .   .   .a
    .   .   .H  .   .   .   .   .
  )");
  b.Kind('G', 1).Kind('H', 1);
  b.Set('R', [](UnitRec& u) {
    u.Status = StRabble;
    u.CSSrc = 0;
    u.MPLeft = 4;
  });
  Game g = Battle(b);
  g.Play.CurTurn = 3;
  g.Play.CurSide = 1;
  g.Unit(b.UnitNo('H')).CSSrc = 0;
  g.Unit(b.UnitNo('H')).MPLeft = 3;
  // Fixed draws keep the route of the HQ the same on every run. The test still reads both
  // destinations from the game and does not assume them.
  g.Rng.Script({0, 0, 0});
  const int32_t hqFrom = b.HexOf('H');
  const int32_t rabbleFrom = b.HexOf('R');
  RecordingFrontend fe;
  EndTurn(g, fe);
  const int32_t hqTo = g.Unit(b.UnitNo('H')).Hex;
  const int32_t rabbleTo = g.Unit(b.UnitNo('R')).Hex;
  // If a unit had stayed put, both labels in its log line would be the same and the text checks
  // would prove little, so the test stops here.
  ASSERT_NE(hqTo, hqFrom);
  ASSERT_NE(rabbleTo, rabbleFrom);
  EXPECT_TRUE(TurnLogged(fe, "H falls back out of command and supply from hex " + HexLabel(g, hqFrom) + " to hex " +
                             HexLabel(g, hqTo) + "."))
      << ::testing::PrintToString(fe.Log);
  EXPECT_TRUE(TurnLogged(fe, "R runs as Rabble from hex " + HexLabel(g, rabbleFrom) + " to hex " + HexLabel(g, rabbleTo) +
                             "."))
      << ::testing::PrintToString(fe.Log);
}

// Three calls stand for three side-turns. The first absorbs the Rabble next to H, the second turns
// the three into one unit, and the third must find nothing left to use.
TEST(TurnSequence, AnHQFormsOneNewUnitFromThreeAbsorbedRabble) {
  MapBuilder b(R"(
    .=  .=H .RST  .   .   .   .   .   .a
  )");
  b.Kind('H', 1);
  for (char c : {'R', 'S', 'T'}) {
    b.Set(c, [](UnitRec& u) {
      u.Status = StRabble;
      u.CSSrc = 0;
    });
  }
  Game g = Battle(b);
  g.Play.CurTurn = 3;
  const int32_t hq = b.UnitNo('H');
  const int32_t units = g.UnitCount;
  RecordingFrontend fe;
  BeginSideTurn(g, fe, 1);
  EXPECT_EQ(g.Unit(hq).Absorbed, 3);
  EXPECT_EQ(g.Unit(b.UnitNo('R')).Status, StAbsorbed);
  EXPECT_EQ(g.UnitCount, units) << "absorbed this side-turn, re-formed at the next";

  BeginSideTurn(g, fe, 1);
  // The new unit is appended to the table, so its number is the old count plus one. This is an
  // ASSERT because the next line reads that entry.
  ASSERT_EQ(g.UnitCount, units + 1);
  EXPECT_EQ(TextOf(g.Unit(units + 1).Name), "ReOrganized Infantry");
  // The counter returns to 0 and the three pass from StAbsorbed to StConsumed, so they cannot be
  // spent a second time.
  EXPECT_EQ(g.Unit(hq).Absorbed, 0);
  for (char c : {'R', 'S', 'T'}) EXPECT_EQ(g.Unit(b.UnitNo(c)).Status, StConsumed) << c;

  BeginSideTurn(g, fe, 1);
  EXPECT_EQ(g.UnitCount, units + 1) << "three absorbed units make one new unit, not one every side-turn";
}

// A stands on a hex without rail and B on one with it, both flagged as on rail. The end of the
// turn has to tell them apart and, in the same call, finish the work on the damaged hex.
TEST(TurnSequence, EndTurnCompletesEngineeringAndTakesUnitsOffRailWhereThereIsNone) {
  MapBuilder b(R"(
    .*  .A  .+B .   .a
  )");
  Game g = Battle(b);
  g.Play.CurTurn = 3;
  g.Play.CurSide = 1;
  const int32_t repaired = b.At(0, 0);
  g.Hex(repaired).EngrWork = 1;
  g.Unit(b.UnitNo('A')).OnRail = 1;
  g.Unit(b.UnitNo('B')).OnRail = 1;
  RecordingFrontend fe;
  EndTurn(g, fe);
  EXPECT_EQ(g.Hex(repaired).BombDmg, 0);
  EXPECT_EQ(g.Hex(repaired).EngrWork, 0);
  EXPECT_TRUE(TurnLogged(fe, "Engineering Status Hex:" + HexLabel(g, repaired) + " Area Repaired"));
  EXPECT_NE(std::find(fe.Sounds.begin(), fe.Sounds.end(), 25), fe.Sounds.end());
  EXPECT_EQ(g.Unit(b.UnitNo('A')).OnRail, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).OnRail, 1);
  EXPECT_EQ(g.Play.CurSide, 2);
  // Side 1 closes the turn, so play passes to side 2 and turn 3 becomes turn 4.
  EXPECT_EQ(g.Play.CurTurn, 4);
}

// Side 2 belongs to a player and side 1 to the computer. EndTurn only hands over the move;
// PlayComputerSideTurns then plays side 1 and returns when side 2 is to move again, by now in turn
// 2.
TEST(TurnSequence, AComputerSidePlaysItsSideTurnAndPassesTheMove) {
  MapBuilder b(R"(
    .=  .=H .A  .   .a
  )");
  b.Kind('H', 1);
  Game g = Battle(b);
  g.Set.ComputerSide = 1;
  RecordingFrontend fe;
  StartBattle(g, fe);
  EXPECT_EQ(g.Play.CurSide, 2);
  EndTurn(g, fe);
  EXPECT_EQ(g.Play.CurSide, 1) << "the turn passes; the computer's side-turn is the driver's next step";
  PlayComputerSideTurns(g, fe, BattleSeats(g));
  EXPECT_EQ(g.Play.CurSide, 2);
  EXPECT_EQ(g.Play.CurTurn, 2);
  EXPECT_EQ(g.Play.AIPlaying, 0);
  // The computer's side-turn was seen at its own zoom level, the player's restored after it.
  EXPECT_EQ(fe.ZoomChanges, 2);
  EXPECT_EQ(g.View.ZoomIdx, 2);
  EXPECT_EQ(g.View.PlayerZoom, 2);
}

// A fresh Game starts at level 2. Four steps give 3, 4, 1, 2, so level 4 wraps to 1 and the cycle
// closes.
TEST(TurnSequence, AIDisplayLevelCyclesThroughFourLevels) {
  Game g;
  EXPECT_EQ(AIDisplayLevelCaption(g), "AI Display Level: 2");
  std::vector<std::string> captions;
  for (int i = 0; i < 4; ++i) {
    CycleAIZoom(g);
    captions.push_back(AIDisplayLevelCaption(g));
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"AI Display Level: 3", "AI Display Level: 4", "AI Display Level: 1",
                                                "AI Display Level: 2"}));
}

}  // namespace
}  // namespace ov
