/*
 * Opens the program's dialogs and checks that each one appears, fits the screen and closes again.
 * Two tables map a dialog's object name to the steps that open it, one for modal dialogs and one
 * for windows that are shown and hidden; the first test walks the main window's own child dialogs
 * and looks each up there, so a new dialog without an entry fails. Windows made on demand have a
 * table of commands instead. A modal dialog blocks the call that opens it, so whatever inspects or
 * closes it must be registered beforehand. The remaining tests look inside the reinforcement box,
 * the about box and the splash screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QMap>
#include <QScreen>
#include <QTest>
#include <functional>

#include "AboutMBld.h"
#include "ActionLog.h"
#include "AppFixture.h"
#include "CheckScenario.h"
#include "CombatTable.h"
#include "MapFixture.h"
#include "MapRenderer.h"
#include "OVMsgBox.h"
#include "SelectTer.h"
#include "Splash.h"
#include "Stats.h"
#include "reports/HandOverReport.h"
#include "reports/Messages.h"
#include "reports/Victory.h"

namespace {

using app::TOVMain;
using apptest::MakeWindow;
using apptest::TempAppDir;

// The editor on a fixture map of 40 x 40 hexes.
void OpenFixtureMapInEditor(TOVMain& w) {
  // The sheets and the map are put in place first and the window is told last, because MapOpened
  // works on what is loaded by then. It gets false for the editor; the openers that need a map in
  // play pass true.
  w.Renderer().Sheets = apptest::MakeFixtureSet(w.Game());
  apptest::MakeFixtureMap(w.Game(), 40, 40);
  w.MapOpened(false);
}

// How each dialog of the program is opened the way the player opens it. A dialog of the
// window that is missing here fails the test until it is added (or listed as exempt).
QMap<QString, std::function<void(TOVMain&)>> Openers() {
  // The keys must match the dialogs' object names exactly, as that is how the test finds an entry.
  // Each entry sets up all it needs, since the entries run one after another on the same window,
  // in the order of the window's children and not in the order written here.
  return {
      {"TSplash", [](TOVMain& w) { w.Splash->exec(); }},
      {"TOVMsgBox", [](TOVMain& w) { ov::ShowGameMsgBox(w.Fe(), 2, ov::MsgSaveChanges, ""); }},
      {"TSetDelay", [](TOVMain& w) { w.RunCommand(ov::Cmd::MessageDelay); }},
      {"TSOrders", [](TOVMain& w) { w.StandingOrdersClick(); }},
      {"TTrnMes", [](TOVMain& w) { w.Fe().ShowTurnMessage(); }},
      {"TAboutMBld", [](TOVMain& w) { w.RunCommand(ov::Cmd::About); }},
      {"TNewGame", [](TOVMain& w) { w.RunCommand(ov::Cmd::NewGame); }},
      {"TVictory", [](TOVMain& w) { ov::ShowVictory(w.Game(), w.Fe()); }},
      {"TStats", [](TOVMain& w) { w.Stats->exec(); }},
      {"TPBEMRpt", [](TOVMain& w) { w.Fe().ShowHandOverReport(ov::HandOverReportOf(w.Game())); }},
      {"THandOverWarning",
       [](TOVMain& w) { w.Fe().AcceptHandOverDespite({"This file is older than the last file you sent.", {"It holds 3 orders."}}); }},
      {"TJumpMap",
       [](TOVMain& w) {
         w.Renderer().Sheets = apptest::MakeFixtureSet(w.Game());
         apptest::MakeFixtureMap(w.Game(), 150, 150);
         w.MapOpened(true);
         w.RunCommand(ov::Cmd::JumpMap);
       }},
      {"TNewMap", [](TOVMain& w) { w.RunCommand(ov::Cmd::CreateScenario); }},
      {"TSelectHxMrk",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::SpecialHexMarkers);
       }},
      {"TModifyBattle",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::ScenarioSettings);
       }},
      {"TSetVicHex",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::SetHexValue);
         // Opening this dialog takes two steps: the command chooses what a click will do, and the
         // left click on a hex then brings the dialog up. The entries below that end in a click
         // work the same way.
         w.MapMouseDown(QPoint(30, 30), Qt::LeftButton);
       }},
      {"TAddBase",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::AddCities);
         w.MapMouseDown(QPoint(30, 30), Qt::LeftButton);
       }},
      {"TAddLocation",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::MapTextEdit);
         w.MapMouseDown(QPoint(30, 30), Qt::LeftButton);
       }},
      {"TMapInfo",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::AdjustMapSize);
       }},
      {"TAddUnit",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         // The pro editor setting is made explicitly here and in the reinforcements entry, which
         // needs the opposite value, so neither depends on what an earlier opener left behind.
         w.SetProEditor(true);
         w.RunCommand(ov::Cmd::AddUnits);
         w.MapMouseDown(QPoint(30, 30), Qt::LeftButton);
       }},
      {"TEdtUnt",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.SetProEditor(false);
         w.RunCommand(ov::Cmd::AddReinforcements);
         w.MapMouseDown(QPoint(30, 30), Qt::LeftButton);
       }},
      {"TArmyGroups",
       [](TOVMain& w) {
         OpenFixtureMapInEditor(w);
         w.RunCommand(ov::Cmd::SetOrganization);
       }},
  };
}
// Windows that are not modal: shown and hidden by their command.
QMap<QString, std::function<void(TOVMain&)>> Toggles() {
  // Each entry is called twice, first to show its window and then to hide it. Where the command
  // does not hide the window itself, the entry looks at isVisible to tell the two calls apart.
  return {{"TActionLog", [](TOVMain& w) { w.RunCommand(ov::Cmd::ActionLog); }},
          {"TCheckScenario",
           [](TOVMain& w) {
             if (w.CheckScn->isVisible()) {
               w.CheckScn->close();
               return;
             }
             OpenFixtureMapInEditor(w);
             w.RunCommand(ov::Cmd::CheckScenario);
           }},
          {"TSelectTer",
           [](TOVMain& w) {
             if (w.SelectTer->isVisible()) {
               // Leaving the fill mode is what hides the terrain window, so the second call clears
               // the mode and does not close the window directly.
               w.RunCommand(ov::Cmd::ClearMode);
               return;
             }
             OpenFixtureMapInEditor(w);
             w.RunCommand(ov::Cmd::FillPrimaryTerrain);
           }},
          {"TUntInHex", [](TOVMain& w) {
             // A right click on a stack of twenty units opens the list, a second one closes it.
             ov::Game& g = w.Game();
             // True on the first call, which builds the map and its stack. On the second call hex
             // 0 already holds units and the block is skipped; building again would lay out the
             // map and close the list before the click could.
             if (!g.View.MapLoaded || g.Hex(0).UnitCnt == 0) {
               w.Renderer().Sheets = apptest::MakeFixtureSet(g);
               apptest::MakeFixtureMap(g, 30, 30);
               // The count is cleared first so that the stack is made from an empty list of units.
               g.UnitCount = 0;
               apptest::StackUnits(g, 0, 1, ov::MaxStack, 10);
               w.MapOpened(true);
               QTest::qWait(10);  // the layout of the map closes the list; let it happen first
             }
             w.MapMouseDown(QPoint(5, 5), Qt::RightButton);
           }}};
}
const QStringList Exempt = {};

// The available geometry leaves out task bars and panels, so a dialog lying partly under one fails
// too. An empty rectangle means the dialog never appeared and gets its own message.
void CheckOnScreen(const QRect& shown, const QString& name, const QString& where) {
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  EXPECT_FALSE(shown.isEmpty()) << name.toStdString() << " was not shown " << where.toStdString();
  EXPECT_TRUE(screen.contains(shown)) << name.toStdString() << " " << where.toStdString() << " at ("
                                      << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                      << shown.height() << ") leaves the screen " << screen.width() << "x"
                                      << screen.height();
}

TEST(Dialogs, EveryDialogOpensAndClosesInASmallAndALargeWindow) {
  TempAppDir dir;
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  // The smallest size the window allows, and nine tenths of the screen: 1920 x 1080 gives 1728 x
  // 972.
  const QSize sizes[] = {QSize(app::MinWindowWidth, app::MinWindowHeight), screen.size() * 9 / 10};
  const auto openers = Openers();
  const auto toggles = Toggles();
  for (const QSize size : sizes) {
    auto w = MakeWindow(dir, size);
    // The screen's top-left corner is added because the available area need not begin at 0,0. With
    // a width of 1920 and a window of 1728, the left margin is 96.
    w->move(screen.topLeft() + QPoint((screen.width() - w->width()) / 2, (screen.height() - w->height()) / 2));
    const QString where = QStringLiteral("with a %1x%2 window").arg(size.width()).arg(size.height());
    // Only direct children are taken, so a dialog that belongs to another dialog is not asked for
    // in the tables.
    const auto dialogs = w->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(dialogs.isEmpty());
    for (QDialog* d : dialogs) {
      const QString name = d->objectName();
      if (Exempt.contains(name)) continue;
      if (openers.contains(name)) {
        const QRect shown = apptest::OpenAndClose(d, [&] { openers[name](*w); });
        CheckOnScreen(shown, name, where);
        EXPECT_FALSE(d->isVisible()) << name.toStdString();
      } else if (toggles.contains(name)) {
        toggles[name](*w);
        QTest::qWait(5);
        EXPECT_TRUE(d->isVisible()) << name.toStdString();
        CheckOnScreen(d->frameGeometry(), name, where);
        toggles[name](*w);
        EXPECT_FALSE(d->isVisible()) << name.toStdString();
      } else {
        // This makes the tables complete by force: a dialog added to the window fails here until
        // it has an entry.
        ADD_FAILURE() << "no test opens the dialog " << name.toStdString();
      }
    }
  }
}

// Windows made when their command runs, on the training battle: each opens within the screen.
TEST(Dialogs, WindowsMadeOnDemandOpenWithinTheScreen) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  const QSize sizes[] = {QSize(app::MinWindowWidth, app::MinWindowHeight), screen.size() * 9 / 10};
  const struct {
    ov::Cmd Command;
    const char* Name;
    bool Modal;  // else it opens beside the map
  } commands[] = {{ov::Cmd::AirCommand, "TAirCom", true},
                  {ov::Cmd::OrderOfBattle1, "TFactionOB", true},
                  {ov::Cmd::OrderOfBattle2, "TFactionOB", true},
                  {ov::Cmd::TerrainObjectives, "TVicHexes", true},
                  {ov::Cmd::CityList, "TVicHexes", true},
                  {ov::Cmd::CombatResultsTable, "TCombatTable", false},
                  {ov::Cmd::BattleEvents, "TEventHistory", false},
                  {ov::Cmd::TurnTrack, "TTurnTrack", true}};
  for (const QSize size : sizes) {
    auto w = MakeWindow(dir, size);
    w->Game().View.SoundOn = 0;
    w->move(screen.topLeft() + QPoint((screen.width() - w->width()) / 2, (screen.height() - w->height()) / 2));
    apptest::StartBattleAt(*w, path, 7);
    const QString where = QStringLiteral("with a %1x%2 window").arg(size.width()).arg(size.height());
    // One entry takes one of two ways. A window that is not modal is still open when trigger
    // returns and is examined afterwards; a modal one holds trigger until it closes, so it is
    // examined from a callback.
    for (const auto& [command, name, modal] : commands) {
      // Triggering a disabled action does nothing, and the callback registered for a modal window
      // would then be left waiting for some later dialog. The test stops here instead.
      ASSERT_TRUE(w->Action(command)->isEnabled()) << name;
      if (!modal) {
        w->Action(command)->trigger();
        auto* shown = w->findChild<QDialog*>(name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_TRUE(shown->isVisible()) << name;
        CheckOnScreen(shown->frameGeometry(), name, where);
        // The results table opens at its top-left corner when no cell is marked.
        if (auto* crt = qobject_cast<app::TCombatTable*>(shown)) {
          // The pause lets the table finish its layout and any scrolling that follows it before
          // the positions are read.
          QTest::qWait(50);
          EXPECT_EQ(crt->Table->horizontalScrollBar()->value(), 0) << where.toStdString();
          EXPECT_EQ(crt->Table->verticalScrollBar()->value(), 0) << where.toStdString();
        }
        shown->reject();
        continue;
      }
      QString shownName;
      QRect shown;
      // The name and frame are copied while the window is up, as they are compared only after it
      // has closed. If nothing opens, the rectangle stays empty and CheckOnScreen reports it.
      apptest::OnNextModal([&](QWidget* modal) {
        shownName = modal->objectName();
        shown = modal->frameGeometry();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      });
      w->Action(command)->trigger();
      EXPECT_EQ(shownName, name);
      CheckOnScreen(shown, name, where);
    }
  }
}

// Every arrival of a reinforcement box is shown whole, with its button, above the box's own.
TEST(Dialogs, TheReinforcementBoxShowsEveryArrivalWhole) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  for (const size_t count : {size_t{1}, size_t{3}, size_t{6}}) {
    std::vector<ov::ArrivalRow> rows;
    for (size_t i = 0; i < count; ++i) {
      // Arrivals are numbered from 1 while i starts at 0, so the row with i = 2 is the third
      // regiment and its button is named GoTo3.
      rows.push_back({static_cast<int32_t>(i + 1), 0, "Panzer Grenadier Regiment " + std::to_string(i + 1) + " at 12,07"});
    }
    w->MsgBox->ListArrivals(rows);
    QStringList clipped;
    apptest::OnNextModal([&](QWidget* modal) {
      auto* box = static_cast<app::TOVMsgBox*>(modal);
      // A widget's position is relative to its parent, so both this button and the rows' buttons
      // are mapped to the box before they are compared.
      const QRect okButton(box->yesbtn->mapTo(box, QPoint(0, 0)), box->yesbtn->size());
      for (size_t i = 0; i < count; ++i) {
        auto* go = box->findChild<QPushButton*>(QString("GoTo%1").arg(i + 1));
        if (go == nullptr) {
          clipped << QString("row %1 missing").arg(i + 1);
          continue;
        }
        const QRect r(go->mapTo(box, QPoint(0, 0)), go->size());
        // A row counts as clipped when its button is hidden, reaches outside the box, overlaps the
        // box's own button, or is squeezed below the height it asks for.
        if (!go->isVisible() || !box->rect().contains(r) || r.intersects(okButton) || r.height() < go->sizeHint().height()) {
          clipped << QString("row %1").arg(i + 1);
        }
      }
      // ShowBox waits until the box closes, so without this the test would hang. The faults are
      // gathered in clipped and checked after that, naming every bad row at once.
      box->accept();
    });
    w->MsgBox->ShowBox(ov::MsgModeOk, ov::MsgReinforcements, "Reinforcements",
                       "Reinforcements have arrived. They stand on the marked hexes and may move at once.");
    EXPECT_TRUE(clipped.isEmpty()) << count << " rows: " << clipped.join(", ").toStdString();
  }
}

TEST(Dialogs, AboutBoxShowsTheVersion) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  app::TAboutMBld* about = w->AboutMBld;
  apptest::OnNextModal([about](QWidget*) {
    EXPECT_EQ(about->windowTitle(), "About Ordavin");
    // The project's version, the one the program and its package carry.
    EXPECT_EQ(about->Label6->text(), "Version " ORDAVIN_VERSION);
    EXPECT_TRUE(about->EdtLbl->text().isEmpty());
    // The click on the box's own button is what ends the command below, and the last check
    // confirms that it closed the box.
    QTest::mouseClick(about->Button1, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::About);
  EXPECT_FALSE(about->isVisible());
}

TEST(Dialogs, SplashEndsByItselfOrOnAClick) {
  TempAppDir dir;
  // The picture is deliberately far smaller than the splash screen, so the pixel checks below can
  // tell the picture from its surroundings.
  dir.AddPicture("bmps", "zem.bmp", QSize(50, 40), QColor(10, 120, 30));
  auto w = MakeWindow(dir);
  app::TSplash* splash = w->Splash;
  // With a timeout of 20 ms and nobody clicking, exec must return by itself. The limit of 5000 ms
  // is generous so that a slow machine does not fail the test.
  splash->SetTimeoutMs(20);
  QElapsedTimer clock;
  clock.start();
  splash->exec();
  EXPECT_LT(clock.elapsed(), 5000);
  // With the timeout at 60 seconds, ending within the 10 seconds checked below can only be the
  // work of the click.
  splash->SetTimeoutMs(60000);
  apptest::OnNextModal([splash](QWidget*) {
    const QImage shown = splash->grab().toImage();
    // The picture is 50 x 40, so 10,10 lies on it and 300,300 well outside. Black there shows that
    // the picture is neither stretched nor tiled over the screen.
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(10, 120, 30));
    EXPECT_EQ(shown.pixelColor(300, 300), QColor(Qt::black));
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
  });
  clock.restart();
  splash->exec();
  EXPECT_LT(clock.elapsed(), 10000);
}

}  // namespace
