/*
 * Both ways into a recorded battle end here: one begins with its opening state and the first
 * side-turn, the other takes up a battle already under way. Each replaces the whole record and
 * leaves SideTurnStart and UndoBase on the same kept state, so undo begins at that point.
 */
#include "orders/BattleStart.h"

#include "orders/Snapshot.h"
#include "turn/TurnSequence.h"

namespace ov {

void StartNewBattle(Game& g, Frontend& fe, const BattleChoice& c) {
  g.Play = PlayState{};
  GameSettings& s = g.Set;
  s.ComputerSide = c.ComputerSide;
  s.AIStyle = c.AIStyle;
  s.VarFogOfWar = c.VarFogOfWar;
  // Without fog of war nothing is hidden: "Upon Detection" applies only under fog.
  s.VisAlways = c.VarFogOfWar == 0 ? 1 : c.VisAlways;
  s.WeatherOn = c.WeatherOn;
  s.PBEMGame = c.PBEMGame;
  for (size_t i = 1; i < c.CSRadius.size(); ++i) s.CSRadius[i] = c.CSRadius[i];
  s.RuleFlags[RuleHQReplacement] = c.HQReplacement;
  s.RuleFlags[RuleCompressSovCmd] = c.CompressSovCmd;
  g.Rng.Seed(c.Seed);
  BeginRecordedBattle(g, fe, c.Seed);
}

void BeginRecordedBattle(Game& g, Frontend& fe, uint32_t seed) {
  // The record is emptied before KeepState, which stores the count of logged orders: Start must
  // count 0.
  g.Record = BattleRecord{};
  g.Record.FromStart = true;
  g.Record.Seed = seed;
  // Kept before StartBattle runs, since a replay calls StartBattle again from this state.
  g.Record.Start = KeepState(g);
  StartBattle(g, fe);
  g.Record.SideTurnStart = KeepState(g);
  g.Record.UndoBase = g.Record.SideTurnStart;
}

void RecordFromHere(Game& g, uint32_t seed) {
  g.Rng.Seed(seed);
  g.Record = BattleRecord{};
  g.Record.Seed = seed;
  g.Record.SideTurnStart = KeepState(g);
  g.Record.UndoBase = g.Record.SideTurnStart;
}

}  // namespace ov
