/*
 * Runs a timed show in which each timer tick draws one more photo onto the map window's picture
 * and sets the timer for the next. Start and Stop touch only the timer, so a show stopped halfway
 * goes on with the photos not yet drawn. When a cycle's number is reached, the next tick clears
 * the marks and emits CycleEnded instead of drawing.
 */
#include "PhotoShow.h"

#include <QPainter>
#include <QTimer>

#include "AppFiles.h"
#include "MapWindow.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace app {

namespace {
constexpr int Rotation[] = {22, 22, 23, 24};
constexpr int PlaceTries = 1000;

// A random coordinate at which a picture of size extent fits in room, else 0.
int RandomFit(ov::Random& rng, int extent, int room) {
  // A draw is kept when the whole picture fits: with extent 200 and room 800, 600 is accepted and
  // 601 is not. A picture larger than the room never fits and ends up at 0.
  for (int i = 0; i < PlaceTries; ++i) {
    const int v = rng.Draw(std::max(room, 1));
    if (v + extent <= room) return v;
  }
  return 0;
}
}  // namespace

PhotoShow::PhotoShow(ov::Game& g, ov::Frontend& fe, MapWindow& map, QObject* parent)
    : QObject(parent), G(g), Fe(fe), Map(map), Timer(new QTimer(this)) {
  Timer->setSingleShot(true);
  connect(Timer, &QTimer::timeout, this, &PhotoShow::Step);
}

void PhotoShow::Start(int firstMs) { Timer->start(firstMs); }

void PhotoShow::Stop() { Timer->stop(); }

bool PhotoShow::Running() const { return Timer->isActive(); }

void PhotoShow::Step() {
  if (Shown >= ShownPerCycle) {
    Marks.fill(false);
    Shown = 0;
    emit CycleEnded();
    ++Cycles;
    if (Cycles < 1) Timer->start(5000);
    return;
  }
  // The k-th of the photos not shown yet.
  int k = Rng.Draw(PhotoCount - Shown);
  // Photos already shown are stepped over without using up k. With only photo 0 marked and k at 1,
  // pick passes 0, then 1 as k falls to 0, and stops at 2.
  int pick = 0;
  while (Marks[static_cast<size_t>(pick)] || k-- > 0) ++pick;
  Marks[static_cast<size_t>(pick)] = true;
  ++Shown;
  const QImage photo = LoadPicture(G, PhotosFolder, QStringLiteral("ovimg%1.bmp").arg(pick + 1, 2, 10, QChar('0')));
  if (!photo.isNull()) {
    QImage& picture = Map.Picture();
    const int x = RandomFit(Rng, photo.width(), picture.width());
    const int y = RandomFit(Rng, photo.height(), picture.height());
    QPainter p(&picture);
    p.drawImage(x, y, photo);
    Map.update();
  }
  Fe.PlaySoundNo(Rotation[SoundPos], ov::SoundMode::Async);
  SoundPos = (SoundPos + 1) % 4;
  Timer->start(2000);
}

}  // namespace app
