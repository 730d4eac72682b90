/*
 * Keeps a battle as settings, seed and orders, and gets it back by playing those orders again.
 * LogOf gathers the log; RebuildFromLog sets up the scenario afresh, checks its start and replays
 * into a separate Game, so the loaded one is untouched until AdoptRebuiltBattle.
 * ResumeBattleRecord adopts the result only when it matches the loaded game, and otherwise starts
 * a new record there.
 */
#include "session/BattleLog.h"

#include <cstdio>
#include <memory>

#include "files/DiskFiles.h"
#include "files/SavedGame.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Snapshot.h"
#include "orders/StateHash.h"
#include "rules/HexStacks.h"
#include "session/Driver.h"

namespace ov {

namespace {

// The battle as a new game of g's scenario began with the log's settings and seed: the
// scenario's tables as opening it for a game leaves them, a fresh play state.
std::unique_ptr<Game> BattleAtStart(const Game& g, const BattleLog& log, Frontend& fe) {
  std::unique_ptr<Game> n = LoadScenarioFile(g.ScnPath, fe);
  if (!n) return nullptr;
  n->AppDir = g.AppDir;
  n->UserDir = g.UserDir;
  n->ScnPath = g.ScnPath;
  n->Sym = g.Sym;
  n->View = g.View;
  n->View.MapLoaded = true;
  n->Set = g.Set;
  // Follows the copy of g's settings, so that the logged rules replace the ones g has now.
  CopyRuleSettings(n->Set, log.Rules);
  SortHexStacksByType(*n, 1);
  SortHexStacksByType(*n, SortByLeader);
  n->Play = PlayState{};
  n->Rng.Seed(log.Seed);
  return n;
}

}  // namespace

BattleLog LogOf(const Game& g, std::span<const uint8_t> savedGame) {
  const BattleRecord& r = g.Record;
  BattleLog log;
  // Without a kept start state the rules, start hash and orders stay at their defaults, and
  // RebuildFromLog gives null without loading the scenario.
  log.FromStart = r.FromStart && r.Start.State;
  log.Seed = r.Seed;
  if (log.FromStart) {
    log.Rules = r.Start.State->Set;
    log.StartHash = StateHash(*r.Start.State);
    log.Orders = r.Orders;
    log.ComputerLogged = r.ComputerLogged;
    log.HandOvers = r.HandOvers;
    log.Commitment = r.Commitment;
  }
  log.OpponentWarnings = g.OpponentWarnings;
  log.TakenWarning = g.TakenWarning;
  log.EndHash = StateHash(g);
  log.GameDigest = Sha256(savedGame);
  log.Extras = ExtrasOf(g);
  return log;
}

bool WriteBattleLogFor(const Game& g) {
  return WriteFileAtomic(BattleLogPath(g.SavedGamePath), EncodeBattleLog(LogOf(g, EncodeSavedGame(g))));
}

std::unique_ptr<Game> RebuildFromLog(const Game& g, const BattleLog& log, Frontend& fe, RebuildOutcome* outcome,
                                     bool withUndo) {
  RebuildOutcome out;
  std::unique_ptr<Game> n = log.FromStart ? BattleAtStart(g, log, fe) : nullptr;
  // Compared before BeginReplay changes anything, as StartHash was taken from the battle's start
  // state.
  out.StartDiffers = !n || StateHash(*n) != log.StartHash;
  if (!out.StartDiffers) {
    BeginReplay(*n, fe, log.Seed, log.ComputerLogged);
    n->Record.KeepUndoStates = withUndo;
    out.Carried = ReplayOrders(*n, fe, log.Orders, log.HandOvers);
    n->Record.KeepUndoStates = true;
  }
  // Filled in before the null return, so a caller learns why: with the fourth of ten orders
  // refused, Carried is 3.
  if (outcome != nullptr) *outcome = out;
  if (out.StartDiffers || out.Carried != log.Orders.size()) return nullptr;
  return n;
}

// The record is moved out of rebuilt, which has none of its own afterwards; the snapshot is taken
// before that.
void AdoptRebuiltBattle(Game& g, Game& rebuilt, const BattleLog& log) {
  RestoreSnapshot(g, *TakeSnapshot(rebuilt));
  g.Record = std::move(rebuilt.Record);
  g.Record.Commitment = log.Commitment;
  g.OpponentWarnings = log.OpponentWarnings;
  g.TakenWarning = log.TakenWarning;
  g.HandOverWarnings = log.Extras.HandOverWarnings;
}

bool ResumeBattleRecord(Game& g, const std::optional<BattleLog>& log, std::span<const uint8_t> savedGame) {
  SilentFrontend silent;
  std::unique_ptr<Game> n = log ? RebuildFromLog(g, *log, silent) : nullptr;
  // The log must lead to the very game that was saved with it.
  if (n && StateHash(*n) == log->EndHash && EncodeSavedGame(*n) == EncodeSavedGame(g)) {
    AdoptRebuiltBattle(g, *n, *log);
    return true;
  }
  RecordFromHere(g, Random::ClockSeed());
  // The values the saved game has no place for, when the log was written with this very game.
  if (log && log->GameDigest == Sha256(savedGame)) {
    ApplyExtras(g, log->Extras);
    g.OpponentWarnings = log->OpponentWarnings;
    g.TakenWarning = log->TakenWarning;
    // Kept again now that the extras and warnings are in, so the state undo goes back to is taken
    // with them set.
    g.Record.SideTurnStart = KeepState(g);
    g.Record.UndoBase = g.Record.SideTurnStart;
  }
  return false;
}

bool ResumeBattleRecord(Game& g) {
  const auto bytes = ReadWholeFile(BattleLogPath(g.SavedGamePath));
  const std::optional<BattleLog> log = bytes ? DecodeBattleLog(*bytes) : std::nullopt;
  const auto saved = ReadWholeFile(g.SavedGamePath);
  return ResumeBattleRecord(g, log, saved ? std::span<const uint8_t>(*saved) : std::span<const uint8_t>());
}

}  // namespace ov
