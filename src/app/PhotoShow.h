#pragma once
// The photo slide show of the idle map window: ten of the eleven photographs of "photos",
// each at a random place, with a sound, then the splash picture again.

#include <QObject>
#include <array>

#include "state/Random.h"

class QTimer;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class MapWindow;

class PhotoShow : public QObject {
  Q_OBJECT
 public:
  static constexpr int PhotoCount = 11;
  static constexpr int ShownPerCycle = 10;

  PhotoShow(ov::Game& g, ov::Frontend& fe, MapWindow& map, QObject* parent);

  void Start(int firstMs = 4000);
  void Stop();
  bool Running() const;
  int ShownCount() const { return Shown; }

 signals:
  // The show has drawn its ten photos: the map window wants its picture back.
  void CycleEnded();

 private:
  void Step();

  ov::Game& G;
  // The show's own dice: the battle's are kept for the battle, so that it replays.
  ov::Random Rng;
  ov::Frontend& Fe;
  MapWindow& Map;
  QTimer* Timer;
  std::array<bool, PhotoCount> Marks{};
  int Shown = 0;
  int Cycles = 0;
  int SoundPos = 0;
};

}  // namespace app
