// Play by e-mail between two machines (two program folders, each with a player folder): every
// side-turn written, handed over, checked, reported and played on, and the files a cheat
// would edit caught, each with its own finding.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "BattlePlayer.h"
#include "GameSnapshot.h"
#include "RecordingFrontend.h"
#include "TempDir.h"
#include "files/BattleLogFile.h"
#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "files/HandOverFile.h"
#include "files/HandOverIntake.h"
#include "files/SavedGame.h"
#include "files/SentFiles.h"
#include "orders/BattleStart.h"
#include "orders/HandOver.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "reports/HandOverReport.h"
#include "reports/Messages.h"
#include "reports/StatusPanels.h"
#include "reports/Victory.h"
#include "reports/WarRoom.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "session/GameFiles.h"
#include "session/HandOverCheck.h"
#include "session/OpenScenario.h"
#include "session/OrderCommands.h"
#include "session/PlayByEmail.h"
#include "session/RecentGames.h"
#include "state/Game.h"
#include "state/Text.h"
#include "views/OrderOfBattle.h"

namespace ov {
namespace {

// A program folder with the training battle and its symbol set, and a player's folder.
struct Machine {
  TempDir Program;
  TempDir Player;
  Game G;
  RecordingFrontend Fe;

  Machine() {
    std::filesystem::create_directories(Program.Path / "Battles");
    for (const char* f : {"Training.scn", "ov.set", "ov.sdx"}) {
      std::filesystem::copy_file(std::filesystem::path(ORDAVIN_RUN_DIR) / "Battles" / f, Program.Path / "Battles" / f);
    }
    G.AppDir = Program.Str();
    G.UserDir = Player.Str();
    std::filesystem::create_directories(GamesFolder(G));
  }
  // Files arrive under the name all hand-over files once had; they load as any other.
  std::string Inbox() const { return GamesFolder(G) + "/" + OldPBEMFileName; }
  // The file the last End Turn wrote.
  std::string Outbox() const { return G.SavedGamePath; }
};

// The side to move plays and ends its side-turn; the file is handed over.
void PlayAndHandOver(Machine& m, std::mt19937& player) {
  PlayerSideTurn(m.G, m.Fe, player, 6);
  ASSERT_TRUE(Apply(m.G, m.Fe, Order{OrderKind::EndTurn}));
  ASSERT_TRUE(HandOverDue(m.G));
  ASSERT_TRUE(HandOverSideTurn(m.G, m.Fe));
  ASSERT_FALSE(m.Fe.Boxes.empty());
  EXPECT_EQ(m.Fe.Boxes.back().Text, "Play by E-Mail File Generated.\n" + m.Outbox());
  EXPECT_EQ(m.Fe.Boxes.back().Caption, "PBEM");
  EXPECT_TRUE(FileExists(m.Outbox()));
}

// The file travels from one machine to the other's games folder.
void Send(const Machine& from, const Machine& to) {
  std::filesystem::copy_file(from.Outbox(), to.Inbox(), std::filesystem::copy_options::overwrite_existing);
}

void StartPBEMBattle(Machine& a, uint32_t seed) {
  ASSERT_TRUE(OpenScenario(a.G, a.Fe, a.Program / "Battles/Training.scn", true));
  BattleChoice c;
  c.PBEMGame = 1;
  c.WeatherOn = 1;
  c.Seed = seed;
  StartNewBattle(a.G, a.Fe, c);
}

TEST(PlayByEmail, ABattleIsPlayedToItsEndBetweenTwoMachines) {
  Machine a, b;
  StartPBEMBattle(a, 15);
  std::mt19937 player(44);
  Machine* mover = &a;
  Machine* other = &b;
  int handOvers = 0;
  while (true) {
    const int32_t turn = mover->G.Play.CurTurn;
    const int32_t side = mover->G.Play.CurSide;
    const std::string when = "turn " + std::to_string(turn) + " side " + std::to_string(side);
    PlayAndHandOver(*mover, player);
    ++handOvers;
    EXPECT_EQ(mover->G.Play.GameActive, 0) << when << ": the sender's game stops";
    EXPECT_TRUE(ReadRecentGames(mover->G).empty()) << "a hand-over file is never a recent game";
    Send(*mover, *other);
    const size_t reports = other->Fe.HandOverReports.size();
    ASSERT_TRUE(LoadGameFile(other->G, other->Fe, other->Inbox(), true)) << when;
    EXPECT_TRUE(other->Fe.HandOverWarnings.empty()) << when << ": an honest file is never flagged: "
                                                   << other->Fe.HandOverWarnings.front().Title;
    ASSERT_EQ(other->Fe.HandOverReports.size(), reports + 1) << when;
    const HandOverReport& report = other->Fe.HandOverReports.back();
    EXPECT_EQ(report.Title, "PBEM Statistics");
    // It names the side-turn it reports, and whether its status is the standing or the result.
    EXPECT_EQ(report.SideTurn, "The " + std::string(side == 1 ? "German" : "Soviet") + " side-turn of turn " +
                                   std::to_string(turn))
        << when;
    EXPECT_EQ(report.Standing, other->G.Play.GameActive == 0 ? StandingFinalText : StandingSoFarText) << when;
    if (other->G.Play.GameActive == 0) break;
    EXPECT_EQ(other->G.Play.CurSide, side == 1 ? 2 : 1) << when;
    EXPECT_EQ(other->G.Play.CurTurn, side == 1 ? turn + 1 : turn) << when;
    EXPECT_TRUE(other->G.Record.FromStart) << when;
    EXPECT_FALSE(other->G.GameTitled) << "Save Game never writes over the hand-over file";
    std::swap(mover, other);
  }
  EXPECT_EQ(handOvers, 2 * 10) << "two side-turns a game turn, ten game turns";
  for (Machine* m : {&a, &b}) {
    ASSERT_EQ(m->Fe.Victories.size(), 1u) << "the last side-turn ends in the victory screen on both machines";
    EXPECT_EQ(m->G.Play.CurSide, 0);
  }
  EXPECT_EQ(a.Fe.Victories[0].WinnerText, b.Fe.Victories[0].WinnerText);
  EXPECT_EQ(a.Fe.Victories[0].LevelText, b.Fe.Victories[0].LevelText);
  // Each machine kept the files it sent.
  ASSERT_FALSE(b.G.Record.HandOvers.empty());
  const Digest first = b.G.Record.HandOvers.front().Digest;
  for (Machine* m : {&a, &b}) {
    size_t kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(SentFolder(m->G, first))) kept += e.is_regular_file();
    EXPECT_EQ(kept, 10u);
  }
}

// Machine a has sent two files and b answered the second: the honest answer, the files around it.
struct Exchange {
  Machine A, B;
  std::vector<uint8_t> Honest;
  std::vector<uint8_t> OlderFromB;
  Game AnsweringB;  // b as it began the answer

  Exchange() {
    StartPBEMBattle(A, 21);
    std::mt19937 player(7);
    PlayAndHandOver(A, player);
    Send(A, B);
    EXPECT_TRUE(LoadGameFile(B.G, B.Fe, B.Inbox(), true));
    PlayAndHandOver(B, player);
    OlderFromB = *ReadWholeFile(B.Outbox());
    Send(B, A);
    EXPECT_TRUE(LoadGameFile(A.G, A.Fe, A.Inbox(), true));
    PlayAndHandOver(A, player);
    Send(A, B);
    EXPECT_TRUE(LoadGameFile(B.G, B.Fe, B.Inbox(), true));
    AnsweringB = B.G;
    PlayAndHandOver(B, player);
    Honest = *ReadWholeFile(B.Outbox());
  }
};

// The file with its saved game replaced by edit of the battle it holds.
std::vector<uint8_t> EditBattle(const Exchange& x, const std::function<void(Game&)>& edit) {
  // The saved game with its log beside it: a plain saved game that resumes exactly.
  TempDir dir;
  const std::string path = dir / "honest.ovg";
  const HandOverParts honest = SplitHandOverFile(x.Honest);
  EXPECT_TRUE(WriteFileAtomic(path, honest.SavedGame));
  EXPECT_TRUE(WriteFileAtomic(BattleLogPath(path), honest.Log));
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  g.UserDir = dir.Str();
  RecordingFrontend fe;
  EXPECT_TRUE(LoadGameFile(g, fe, path));
  edit(g);
  return JoinHandOverFile(EncodeSavedGame(g), SplitHandOverFile(x.Honest).Log);
}

// The file with its log replaced by edit of the log.
std::vector<uint8_t> EditLog(const Exchange& x, const std::function<void(BattleLog&)>& edit) {
  const HandOverParts parts = SplitHandOverFile(x.Honest);
  BattleLog log = *DecodeBattleLog(parts.Log);
  edit(log);
  return JoinHandOverFile(parts.SavedGame, EncodeBattleLog(log));
}

// The first unit of side that stands on the map, and an empty neighbouring hex.
int32_t UnitOnMap(const Game& g, int32_t side) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.Unit(n).Side == side && g.Unit(n).Status == StActive && g.ValidHex(g.Unit(n).Hex)) return n;
  }
  return 0;
}

TEST(PlayByEmail, EveryTamperingIsFoundWithItsOwnFindingAndNothingIsLost) {
  Exchange x;
  ASSERT_EQ(x.A.G.Play.GameActive, 0) << "a waits for b's answer";
  const int32_t mover = UnitOnMap(x.B.G, 2);
  ASSERT_NE(mover, 0);
  struct Case {
    const char* What;
    std::vector<uint8_t> File;
    const char* Title;
    std::string Line;  // a finding it must list; empty for any
  };
  const Case cases[] = {
      {"a unit moved in the file",
       EditBattle(x, [&](Game& g) { g.Unit(mover).Hex = g.Unit(mover).Hex + 1; }), StateDiffersTitle, "Unit " + std::to_string(mover)},
      {"a strength raised", EditBattle(x, [&](Game& g) { g.Unit(mover).AtkStr += 5; }), StateDiffersTitle,
       "attack strength"},
      {"a city changed hands",
       EditBattle(x, [](Game& g) {
         // The unit alone in a city goes over to the other side, and the city with it.
         for (int32_t c = 1; c <= g.CityCount; ++c) {
           const int32_t h = g.City(c).CityHex;
           if (!g.ValidHex(h) || g.Hex(h).UnitCnt != 1) continue;
           UnitRec& holder = g.Unit(g.Hex(h).StackUnit[1]);
           holder.Side = holder.Side == 1 ? 2 : 1;
           return;
         }
         ADD_FAILURE() << "no city is held by a single unit";
       }), StateDiffersTitle, ": side "},
      {"an order removed from the log",
       EditLog(x, [](BattleLog& log) {
         // The side-turn's last move: no later move of the side-turn hangs on it, whatever the dice.
         const auto from = log.Orders.begin() + static_cast<std::ptrdiff_t>(log.HandOvers.back().OrderCount);
         const auto last = std::find_if(log.Orders.rbegin(), std::make_reverse_iterator(from),
                                        [](const Order& o) { return o.Kind == OrderKind::Move; });
         log.Orders.erase(std::next(last).base());
       }), StateDiffersTitle, ""},
      {"an order added to the log", EditLog(x, [](BattleLog& log) { log.Orders.push_back(Order{OrderKind::EndTurn}); }),
       RefusedTitle, "End Turn is refused"},
      {"a file from an older turn sent again", x.OlderFromB, OlderTitle, "orders"},
      {"a file played from another predecessor",
       EditLog(x, [](BattleLog& log) { log.HandOvers.back().Digest[0] ^= 0xFF; }), OtherPredecessorTitle, "played from"},
      {"the random state changed", EditLog(x, [](BattleLog& log) { ++log.Extras.RngDraws; }), DiceDifferTitle, "dice"},
      {"the sender's revealed secret changed", EditLog(x, [](BattleLog& log) { log.HandOvers.back().Secret[0] ^= 1; }),
       SecretDiffersTitle, "does not match its commitment"},
      {"the commitment to the receiver's dice changed",
       EditLog(x, [](BattleLog& log) { log.HandOvers.back().Commitment[0] ^= 1; }), EarlierDifferTitle,
       "commitment to your next dice"},
      {"the sender's next commitment dropped", EditLog(x, [](BattleLog& log) { log.Commitment = {}; }),
       EarlierDifferTitle, "no secret"},
      {"the receiver's count of warnings raised", EditLog(x, [](BattleLog& log) { log.OpponentWarnings = 3; }),
       EarlierDifferTitle, "went on past 3"},
  };
  const std::vector<uint8_t> before = GameSnapshot(x.A.G);
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomic(x.A.Inbox(), c.File)) << c.What;
    x.A.Fe.HandOverWarnings.clear();
    EXPECT_FALSE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true)) << c.What << ": refused";
    ASSERT_EQ(x.A.Fe.HandOverWarnings.size(), 1u) << c.What;
    const HandOverWarning& w = x.A.Fe.HandOverWarnings[0];
    EXPECT_EQ(w.Title, c.Title) << c.What;
    if (!c.Line.empty()) {
      EXPECT_TRUE(std::any_of(w.Lines.begin(), w.Lines.end(), [&](const std::string& l) { return l.find(c.Line) != std::string::npos; }))
          << c.What << ": " << testing::PrintToString(w.Lines);
    }
    EXPECT_EQ(GameSnapshot(x.A.G), before) << c.What << ": the battle is as it was";
  }
  // The honest file after all that is taken without a word.
  ASSERT_TRUE(WriteFileAtomic(x.A.Inbox(), x.Honest));
  x.A.Fe.HandOverWarnings.clear();
  EXPECT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  EXPECT_TRUE(x.A.Fe.HandOverWarnings.empty());
  EXPECT_EQ(x.A.G.HandOverWarnings, 0);
}

TEST(PlayByEmail, ABattlePlayedOnPastAWarningSaysSo) {
  Exchange x;
  ASSERT_TRUE(WriteFileAtomic(x.A.Inbox(), EditLog(x, [](BattleLog& log) { ++log.Extras.RngDraws; })));
  x.A.Fe.PlayOnDespiteWarning = true;
  ASSERT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  EXPECT_EQ(x.A.G.HandOverWarnings, 1);
  EXPECT_EQ(x.A.G.Play.GameActive, 1) << "the player chose to play on";
  ASSERT_FALSE(x.A.Fe.HandOverReports.empty());
  EXPECT_NE(x.A.Fe.HandOverReports.back().Note.find("hand-over warning"), std::string::npos);
  EXPECT_EQ(HandOverNote(x.A.G), x.A.Fe.HandOverReports.back().Note);
  EXPECT_EQ(WarRoomOf(x.A.G).Note, HandOverNote(x.A.G)) << "the war room says so too";

  // b sees that a played on from a file b never sent; playing on too, b's battle carries both
  // warnings, and its victory screen says so.
  std::mt19937 player(3);
  PlayAndHandOver(x.A, player);
  Send(x.A, x.B);
  x.B.Fe.PlayOnDespiteWarning = true;
  ASSERT_TRUE(LoadGameFile(x.B.G, x.B.Fe, x.B.Inbox(), true));
  ASSERT_EQ(x.B.Fe.HandOverWarnings.size(), 1u);
  EXPECT_EQ(x.B.Fe.HandOverWarnings[0].Title, OtherPredecessorTitle);
  EXPECT_EQ(x.B.G.HandOverWarnings, 1) << "b counts the warning it showed";
  EXPECT_EQ(x.B.G.OpponentWarnings, 1) << "and a's only as a's claim";
  ShowVictory(x.B.G, x.B.Fe);
  EXPECT_EQ(x.B.Fe.Victories.back().Note, HandOverNote(x.B.G));
  EXPECT_EQ(x.B.Fe.Log.back(), HandOverNote(x.B.G));
}

// a took b's answer and played from it; b answers the same file once more, otherwise.
TEST(PlayByEmail, ASecondAnswerToAFileIsRefusedUnlessThePlayerTakesIt) {
  Exchange x;
  ASSERT_TRUE(WriteFileAtomic(x.A.Inbox(), x.Honest));
  ASSERT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  std::mt19937 player(8);
  PlayerSideTurn(x.A.G, x.A.Fe, player, 6);
  x.B.G = x.AnsweringB;
  PlayAndHandOver(x.B, player);
  Send(x.B, x.A);
  const std::vector<uint8_t> before = GameSnapshot(x.A.G);
  x.A.Fe.HandOverWarnings.clear();
  EXPECT_FALSE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  ASSERT_EQ(x.A.Fe.HandOverWarnings.size(), 1u);
  const std::string title = AlreadyAnsweredText + std::string("file ") + ShortHex(Sha256(x.Honest)) + ".";
  EXPECT_EQ(x.A.Fe.HandOverWarnings[0].Title, title);
  EXPECT_EQ(GameSnapshot(x.A.G), before) << "the side-turn played from the first answer stays";

  // Asked for, it is taken, and the war room names the warning played past.
  x.A.Fe.PlayOnDespiteWarning = true;
  ASSERT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  EXPECT_EQ(x.A.G.HandOverWarnings, 1);
  EXPECT_EQ(WarRoomOf(x.A.G).Note, "This battle went on past a hand-over warning. The last: " + title);
  // The chain goes on from the answer taken: the next files warn neither player.
  for (int exchange = 0; exchange < 3; ++exchange) {
    x.A.Fe.HandOverWarnings.clear();
    x.B.Fe.HandOverWarnings.clear();
    PlayAndHandOver(x.A, player);
    Send(x.A, x.B);
    ASSERT_TRUE(LoadGameFile(x.B.G, x.B.Fe, x.B.Inbox(), true)) << exchange;
    EXPECT_TRUE(x.B.Fe.HandOverWarnings.empty()) << exchange << ": " << x.B.Fe.HandOverWarnings.front().Title;
    PlayAndHandOver(x.B, player);
    Send(x.B, x.A);
    ASSERT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true)) << exchange;
    EXPECT_TRUE(x.A.Fe.HandOverWarnings.empty()) << exchange << ": " << x.A.Fe.HandOverWarnings.front().Title;
  }
  EXPECT_EQ(x.A.G.HandOverWarnings, 1) << "recorded once";
  EXPECT_EQ(x.B.G.OpponentWarnings, 1);
  EXPECT_EQ(x.B.G.HandOverWarnings, 0);
}

TEST(PlayByEmail, TheSendersOwnCountOfWarningsIsOnlyHisClaim) {
  Exchange x;
  ASSERT_TRUE(WriteFileAtomic(x.A.Inbox(), EditLog(x, [](BattleLog& log) { log.Extras.HandOverWarnings = 3; })));
  ASSERT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  EXPECT_TRUE(x.A.Fe.HandOverWarnings.empty());
  EXPECT_EQ(x.A.G.HandOverWarnings, 0) << "a showed none";
  EXPECT_EQ(x.A.G.OpponentWarnings, 3);
  EXPECT_EQ(WarRoomOf(x.A.G).Note, "Your opponent's file says he went on past 3 hand-over warnings.");
}

// The sender adds pairs of orders that change nothing before End Turn: each variant is another
// file, and the receiver's dice and weather are the same for all of them.
TEST(PlayByEmail, TheSendersNoOpOrdersDoNotSteerTheReceiversDice) {
  Machine a, b;
  StartPBEMBattle(a, 21);
  std::mt19937 player(7);
  PlayAndHandOver(a, player);
  Send(a, b);
  ASSERT_TRUE(LoadGameFile(b.G, b.Fe, b.Inbox(), true));
  PlayAndHandOver(b, player);
  Send(b, a);
  ASSERT_TRUE(LoadGameFile(a.G, a.Fe, a.Inbox(), true));
  PlayerSideTurn(a.G, a.Fe, player, 6);
  const Game aPlayed = a.G;
  const Game bWaiting = b.G;
  struct Dice {
    int32_t Weather;
    std::vector<int32_t> Rolls;
    bool operator==(const Dice&) const = default;
  };
  std::vector<Dice> seen;
  std::vector<Digest> files;
  for (int pairs = 0; pairs < 16; ++pairs) {
    a.G = aPlayed;
    for (int n = 0; n < 2 * pairs; ++n) ASSERT_TRUE(Apply(a.G, a.Fe, Order{OrderKind::CommandMode}));
    ASSERT_TRUE(Apply(a.G, a.Fe, Order{OrderKind::EndTurn}));
    ASSERT_TRUE(HandOverSideTurn(a.G, a.Fe));
    files.push_back(Sha256(*ReadWholeFile(a.Outbox())));
    // Each variant reaches b's machine as it was before any of them.
    Machine c;
    std::filesystem::copy(b.Player.Path, c.Player.Path,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    c.G = bWaiting;
    c.G.UserDir = c.Player.Str();
    Send(a, c);
    ASSERT_TRUE(LoadGameFile(c.G, c.Fe, c.Inbox(), true)) << pairs;
    ASSERT_TRUE(c.Fe.HandOverWarnings.empty()) << pairs << ": " << c.Fe.HandOverWarnings.front().Title;
    Random dice = c.G.Rng;
    Dice d{c.G.Play.Weather, {}};
    for (int roll = 0; roll < 8; ++roll) d.Rolls.push_back(dice.Draw(6));
    seen.push_back(d);
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(std::unique(files.begin(), files.end()), files.end()) << "every variant is another file";
  for (const Dice& d : seen) EXPECT_EQ(d, seen.front());
}

TEST(PlayByEmail, AFileOfAnOlderProgramLoadsWithANoteThatItsDiceWereNotCommitted) {
  Machine a, b;
  StartPBEMBattle(a, 17);
  std::mt19937 player(4);
  const int32_t sender = a.G.Play.CurSide;
  PlayAndHandOver(a, player);
  const std::vector<uint8_t> file = *ReadWholeFile(a.Outbox());
  const HandOverParts parts = SplitHandOverFile(file);
  BattleLog log = *DecodeBattleLog(parts.Log);
  // As the program wrote hand-over files before they committed to the dice.
  log.Commitment = {};
  ASSERT_TRUE(WriteFileAtomic(b.Inbox(), JoinHandOverFile(parts.SavedGame, EncodeBattleLog(log))));
  ASSERT_TRUE(LoadGameFile(b.G, b.Fe, b.Inbox(), true));
  EXPECT_TRUE(b.Fe.HandOverWarnings.empty());
  ASSERT_EQ(b.Fe.HandOverReports.size(), 1u);
  EXPECT_EQ(b.Fe.HandOverReports[0].Note, UncommittedDiceText);
  EXPECT_EQ(b.G.Play.CurSide, OtherSide(sender)) << "the move passed";
  // A file of this program says nothing of the kind.
  Machine c;
  Send(a, c);
  ASSERT_TRUE(LoadGameFile(c.G, c.Fe, c.Inbox(), true));
  ASSERT_EQ(c.Fe.HandOverReports.size(), 1u);
  EXPECT_EQ(c.Fe.HandOverReports[0].Note, "");
}

// The enemy units the order of battle lists for the player at this program, and the enemy
// units his side has sighted.
void ExpectEnemyListedAsSighted(const Game& g, int32_t watcher, const char* what) {
  const int32_t enemy = OtherSide(watcher);
  const OrderOfBattle ob = OrderOfBattleRows(g, enemy);
  int32_t units = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) units += g.Unit(n).Side == enemy;
  size_t listed = 0;
  for (const auto* rows : {&ob.Ground, &ob.Air, &ob.Reinforcements}) {
    for (const ViewRow& r : *rows) {
      const UnitRec& u = g.Unit(r.Key);
      EXPECT_TRUE(InPlay(u) && g.ValidHex(u.Hex) && SeenBySide(u, watcher)) << what << ": " << TextOf(u.Name);
      ++listed;
    }
  }
  EXPECT_LT(listed, static_cast<size_t>(units)) << what << ": some enemy units are out of sight";
}

TEST(PlayByEmail, TheOrderOfBattleShowsThePlayerAtThisProgramOnlyWhatHisSideSighted) {
  Machine a, b;
  StartPBEMBattle(a, 21);
  std::mt19937 player(7);
  const int32_t first = a.G.Play.CurSide;
  PlayAndHandOver(a, player);
  ExpectEnemyListedAsSighted(a.G, first, "the sender waiting for the answer");
  Send(a, b);
  std::optional<Digest> pass;
  ASSERT_TRUE(ReceiveGameFile(b.G, b.Fe, b.Inbox(), pass));
  ASSERT_TRUE(pass);
  ASSERT_EQ(b.G.Play.CurSide, first) << "the move has not passed yet";
  ExpectEnemyListedAsSighted(b.G, OtherSide(first), "the receiver behind the hand-over report");
}

TEST(PlayByEmail, AReceivedFileLoadedTwiceRollsTheSameDice) {
  Exchange x;
  std::vector<int> attacks;
  std::vector<uint64_t> after;
  for (int time = 0; time < 2; ++time) {
    Machine m;
    // The same machine's folder: a's sent files are where a keeps them.
    m.G.UserDir = x.A.G.UserDir;
    ASSERT_TRUE(WriteFileAtomic(m.Inbox(), x.Honest));
    ASSERT_TRUE(LoadGameFile(m.G, m.Fe, m.Inbox(), true));
    ASSERT_TRUE(m.Fe.HandOverWarnings.empty());
    std::mt19937 player(99);
    // Whether the side-turn finds an attack depends on the secret dice of the exchange; the
    // hash holds the dice's state either way.
    attacks.push_back(PlayerSideTurn(m.G, m.Fe, player, 20));
    after.push_back(StateHash(m.G));
  }
  EXPECT_EQ(attacks[0], attacks[1]);
  EXPECT_EQ(after[0], after[1]) << "reloading cannot fish for other dice";
}

// The sender's side trails by 46: its panel says so in red, never the opponent's "+46".
void ExpectScoreSeenBy(Machine& m, int32_t side, const char* what) {
  m.G.Play.ScoreTable[static_cast<size_t>(side)] = 4;
  m.G.Play.ScoreTable[static_cast<size_t>(OtherSide(side))] = 50;
  const PanelText p = ScorePanel(m.G);
  EXPECT_EQ(p.Text, "Score: -46") << what;
  EXPECT_EQ(p.Colour, PanelColour::Red) << what;
}

TEST(PlayByEmail, TheSenderGoesOnSeeingTheScoreAsItsOwnSide) {
  Machine a, b;
  StartPBEMBattle(a, 12);
  std::mt19937 player(5);
  const int32_t first = a.G.Play.CurSide;
  PlayAndHandOver(a, player);
  ExpectScoreSeenBy(a, first, "the first sender");
  Send(a, b);
  ASSERT_TRUE(LoadGameFile(b.G, b.Fe, b.Inbox(), true));
  PlayAndHandOver(b, player);
  ExpectScoreSeenBy(b, OtherSide(first), "the answering sender");
  EXPECT_FALSE(LoadGameFile(b.G, b.Fe, b.Outbox(), true));
  ExpectScoreSeenBy(b, OtherSide(first), "after opening the file it sent");
  // A battle begun afterwards is seen by its side to move.
  StartPBEMBattle(b, 13);
  ExpectScoreSeenBy(b, b.G.Play.CurSide, "a new battle");
}

TEST(PlayByEmail, AFileThatCannotBeWrittenLeavesTheSideTurnEndedForEndTurnToTryAgain) {
  Machine a;
  StartPBEMBattle(a, 31);
  ASSERT_TRUE(Apply(a.G, a.Fe, Order{OrderKind::EndTurn}));
  // The games folder is a file: nothing can be written there.
  std::filesystem::remove_all(GamesFolder(a.G));
  ASSERT_TRUE(WriteFileAtomic(a.Player / "Games", std::vector<uint8_t>{1}));
  EXPECT_FALSE(HandOverSideTurn(a.G, a.Fe));
  EXPECT_EQ(a.Fe.BoxTexts().back(), "Could not write save game file!");
  EXPECT_EQ(a.G.Play.GameActive, 1) << "the side-turn is not lost";
  EXPECT_TRUE(HandOverDue(a.G));
  EXPECT_EQ(WhyNot(a.G, Order{OrderKind::SelectUnit, 1}), HandOverDueText) << "nothing more is played in it";
  EXPECT_EQ(PlayCommandEnabled(a.G, Cmd::EndTurn), true) << "End Turn writes the file again";
  std::filesystem::remove(a.Player / "Games");
  std::filesystem::create_directories(a.Player / "Games");
  EXPECT_TRUE(HandOverSideTurn(a.G, a.Fe));
  EXPECT_TRUE(FileExists(a.Outbox()));
  EXPECT_EQ(a.G.Play.GameActive, 0);
}

TEST(PlayByEmail, LoadGameReceivesAHandOverFileAsLoadPBEMGameDoes) {
  Machine a;
  StartPBEMBattle(a, 8);
  std::mt19937 player(2);
  PlayAndHandOver(a, player);
  const std::vector<uint8_t> file = *ReadWholeFile(a.Outbox());
  EXPECT_GT(file.size(), SplitHandOverFile(file).SavedGame.size()) << "the log follows the saved game";
  Machine b;
  Send(a, b);
  ASSERT_TRUE(LoadGameFile(b.G, b.Fe, b.Inbox())) << testing::PrintToString(b.Fe.BoxTexts());
  EXPECT_EQ(b.Fe.HandOverReports.size(), 1u);
  EXPECT_EQ(b.G.Play.CurSide, 1) << "the move passed to the receiver, never left with the sender";
  EXPECT_FALSE(HandOverDue(b.G)) << "End Turn cannot send the sender's side-turn again";
  // b plays and answers; a takes the answer through Load Game as well, without a word.
  PlayAndHandOver(b, player);
  Send(b, a);
  ASSERT_TRUE(LoadGameFile(a.G, a.Fe, a.Inbox()));
  EXPECT_TRUE(a.Fe.HandOverWarnings.empty()) << a.Fe.HandOverWarnings.front().Title;
  EXPECT_EQ(a.G.Play.CurSide, 2);

  // The saved-game part alone is a plain saved game, and Load PBEM Game says it is none.
  Machine c;
  const std::string plain = GamesFolder(c.G) + "/plain.ovg";
  ASSERT_TRUE(WriteFileAtomic(plain, SplitHandOverFile(file).SavedGame));
  ASSERT_TRUE(LoadGameFile(c.G, c.Fe, plain));
  EXPECT_EQ(c.G.Play.CurSide, 2) << "as it was written, the move not yet passed";
  EXPECT_TRUE(c.Fe.HandOverReports.empty());
  const std::vector<uint8_t> before = GameSnapshot(c.G);
  EXPECT_FALSE(LoadGameFile(c.G, c.Fe, plain, true));
  EXPECT_EQ(c.Fe.BoxTexts().back(), NotHandOverText);
  EXPECT_EQ(GameSnapshot(c.G), before);
}

// A machine that opens a file it sent itself is told so, whether the file opened its battle
// or answered one, and through either command; its battle waits on.
TEST(PlayByEmail, OpeningTheFileYouSentSaysSoAndChangesNothing) {
  Exchange x;
  const std::string firstFromA = SentFolder(x.A.G, x.A.G.Record.HandOvers.front().Digest) + "/sent-0001.pbm";
  struct Case {
    const char* What;
    Machine& M;
    std::string Path;
    bool ThroughPBEM;
  };
  const Case cases[] = {
      {"the battle's first file", x.A, firstFromA, true},
      {"the last file sent, through Load Game", x.B, x.B.Outbox(), false},
      {"the last file sent, through Load PBEM Game", x.B, x.B.Outbox(), true},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> before = GameSnapshot(c.M.G);
    c.M.Fe.HandOverWarnings.clear();
    EXPECT_FALSE(LoadGameFile(c.M.G, c.M.Fe, c.Path, c.ThroughPBEM)) << c.What;
    EXPECT_EQ(c.M.Fe.BoxTexts().back(), OwnFileText) << c.What;
    EXPECT_TRUE(c.M.Fe.HandOverWarnings.empty()) << c.What << ": not taken for the opponent's cheat";
    EXPECT_EQ(GameSnapshot(c.M.G), before) << c.What;
  }
  // The other machine takes the same file as its answer.
  Send(x.B, x.A);
  EXPECT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  EXPECT_TRUE(x.A.Fe.HandOverWarnings.empty());
}

// A file of another game asks, naming it; "No" keeps the battle in play, "Yes" takes the file.
TEST(PlayByEmail, AnotherGamesFileAsksBeforeReplacingTheBattleInPlay) {
  Exchange x;
  Machine other;
  StartPBEMBattle(other, 99);
  std::mt19937 player(5);
  PlayAndHandOver(other, player);
  ASSERT_TRUE(WriteFileAtomic(x.A.Inbox(), *ReadWholeFile(other.Outbox())));
  const std::vector<uint8_t> before = GameSnapshot(x.A.G);
  const size_t boxes = x.A.Fe.Boxes.size();
  x.A.Fe.Answers = {MsgResult::No};
  EXPECT_FALSE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  ASSERT_EQ(x.A.Fe.Boxes.size(), boxes + 1);
  const RecordingFrontend::Box& asked = x.A.Fe.Boxes.back();
  EXPECT_EQ(asked.Mode, MsgModeYesNo);
  for (const char* named : {"another game", "seed 99", "turn 1 of", "Replace the battle in play"}) {
    EXPECT_NE(asked.Text.find(named), std::string::npos) << asked.Text;
  }
  EXPECT_NE(asked.Text.find(TextOf(other.G.Hdr.ScenarioName)), std::string::npos) << asked.Text;
  EXPECT_EQ(GameSnapshot(x.A.G), before) << "No keeps the battle";

  x.A.Fe.Answers = {MsgResult::Ok};
  EXPECT_TRUE(LoadGameFile(x.A.G, x.A.Fe, x.A.Inbox(), true));
  EXPECT_EQ(x.A.G.Record.Seed, 99u);
  EXPECT_EQ(x.A.G.Play.CurSide, 1);

  // The files of one game never ask.
  for (const RecordingFrontend::Box& b : x.B.Fe.Boxes) EXPECT_NE(b.Mode, MsgModeYesNo) << b.Text;
}

TEST(PlayByEmail, AHandOverFileIsNamedByItsBattleTurnAndSide) {
  struct Case {
    const char* Scenario;
    const char* Side1;
    const char* Side2;
    int32_t Side;
    int32_t Turn;
    const char* Name;
  };
  const Case cases[] = {
      {"/x/Battles/Vistula.scn", "German", "Soviet", 1, 3, "Vistula-T03-German.pbm"},
      {"/x/Battles/Vistula.scn", "German", "Soviet", 2, 12, "Vistula-T12-Soviet.pbm"},
      {"/x/Battles/Bug crossing.v2.scn", "Army Group/North", "Soviet", 1, 1, "Bug_crossing_v2-T01-Army_Group_North.pbm"},
  };
  for (const Case& c : cases) {
    Game g;
    g.ScnPath = c.Scenario;
    SetText(g.Hdr.Side1Name, c.Side1);
    SetText(g.Hdr.Side2Name, c.Side2);
    g.Play.CurSide = c.Side;
    g.Play.CurTurn = c.Turn;
    EXPECT_EQ(PBEMFileName(g), c.Name);
  }
}

// The manual's examples of a hand-over file and of the folder of sent files are names the
// program makes.
TEST(PlayByEmail, TheManualShowsTheNamesTheProgramGives) {
  const auto text = ReadWholeFile(std::string(ORDAVIN_BATTLE_SOURCES) + "/../manual/07a-play-by-email.md");
  ASSERT_TRUE(text);
  const std::string manual(text->begin(), text->end());
  Game g;
  g.AppDir = "/x";
  g.ScnPath = "/x/Battles/Vistula 1944.scn";
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  g.Play.CurSide = 1;
  g.Play.CurTurn = 3;
  EXPECT_NE(manual.find('"' + PBEMFileName(g) + '"'), std::string::npos) << PBEMFileName(g);
  const std::regex folder("PBEM [0-9a-f]{12}");
  std::smatch shown;
  EXPECT_TRUE(std::regex_search(manual, shown, folder)) << "the manual shows a folder of sent files";
  const std::string made = std::filesystem::path(SentFolder(g, Sha256(std::vector<uint8_t>{1, 2, 3}))).filename();
  EXPECT_TRUE(std::regex_match(made, folder)) << made;
}

TEST(PlayByEmail, TheBattleEndsAtTheLastSideTurnAndTheTurnAdvancesOnlyAfterTheGermans) {
  Game g;
  g.Hdr.MaxTurns = 3;
  g.Play.CurTurn = 3;
  g.Play.CurSide = 2;
  EXPECT_FALSE(PBEMBattleOver(g)) << "the Soviet side-turn opens the game turn";
  g.Play.CurSide = 1;
  EXPECT_TRUE(PBEMBattleOver(g));
  g.Play.CurTurn = 2;
  EXPECT_FALSE(PBEMBattleOver(g));
}

}  // namespace
}  // namespace ov
