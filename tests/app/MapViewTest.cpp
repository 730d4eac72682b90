/*
 * Checks the game window's map: what is drawn at each zoom level, what a watching side may see,
 * scrolling, zooming and the small jump map. The drawing tests put a window over the fixture map,
 * change the game state directly, call DisplayMap and compare pixels of the renderer's buffer with
 * the fixture's flat colours. Hex numbers are written as row * columns + column, and offsets
 * inside a hex count from the top left of its cell. The expected positions follow from the
 * fixture's cell and counter sizes, so the two must change together.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWheelEvent>
#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "AppFixture.h"
#include "JumpMap.h"
#include "MapFixture.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "mapview/MapGeometry.h"
#include "rules/Visibility.h"
#include "state/Text.h"

namespace {

using app::TOVMain;
using apptest::MakeWindow;
using apptest::TempAppDir;
using apptest::UnitColour;

// A window showing a cols x rows fixture map in game mode.
std::unique_ptr<TOVMain> MapWindowOf(const TempAppDir& dir, int32_t cols, int32_t rows, QSize size = {986, 640}) {
  // Symbols and map are in place before MapOpened, so that the window opens on them. The wait lets
  // queued events run. The view starts at zoom level 2, which the tests below rely on.
  auto w = MakeWindow(dir, size);
  ov::Game& g = w->Game();
  w->Renderer().Sheets = apptest::MakeFixtureSet(g);
  w->Renderer().Glyphs = apptest::MakeFixtureGlyphs();
  apptest::MakeFixtureMap(g, cols, rows);
  w->MapOpened(true);
  QTest::qWait(10);
  return w;
}

// The hex must lie inside the buffer: outside it pixelColor gives an invalid colour, which would
// satisfy an EXPECT_NE without proving anything.
QColor At(TOVMain& w, int32_t hex, int dx, int dy) {
  return w.Renderer().Buffer().pixelColor(w.Renderer().HexPixelPos(hex) + QPoint(dx, dy));
}

// Counts exact matches only, so smoothed edges of text are left out. It looks at the whole image,
// which is how a test proves that a symbol is drawn nowhere.
int CountColour(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return n;
}

TEST(MapView, ZoomButtonsAtTheFirstAndLastLevel) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 30, 30);
  w->SetZoom(0);
  EXPECT_TRUE(w->Action(ov::Cmd::ZoomIn)->isEnabled());
  EXPECT_TRUE(w->Button(ov::Cmd::ZoomIn)->isEnabled());
  EXPECT_FALSE(w->Action(ov::Cmd::ZoomOut)->isEnabled());
  EXPECT_FALSE(w->Button(ov::Cmd::ZoomOut)->isEnabled());
  w->RunCommand(ov::Cmd::ZoomOut);
  EXPECT_EQ(w->Game().View.ZoomIdx, 0);
  // Three steps lead from level 0 to the last level, 3; the other two check that the command
  // itself stops there.
  for (int i = 0; i < 5; ++i) w->RunCommand(ov::Cmd::ZoomIn);
  EXPECT_EQ(w->Game().View.ZoomIdx, 3);
  EXPECT_FALSE(w->Action(ov::Cmd::ZoomIn)->isEnabled());
  EXPECT_FALSE(w->Button(ov::Cmd::ZoomIn)->isEnabled());
  EXPECT_TRUE(w->Action(ov::Cmd::ZoomOut)->isEnabled());
  EXPECT_TRUE(w->Button(ov::Cmd::ZoomOut)->isEnabled());
}

TEST(MapView, OneCounterAtZoomZeroThreeAtZoomTwo) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 20, 20);
  const int32_t hex = 2 * 20 + 2;
  apptest::StackUnits(w->Game(), hex, 1, 5, 20);  // top unit shows symbol 20
  w->SetZoom(0);
  w->DisplayMap();
  // Zoom 0: one 13-pixel counter centred in the 22-pixel cell.
  EXPECT_EQ(At(*w, hex, 4, 4), UnitColour(20));
  EXPECT_EQ(At(*w, hex, 16, 16), UnitColour(20));
  for (int s = 21; s <= 24; ++s) {
    EXPECT_EQ(CountColour(w->Renderer().Buffer(), UnitColour(s)), 0) << "symbol " << s;
  }
  w->SetZoom(2);
  // The zoom change may have moved the view, so hex 0 goes back to the corner to keep the stack in
  // sight.
  w->Game().View.TopLeftHex = 0;
  w->DisplayMap();
  // Zoom 2: the third, second and top unit, 2 pixels apart, centred: (8,8), (10,10), (12,12).
  EXPECT_EQ(At(*w, hex, 8, 8), UnitColour(22));
  EXPECT_EQ(At(*w, hex, 10, 10), UnitColour(21));
  // The top counter starts at 12 and is 29 wide, so 40 is its last pixel; the two below show only
  // as 2-pixel edges at the left and top.
  EXPECT_EQ(At(*w, hex, 40, 40), UnitColour(20));
  EXPECT_NE(At(*w, hex, 7, 7), UnitColour(22));
  EXPECT_EQ(CountColour(w->Renderer().Buffer(), UnitColour(23)), 0);
  // Strength figures from the small strip, apart with dashes: attack 4 - defence 5 - movement 6.
  EXPECT_EQ(At(*w, hex, 12 + 3, 12 + 17), apptest::DigitColour(4));
  EXPECT_EQ(At(*w, hex, 12 + 8, 12 + 17), QColor(Qt::white));
  EXPECT_EQ(At(*w, hex, 12 + 9, 12 + 17 + 5), QColor(Qt::black)) << "a dash";
  EXPECT_EQ(At(*w, hex, 12 + 11, 12 + 17), apptest::DigitColour(5));
  EXPECT_EQ(At(*w, hex, 12 + 18, 12 + 17 + 5), QColor(Qt::black)) << "a dash";
  EXPECT_EQ(At(*w, hex, 12 + 22, 12 + 17), apptest::DigitColour(6));
  // Zoom 3: the size bar and the large digits.
  w->SetZoom(3);
  w->Game().View.TopLeftHex = 0;
  w->DisplayMap();
  const int top = (66 - 43) / 2;  // 11, and 2 + 2 - 2 further for three counters
  // The top counter starts at 11 + 2 = 13. The fixture's units have size 5, whose bar has blue 20
  // * 5 = 100.
  EXPECT_EQ(At(*w, hex, top + 2 + 6, top + 2 + 3), QColor(5, 5, 100));
  EXPECT_EQ(At(*w, hex, top + 2 + 5, top + 2 + 25), apptest::DigitColour(4));
  EXPECT_EQ(At(*w, hex, top + 2 + 13, top + 2 + 25 + 6), QColor(Qt::black)) << "a dash";
  EXPECT_EQ(At(*w, hex, top + 2 + 17, top + 2 + 25), apptest::DigitColour(5));
  EXPECT_EQ(At(*w, hex, top + 2 + 31, top + 2 + 25), apptest::DigitColour(6));
}

TEST(MapView, HalfSeenStackShowsOneUnknownCounterWithoutDigits) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 20, 20);
  const int32_t hex = 4 * 20 + 5;
  apptest::StackUnits(w->Game(), hex, 2, 3, 30);
  // Only the top unit is changed. The two below stay fully sighted, yet they must not show either,
  // since the top unit decides for the whole stack.
  ov::UnitRec& top = w->Game().Unit(w->Game().Hex(hex).StackUnit[1]);
  top.VisFlag = 1;
  top.VisLevel = 3;
  w->Game().View.MapMarkers = 0;  // the counter alone
  w->DisplayMap();
  EXPECT_EQ(At(*w, hex, 10, 10), UnitColour(0)) << "the Soviet unknown counter, centred";
  EXPECT_NE(At(*w, hex, 8, 8), UnitColour(32));
  EXPECT_EQ(At(*w, hex, 10 + 3, 10 + 17), UnitColour(0)) << "no digits";
  for (int s = 30; s <= 32; ++s) EXPECT_EQ(CountColour(w->Renderer().Buffer(), UnitColour(s)), 0);
  // Unseen: nothing at all.
  top.VisFlag = 0;
  w->DisplayMap();
  EXPECT_EQ(CountColour(w->Renderer().Buffer(), UnitColour(0)), 0);
}

// Watching the other side's side-turn again: the battle's marks are that side's, yet the
// watching side's own units show in full, and the other side's only as far as it sighted them.
TEST(MapView, AWatchingSideSeesAllItsOwnUnitsAndTheOthersAsSighted) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 20, 20);
  ov::Game& g = w->Game();
  struct Case {
    const char* What;
    int Side;
    int32_t VisFlag;
    int32_t VisLevel;
    int Symbol;
    int Shown;  // the colour expected at the counter's centre: its symbol, the unknown counter, or -1 for none
  };
  // For the mover's units VisLevel decides here: 99 hides the unit, 3 shows the unknown counter
  // and 1 the unit itself. For the watching side's own units both values must make no difference.
  const Case cases[] = {
      {"own unit the mover never sighted", 1, 0, 99, 40, 40},
      {"own unit the mover saw from afar", 1, 1, 3, 41, 41},
      {"mover's unit nobody sighted", 2, 100, 99, 42, -1},
      {"mover's unit sighted from afar", 2, 100, 3, 43, 0},
      {"mover's unit sighted close", 2, 100, 1, 44, 44},
  };
  std::vector<int32_t> hexes;
  for (const Case& c : cases) {
    // hexes.size() is the number of the case, which gives rows 2, 4, 6, 8 and 10 in column 3, far
    // enough apart that the counters don't touch.
    const int32_t hex = (2 + 2 * static_cast<int32_t>(hexes.size())) * 20 + 3;
    apptest::StackUnits(g, hex, c.Side, 1, c.Symbol);
    ov::UnitRec& u = g.Unit(g.UnitCount);
    u.VisFlag = c.VisFlag;
    u.VisLevel = c.VisLevel;
    hexes.push_back(hex);
  }
  g.Play.CurSide = 2;
  g.View.ViewerSide = 1;
  g.View.MapMarkers = 0;  // the counters alone
  w->DisplayMap();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    if (c.Shown < 0) {
      EXPECT_EQ(CountColour(w->Renderer().Buffer(), UnitColour(c.Symbol)), 0) << c.What;
      // The unknown counter is looked for at this hex only, because another case rightly draws one
      // elsewhere.
      EXPECT_NE(At(*w, hexes[i], 10, 10), UnitColour(0)) << c.What;
    } else {
      EXPECT_EQ(At(*w, hexes[i], 10, 10), UnitColour(c.Shown)) << c.What;
    }
  }
}

// Watching the other side's side-turn, no mark may show where that side's unsighted units stand.
TEST(MapView, NoMarkGivesAwayAUnitTheWatchingSideHasNotSighted) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 20, 20);
  ov::Game& g = w->Game();
  const int32_t hex = 4 * 20 + 5;
  const int32_t beside = 4 * 20 + 7;
  apptest::StackUnits(g, hex, 2, 1, 30);
  const int32_t unit = g.UnitCount;
  g.Play.CurSide = 2;
  struct Case {
    const char* What;
    int Symbol;
    bool ShownWhenSighted;  // to the side watching; the side that made the mark always sees it
    // The lambdas capture nothing, so each converts to this plain pointer and gets the game and
    // the hexes as arguments. The fixture's terrain uses symbols 5 to 9 only, so none of the
    // colours looked for comes from the bare map.
    void (*Mark)(ov::Game&, int32_t hex, int32_t beside, int32_t unit);
  };
  const Case cases[] = {
      {"selection", 101, true,
       [](ov::Game& g, int32_t hex, int32_t, int32_t unit) {
         g.Play.SelUnit = unit;
         g.Play.SelUnitHex = hex;
       }},
      {"attacker", 101, true, [](ov::Game& g, int32_t hex, int32_t, int32_t) { g.View.AtkMarkHex = hex; }},
      {"defender", 102, true, [](ov::Game& g, int32_t hex, int32_t, int32_t) { g.View.DefMarkHex = hex; }},
      {"air mission", 67, true, [](ov::Game& g, int32_t hex, int32_t, int32_t) { g.View.AirMarkHex = hex; }},
      {"formation", 139, false, [](ov::Game& g, int32_t hex, int32_t, int32_t unit) { g.Hex(hex).FormationMark = unit; }},
      {"reach of the selected unit", 103, false,
       [](ov::Game& g, int32_t, int32_t beside, int32_t unit) {
         g.Play.SelUnit = unit;
         g.View.ShowReach = 1;
         g.Hex(beside).FloodDir = 1;
       }},
      {"the other side's engineers", 141, false, [](ov::Game& g, int32_t hex, int32_t, int32_t) { g.Hex(hex).EngrWork = 2; }},
      {"the other side's supply net", 140, false,
       [](ov::Game& g, int32_t, int32_t beside, int32_t) {
         g.View.CSNetDisplay = 1;
         g.Hex(beside).CSNetMark[0] = 1;
       }},
  };
  for (const Case& c : cases) {
    // Its own side first, then the watching side before and after sighting it.
    for (const auto& [viewer, level] : {std::pair{0, 1}, std::pair{1, ov::VisNotSighted}, std::pair{1, 1}}) {
      // Viewer 0 sees the map as the side to move does. The marks are cleared in every round:
      // selection and attacker share symbol 101, for instance, so one left over would pass for the
      // other.
      g.View.ViewerSide = viewer;
      g.Play.SelUnit = 0;
      g.Play.SelUnitHex = ov::NoHex;
      g.View.AtkMarkHex = g.View.DefMarkHex = g.View.AirMarkHex = ov::NoHex;
      g.View.ShowReach = g.View.CSNetDisplay = 0;
      for (const int32_t h : {hex, beside}) {
        g.Hex(h).FormationMark = g.Hex(h).EngrWork = g.Hex(h).FloodDir = g.Hex(h).CSNetMark[0] = 0;
      }
      g.Unit(unit).VisFlag = 100;
      g.Unit(unit).VisLevel = level;
      c.Mark(g, hex, beside, unit);
      w->DisplayMap();
      const int drawn = CountColour(w->Renderer().Buffer(), apptest::TerrainColour(c.Symbol));
      if (viewer == 0) {
        EXPECT_GT(drawn, 0) << c.What << " seen by its own side";
      } else if (level == 1 && c.ShownWhenSighted) {
        EXPECT_GT(drawn, 0) << c.What << " of a sighted unit";
      } else {
        // Formation, reach, engineer and supply marks stay hidden even when the unit is sighted,
        // so level 1 can end up here too.
        EXPECT_EQ(drawn, 0) << c.What << (level == 1 ? " of a sighted unit" : " of an unsighted unit");
      }
    }
  }
}

TEST(MapView, LabelNeedsSizeSixAtTheZoomLevel) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 20, 20);
  ov::Game& g = w->Game();
  g.MapTextCount = 1;
  ov::MapTextRec& t = g.MapTextTable[1];
  t.Hex = 3 * 20 + 4;
  ov::SetText(t.Text, "Minsk");
  ov::SetText(t.FontName, "Arial");
  t.Colour = 0x00FF00FF;  // magenta, red in the low byte
  t.LevelSize[2] = 5;
  t.LevelPos[2] = 1;
  t.TextStyle = 16 | 9;
  g.Hex(t.Hex).MapTextIdx = 1;
  const QColor magenta(255, 0, 255);
  w->DisplayMap();
  EXPECT_EQ(CountColour(w->Renderer().Buffer(), magenta), 0);
  t.LevelSize[2] = 6;
  w->DisplayMap();
  const int shown = CountColour(w->Renderer().Buffer(), magenta);
  EXPECT_GT(shown, 10);
  // Centred below the hex.
  const QPoint cell = w->Renderer().HexPixelPos(t.Hex);
  // The strip starts at the cell's lower edge, 50 pixels down, and reaches 30 pixels past the cell
  // on both sides: 30 + 50 + 30 = 110. Equal counts mean that no part of the name lies outside it.
  const QImage below = w->Renderer().Buffer().copy(cell.x() - 30, cell.y() + 50, 110, 20);
  EXPECT_EQ(CountColour(below, magenta), shown);
  w->RunCommand(ov::Cmd::MapText);
  EXPECT_EQ(CountColour(w->Renderer().Buffer(), magenta), 0);
}

TEST(MapView, CentringOnTheLastRowShowsTheMapBottom) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 40, 40);
  ov::Game& g = w->Game();
  // The window grows until an even number of rows fits, so that the top row, 40 - VisRows, is even
  // too. Ten steps add 100 pixels, more than two rows of 39, which is enough to reach such a
  // number.
  for (int extra = 0; g.View.VisRows % 2 != 0 && extra < 10; ++extra) {
    w->resize(w->width(), w->height() + 10);
    QTest::qWait(10);
  }
  ASSERT_EQ(g.View.VisRows % 2, 0);
  w->CenterOnHex(39 * 40 + 17);
  EXPECT_EQ(ov::HexRow(g, g.View.TopLeftHex) + g.View.VisRows, 40);
  EXPECT_EQ(w->ScrollVert->value(), ov::HexRow(g, g.View.TopLeftHex));
  const int32_t bottom = ov::PixelToHex(g, 30, (g.View.VisRows - 1) * ov::CurHexPixH(g) + 5);
  EXPECT_EQ(ov::HexRow(g, bottom), 39);
}

TEST(MapView, PixelToHexOnTheWindowAtZoomTwo) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 30, 30);
  const ov::Game& g = w->Game();
  ASSERT_EQ(ov::CurHexPixW(g), 48);
  // Rows are 39 pixels apart, so y = 44 is in row 1, which is shifted to the right and leaves x =
  // 3 outside. In row 0 the same x belongs to hex 0, although the hexagon's slanted edge is only
  // reached at about y = 10, so the drawn outline doesn't decide here.
  EXPECT_EQ(ov::PixelToHex(g, 3, 39 + 5), ov::NoHex) << "odd row, left of its first hex";
  EXPECT_EQ(ov::PixelToHex(g, 3, 5), 0);
}

// Scrolls one step and checks that the picture moved rather than being redrawn, and that
// the window shows exactly what a full redraw shows.
void CheckScroll(TOVMain& w, const std::function<void()>& scroll, const char* what) {
  app::MapRenderer& r = w.Renderer();
  // The probe, 4 rows down and 5 columns in, measures the shift: its position before and after the
  // scroll tells where the stamped pixel should have gone. The scroll must be small enough to keep
  // that pixel in view.
  const int32_t probe = w.Game().View.TopLeftHex + 4 * w.Game().Hdr.MapCols + 5;
  const QPoint before = r.HexPixelPos(probe);
  const QPoint stamp = before + QPoint(20, 20);
  // No fixture colour is (1, 2, 3), so the stamp survives only if the old pixels are moved along.
  // It has to go into the renderer's own buffer, which is why the const is cast away.
  const_cast<QImage&>(r.Buffer()).setPixelColor(stamp, QColor(1, 2, 3));
  scroll();
  const QPoint moved = stamp + (r.HexPixelPos(probe) - before);
  const QRect view = r.ViewRect();
  ASSERT_TRUE(view.contains(moved)) << what;
  EXPECT_EQ(r.Buffer().pixelColor(moved), QColor(1, 2, 3)) << what << ": the old picture was moved, not redrawn";
  // This copy has to be taken before DisplayMap, which draws the buffer afresh.
  const QImage scrolled = r.Buffer().copy(view);
  w.DisplayMap();
  const QImage full = r.Buffer().copy(view);
  // The full redraw wipes out the stamp, so its pixel is left out of the comparison.
  const QPoint skip = moved - view.topLeft();
  int differing = 0;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      if (QPoint(x, y) != skip) differing += full.pixel(x, y) != scrolled.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0) << what;
}

TEST(MapView, TwoColumnScrollDrawsOnlyTheNewStripAndEqualsAFullRedraw) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 60, 60);
  ov::Game& g = w->Game();
  // Stacks and a label near every edge the strips cross.
  for (int32_t hex : {5 * 60 + 18, 6 * 60 + 19, 9 * 60 + 3, 14 * 60 + 22, 20 * 60 + 12}) {
    apptest::StackUnits(g, hex, 1 + hex % 2, 3, hex % 50);
  }
  g.MapTextCount = 1;
  ov::MapTextRec& t = g.MapTextTable[1];
  t.Hex = 8 * 60 + 19;
  ov::SetText(t.Text, "Bobruisk");
  ov::SetText(t.FontName, "Arial");
  t.Colour = 0x0000FFFF;
  for (int z = 0; z < 4; ++z) {
    t.LevelSize[z] = 11;
    t.LevelPos[z] = 8;
  }
  g.Hex(t.Hex).MapTextIdx = 1;
  g.Hex(7 * 60 + 20).HexVP = 5;
  g.Play.SelUnit = 1;
  g.Play.SelUnitHex = g.Unit(1).Hex;
  w->DisplayMap();
  // The calls build on each other: the left column goes 0, 2, 4, 2 and 0, the top row 0, 2, 3 and
  // 1. Each call ends with a full redraw, from which the next one scrolls.
  CheckScroll(*w, [&] { w->ScrollRight(2); }, "right from column 0");
  CheckScroll(*w, [&] { w->ScrollRight(2); }, "right");
  CheckScroll(*w, [&] { w->ScrollDown(2); }, "down from row 0");
  CheckScroll(*w, [&] { w->ScrollDown(1); }, "down by an odd amount");
  CheckScroll(*w, [&] { w->ScrollLeft(2); }, "left");
  CheckScroll(*w, [&] { w->ScrollUp(2); }, "up");
  // One position less on the bar moves the view two columns, from 2 to 0.
  CheckScroll(*w, [&] { w->ScrollHorz->setValue(w->ScrollHorz->value() - 1); }, "bar back to column 0");
  EXPECT_EQ(ov::HexCol(g, g.View.TopLeftHex), 0);
  EXPECT_EQ(w->ScrollHorz->value(), 0);
  w->ScrollHorz->setValue(1);
  EXPECT_EQ(ov::HexCol(g, g.View.TopLeftHex), 2) << "one bar position moves two columns";
  EXPECT_EQ(w->ScrollHorz->value(), 2);
}

TEST(MapView, WheelAndKeysScrollAndZoom) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 60, 60);
  ov::Game& g = w->Game();
  // One wheel notch is 120 units; a negative one scrolls two rows down, and with Ctrl a positive
  // one zooms in.
  QWheelEvent down(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->MapWin, &down);
  EXPECT_EQ(ov::HexRow(g, g.View.TopLeftHex), 2);
  QWheelEvent zoom(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->MapWin, &zoom);
  EXPECT_EQ(g.View.ZoomIdx, 3);
  const int32_t col = ov::HexCol(g, g.View.TopLeftHex);
  QTest::keyClick(w->MapWin, Qt::Key_Right);
  EXPECT_EQ(ov::HexCol(g, g.View.TopLeftHex), col + 2);
  QTest::keyClick(w->MapWin, Qt::Key_Minus);
  EXPECT_EQ(g.View.ZoomIdx, 2);
}

TEST(MapView, ZoomKeepsTheSelectedUnitOrThePointUnderTheMouseInView) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 80, 60);
  ov::Game& g = w->Game();
  w->CenterOnHex(30 * 80 + 40);
  auto inView = [&g](int32_t hex) {
    const int32_t c = ov::HexCol(g, hex) - ov::HexCol(g, g.View.TopLeftHex);
    const int32_t r = ov::HexRow(g, hex) - ov::HexRow(g, g.View.TopLeftHex);
    return c >= 0 && c < g.View.VisCols && r >= 0 && r < g.View.VisRows;
  };
  // A unit selected near the bottom-right corner of the view.
  const int32_t corner = g.View.TopLeftHex + (g.View.VisRows - 2) * 80 + g.View.VisCols - 2;
  // The hex is in the last row but one and the last column but one. Fewer hexes fit at a higher
  // zoom, so it would drop out of sight if the view kept its top-left hex.
  apptest::StackUnits(g, corner, 1, 1, 20);
  g.Play.SelUnit = 1;
  g.Play.SelUnitHex = corner;
  w->RunCommand(ov::Cmd::ZoomIn);
  ASSERT_EQ(g.View.ZoomIdx, 3);
  EXPECT_TRUE(inView(corner)) << "zoom in keeps the selected unit in view";
  w->RunCommand(ov::Cmd::ZoomOut);
  w->RunCommand(ov::Cmd::ZoomOut);
  EXPECT_TRUE(inView(corner));

  // Ctrl and the wheel zoom around the point under the mouse.
  g.Play.SelUnit = 0;
  // With no unit selected the pointer decides. It is put near the top right, far from the middle,
  // where a zoom about the centre would miss the hex.
  const QPoint mouse(w->MapWin->width() - 30, 25);
  const int32_t pointed = ov::PixelToHex(g, mouse.x(), mouse.y());
  ASSERT_NE(pointed, ov::NoHex);
  QWheelEvent zoom(QPointF(mouse), w->MapWin->mapToGlobal(QPointF(mouse)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->MapWin, &zoom);
  ASSERT_EQ(g.View.ZoomIdx, 2);
  const int32_t now = ov::PixelToHex(g, mouse.x(), mouse.y());
  ASSERT_NE(now, ov::NoHex);
  // The view starts at a whole hex, so the point can't be held exactly; one column and one row of
  // difference are allowed.
  EXPECT_LE(std::abs(ov::HexCol(g, now) - ov::HexCol(g, pointed)), 1);
  EXPECT_LE(std::abs(ov::HexRow(g, now) - ov::HexRow(g, pointed)), 1);
}

TEST(MapView, TheArrowKeysStillScrollAfterAClickOnTheCommandPanel) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 60, 60);
  ov::Game& g = w->Game();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  for (ov::Cmd c : {ov::Cmd::ZoomOut, ov::Cmd::ZoomIn, ov::Cmd::MapOverlay}) {
    QTest::mouseClick(w->Button(c), Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const int32_t col = ov::HexCol(g, g.View.TopLeftHex);
    // The key goes to whatever has the focus after the click. Column 0 has no room to the left, so
    // the test scrolls right from there and left from elsewhere.
    QTest::keyClick(focus, col == 0 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(ov::HexCol(g, g.View.TopLeftHex), col == 0 ? 2 : col - 2)
        << "after a click on " << static_cast<int>(c) << " the focus is on " << focus->objectName().toStdString();
  }
}

TEST(MapView, AMapSmallerThanTheWindowIsCentredInIt) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 10, 8);
  const ov::Game& g = w->Game();
  const QImage& pic = w->MapWin->Picture();
  auto margins = [&pic](bool across) {
    // Scans inward from both ends along the middle row or column until a pixel isn't black, and
    // returns the widths of the two margins. 0xFF000000 is opaque black.
    const int n = across ? pic.width() : pic.height();
    auto lit = [&](int i) {
      return across ? pic.pixel(i, pic.height() / 2) != 0xFF000000u : pic.pixel(pic.width() / 2, i) != 0xFF000000u;
    };
    int first = 0;
    while (first < n && !lit(first)) ++first;
    int last = n - 1;
    while (last > 0 && !lit(last)) --last;
    return std::make_pair(first, n - 1 - last);
  };
  const auto [left, right] = margins(true);
  EXPECT_GT(left, 100) << "a margin on the left as well";
  // Odd rows stand further right than even ones, so the margins may differ a little; up to one hex
  // is allowed.
  EXPECT_NEAR(left, right, ov::CurHexPixW(g));
  const auto [top, bottom] = margins(false);
  EXPECT_GT(top, 20);
  EXPECT_NEAR(top, bottom, ov::CurHexPixH(g));
  // The mouse finds the hexes where they are drawn.
  const int32_t middle = ov::PixelToHex(g, pic.width() / 2, pic.height() / 2);
  ASSERT_NE(middle, ov::NoHex);
  EXPECT_NEAR(ov::HexCol(g, middle), 5, 1);
  EXPECT_NEAR(ov::HexRow(g, middle), 4, 1);
  EXPECT_EQ(ov::PixelToHex(g, 5, 5), ov::NoHex) << "the margin is no hex";
  apptest::Screenshot(w.get(), "small-map-centred");
}

TEST(MapView, JumpMapShowsTheViewAndCentresOnTheClickedHex) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 80, 60);
  ov::Game& g = w->Game();
  g.Hex(10 * 80 + 10).CityIdx = 1;
  g.CityCount = 1;
  w->CenterOnHex(30 * 80 + 40);
  const int c = ov::HexCol(g, g.View.TopLeftHex);
  const int r = ov::HexRow(g, g.View.TopLeftHex);
  app::TJumpMap* jump = w->JumpMap;
  // Set up before the command, because RunCommand comes back only after the dialog has closed; the
  // checks inside run while it is open.
  apptest::OnNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, jump);
    const QImage picture = jump->JmpImg->pixmap().toImage();
    // Each hex takes 2 by 2 pixels, so 80 by 60 hexes give 160 by 120. The pixel at (2 * c, 2 * r)
    // is the top left corner of the frame round the view.
    EXPECT_EQ(picture.size(), QSize(160, 120));
    EXPECT_EQ(picture.pixelColor(2 * c, 2 * r), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(2 * 10, 2 * 10), QColor(192, 192, 192)) << "a city";
    apptest::Screenshot(jump, "jump-map");
    QTest::mouseClick(jump->JmpImg, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(jump->isVisible()) << "the top-left hex is no choice";
    // Pixel (141, 100) is column 70, row 50; this click closes the dialog and centres the map
    // there.
    QTest::mouseClick(jump->JmpImg, Qt::LeftButton, {}, QPoint(2 * 70 + 1, 2 * 50));
  });
  w->RunCommand(ov::Cmd::JumpMap);
  EXPECT_FALSE(jump->isVisible());
  const int32_t centre = ov::PixelToHex(g, w->MapWin->width() / 2, w->MapWin->height() / 2);
  EXPECT_NEAR(ov::HexCol(g, centre), 70, 2);
  EXPECT_NEAR(ov::HexRow(g, centre), 50, 2);
}

TEST(MapView, TheJumpMapCoversNoPanelAndItsFrameStaysOnTheMap) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 10, 8);  // the view is larger than the map
  app::TJumpMap* jump = w->JumpMap;
  const QRect panel(w->VGmePnl->mapToGlobal(QPoint(0, 0)), w->VGmePnl->size());
  const QRect status(w->HGmePnl->mapToGlobal(QPoint(0, 0)), w->HGmePnl->size());
  QRect placed;
  QImage picture;
  apptest::OnNextModal([&](QWidget*) {
    placed = jump->frameGeometry();
    picture = jump->JmpImg->pixmap().toImage();
    jump->reject();
  });
  w->RunCommand(ov::Cmd::JumpMap);
  EXPECT_FALSE(placed.intersects(panel)) << "over the command buttons";
  EXPECT_FALSE(placed.intersects(status));
  // 10 by 8 hexes at 2 pixels give 20 by 16, so 19 and 15 are the last column and row. A frame of
  // the view's full size would end outside the picture.
  ASSERT_EQ(picture.size(), QSize(20, 16));
  // The frame runs round the whole map, on its last pixels.
  EXPECT_EQ(picture.pixelColor(19, 8), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(9, 15), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(0, 8), QColor(Qt::white));
}

TEST(MapView, WithoutAMapNothingIsDrawn) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  w->DisplayMap();
  // No map has been opened, so there is no buffer, and the jump map command must come back without
  // showing its dialog; no modal answer is set up for it.
  EXPECT_TRUE(w->Renderer().Buffer().isNull());
  w->RunCommand(ov::Cmd::JumpMap);
  EXPECT_FALSE(w->JumpMap->isVisible());
}

}  // namespace

namespace {

TEST(MapView, EveryZoomLevelFillsTheWindow) {
  TempAppDir dir;
  auto w = MapWindowOf(dir, 60, 60);
  apptest::StackUnits(w->Game(), 3 * 60 + 3, 1, 3, 40);
  for (int z = 0; z <= 3; ++z) {
    w->SetZoom(z);
    const QImage& picture = w->MapWin->Picture();
    // The map is larger than the window at every level: only the seams between the test
    // set's hexes stay black.
    int black = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) black += picture.pixel(x, y) == 0xFF000000u;
    }
    // The seams may take up to an eighth of the picture. An empty strip of that size along an edge
    // would go over the limit.
    EXPECT_LT(black, picture.width() * picture.height() / 8) << "zoom " << z;
    apptest::Screenshot(w.get(), QStringLiteral("battle-zoom%1").arg(z));
  }
}

}  // namespace
