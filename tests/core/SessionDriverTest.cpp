// The session driver: the computer's side-turns and the adjutants' work are top-level steps
// whose orders are logged as theirs, so that a battle against the computer replays from its
// scenario, seed and log; an order is never carried out inside another; a game saved during the
// computer's side-turn loads as it stood and the computer plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "ai/SideTurnSoFar.h"
#include "TempDir.h"
#include "files/BattleLogFile.h"
#include "files/SavedGame.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/AirUnits.h"
#include "rules/AttackSearch.h"
#include "rules/UnitKinds.h"
#include "session/BattleLog.h"
#include "session/Driver.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "session/Replay.h"
#include "state/Game.h"

namespace ov {
namespace {

// The battle at the start of a side-turn: the orders logged before it, its hash and its saved game.
struct SideTurnMark {
  size_t Orders = 0;
  uint64_t Hash = 0;
  std::vector<uint8_t> Saved;
};

SideTurnMark MarkOf(const Game& g) { return {g.Record.Orders.size(), StateHash(g), EncodeSavedGame(g)}; }

std::unique_ptr<Game> OpenBattle(const TempDir& dir, Frontend& fe, const std::string& battle) {
  auto g = std::make_unique<Game>();
  g->AppDir = ORDAVIN_RUN_DIR;
  g->UserDir = dir.Str();
  g->View.SoundOn = 0;
  if (!OpenScenario(*g, fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/" + battle, true)) return nullptr;
  return g;
}

BattleChoice AgainstComputer(int32_t computer, uint32_t seed) {
  BattleChoice c;
  c.ComputerSide = computer;
  c.Seed = seed;
  return c;
}

// Side-turns against the computer from the battle's start: the player calls both adjutants and
// ends his side-turn; the driver plays the computer's. The mark of every side-turn begun.
std::vector<SideTurnMark> PlayAgainstComputer(Game& g, Frontend& fe, int sideTurns) {
  std::vector<SideTurnMark> marks{MarkOf(g)};
  while (g.Play.GameActive != 0 && static_cast<int>(marks.size()) < sideTurns) {
    for (OrderKind adjutant : {OrderKind::AirAdjutant, OrderKind::GroundAdjutant}) {
      if (WhyNot(g, Order{adjutant}).empty()) {
        EXPECT_TRUE(GivePlayerOrder(g, fe, Order{adjutant}));
      }
    }
    EXPECT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
    marks.push_back(MarkOf(g));
    PlayComputerSideTurns(g, fe, BattleSeats(g));
    marks.push_back(MarkOf(g));
  }
  return marks;
}

TEST(SessionDriver, ABattleAgainstTheComputerReplaysFromItsLogToTheSameSideTurnsAndSavedGame) {
  TempDir dir;
  for (const char* battle : {"Vistula 1944.scn", "Training.scn"}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      for (int32_t computer : {SideGerman, SideSoviet}) {
        const std::string what = std::string(battle) + " seed " + std::to_string(seed) + " computer " +
                                 std::to_string(computer);
        SilentFrontend fe;
        std::unique_ptr<Game> played = OpenBattle(dir, fe, battle);
        ASSERT_TRUE(played) << what;
        Game& g = *played;
        BeginBattleSession(g, fe, AgainstComputer(computer, seed));
        const std::vector<SideTurnMark> marks = PlayAgainstComputer(g, fe, 5);
        ASSERT_EQ(marks.size(), 5u) << what;
        const int32_t player = OtherSide(computer);
        size_t computers = 0;
        size_t adjutants = 0;
        for (const Order& o : g.Record.Orders) {
          computers += o.By == computer ? 1 : 0;
          adjutants += o.By == player + AdjutantFlag ? 1 : 0;
          EXPECT_TRUE(o.By == 0 || o.By == computer || o.By == player + AdjutantFlag) << what;
        }
        EXPECT_GT(computers, 0u) << what << ": the computer's orders are logged";
        EXPECT_GT(adjutants, 0u) << what << ": the adjutants' orders are logged";

        // Through the log file, from the scenario and the seed, to the very battle.
        const std::optional<BattleLog> log = DecodeBattleLog(EncodeBattleLog(LogOf(g, EncodeSavedGame(g))));
        ASSERT_TRUE(log) << what;
        EXPECT_EQ(log->Orders, g.Record.Orders) << what;
        SilentFrontend silent;
        const std::unique_ptr<Game> rebuilt = RebuildFromLog(g, *log, silent);
        ASSERT_TRUE(rebuilt) << what;
        EXPECT_EQ(StateHash(*rebuilt), StateHash(g)) << what;
        EXPECT_TRUE(EncodeSavedGame(*rebuilt) == EncodeSavedGame(g)) << what;

        // Order by order, each side-turn begins as it did.
        const std::unique_ptr<Game> step = ReplayFromStart(g, 0, silent);
        ASSERT_TRUE(step) << what;
        size_t next = 0;
        for (const SideTurnMark& m : marks) {
          for (; next < m.Orders; ++next) ASSERT_TRUE(Apply(*step, silent, g.Record.Orders[next])) << what << " order " << next;
          EXPECT_EQ(StateHash(*step), m.Hash) << what << " after " << m.Orders << " orders";
          EXPECT_TRUE(EncodeSavedGame(*step) == m.Saved) << what << " after " << m.Orders << " orders";
        }
      }
    }
  }
}

// Gives a second order from inside the first, as a window that serviced a click in the middle
// of an order would.
class ReenteringFrontend : public RecordingFrontend {
 public:
  explicit ReenteringFrontend(Game& g) : G(g) {}
  void SetBusy(bool busy) override {
    RecordingFrontend::SetBusy(busy);
    if (Inner) return;
    Inner = true;
    InnerDone = Apply(G, *this, Order{OrderKind::CommandMode});
  }
  Game& G;
  bool Inner = false;
  bool InnerDone = true;
};

TEST(SessionDriver, AnOrderGivenWhileAnotherIsCarriedOutIsRefused) {
  TempDir dir;
  RecordingFrontend opening;
  std::unique_ptr<Game> battle = OpenBattle(dir, opening, "Training.scn");
  ASSERT_TRUE(battle);
  Game& g = *battle;
  BeginBattleSession(g, opening, BattleChoice{});
  ReenteringFrontend fe(g);
#ifdef NDEBUG
  // A release build refuses the inner order and carries the outer one out alone.
  const size_t logged = g.Record.Orders.size();
  const int32_t mode = g.Play.CmdMode;
  EXPECT_TRUE(Apply(g, fe, Order{OrderKind::EndTurn}));
  EXPECT_TRUE(fe.Inner);
  EXPECT_FALSE(fe.InnerDone);
  EXPECT_TRUE(std::any_of(fe.Statuses.begin(), fe.Statuses.end(),
                          [](const RecordingFrontend::Status& st) { return st.Text == ReenteredText; }));
  EXPECT_EQ(g.Play.CmdMode, mode);
  ASSERT_EQ(g.Record.Orders.size(), logged + 1);
  EXPECT_EQ(g.Record.Orders.back().Kind, OrderKind::EndTurn);
  EXPECT_FALSE(g.Record.Applying);
#else
  // A debug build stops at the fault.
  EXPECT_DEATH(Apply(g, fe, Order{OrderKind::EndTurn}), "Apply re-entered");
#endif
}

// Asks to leave once the computer has serviced the window's events a number of times.
class LeavingFrontend : public RecordingFrontend {
 public:
  explicit LeavingFrontend(int after) : After(after) {}
  void ProcessEvents() override {
    RecordingFrontend::ProcessEvents();
    if (--After == 0) Leave = true;
  }
  bool Abandoned() const override { return Leave; }
  int After;
  bool Leave = false;
};

TEST(SessionDriver, AGameSavedDuringTheComputersSideTurnLoadsAsItStoodAndTheComputerPlaysOn) {
  TempDir dir;
  SilentFrontend silent;
  std::unique_ptr<Game> battle = OpenBattle(dir, silent, "Training.scn");
  ASSERT_TRUE(battle);
  Game& g = *battle;
  BeginBattleSession(g, silent, AgainstComputer(SideGerman, 5));
  ASSERT_EQ(g.Play.CurSide, SideSoviet);
  // The player ends his side-turn and asks to leave part way through the computer's.
  LeavingFrontend leaving(6);
  ASSERT_TRUE(GivePlayerOrder(g, leaving, Order{OrderKind::EndTurn}));
  ASSERT_TRUE(leaving.Leave);
  ASSERT_EQ(g.Play.CurSide, SideGerman) << "the computer's side-turn was left unfinished";
  ASSERT_GT(g.Record.Orders.back().By, 0) << "the computer gave orders before it stopped";
  ASSERT_TRUE(ComputerTurnPending(g));
  g.SavedGamePath = dir / "mid-turn.ovg";
  ASSERT_TRUE(SaveGame(g, silent));
  const uint64_t stood = StateHash(g);

  Game loaded;
  loaded.AppDir = ORDAVIN_RUN_DIR;
  loaded.UserDir = dir.Str();
  ASSERT_TRUE(LoadGameFile(loaded, silent, g.SavedGamePath));
  EXPECT_TRUE(loaded.Record.FromStart) << "the log rebuilds the battle";
  EXPECT_EQ(StateHash(loaded), stood);
  EXPECT_TRUE(EncodeSavedGame(loaded) == EncodeSavedGame(g));
  ASSERT_TRUE(ComputerTurnPending(loaded));

  // Both go on with the computer's side-turn alike, to the player's next side-turn.
  ResumeComputerTurn(loaded, silent);
  ResumeComputerTurn(g, silent);
  EXPECT_EQ(loaded.Play.CurSide, SideSoviet);
  EXPECT_EQ(loaded.Play.CurTurn, 2);
  EXPECT_EQ(StateHash(loaded), StateHash(g));
  EXPECT_EQ(loaded.Record.SideTurnStart.OrderCount, loaded.Record.Orders.size());
}

// The air missions among orders, in order.
std::vector<Order> AirMissionOrders(const std::vector<Order>& orders) {
  std::vector<Order> missions;
  for (const Order& o : orders) {
    if (o.Kind == OrderKind::AirSuperiority || o.Kind == OrderKind::Recon || o.Kind == OrderKind::Bombing) {
      missions.push_back(o);
    }
  }
  return missions;
}

// Asks to leave while the computer moves its units one by one (in Unit mode).
class LeavingInMovesFrontend : public RecordingFrontend {
 public:
  void ProcessEvents() override {
    RecordingFrontend::ProcessEvents();
    if (Battle != nullptr && Battle->Play.AIPlaying != 0 && Battle->Play.CmdMode == CmdUnit) Leave = true;
  }
  bool Abandoned() const override { return Leave; }
  const Game* Battle = nullptr;
  bool Leave = false;
};

// The computer's side-turn stopped in its ground moves (the player asked to leave, then stayed)
// and taken up again goes on from there: its air step is not taken again (its missions neither
// flown nor reported twice), and the player gets his side-turn in the mode he left, as after an
// uninterrupted side-turn.
TEST(SessionDriver, AComputerSideTurnTakenUpAgainGoesOnFromWhereItStopped) {
  for (const int32_t computer : {SideSoviet, SideGerman}) {
    TempDir dir;
    SilentFrontend silent;
    // Up to the computer's first side-turn: the Soviets move first.
    const auto upTo = [&](Game& g, Frontend& fe) {
      BeginBattleSession(g, computer == SideSoviet ? fe : silent, AgainstComputer(computer, 17));
      if (computer == SideGerman) {
        EXPECT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::EndTurn}));
      }
    };
    std::unique_ptr<Game> whole = OpenBattle(dir, silent, "Training.scn");
    std::unique_ptr<Game> stopped = OpenBattle(dir, silent, "Training.scn");
    ASSERT_TRUE(whole && stopped);
    RecordingFrontend watching;
    upTo(*whole, watching);
    LeavingInMovesFrontend leaving;
    leaving.Battle = stopped.get();
    upTo(*stopped, leaving);
    ASSERT_TRUE(leaving.Leave) << computer;
    ASSERT_EQ(stopped->Play.CurSide, computer) << "the computer's side-turn was left unfinished";
    ASSERT_EQ(ComputerSideTurnSoFar(*stopped).Reached, ComputerStep::Ground) << computer;
    ASSERT_EQ(stopped->Play.CmdMode, CmdUnit) << computer << ": it stopped in its own mode";
    // A wing its air step left ready (a contested fighter wing, a reconnaissance wing without a
    // target) stays on the ground once the side-turn is taken up again.
    int32_t wing = 0;
    for (int32_t n = 1; n <= stopped->UnitCount && wing == 0; ++n) {
      const UnitRec& u = stopped->Unit(n);
      if (u.Side == computer && IsAirUnit(u) && InPlay(u) && stopped->ValidHex(u.Hex)) wing = n;
    }
    ASSERT_NE(wing, 0) << computer;
    stopped->Unit(wing).AirMission = MsnSuperiority;
    stopped->Unit(wing).AirReady = AirReadyToFly;
    const size_t stoppedAt = stopped->Record.Orders.size();
    leaving.Leave = false;
    leaving.Battle = nullptr;
    ResumeComputerTurn(*stopped, leaving);
    ASSERT_NE(stopped->Play.CurSide, computer) << computer;
    ASSERT_NE(whole->Play.CurSide, computer) << computer;
    EXPECT_EQ(stopped->Play.CmdMode, whole->Play.CmdMode) << computer;
    const std::vector<Order> resumed(stopped->Record.Orders.begin() + static_cast<std::ptrdiff_t>(stoppedAt),
                                     stopped->Record.Orders.end());
    EXPECT_TRUE(AirMissionOrders(resumed).empty()) << computer << ": its air step was taken again";
  }
}

// A game logged before the computer's orders were (its record says so) plays them again from
// the dice: its log is written in the older form and rebuilds the battle.
TEST(SessionDriver, ABattleLoggedWithoutTheComputersOrdersReplaysThemFromTheDice) {
  TempDir dir;
  SilentFrontend fe;
  std::unique_ptr<Game> battle = OpenBattle(dir, fe, "Training.scn");
  ASSERT_TRUE(battle);
  Game& g = *battle;
  StartNewBattle(g, fe, AgainstComputer(SideSoviet, 9));
  g.Record.ComputerLogged = false;
  PlayComputerSideTurns(g, fe, BattleSeats(g));
  for (int sideTurn = 0; sideTurn < 2; ++sideTurn) {
    ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::GroundAdjutant}));
    ASSERT_TRUE(GivePlayerOrder(g, fe, Order{OrderKind::EndTurn}));
  }
  for (const Order& o : g.Record.Orders) EXPECT_EQ(o.By, 0) << "only the player's orders are logged";
  EXPECT_EQ(g.Record.Orders.size(), 4u);
  EXPECT_EQ(WhyNoReplay(g), "The computer's side-turns are not kept for replay.");
  const std::vector<uint8_t> bytes = EncodeBattleLog(LogOf(g, EncodeSavedGame(g)));
  EXPECT_EQ(bytes[3], '2') << "the older form";
  const std::optional<BattleLog> log = DecodeBattleLog(bytes);
  ASSERT_TRUE(log);
  EXPECT_FALSE(log->ComputerLogged);
  const std::unique_ptr<Game> rebuilt = RebuildFromLog(g, *log, fe);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(StateHash(*rebuilt), StateHash(g));
  EXPECT_TRUE(EncodeSavedGame(*rebuilt) == EncodeSavedGame(g));
  EXPECT_EQ(rebuilt->Record.Orders.size(), 4u);
}

}  // namespace
}  // namespace ov
