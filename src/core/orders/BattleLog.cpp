#include "orders/BattleLog.h"

#include <cstdio>
#include <memory>

#include "files/BattleLogFile.h"
#include "files/DiskFiles.h"
#include "files/SavedGame.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/Snapshot.h"
#include "orders/StateHash.h"
#include "rules/HexStacks.h"

namespace ov {

namespace {

// The battle as a new game of g's scenario began with the log's settings and seed: the
// scenario's tables as opening it for a game leaves them, a fresh play state.
std::unique_ptr<Game> BattleAtStart(const Game& g, const BattleLog& log, Frontend& fe) {
  std::unique_ptr<Game> n = LoadScenarioFile(g.ScnPath, fe);
  if (!n) return nullptr;
  n->AppDir = g.AppDir;
  n->ScnPath = g.ScnPath;
  n->Sym = g.Sym;
  n->View = g.View;
  n->View.MapLoaded = true;
  n->Set = g.Set;
  CopyRuleSettings(n->Set, log.Rules);
  SortHexStacksByType(*n, 1);
  SortHexStacksByType(*n, SortByLeader);
  n->Play = PlayState{};
  n->Rng.Seed(log.Seed);
  return n;
}

void StartAfresh(Game& g) { RecordFromHere(g, Random::ClockSeed()); }

}  // namespace

bool WriteBattleLogFor(const Game& g) {
  const std::string path = BattleLogPath(g.SavedGamePath);
  const BattleRecord& r = g.Record;
  if (!r.FromStart || !r.Start.State) {
    std::remove(path.c_str());
    return true;
  }
  BattleLog log;
  log.Seed = r.Seed;
  log.Rules = r.Start.State->Set;
  log.StartHash = StateHash(*r.Start.State);
  log.Orders = r.Orders;
  log.EndHash = StateHash(g);
  return WriteFileAtomic(path, EncodeBattleLog(log));
}

bool ResumeBattleRecord(Game& g) {
  const auto bytes = ReadWholeFile(BattleLogPath(g.SavedGamePath));
  const std::optional<BattleLog> log = bytes ? DecodeBattleLog(*bytes) : std::nullopt;
  SilentFrontend silent;
  std::unique_ptr<Game> n = log ? BattleAtStart(g, *log, silent) : nullptr;
  if (!n || StateHash(*n) != log->StartHash) {
    StartAfresh(g);
    return false;
  }
  BeginRecordedBattle(*n, silent, log->Seed);
  for (const Order& o : log->Orders) {
    if (!Apply(*n, silent, o)) {
      StartAfresh(g);
      return false;
    }
  }
  // The log must lead to the very game that was saved beside it.
  if (StateHash(*n) != log->EndHash || EncodeSavedGame(*n) != EncodeSavedGame(g)) {
    StartAfresh(g);
    return false;
  }
  RestoreSnapshot(g, *TakeSnapshot(*n));
  g.Record = std::move(n->Record);
  return true;
}

}  // namespace ov
