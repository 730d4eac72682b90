// The Battle menu's Turn Track window on the Vistula battle against the computer: the core's
// rows as the player's side may read them, open also while the computer moves, and a
// double-click that goes to a reinforcement's entry hex.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "ListGrid.h"
#include "OVMain.h"
#include "TurnTrackWindow.h"
#include "orders/BattleStart.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"
#include "views/TurnTrack.h"

namespace {

std::unique_ptr<app::TOVMain> TrackRunFolderWindow() {
  static const QTemporaryDir userDir;
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = ORDAVIN_RUN_DIR;
  options.UserDir = userDir.path().toStdString();
  auto w = std::make_unique<app::TOVMain>(options);
  w->resize(1280, 800);
  w->show();
  QTest::qWait(20);
  return w;
}

// Accepts every box (turn messages, reinforcements) but the Turn Track, which the test reads.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() {
    connect(&Timer, &QTimer::timeout, this, [] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (modal == nullptr || !modal->isVisible() || qobject_cast<app::TTurnTrack*>(modal) != nullptr ||
          qobject_cast<QFileDialog*>(modal) != nullptr) {
        return;
      }
      modal->accept();
    });
    Timer.start(5);
  }
  QTimer Timer;
};

struct TrackShown {
  std::vector<ov::ViewRow> Rows;
  int Selected = -1;
  bool Opened = false;
};

// Opens the Turn Track from the Battle menu, reads it and hands it to inside, which closes it
// (Exit when not given).
TrackShown OpenTurnTrack(app::TOVMain& w, const std::function<void(app::TTurnTrack&)>& inside = {}) {
  TrackShown shown;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&shown, timer, inside] {
    auto* track = qobject_cast<app::TTurnTrack*>(QApplication::activeModalWidget());
    if (track == nullptr) return;
    timer->stop();
    timer->deleteLater();
    shown.Opened = true;
    EXPECT_EQ(track->windowTitle(), "Turn Track");
    shown.Rows = track->TurnGrd->ShownRows(false);
    shown.Selected = track->TurnGrd->currentRow();
    if (inside) inside(*track);
    else track->ExitBtn->click();
  });
  timer->start(5);
  w.Action(ov::Cmd::TurnTrack)->trigger();
  if (!shown.Opened) {
    timer->stop();
    timer->deleteLater();
  }
  return shown;
}

TEST(TurnTrackWindow, TheBattleMenuShowsTheTurnsAsThePlayerMayKnowThemAlsoWhileTheComputerMoves) {
  auto w = TrackRunFolderWindow();
  ov::Game& g = w->Game();
  g.View.SoundOn = 0;
  g.Set.MsgDelay = 0;
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.Seed = 26;
  BoxAnswerer answers;
  // Opened from inside the computer's first side-turn: the computer waits while it is open.
  TrackShown during;
  auto* inTurn = new QTimer;
  QObject::connect(inTurn, &QTimer::timeout, [&] {
    if (g.Play.AIPlaying == 0 || during.Opened) return;
    inTurn->stop();
    during = OpenTurnTrack(*w);
  });
  inTurn->start(5);
  w->BeginBattle(std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", choice);
  delete inTurn;
  ASSERT_TRUE(during.Opened) << "Turn Track answers while the computer moves";
  ASSERT_FALSE(during.Rows.empty());
  EXPECT_EQ(during.Rows[0].Cells[2], "Soviet") << "the computer's side-turn in play";
  EXPECT_EQ(g.Play.CurSide, ov::SideGerman) << "the computer finished its side-turn";

  for (int i = 0; i < 2; ++i) ASSERT_TRUE(w->ApplyOrder({ov::OrderKind::EndTurn}));
  ASSERT_EQ(g.Play.CurTurn, 3);
  ASSERT_EQ(g.Play.TurnHistory.size(), 5u) << "the computer's Soviet side-turn of turn 3 too";

  // The window shows the core's rows for the player's side, the current turn chosen.
  const ov::TurnTrack expected = ov::TurnTrackOf(g, ov::SideGerman);
  int reinforcementRow = -1;
  for (size_t r = 0; r < expected.Rows.size() && reinforcementRow < 0; ++r) {
    if (g.ValidHex(expected.Rows[r].Key)) reinforcementRow = static_cast<int>(r);
  }
  ASSERT_GE(reinforcementRow, 0) << "a German reinforcement with its entry hex";
  const int32_t entry = expected.Rows[static_cast<size_t>(reinforcementRow)].Key;
  // The map looks elsewhere first.
  w->CenterOnHex(entry);
  const int32_t atEntry = g.View.TopLeftHex;
  w->CenterOnHex(0);
  if (g.View.TopLeftHex == atEntry) w->CenterOnHex(g.Hdr.HexCount - 1);
  ASSERT_NE(g.View.TopLeftHex, atEntry);

  const TrackShown shown = OpenTurnTrack(*w, [&](app::TTurnTrack& track) {
    apptest::Screenshot(&track, "turn-track");
    track.DoubleClickRow(reinforcementRow);
  });
  ASSERT_TRUE(shown.Opened);
  ASSERT_EQ(shown.Rows.size(), expected.Rows.size());
  for (size_t i = 0; i < expected.Rows.size(); ++i) {
    EXPECT_EQ(shown.Rows[i].Cells, expected.Rows[i].Cells) << "row " << i;
  }
  EXPECT_EQ(shown.Selected, expected.CurrentRow);
  EXPECT_EQ(shown.Rows[static_cast<size_t>(shown.Selected)].Cells[0], ov::CurrentTurnMark);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const ov::UnitRec& u = g.Unit(n);
    if (u.Side != ov::SideSoviet || u.Status != ov::StReinforcement) continue;
    for (const ov::ViewRow& r : shown.Rows) EXPECT_NE(r.Cells[6], ov::TextOf(u.Name)) << "the computer's";
  }
  EXPECT_EQ(g.View.TopLeftHex, atEntry) << "the double-click went to the entry hex";
}

}  // namespace
