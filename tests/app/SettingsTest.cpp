// What the player sets is kept between runs: the preferences, the window's size and place,
// and the action log's place and whether it is kept open; the log first opens over the map.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "ActionLog.h"
#include "MapWindow.h"
#include "NewGame.h"
#include "AppFixture.h"
#include "SetDelay.h"
#include "state/Preferences.h"

namespace {

using apptest::TempAppDir;
using ov::Cmd;

QString Plain(QString text) { return text.remove('&'); }

// A window on the folder as the program opens it: its saved size and place are not overridden.
std::unique_ptr<app::TOVMain> Restart(const TempAppDir& dir) {
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = dir.PathStd();
  auto w = std::make_unique<app::TOVMain>(options);
  w->show();
  QTest::qWait(20);
  return w;
}

QRect GlobalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

TEST(Settings, EverySettingTheWindowChangesIsKeptAcrossARestart) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  const Cmd switches[] = {Cmd::Sound,       Cmd::UnitDisplay, Cmd::FormationDisplay, Cmd::CSNetDisplay,
                          Cmd::CityDisplay, Cmd::MapOverlay,  Cmd::MapText,          Cmd::VicObjDisplay,
                          Cmd::DetailMove,  Cmd::AIDisplayLevel, Cmd::MovedMarks};
  QStringList captions;
  std::vector<int32_t> values;
  QRect windowPlace, logPlace;
  {
    auto w = apptest::MakeWindow(dir);
    const ov::Game before = w->Game();
    w->Game().Set.MsgDelay = 0;
    {
      // Only while the battle starts: the delay dialog below is answered by its own hand.
      apptest::ModalAnswerer answers(w->NewGame);
      apptest::StartNewGame(*w);
    }
    ASSERT_TRUE(w->ActionLog->isVisible());
    for (Cmd c : switches) {
      w->Action(c)->trigger();
      captions << Plain(w->Action(c)->text());
    }
    w->RunCommand(Cmd::ZoomOut);
    // The message delay through its dialog: three steps up from nothing.
    apptest::OnNextModal([w = w.get()](QWidget*) {
      for (int i = 0; i < 3; ++i) w->SetDelay->Up->click();
      w->SetDelay->accept();
    });
    w->RunCommand(Cmd::MessageDelay);
    w->setGeometry(QRect(40, 50, 700, 480));
    w->ActionLog->setGeometry(QRect(90, 120, 300, 150));
    QTest::qWait(20);
    windowPlace = w->geometry();
    logPlace = w->ActionLog->geometry();
    for (const ov::PreferenceItem& item : ov::PreferenceItems()) {
      values.push_back(ov::PreferenceValue(w->Game(), item));
      EXPECT_NE(values.back(), ov::PreferenceValue(before, item)) << item.Key << " was not changed";
    }
    w->close();
  }
  ASSERT_TRUE(QFile::exists(dir.Path() + "/Ordavin.conf"));

  auto w = Restart(dir);
  EXPECT_EQ(w->geometry(), windowPlace);
  size_t n = 0;
  for (const ov::PreferenceItem& item : ov::PreferenceItems()) {
    EXPECT_EQ(ov::PreferenceValue(w->Game(), item), values[n++]) << item.Key;
  }
  QStringList shown;
  for (Cmd c : switches) shown << Plain(w->Action(c)->text());
  EXPECT_EQ(shown, captions);
  EXPECT_FALSE(w->ActionLog->isVisible()) << "no battle yet";
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);
  EXPECT_EQ(w->Game().View.ZoomIdx, 1) << "the map opens at the zoom chosen last";
  EXPECT_TRUE(w->ActionLog->isVisible());
  EXPECT_EQ(w->ActionLog->geometry(), logPlace);
}

TEST(Settings, AnActionLogThePlayerClosedStaysClosedInTheNextRun) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  {
    auto w = apptest::MakeWindow(dir);
    w->Game().Set.MsgDelay = 0;
    {
      // Only while the battle starts: the delay dialog below is answered by its own hand.
      apptest::ModalAnswerer answers(w->NewGame);
      apptest::StartNewGame(*w);
    }
    ASSERT_TRUE(w->ActionLog->isVisible());
    w->ActionLog->close();
    apptest::StartNewGame(*w);
    EXPECT_FALSE(w->ActionLog->isVisible()) << "a new battle leaves a closed log closed";
    w->close();
  }
  auto w = Restart(dir);
  w->Game().Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);
  EXPECT_FALSE(w->ActionLog->isVisible());
  w->RunCommand(Cmd::ActionLog);
  EXPECT_TRUE(w->ActionLog->isVisible()) << "the menu opens it again";
}

TEST(Settings, OnTheFirstRunTheActionLogLiesOverTheMapAndCoversNoPanel) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  for (const QSize size : {QSize(986, 640), QSize(520, 340)}) {
    auto w = apptest::MakeWindow(dir, size);
    w->Game().Set.MsgDelay = 0;
    apptest::ModalAnswerer answers(w->NewGame);
    apptest::StartNewGame(*w);
    QTest::qWait(20);
    ASSERT_TRUE(w->ActionLog->isVisible());
    const QRect log = w->ActionLog->frameGeometry();
    EXPECT_TRUE(GlobalRect(w->MapWin).contains(log)) << size.width();
    for (const QWidget* panel : {static_cast<const QWidget*>(w->VGmePnl), static_cast<const QWidget*>(w->HGmePnl),
                                 static_cast<const QWidget*>(w->ComBar), static_cast<const QWidget*>(w->InfoBar)}) {
      EXPECT_FALSE(GlobalRect(panel).intersects(log)) << panel->objectName().toStdString() << " " << size.width();
    }
  }
}

// A small screen (1024 x 700): the window made smaller than the log's first place, or a place
// kept from a larger screen, never leaves the log hanging out of the window.
TEST(Settings, TheActionLogStaysWithinASmallerWindow) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = apptest::MakeWindow(dir, QSize(986, 640));
  w->Game().Set.MsgDelay = 0;
  {
    apptest::ModalAnswerer answers(w->NewGame);
    apptest::StartNewGame(*w);
  }
  QTest::qWait(20);
  ASSERT_TRUE(w->ActionLog->isVisible());
  const auto expectWithin = [&](const char* when) {
    const QRect log = w->ActionLog->frameGeometry();
    EXPECT_TRUE(w->frameGeometry().contains(log)) << when;
    EXPECT_TRUE(GlobalRect(w->MapWin).contains(log)) << when;
  };
  w->resize(700, 420);
  QTest::qWait(20);
  expectWithin("after the window was made smaller");
  apptest::Screenshot(w.get(), "action-log-small-window");

  // A place from an earlier run on a larger screen, far below this window.
  w->ActionLog->hide();
  w->ActionLog->move(w->frameGeometry().bottomLeft() + QPoint(0, 200));
  w->RunCommand(Cmd::ActionLog);
  ASSERT_TRUE(w->ActionLog->isVisible());
  expectWithin("shown again at a place outside the window");
}

TEST(Settings, ValuesOutOfRangeInTheFileLeaveTheDefaults) {
  TempAppDir dir;
  {
    QSettings s(dir.Path() + "/Ordavin.conf", QSettings::IniFormat);
    s.setValue("Preferences/MessageDelay", 2500);  // not a whole second
    s.setValue("Preferences/Zoom", 9);
    s.setValue("Preferences/Sound", "loud");
    s.setValue("Preferences/Units", 0);
    s.setValue("Window/Geometry", QByteArray("not a geometry"));
  }
  auto w = Restart(dir);
  EXPECT_EQ(w->Game().Set.MsgDelay, 2000);
  EXPECT_EQ(w->Game().View.PlayerZoom, 2);
  EXPECT_EQ(w->Game().View.SoundOn, 1);
  EXPECT_EQ(w->Game().View.UnitDisplay, 0) << "a good value next to bad ones is still taken";
  EXPECT_EQ(Plain(w->Action(Cmd::UnitDisplay)->text()), "Units: Off");
  EXPECT_FALSE(w->PlaceRestored());
}

}  // namespace
