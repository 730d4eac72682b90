// Plays the bundled battles through the core, both sides moving stacks towards the enemy and
// attacking, and checks the tables after every side-turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BattlePlayer.h"
#include "RecordingFrontend.h"
#include "TempDir.h"
#include "command/Selection.h"
#include "files/DiskFiles.h"
#include "files/SavedGame.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/CombatOdds.h"
#include "rules/HexContents.h"
#include "rules/HexTerrain.h"
#include "rules/MapSearches.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/UnitKinds.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "session/Replay.h"
#include "state/Game.h"
#include "state/Vocab.h"
#include "turn/AirMissions.h"
#include "turn/AttackScan.h"
#include "turn/Engineering.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// Counted as the stacking rule counts them, but from the stack alone.
std::string StackingFault(const Game& g, int32_t hex) {
  const auto stack = StackOf(g, hex);
  if (stack.empty()) return {};
  const bool town = HexCity(g, hex) != 0;
  const int32_t side = g.Unit(stack[0]).Side;
  int32_t air = 0, hq = 0, ground = 0;
  for (int32_t n : stack) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != side) return "units of both sides";
    if (IsAirUnit(u)) {
      ++air;
    } else if (u.IsHQ != 0) {
      ++hq;
    } else {
      ++ground;
    }
  }
  const int32_t groundLimit = (side == SideGerman ? 8 : 6) - (town ? 2 : 0);
  if (static_cast<int32_t>(stack.size()) > (town ? 16 : 20) || hq > 4 || air > 8 || ground > groundLimit) {
    return "over the stacking limit: " + std::to_string(ground) + " ground, " + std::to_string(hq) + " HQ, " +
           std::to_string(air) + " air";
  }
  return {};
}

void CheckTables(const Game& g, const std::string& when) {
  std::vector<int32_t> seen(static_cast<size_t>(g.UnitCount) + 1, 0);
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    const std::string fault = StackingFault(g, h);
    EXPECT_TRUE(fault.empty()) << when << ", hex " << h << ": " << fault;
    for (int32_t n : StackOf(g, h)) {
      ASSERT_TRUE(g.ValidUnit(n)) << when << ", hex " << h;
      ++seen[static_cast<size_t>(n)];
      EXPECT_EQ(g.Unit(n).Hex, h) << when << ", unit " << n << " stands in a stack not its own";
      EXPECT_GT(g.Unit(n).Status, 0) << when << ", unit " << n << " is out of play but on the map";
    }
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    const int32_t expected = InPlay(u) && g.ValidHex(u.Hex) ? 1 : 0;
    EXPECT_EQ(seen[static_cast<size_t>(n)], expected) << when << ", unit " << n << " status " << u.Status;
    if (InPlay(u)) {
      EXPECT_TRUE(g.ValidHex(u.Hex)) << when << ", unit " << n << " in play off the table";
    }
  }
}

// Up to maxStacks stacks of the side to move go to a random hex of their reach nearest the enemy.
int32_t MoveSomeStacks(Game& g, Frontend& fe, int32_t maxStacks) {
  int32_t moved = 0;
  for (int32_t n = 1; n <= g.UnitCount && moved < maxStacks; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != g.Play.CurSide || u.Status != StActive || u.Moved != 0 || !g.ValidHex(u.Hex)) continue;
    if (HexTopLand(g, u.Hex) != n) continue;
    SelectUnit(g, fe, n, false, false);
    const std::vector<int32_t> reach = TowardsTheEnemy(g, u.Side);
    if (g.Play.MovingList.empty() || reach.empty()) continue;
    const int32_t dest = reach[static_cast<size_t>(g.Rng.Draw(static_cast<int32_t>(reach.size())))];
    if (MoveStackTo(g, n, dest).Moved) ++moved;
  }
  return moved;
}

// The side to move moves up to maxStacks stacks, then attacks until a scan finds nothing (four
// scans at most), the tables checked after each step. Returns the stacks moved and the attacks made.
std::pair<int32_t, int> MoveAndAttack(Game& g, Frontend& fe, int32_t maxStacks, const std::string& when) {
  const int32_t moved = MoveSomeStacks(g, fe, maxStacks);
  CheckTables(g, when + " after moving");
  int attacks = 0;
  for (int pass = 0; pass < 4; ++pass) {
    const int made = AttackScan(g, fe, false, false);
    attacks += made;
    CheckTables(g, when + " after attacking");
    if (made == 0) break;
  }
  return {moved, attacks};
}

TEST(TrainingBattlePlay, BothSidesPlaySeveralTurnsAndTheTablesStayWhole) {
  RecordingFrontend fe;
  auto loaded = LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Training.scn", fe);
  ASSERT_TRUE(loaded);
  Game& g = *loaded;
  g.View.MapLoaded = true;
  g.Set.ComputerSide = 3;
  g.Rng.Seed(1944);
  StartBattle(g, fe);
  CheckTables(g, "start");
  const int32_t sideTurns = std::min(8, 2 * g.Hdr.MaxTurns);
  std::array<int32_t, 3> moves{};
  int attacks = 0;
  for (int32_t i = 0; i < sideTurns; ++i) {
    const std::string when = "turn " + std::to_string(g.Play.CurTurn) + " side " + std::to_string(g.Play.CurSide);
    ASSERT_EQ(g.Play.GameActive, 1) << when;
    const auto [moved, made] = MoveAndAttack(g, fe, 12, when);
    moves[static_cast<size_t>(g.Play.CurSide)] += moved;
    attacks += made;
    EndTurn(g, fe);
    CheckTables(g, when + " after End Turn");
  }
  EXPECT_GT(moves[1], 0);
  EXPECT_GT(moves[2], 0);
  EXPECT_GT(attacks, 0);
  EXPECT_EQ(g.Play.CurTurn, sideTurns / 2 + 1);
}

// The offset of the first byte in which a and b differ, -1 when they are the same.
int64_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return ia == a.end() && ib == b.end() ? -1 : static_cast<int64_t>(ia - a.begin());
}

// What a player's air force and engineers did in a battle.
struct SupportCounts {
  int Missions = 0;
  int Relocations = 0;
  int Repairs = 0;
  int Demolitions = 0;
};

// A wing of the side to move may relocate; its air force flies superiority, then up to two
// missions of each other kind at targets the player's dice choose; HQs order a repair where they can
// and units with charges blow up every third rail or bridge they stand on.
void PlayerSupport(Game& g, RecordingFrontend& fe, std::mt19937& choice, SupportCounts& counts) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != g.Play.CurSide || !IsAirUnit(u) || !g.ValidHex(u.Hex) || choice() % 4 != 0) continue;
    const std::vector<int32_t> fields = RelocationAirfields(g, u.Hex);
    if (!fields.empty() && Apply(g, fe, Order{OrderKind::RelocateWing, 0, fields[choice() % fields.size()], u.Hex})) {
      ++counts.Relocations;
    }
  }
  if (Apply(g, fe, Order{OrderKind::AirSuperiority})) ++counts.Missions;
  const std::pair<int32_t, OrderKind> missions[] = {
      {MsnGroundSupport, OrderKind::GroundSupport}, {MsnBombing, OrderKind::Bombing}, {MsnRecon, OrderKind::Recon}};
  for (const auto& [mission, kind] : missions) {
    for (int flight = 0; flight < 2; ++flight) {
      const std::vector<int32_t> targets = MissionTargets(g, mission);
      if (targets.empty()) break;
      if (Apply(g, fe, Order{kind, 0, targets[choice() % targets.size()]})) ++counts.Missions;
    }
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != g.Play.CurSide || !InPlay(u) || !g.ValidHex(u.Hex)) continue;
    const int32_t hex = u.Hex;
    if (u.IsHQ != 0 && WhyNoEngineering(g, hex).empty()) {
      const std::vector<int32_t> targets = EngineeringTargets(g, hex);
      if (Apply(g, fe, Order{OrderKind::Repair, 0, targets[choice() % targets.size()], hex})) ++counts.Repairs;
    }
    if (WhyNot(g, Order{OrderKind::Demolish, n}).empty() && choice() % 3 == 0) {
      if (Apply(g, fe, Order{OrderKind::Demolish, n})) ++counts.Demolitions;
    }
  }
}

// The main battle from its first turn to its last through orders (air missions, relocations,
// repairs and demolitions among them), saved (with its log) every
// few side-turns: a load gives exactly the game that was saved; scenario, seed and log replay
// it to the same bytes and the same state after every side-turn; a saved game loaded and
// played on with the same orders goes the same way as the unbroken run.
TEST(VistulaBattlePlay, TheWholeBattlePlaysToItsEndAndReplaysFromItsLog) {
  TempDir dir;
  RecordingFrontend fe;
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  g.UserDir = dir.Str();  // the saves' recent-games list stays out of the program folder
  ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
  // Every attack the scans find is fought, whatever its odds.
  g.Set.AttackThreshold = {0, FirstOddsColumn, FirstOddsColumn};
  BattleChoice choice;
  choice.Seed = 7;
  StartNewBattle(g, fe, choice);
  CheckTables(g, "start");
  std::mt19937 player(1944);
  std::vector<std::pair<size_t, uint64_t>> sideTurnHashes;  // orders given, state hash
  std::vector<std::string> saves;
  int32_t sideTurns = 0;
  int attacks = 0;
  SupportCounts support;
  while (g.Play.GameActive == 1 && sideTurns <= 2 * g.Hdr.MaxTurns) {
    ++sideTurns;
    const std::string when = "turn " + std::to_string(g.Play.CurTurn) + " side " + std::to_string(g.Play.CurSide);
    PlayerSupport(g, fe, player, support);
    CheckTables(g, when + " after the air force and engineers");
    attacks += PlayerSideTurn(g, fe, player, 40);
    CheckTables(g, when + " after moving and attacking");
    if (sideTurns % 5 == 0) {
      g.SavedGamePath = dir / ("vistula" + std::to_string(sideTurns) + ".ovg");
      ASSERT_TRUE(SaveGame(g, fe)) << when;
      saves.push_back(g.SavedGamePath);
      const std::vector<uint8_t> saved = EncodeSavedGame(g);
      const uint64_t hash = StateHash(g);
      ASSERT_TRUE(LoadGameFile(g, fe, g.SavedGamePath)) << when << testing::PrintToString(fe.BoxTexts());
      EXPECT_EQ(FirstDifference(EncodeSavedGame(g), saved), -1) << when;
      EXPECT_TRUE(g.Record.FromStart) << when << ": the log beside the game rebuilds it";
      EXPECT_EQ(StateHash(g), hash) << when;
      CheckTables(g, when + " after loading");
    }
    ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn})) << when;
    CheckTables(g, when + " after End Turn");
    sideTurnHashes.emplace_back(g.Record.Orders.size(), StateHash(g));
  }
  EXPECT_EQ(sideTurns, 2 * g.Hdr.MaxTurns);
  EXPECT_EQ(g.Play.GameActive, 0);
  EXPECT_GT(attacks, 2 * g.Hdr.MaxTurns) << "the fronts meet and fight";
  EXPECT_GT(support.Missions, 2 * g.Hdr.MaxTurns);
  EXPECT_GT(support.Relocations, 0);
  EXPECT_GT(support.Repairs, 0);
  EXPECT_GT(support.Demolitions, 0);

  // Replayed from the start, order by order.
  SilentFrontend silent;
  std::unique_ptr<Game> replay = ReplayFromStart(g, 0, silent);
  ASSERT_TRUE(replay);
  size_t next = 0;
  for (const auto& [count, hash] : sideTurnHashes) {
    for (; next < count; ++next) ASSERT_TRUE(Apply(*replay, silent, g.Record.Orders[next])) << "order " << next;
    EXPECT_EQ(StateHash(*replay), hash) << "after " << count << " orders";
  }
  EXPECT_EQ(FirstDifference(EncodeSavedGame(*replay), EncodeSavedGame(g)), -1);

  // The first saved game, loaded and played on with the orders that followed it.
  ASSERT_FALSE(saves.empty());
  Game resumed;
  resumed.AppDir = ORDAVIN_RUN_DIR;
  resumed.UserDir = dir.Str();
  ASSERT_TRUE(LoadGameFile(resumed, fe, saves.front()));
  ASSERT_TRUE(resumed.Record.FromStart);
  for (const auto& [count, hash] : sideTurnHashes) {
    if (count <= resumed.Record.Orders.size()) continue;
    for (size_t i = resumed.Record.Orders.size(); i < count; ++i) {
      ASSERT_TRUE(Apply(resumed, silent, g.Record.Orders[i])) << "order " << i;
    }
    EXPECT_EQ(StateHash(resumed), hash) << "after " << count << " orders";
  }
}

// A saved game whose log does not lead to it (edited, or from another game) loads as a plain
// saved game with a record that starts there.
TEST(VistulaBattlePlay, ALogThatDoesNotFitItsSavedGameIsSetAside) {
  TempDir dir;
  RecordingFrontend fe;
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  g.UserDir = dir.Str();
  ASSERT_TRUE(OpenScenario(g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
  StartNewBattle(g, fe, BattleChoice{3, 1, 2, 0, 1, 0, 11});
  std::mt19937 player(3);
  PlayerSideTurn(g, fe, player, 10);
  g.SavedGamePath = dir / "first.ovg";
  ASSERT_TRUE(SaveGame(g, fe));
  EXPECT_TRUE(std::filesystem::exists(dir / "games.lst")) << "the player's recent games, not the program folder's";
  const std::vector<uint8_t> firstLog = *ReadWholeFile(dir / "first.ovl");
  ASSERT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
  ASSERT_TRUE(SaveGame(g, fe));
  // The older log beside the newer game.
  ASSERT_TRUE(WriteFileAtomic(dir / "first.ovl", firstLog));
  const std::vector<uint8_t> saved = EncodeSavedGame(g);
  Game loaded;
  loaded.AppDir = ORDAVIN_RUN_DIR;
  loaded.UserDir = dir.Str();
  ASSERT_TRUE(LoadGameFile(loaded, fe, dir / "first.ovg"));
  EXPECT_FALSE(loaded.Record.FromStart);
  EXPECT_EQ(FirstDifference(EncodeSavedGame(loaded), saved), -1);
}

}  // namespace
}  // namespace ov
