/*
 * Compiles a generated battle in memory, loads it into a new game, then starts it and ends two
 * turns.
 */
#include "StressGame.h"

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "turn/TurnSequence.h"

namespace ov {

std::unique_ptr<Game> StressBattleInPlay(Frontend& fe) {
  const CompiledBattle c = CompileBattleSource(StressBattleSource(1944), "stress");
  auto g = std::make_unique<Game>();
  // The first failing step ends the chain, so nothing is initialised from a battle that did not
  // decode.
  if (!c.Battle || !DecodeScenario(c.Bytes, *g, fe) || !InitAfterScenarioRead(*g, fe)) return nullptr;
  g->View.MapLoaded = true;
  g->Set.ComputerSide = 3;
  g->Rng.Seed(1944);
  StartBattle(*g, fe);
  EndTurn(*g, fe);
  EndTurn(*g, fe);
  return g;
}

}  // namespace ov
