/*
 * Moves the battle from one side-turn to the next and stops it. NextSide closes the finished
 * side-turn; when the Soviet side follows, it also opens a new game turn with weather, a cleared
 * loss row and a new score baseline, or ends the battle after the last turn. It hands over to
 * BeginSideTurn only while GameActive is still set. StopGame leaves no current side and no
 * selected unit, and disables the commands that need a running battle.
 */
#include <algorithm>

#include "frontend/Frontend.h"
#include "rules/LossStats.h"
#include "rules/MoveRange.h"
#include "reports/Victory.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "turn/BattleEvents.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {

namespace {

constexpr int32_t WeatherDie = 10;
constexpr int32_t LastClearRoll = 7;

// What a battle that is not running cannot do.
constexpr Cmd StoppedCommands[] = {
    Cmd::ResolveAttacks, Cmd::CommandMode,
    Cmd::BoardRail,      Cmd::LeaveRail,    Cmd::Demolitions,        Cmd::Engineering,
    Cmd::EndTurn,        Cmd::AirAdjutant,  Cmd::GroundAdjutant,     Cmd::HoldUnits,
    Cmd::AdjustStandingOrders, Cmd::BringToTop, Cmd::NextUnit,       Cmd::PrevUnit,
    Cmd::NextUnitInHex,  Cmd::AirCommand,   Cmd::AirSuperiority,     Cmd::AirGroundSupport,
    Cmd::OperationalBombing, Cmd::AirRecon, Cmd::RelocateAirWing,    Cmd::CenterUnit,
    Cmd::AIDisplayLevel, Cmd::CommandPanel,
};

void ZeroLossRow(Game& g, int32_t row) {
  for (int32_t side = 0; side <= 2; ++side) {
    g.Play.StatStepsLost[row][side] = 0;
    g.Play.StatUnitsLost[row][side] = 0;
  }
}

}  // namespace

void RollWeather(Game& g, Frontend& fe) {
  const int32_t r = g.Set.WeatherOn != 0 ? g.Rng.Draw(WeatherDie) + 1 : 1;
  // Rolls 1 to 7 are clear, and 8, 9 and 10 give the three values after WxClear, so a 9 becomes
  // WxClear + 2. With weather switched off the roll is fixed at 1, hence clear.
  g.Play.Weather = r <= LastClearRoll ? WxClear : r - LastClearRoll + WxClear;
  NoteEvent(g, EventKind::Weather, 0, NoHex, KnownToBoth, WeatherEventText(g.Play.Weather));
  fe.RefreshPanels();
}

void ShowTurnPanel(Game&, Frontend& fe) { fe.RefreshPanels(); }

void StopGame(Game& g, Frontend& fe, int32_t keepState) {
  g.Play.GameActive = 0;
  // A nonzero keepState leaves the units' visibility fields as they are, for a battle that
  // continues from its file.
  if (keepState == 0) {
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      UnitRec& u = g.Unit(n);
      if (!InPlay(u)) continue;
      u.VisLevel = 1;
      u.VisFlag = 100;
    }
  }
  g.Set.VarFogOfWar = 0;
  ClearFloodMarks(g);
  g.Play.CurSide = 0;
  g.Play.SelUnit = 0;
  g.Play.SelUnitHex = NoHex;
  fe.HideUnitPanel();  // it would go on showing a unit no longer selected
  fe.ShowStatus("", 0, false, 0);
  fe.SetBusy(false);
  for (Cmd c : StoppedCommands) fe.EnableCommand(c, false);
  // An ended battle can still be kept; one stopped for a hand-over lives on in its file.
  fe.EnableCommand(Cmd::SaveGame, keepState == 0);
  fe.EnableCommand(Cmd::SaveGameAs, keepState == 0);
  fe.RefreshPanels();
  fe.DisplayMap();
}

void NextSide(Game& g, Frontend& fe) {
  PlayState& p = g.Play;
  // This runs while CurSide is still the side that is finishing.
  NoteSideTurnEnd(g);
  const int32_t next = p.CurSide == SideGerman ? SideSoviet : SideGerman;
  if (next == SideSoviet) {
    ++p.CurTurn;
    // With MaxTurns 10, the end of the German side-turn in turn 10 raises CurTurn to 11, and the
    // battle ends without new weather or another side-turn.
    if (p.CurTurn > g.Hdr.MaxTurns) {
      ShowVictory(g, fe);
      StopGame(g, fe, 0);
      return;
    }
    ShowTurnPanel(g, fe);
    RollWeather(g, fe);
    ZeroLossRow(g, StatGameTurn);
    ShowScore(g, fe);
    // The game-turn baseline moves only here, while the side-turn baseline is renewed in both
    // branches.
    p.TurnStartVP = p.SideTurnStartVP = {0, p.ScoreTable[1], p.ScoreTable[2]};
  } else {
    ShowScore(g, fe);
    p.SideTurnStartVP = {0, p.ScoreTable[1], p.ScoreTable[2]};
  }
  if (p.GameActive != 0) {
    ZeroLossRow(g, StatSideTurn);
    BeginSideTurn(g, fe, next);
  }
}

void CycleAIZoom(Game& g) { g.View.AIZoom = (g.View.AIZoom + 1) % ZoomLevels; }

std::string AIDisplayLevelCaption(const Game& g) {
  return "AI Display Level: " + std::to_string(g.View.AIZoom + 1);
}

}  // namespace ov
