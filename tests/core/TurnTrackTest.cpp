// The turn track: how each side-turn ended (weather, points) and the reinforcements due to the
// reading side, over a few side-turns of the Vistula battle and through a save and a load.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "BattlePlayer.h"
#include "RecordingFrontend.h"
#include "TempDir.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/UnitKinds.h"
#include "rules/UnitRemoval.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "state/Game.h"
#include "state/Text.h"
#include "views/TurnTrack.h"
#include "views/WeatherName.h"

namespace ov {
namespace {

// The order must match the cells of a track row, because Cell uses the enumerator as an index.
enum Column { Now, Turn, SideTurn, Weather, GermanVP, SovietVP, Reinforcement, Hex };

// The index is not checked, so the row must have a cell for the column asked for.
const std::string& Cell(const ViewRow& r, Column c) { return r.Cells[static_cast<size_t>(c)]; }

// The weather the event history gives for turn.
std::string WeatherNoted(const Game& g, int32_t turn) {
  // The last matching event wins, and a turn without one gives an empty text. Weather is noted per
  // turn and not per side, so both side-turns of a turn are compared with the same note.
  std::string text;
  for (const BattleEvent& e : g.Play.Events) {
    if (e.Kind == EventKind::Weather && e.Turn == turn) text = e.Text;
  }
  return text;
}

// Entry turns already past count too: a unit still waiting is due as long as its turn lies within
// the battle.
bool DueTo(const UnitRec& u, const Game& g) {
  return u.Status == StReinforcement && u.EntryTurn <= g.Hdr.MaxTurns;
}

// Opens the Vistula scenario and starts a battle with a fixed seed, so its course can be repeated.
// User files go to a temporary directory.
struct VistulaBattle {
  TempDir Dir;
  RecordingFrontend Fe;
  Game G;
  VistulaBattle() {
    G.AppDir = ORDAVIN_RUN_DIR;
    G.UserDir = Dir.Str();
    // ASSERT cannot be used in a constructor, so a scenario that fails to open is reported but the
    // setup carries on.
    EXPECT_TRUE(OpenScenario(G, Fe, std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
    BattleChoice choice;
    choice.Seed = 5;
    StartNewBattle(G, Fe, choice);
  }
};

// Five side-turns are played: both sides in turns 1 and 2, then the Soviets in turn 3. That leaves
// the Germans of turn 3 to move, and the track must show five finished rows, the row in play and
// the turns to come.
TEST(TurnTrack, EachSideTurnEndsWithItsWeatherAndPointsAndOnlyTheOwnReinforcementsAreDue) {
  VistulaBattle b;
  Game& g = b.G;
  std::mt19937 player(26);
  std::vector<SideTurnMark> ended;
  for (int i = 0; i < 5; ++i) {
    PlayerSideTurn(g, b.Fe, player, 15);
    // Taken before the order, because EndTurn moves on to the next turn, side and weather. The
    // points are added only afterwards, from the start of the next side-turn.
    const SideTurnMark before{g.Play.CurTurn, g.Play.CurSide, g.Play.Weather, {}};
    ASSERT_TRUE(Apply(g, b.Fe, Order{OrderKind::EndTurn}));
    // The side-turn's points are the next one's starting points.
    ended.push_back({before.Turn, before.Side, before.Weather, g.Play.SideTurnStartVP});
  }
  ASSERT_EQ(g.Play.TurnHistory, ended);
  EXPECT_EQ(ended[0].Side, SideSoviet) << "the Soviets move first";
  EXPECT_EQ(ended[1].Side, SideGerman);
  EXPECT_EQ(ended[2].Turn, 2);
  // If the points had never changed, comparing them row by row could not show a mix-up between
  // side-turns.
  EXPECT_TRUE(std::any_of(ended.begin(), ended.end(), [&](const SideTurnMark& m) {
    return m.Points != ended.front().Points;
  })) << "the fighting moved the points";

  // Hot-seat: the side to move (the Germans of turn 3) reads the track.
  ASSERT_EQ(g.Play.CurSide, SideGerman);
  const int32_t reader = TurnTrackReader(g);
  ASSERT_EQ(reader, SideGerman);
  // A returning HQ's place is not known before it returns.
  int32_t returning = 0;
  // Finds the first reinforcement the reader is still waiting for and turns it into a returning
  // HQ, so that one row has to hide its hex.
  for (int32_t n = 1; n <= g.UnitCount && returning == 0; ++n) {
    if (g.Unit(n).Side == reader && DueTo(g.Unit(n), g)) returning = n;
  }
  ASSERT_NE(returning, 0);
  g.Unit(returning).IsHQ = IsHQReturning;

  const TurnTrack track = TurnTrackOf(g, reader);
  ASSERT_GE(track.Rows.size(), ended.size() + 1);
  for (size_t i = 0; i < ended.size(); ++i) {
    const ViewRow& r = track.Rows[i];
    const SideTurnMark& m = ended[i];
    EXPECT_EQ(Cell(r, Turn), std::to_string(m.Turn));
    EXPECT_EQ(Cell(r, SideTurn), m.Side == SideGerman ? "German" : "Soviet");
    EXPECT_EQ("Weather: " + Cell(r, Weather), WeatherNoted(g, m.Turn)) << "row " << i;
    EXPECT_EQ(Cell(r, GermanVP), std::to_string(m.Points[SideGerman]));
    EXPECT_EQ(Cell(r, SovietVP), std::to_string(m.Points[SideSoviet]));
    // The finished rows belong to turns 1, 1, 2, 2 and 3, so only the last of them carries the
    // mark.
    EXPECT_EQ(Cell(r, Now), m.Turn == 3 ? CurrentTurnMark : "") << "row " << i;
  }
  // The side-turn in play follows, and the current turn is marked from its first row.
  const ViewRow& now = track.Rows[ended.size()];
  EXPECT_EQ(Cell(now, Turn), "3");
  EXPECT_EQ(Cell(now, SideTurn), "German");
  EXPECT_EQ(track.CurrentRow, 4) << "the Soviet side-turn of turn 3";

  // Every reinforcement of the reader still due is listed once, in the first turn its side
  // can still take it: the Germans of turn 3 have had theirs.
  std::vector<std::string> due;
  std::vector<std::string> enemyDue;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (DueTo(u, g)) (u.Side == reader ? due : enemyDue).emplace_back(TextOf(u.Name));
  }
  ASSERT_FALSE(due.empty());
  ASSERT_FALSE(enemyDue.empty());
  std::vector<std::string> listed;
  std::vector<int32_t> turnsListed;
  for (size_t i = ended.size() + 1; i < track.Rows.size(); ++i) {
    const ViewRow& r = track.Rows[i];
    EXPECT_EQ(Cell(r, SideTurn), "German");
    EXPECT_GT(std::stoi(Cell(r, Turn)), 3);
    // Noted before the rows without arrivals are skipped, so that the last check also sees turns
    // in which nothing comes.
    turnsListed.push_back(std::stoi(Cell(r, Turn)));
    if (Cell(r, Reinforcement) == "None") continue;
    listed.push_back(Cell(r, Reinforcement));
    // The key of a row is a valid hex only where the place is known; for the returning HQ the key
    // must be invalid and the cell a question mark.
    const bool placeKnown = Cell(r, Reinforcement) != TextOf(g.Unit(returning).Name);
    EXPECT_EQ(g.ValidHex(r.Key), placeKnown) << Cell(r, Reinforcement);
    EXPECT_EQ(Cell(r, Hex) == "?", !placeKnown) << Cell(r, Reinforcement);
  }
  std::sort(due.begin(), due.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, due);
  for (const std::string& name : enemyDue) {
    // The binary search relies on the sort above.
    EXPECT_FALSE(std::binary_search(listed.begin(), listed.end(), name)) << name;
  }
  EXPECT_TRUE(std::is_sorted(turnsListed.begin(), turnsListed.end()));
  EXPECT_EQ(turnsListed.back(), g.Hdr.MaxTurns) << "every turn to come is listed";
}

// Plays three side-turns, then checks two things: clearing the history leaves the hash alone, and
// a loaded game still has the same history and draws the same track.
TEST(TurnTrack, TheHistoryIsLeftOutOfTheHashAndASaveAndLoadRebuildsItFromTheLog) {
  VistulaBattle b;
  Game& g = b.G;
  std::mt19937 player(44);
  for (int i = 0; i < 3; ++i) {
    PlayerSideTurn(g, b.Fe, player, 10);
    ASSERT_TRUE(Apply(g, b.Fe, Order{OrderKind::EndTurn}));
  }
  ASSERT_EQ(g.Play.TurnHistory.size(), 3u);
  const uint64_t hash = StateHash(g);
  {
    Game without = g;
    without.Play.TurnHistory.clear();
    EXPECT_EQ(StateHash(without), hash) << "logs and saved games from before keep their hashes";
  }
  g.SavedGamePath = b.Dir / "track.ovg";
  ASSERT_TRUE(SaveGame(g, b.Fe));
  // Loading into a fresh Game means the history cannot be left over from the one that was saved.
  Game loaded;
  loaded.AppDir = ORDAVIN_RUN_DIR;
  loaded.UserDir = b.Dir.Str();
  ASSERT_TRUE(LoadGameFile(loaded, b.Fe, g.SavedGamePath));
  // The history is rebuilt from the log, which takes a record that reaches back to the start of
  // the battle.
  ASSERT_TRUE(loaded.Record.FromStart);
  EXPECT_EQ(StateHash(loaded), hash);
  EXPECT_EQ(loaded.Play.TurnHistory, g.Play.TurnHistory);
  const TurnTrack before = TurnTrackOf(g, TurnTrackReader(g));
  const TurnTrack after = TurnTrackOf(loaded, TurnTrackReader(loaded));
  ASSERT_EQ(after.Rows.size(), before.Rows.size());
  for (size_t i = 0; i < before.Rows.size(); ++i) {
    EXPECT_EQ(after.Rows[i].Cells, before.Rows[i].Cells) << "row " << i;
    // The key is not part of the cells, so a row could look the same and still point to another
    // hex.
    EXPECT_EQ(after.Rows[i].Key, before.Rows[i].Key) << "row " << i;
  }
  EXPECT_EQ(after.CurrentRow, before.CurrentRow);
}

// With the computer on one side, the other side reads even while the computer moves: the first
// case has the Soviets to move and the Germans reading. With 3 there is no computer side and
// CurSide decides. A stopped battle gives 0.
TEST(TurnTrack, TheReaderIsThePlayerAgainstTheComputerTheSideToMoveBetweenPlayersAndNobodyOnceStopped) {
  struct Case {
    int32_t ComputerSide, CurSide, GameActive, Reader;
  };
  Game g;
  for (const Case c : {Case{SideSoviet, SideSoviet, 1, SideGerman}, Case{SideGerman, SideSoviet, 1, SideSoviet},
                       Case{3, SideSoviet, 1, SideSoviet}, Case{3, SideGerman, 1, SideGerman},
                       Case{3, 0, 0, 0}, Case{SideSoviet, 0, 0, 0}}) {
    g.Set.ComputerSide = c.ComputerSide;
    g.Play.CurSide = c.CurSide;
    g.Play.GameActive = c.GameActive;
    EXPECT_EQ(TurnTrackReader(g), c.Reader) << c.ComputerSide << " " << c.CurSide << " " << c.GameActive;
    if (c.GameActive == 0) {
      // The track can still be built for reader 0, but no row is current.
      EXPECT_EQ(TurnTrackOf(g, TurnTrackReader(g)).CurrentRow, -1);
    }
  }
}

}  // namespace
}  // namespace ov
