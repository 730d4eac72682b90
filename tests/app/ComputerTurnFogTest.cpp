// Fog of war through the computer's side-turn: the map keeps the player's eyes. The player's
// own stacks stay drawn, and a stack of the computer's is drawn only where the player's side
// can sight it.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QImage>
#include <QTimer>
#include <set>
#include <string>

#include "ActionLog.h"
#include "AppFixture.h"
#include "MapMouse.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "session/Replay.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

constexpr int32_t Player = ov::SideGerman;
constexpr int32_t Computer = ov::SideSoviet;

// Whether a stack is drawn on hex: the middle of its cell differs from the same map drawn
// without units.
bool StackDrawn(const QImage& shown, const QImage& bare, QPoint centre) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint p = centre + QPoint(dx, dy);
      if (shown.valid(p) && shown.pixel(p) != bare.pixel(p)) return true;
    }
  }
  return false;
}

// Samples the map while the computer moves, or its side-turn is replayed, and notes every fault
// against what the player's side can sight: its units where they stood in this side-turn (sight
// 3 in clear weather, the hex and two more) and the contact at the edge of its command net.
class FogWatch : public QObject {
 public:
  explicit FogWatch(app::TOVMain& w) : W(w) {
    connect(&Timer, &QTimer::timeout, this, [this] { Sample(); });
    Timer.start(5);
  }

  void NotePlayerHexes() {
    const ov::Game& g = W.Game();
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const ov::UnitRec& u = g.Unit(n);
      if (u.Side == Player && ov::InPlay(u) && g.ValidHex(u.Hex)) PlayerHexes.insert(u.Hex);
    }
  }

  bool Sightable(int32_t hex) const {
    const ov::Game& g = W.Game();
    for (int32_t p : PlayerHexes) {
      if (ov::HexDistance(g, hex, p) <= 2) return true;
    }
    for (int32_t n : ov::ListNeighbours(g, hex)) {
      if (g.ValidHex(n) && ov::SideMarkOf(g.Hex(n), Player) != 0) return true;
    }
    return false;
  }

  void Sample() {
    ov::Game& g = W.Game();
    if (g.Play.AIPlaying != Computer && !W.Replaying()) return;
    NotePlayerHexes();
    // Both pictures are drawn from the battle as it stands, with units and without.
    W.DisplayMap();
    const QImage shown = W.MapWin->grab().toImage();
    g.View.UnitDisplay = 0;
    W.DisplayMap();
    const QImage bare = W.MapWin->grab().toImage();
    g.View.UnitDisplay = 1;
    W.DisplayMap();
    ++Samples;
    for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
      const ov::HexRec& h = g.Hex(hex);
      if (h.UnitCnt == 0 || !g.ValidUnit(h.StackUnit[1])) continue;
      const QPoint centre = apptest::HexCentre(W, hex);
      if (!W.MapWin->rect().adjusted(4, 4, -4, -4).contains(centre)) continue;
      const bool drawn = StackDrawn(shown, bare, centre);
      const int32_t side = g.Unit(h.StackUnit[1]).Side;
      if (side == Player) {
        ++OwnChecked;
        if (!drawn) Faults.insert("own stack vanished at hex " + std::to_string(hex));
      } else if (side == Computer && drawn && !Sightable(hex)) {
        Faults.insert("unsighted enemy drawn at hex " + std::to_string(hex));
      } else if (side == Computer && drawn) {
        ++EnemyDrawn;
      }
    }
  }

  app::TOVMain& W;
  QTimer Timer;
  std::set<int32_t> PlayerHexes;
  std::set<std::string> Faults;
  int Samples = 0;
  int OwnChecked = 0;
  int EnemyDrawn = 0;
};

TEST(ComputerTurnFog, TwoComputerSideTurnsDrawOnlyWhatThePlayersSideSights) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ov::BattleChoice choice;
  choice.ComputerSide = Computer;
  choice.VisAlways = 0;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  apptest::ModalAnswerer answers(nullptr);
  FogWatch watch(*w);
  // The computer's first side-turn opens the battle; the second follows the player's End Turn.
  w->BeginBattle(path, choice);
  ASSERT_EQ(w->Game().Play.CurSide, Player);
  watch.PlayerHexes.clear();
  watch.NotePlayerHexes();
  w->RunCommand(ov::Cmd::EndTurn);
  QCoreApplication::processEvents();
  ASSERT_EQ(w->Game().Play.CurSide, Player);
  EXPECT_GT(watch.Samples, 4);
  EXPECT_GT(watch.OwnChecked, 0);
  EXPECT_GT(watch.EnemyDrawn, 0);
  // The player's side-turn keeps the log of the computer's moves that it saw.
  const QStringList log = w->ActionLog->Lines();
  EXPECT_TRUE(log.filter(" moved ").size() > 0 || log.filter(" came into sight ").size() > 0) << log.join("|").toStdString();
  EXPECT_TRUE(watch.Faults.empty()) << *watch.Faults.begin() << " (" << watch.Faults.size() << " faults)";
}

TEST(ComputerTurnFog, TheComputersSideTurnReplaysAsThePlayersSideSightedIt) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ov::BattleChoice choice;
  choice.ComputerSide = Computer;
  choice.VisAlways = 0;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  apptest::ModalAnswerer answers(nullptr);
  w->BeginBattle(path, choice);
  ASSERT_EQ(w->Game().Play.CurSide, Player);
  ASSERT_TRUE(w->CommandEnabled(ov::Cmd::ReplaySideTurn)) << ov::WhyNoReplay(w->Game());
  const uint64_t before = ov::StateHash(w->Game());
  FogWatch watch(*w);
  watch.NotePlayerHexes();
  w->Action(ov::Cmd::ReplaySideTurn)->trigger();
  ASSERT_TRUE(w->Replaying());
  EXPECT_EQ(w->Game().Play.CurSide, Computer) << "the computer's side-turn as it began";
  EXPECT_EQ(w->Game().View.ViewerSide, Player);
  apptest::Screenshot(w.get(), "replay-computer-side-turn");
  QTRY_VERIFY_WITH_TIMEOUT(!w->Replaying(), 120000);
  EXPECT_EQ(w->StatusText(), "The replay has ended.");
  EXPECT_EQ(ov::StateHash(w->Game()), before);
  EXPECT_GT(watch.Samples, 4);
  EXPECT_GT(watch.OwnChecked, 0);
  EXPECT_GT(watch.EnemyDrawn, 0);
  EXPECT_TRUE(watch.Faults.empty()) << *watch.Faults.begin() << " (" << watch.Faults.size() << " faults)";
}

}  // namespace
