#include <gtest/gtest.h>

#include <QImage>

#include "AppFixture.h"
#include "MapRenderer.h"

namespace {

// The map as drawn with the units and the names shown or not.
QImage MapWith(app::TOVMain& w, bool units, bool names) {
  w.Game().View.UnitDisplay = units ? 1 : 0;
  w.Game().View.MapTextDisplay = names ? 1 : 0;
  w.Renderer().DrawMap();
  return w.Renderer().Buffer().copy();
}

// The names of towns and rivers stay readable where counters stand on them: every pixel a
// name draws on the bare map it draws over the counters too.
TEST(MapLabels, CountersNeverCoverTheNamesOfPlaces) {
  apptest::TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = apptest::MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  {
    const apptest::ModalAnswerer answers(nullptr);
    apptest::StartBattleAt(*w, path, 5);
  }
  const QImage bare = MapWith(*w, false, false);
  const QImage named = MapWith(*w, false, true);
  const QImage counters = MapWith(*w, true, false);
  const QImage both = MapWith(*w, true, true);
  ASSERT_EQ(bare.size(), both.size());
  int namePixels = 0;
  int underCounters = 0;
  int covered = 0;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      if (named.pixel(x, y) == bare.pixel(x, y)) continue;
      ++namePixels;
      if (counters.pixel(x, y) == bare.pixel(x, y)) continue;
      ++underCounters;
      if (both.pixel(x, y) != named.pixel(x, y)) ++covered;
    }
  }
  ASSERT_GT(namePixels, 100) << "names are drawn";
  ASSERT_GT(underCounters, 10) << "some counters stand where names are written";
  EXPECT_EQ(covered, 0) << "of " << underCounters << " pixels of names under counters";
  apptest::Screenshot(w.get(), "names-over-counters");
}

}  // namespace
