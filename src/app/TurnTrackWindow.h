#pragma once
// TTurnTrack: the battle's turns, each played with its weather and points, the turns to come
// with the reinforcements due to the watching side; a double-click on a reinforcement
// centres the map on its entry hex.

#include <QDialog>

#include "state/Game.h"

class QPushButton;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

class ListGrid;

class TTurnTrack : public QDialog {
  Q_OBJECT
 public:
  TTurnTrack(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // The hex chosen by a double-click; NoHex after "Exit" or for a row without a known hex.
  int32_t Chosen() const { return ChosenHex; }
  void DoubleClickRow(int row);

  ListGrid* TurnGrd;
  QPushButton* ExitBtn;

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
  int32_t ChosenHex = ov::NoHex;
};

}  // namespace app
