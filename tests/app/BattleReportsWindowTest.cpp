/*
 * Checks what the window reports about a battle: the combat results table, the events list and the
 * markers on the map. The tests bring the training battle into a known state, by orders or by
 * writing to the game directly, and then read the widgets or count pixels of a marker's colour in
 * the redrawn map. The last test lets the computer play a side, with a timer looking at the window
 * from inside its side-turn.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "AppFixture.h"
#include "CombatTable.h"
#include "EventHistory.h"
#include "ListGrid.h"
#include "MapRenderer.h"
#include "mapview/MapGeometry.h"
#include "orders/BattleStart.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"
#include "turn/CommandSupply.h"
#include "turn/MapMarks.h"
#include "views/EventRows.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// The training battle, started hot-seat in a window with no sound and no message delay. Dir is
// declared before W, so the window is destroyed first and its folder is still there until then.
// The fixed seed makes the dice the same on each run.
struct TrainingWindow {
  TempAppDir Dir;
  std::string Path;
  std::unique_ptr<app::TOVMain> W;
  TrainingWindow() {
    Path = apptest::CopyTrainingBattle(Dir);
    W = MakeWindow(Dir);
    W->Game().View.SoundOn = 0;
    W->Game().Set.MsgDelay = 0;
    apptest::StartBattleAt(*W, Path, 23);
  }
  ov::Game& G() { return W->Game(); }
};

// Pixels of exactly colour in the hex's cell of the map as drawn now.
int PixelsOf(app::TOVMain& w, int32_t hex, QColor colour) {
  // Centring brings the cell into the drawn part, and the fresh drawing picks up fields a test has
  // just written to the game.
  w.CenterOnHex(hex);
  w.Renderer().DrawMap();
  const QImage& picture = w.Renderer().Buffer();
  const int s = ov::CurSymCell(w.Game());
  const QPoint at = w.Renderer().HexPixelPos(hex);
  int n = 0;
  for (int y = at.y(); y < at.y() + s; ++y) {
    for (int x = at.x(); x < at.x() + s; ++x) {
      // The match is exact, so blended edge pixels do not count; the tests therefore compare with
      // a small minimum, not a full marker size. Positions outside the picture are skipped.
      if (picture.valid(x, y) && picture.pixelColor(x, y) == colour) ++n;
    }
  }
  return n;
}

// End Turn, the turn messages and reinforcement boxes answered.
void EndTurns(app::TOVMain& w, int n) {
  apptest::ModalAnswerer answers(nullptr);
  // A failed assertion here leaves this helper but not the calling test, so the caller has to
  // check the state it needs itself.
  for (int i = 0; i < n; ++i) ASSERT_TRUE(w.ApplyOrder({ov::OrderKind::EndTurn}));
}

// The cells of an Events window, one line per row.
QStringList RowsOf(app::TEventHistory& events) {
  QStringList rows;
  for (int r = 0; r < events.EventGrd->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < events.EventGrd->columnCount(); ++c) cells << events.EventGrd->item(r, c)->text();
    rows << cells.join(" | ");
  }
  return rows;
}

// The cells of the Events window the menu opens, one line per row.
QStringList EventsShown(app::TOVMain& w) {
  w.Action(ov::Cmd::BattleEvents)->trigger();
  app::TEventHistory* events = w.EventsWin;
  if (events == nullptr || !events->isVisible()) {
    // ASSERT_ macros need a function returning void, so the failure is recorded by hand and an
    // empty list returned.
    ADD_FAILURE() << "the Events window is not open";
    return {};
  }
  EXPECT_EQ(events->windowTitle(), "Events");
  const QStringList rows = RowsOf(*events);
  apptest::Screenshot(events, "events");
  // The window is modeless and stays open after the trigger; it is closed here once its rows have
  // been read.
  events->reject();
  return rows;
}

TEST(CombatResultsTableWindow, MarksTheCellOfTheLastCombatAndTellsItsAccount) {
  TrainingWindow f;
  ov::Game& g = f.G();
  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::CombatResultsTable));
  // The current cell as row * 100 + column, both counted from 0, or -1 when no cell is current.
  int marked = -1;
  QString told;
  QString cell;
  // Reads the open table into the three variables above and closes it, so that the next trigger
  // has to open and fill it anew.
  const auto look = [&](app::TCombatTable* table) {
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowTitle(), "Combat Results Table");
    ASSERT_EQ(table->Table->rowCount(), 12);
    ASSERT_EQ(table->Table->columnCount(), 15);
    EXPECT_EQ(table->Table->horizontalHeaderItem(0)->text(), "1/4");
    EXPECT_EQ(table->Table->horizontalHeaderItem(14)->text(), "10/1");
    const QTableWidgetItem* current = table->Table->currentItem();
    marked = current == nullptr ? -1 : current->row() * 100 + current->column();
    cell = current == nullptr ? QString() : current->text();
    told = table->LastCombat->text();
    apptest::Screenshot(table, marked < 0 ? "combat-table-empty" : "combat-table");
    table->reject();
  };
  f.W->Action(ov::Cmd::CombatResultsTable)->trigger();
  look(f.W->CombatTableWin);
  EXPECT_EQ(marked, -1) << "no combat yet";
  EXPECT_EQ(told, "No ground combat has been fought yet.");

  // Row 4 of 4/1 (column 9) is a retreat of the defenders.
  ov::CombatAccount& a = g.Play.LastCombat;
  // The account is written by hand instead of fighting, so the numbers are known: column 6 with
  // three shifts of +1 gives 9, and die 2 with two modifiers of +1 gives row 4.
  a.Fought = true;
  a.AtkSide = ov::SideGerman;
  a.AtkHex = 0;
  a.DefHex = 1;
  a.AtkStrength = 9;
  a.DefStrength = 6;
  a.RatioColumn = 6;
  a.ColumnShifts = {{"Air support", 1}, {"Armour", 1}, {"Defenders isolated", 1}};
  a.Column = 9;
  a.Die = 2;
  a.DieShifts = {{"Defenders isolated", 1}, {"Armour and anti-armour", 1}};
  a.Row = 4;
  a.DefCode = 10;
  a.DefRetreat = 1;
  a.Result = "German Losses: None  Soviet Losses: None";
  f.W->Action(ov::Cmd::CombatResultsTable)->trigger();
  look(f.W->CombatTableWin);
  // The account counts columns from 1 and the grid from 0, so column 9 is grid column 8; rows
  // count from 0 in both, so row 4 stays 4.
  EXPECT_EQ(marked, 4 * 100 + 8);
  EXPECT_EQ(cell, "-/R");
  EXPECT_TRUE(told.contains("Column shifts: Air support +1, Armour +1, Defenders isolated +1; fought at 4/1")) << told.toStdString();
  EXPECT_TRUE(told.contains("Die: 2; modifiers: Defenders isolated +1, Armour and anti-armour +1; row 4"));
  EXPECT_TRUE(told.endsWith("Soviets retreat 1 hex\nGerman Losses: None  Soviet Losses: None")) << told.toStdString();
}

TEST(EventsWindow, TheUprisingIsToldToTheGermansAndMarkedOnTheMapWhileItLasts) {
  TrainingWindow f;
  ov::Game& g = f.G();
  // Kolno stands in for Warsaw; the Soviets across the Bug are near enough to stir it.
  const int32_t city = g.Hex([&] {
    // Finds the hex by its printed label. Without a match the search falls back to hex 0, and the
    // check of the city index below is what guards the rest.
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      if (ov::HexLabel(g, h) == "0705") return h;
    }
    return 0;
  }()).CityIdx;
  ASSERT_GT(city, 0);
  ov::SetText(g.City(city).Name, "Warsaw");
  const int32_t warsaw = ov::WarsawHex(g);
  // The Soviets move first, so one End Turn brings the Germans to move, the side that is to be
  // told.
  EndTurns(*f.W, 1);
  ASSERT_EQ(g.Play.CurSide, ov::SideGerman);
  ASSERT_EQ(g.Play.WarsawState, 1);

  const QStringList german = EventsShown(*f.W);
  EXPECT_TRUE(german.contains("1 | Soviet | 0705 | Uprising Begins in Warsaw!")) << german.join("\n").toStdString();

  // A ring of the uprising's colour round the city while it lasts, none once it is over.
  const auto ringPixels = [&] { return PixelsOf(*f.W, warsaw, QColor(230, 40, 0)); };
  apptest::Screenshot(f.W.get(), "uprising-marked");
  EXPECT_GT(ringPixels(), 10);
  // Writing the state is enough, since ringPixels draws the map again at each call.
  g.Play.WarsawState = 100;
  EXPECT_EQ(ringPixels(), 0);
}

TEST(MapMarkersWindow, MovedHeldCutOffAndBlownHexesAreMarkedAndEachMarkerSwitchesOff) {
  TrainingWindow f;
  ov::Game& g = f.G();
  const QColor moved(40, 70, 160), held(0, 130, 0), cutOff(200, 0, 0), blown(120, 0, 0);
  // This also selects the unit, which is why SelUnit names the mover below.
  const int32_t to = apptest::SelectMovableUnit(*f.W);
  ASSERT_NE(to, ov::NoHex);
  const int32_t mover = g.Play.SelUnit;
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::Move, mover, to}));
  const int32_t movedHex = g.Unit(mover).Hex;
  EXPECT_GT(PixelsOf(*f.W, movedHex, moved), 10);
  EXPECT_EQ(PixelsOf(*f.W, movedHex, held), 0);

  // Another stack of the side is put on hold: the command bar says so and it is marked held.
  int32_t other = 0;
  // Units are numbered from 1, so 0 can mean that none was found. The unit must not have moved and
  // must stand on another hex than the mover, or the moved and held colours could not be told
  // apart by cell.
  for (int32_t n = 1; n <= g.UnitCount && other == 0; ++n) {
    const ov::UnitRec& u = g.Unit(n);
    if (u.Side == g.Play.CurSide && ov::InPlay(u) && !ov::IsAirUnit(u) && u.Moved == 0 && g.ValidHex(u.Hex) &&
        u.Hex != movedHex) {
      other = n;
    }
  }
  ASSERT_NE(other, 0);
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::SelectUnit, other}));
  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::HoldUnits));
  f.W->Action(ov::Cmd::HoldUnits)->trigger();
  EXPECT_TRUE(f.W->StatusText().startsWith("Held: ")) << f.W->StatusText().toStdString();
  const int32_t heldHex = g.Unit(other).Hex;
  EXPECT_GT(PixelsOf(*f.W, heldHex, held), 10);
  EXPECT_EQ(PixelsOf(*f.W, heldHex, moved), 0) << "held, not moved";

  // A stack cut off from command and supply, and a blown bridge.
  g.Unit(mover).CSSrc = 0;
  EXPECT_GT(PixelsOf(*f.W, movedHex, cutOff), 10);
  int32_t bridge = ov::NoHex;
  // An empty hex is taken so that no unit counter is drawn in the cell whose pixels are counted.
  for (int32_t h = 0; h < g.Hdr.HexCount && bridge == ov::NoHex; ++h) {
    if (ov::HexBridgeKind(g, h) != 0 && g.Hex(h).UnitCnt == 0) bridge = h;
  }
  ASSERT_NE(bridge, ov::NoHex);
  // Counted before the damage as well, so the pixels found afterwards must come from the marker.
  EXPECT_EQ(PixelsOf(*f.W, bridge, blown), 0);
  g.Hex(bridge).BombDmg = 1;
  EXPECT_GT(PixelsOf(*f.W, bridge, blown), 5);
  f.W->CenterOnHex(movedHex);
  apptest::Screenshot(f.W.get(), "map-markers");

  // Each switch takes its marker away and says so in its caption.
  const struct {
    ov::Cmd Command;
    int32_t Hex;
    QColor Colour;
    const char* Off;
  } switches[] = {{ov::Cmd::MovedMarks, movedHex, moved, "Moved Marks: Off"},
                  {ov::Cmd::HoldMarks, heldHex, held, "Hold Marks: Off"},
                  {ov::Cmd::SupplyMarks, movedHex, cutOff, "Supply Marks: Off"},
                  {ov::Cmd::BlownBridgeMarks, bridge, blown, "Blown Bridge Marks: Off"}};
  // Each of these colours was found on its hex above, so a count of 0 now is the work of the
  // switch. The moved and cut-off markers share movedHex and are told apart by colour.
  for (const auto& sw : switches) {
    f.W->Action(sw.Command)->trigger();
    // The ampersand marks the menu's shortcut letter and is no part of the caption compared.
    EXPECT_EQ(f.W->Action(sw.Command)->text().remove('&'), sw.Off);
    EXPECT_EQ(PixelsOf(*f.W, sw.Hex, sw.Colour), 0) << sw.Off;
  }
}

TEST(MapMarkersWindow, TheSelectedHQShowsTheCommandNetItWouldSpread) {
  TrainingWindow f;
  ov::Game& g = f.G();
  int32_t hq = 0;
  // Takes the first headquarters on the map with a radius above 0; one without a radius would have
  // no net to check.
  for (int32_t n = 1; n <= g.UnitCount && hq == 0; ++n) {
    const ov::UnitRec& u = g.Unit(n);
    if (u.Side == g.Play.CurSide && u.IsHQ != 0 && ov::InPlay(u) && g.ValidHex(u.Hex) &&
        ov::CommandRadius(g, n) > 0) {
      hq = n;
    }
  }
  ASSERT_NE(hq, 0);
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::SelectUnit, hq}));
  const std::vector<char> net = ov::HQRadiusHexes(g);
  ASSERT_EQ(net.size(), static_cast<size_t>(g.Hdr.HexCount));
  EXPECT_NE(net[static_cast<size_t>(g.Unit(hq).Hex)], 0);
  const int32_t radius = ov::CommandRadius(g, hq);
  // Tests one direction: a marked hex lies within the radius. A hex within the radius may be left
  // unmarked without failing.
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (net[static_cast<size_t>(h)] != 0) {
      EXPECT_LE(ov::HexDistance(g, g.Unit(hq).Hex, h, ov::HexDistanceGrid), radius) << ov::HexLabel(g, h);
    }
  }
  apptest::Screenshot(f.W.get(), "hq-radius");
  f.W->Action(ov::Cmd::HQRadiusMarks)->trigger();
  EXPECT_EQ(f.W->Action(ov::Cmd::HQRadiusMarks)->text().remove('&'), "HQ Radius: Off");
  // Switched off, the result is an empty list, not one flag per hex set to 0, so a caller must
  // check for that before indexing by hex.
  EXPECT_TRUE(ov::HQRadiusHexes(g).empty());
}

// The results table and the events only show the battle: they open while the computer plays
// its side-turn and stay open through it, following its combats and events.
TEST(BattleWindowsDuringComputerTurn, TheResultsTableAndTheEventsOpenAndStayOpen) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  int ticks = 0;
  // Once a command has been found greyed this stays false, so a single bad tick fails the test at
  // the end.
  bool answered = true;
  bool openedDuring = false;
  QTimer during;
  // Runs from the event loop while BeginBattle or ApplyOrder is still busy with the computer's
  // side-turn. Ticks outside that side-turn return at once and are not counted.
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (w->Game().Play.AIPlaying == 0) return;
    answered = answered && w->CommandEnabled(ov::Cmd::CombatResultsTable) && w->CommandEnabled(ov::Cmd::BattleEvents);
    // The windows are opened once, on the third tick; the later check for more than 3 ticks proves
    // that the side-turn went on after that.
    if (++ticks != 3) return;
    w->Action(ov::Cmd::CombatResultsTable)->trigger();
    w->Action(ov::Cmd::BattleEvents)->trigger();
    openedDuring = w->CombatTableWin != nullptr && w->CombatTableWin->isVisible() && w->EventsWin != nullptr &&
                   w->EventsWin->isVisible();
  });
  during.start(5);
  const ov::Game& g = w->Game();
  {
    const apptest::ModalAnswerer answers(nullptr);
    // The computer has the Soviets, who move first, so its side-turn is played before this call
    // returns.
    w->BeginBattle(path, choice);
    ASSERT_GT(ticks, 3) << "the computer's side-turn was watched";
    ASSERT_TRUE(openedDuring);
    // The player's side-turns pass until the computer has fought, the windows open throughout.
    while (!g.Play.LastCombat.Fought && g.Play.CurTurn < 6) {
      // Returns after the computer's reply, so the check below sees the windows after a whole
      // side-turn of the computer. The turn limit ends the loop if no combat comes, and the
      // assertion on Fought then fails.
      ASSERT_TRUE(w->ApplyOrder({ov::OrderKind::EndTurn}));
      EXPECT_TRUE(w->CombatTableWin->isVisible() && w->EventsWin->isVisible()) << "turn " << g.Play.CurTurn;
    }
  }
  during.stop();
  EXPECT_TRUE(answered) << "greyed while the computer played";
  ASSERT_EQ(g.Play.CurSide, ov::SideGerman) << "the computer's side-turn is over";
  EXPECT_TRUE(w->CombatTableWin->isVisible());
  EXPECT_TRUE(w->EventsWin->isVisible());
  ASSERT_TRUE(g.Play.LastCombat.Fought) << "the computer attacked";
  EXPECT_TRUE(w->CombatTableWin->LastCombat->text().startsWith(
      "Last combat, on hex " + QString::fromStdString(ov::HexLabel(g, g.Play.LastCombat.DefHex))))
      << w->CombatTableWin->LastCombat->text().toStdString();
  QStringList expected;
  // The expected rows are built from the game now, while the window was last opened during the
  // computer's first side-turn. Equal rows therefore show that the open window followed the events
  // by itself.
  for (const ov::ViewRow& row : ov::EventRows(g, ov::EventReader(g))) {
    QStringList cells;
    for (const std::string& cell : row.Cells) cells << QString::fromStdString(cell);
    expected << cells.join(" | ");
  }
  EXPECT_FALSE(expected.isEmpty());
  EXPECT_EQ(RowsOf(*w->EventsWin), expected);
  apptest::Screenshot(w.get(), "battle-windows-after-computer-turn");
}

}  // namespace
