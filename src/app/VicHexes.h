#pragma once
// TVicHexes: the victory objectives or the cities and towns with owner, value and state; a
// double-click chooses the hex the map is centred on.

#include <QDialog>

#include "state/Game.h"
#include "views/Objectives.h"

class QLabel;
class QPushButton;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

class ListGrid;

class TVicHexes : public QDialog {
  Q_OBJECT
 public:
  TVicHexes(const ov::Game& g, ov::Frontend& fe, ov::ObjectiveView view, QWidget* parent);

  // The hex chosen by a double-click; -1 after "Exit".
  int32_t Chosen() const { return ChosenHex; }
  void DoubleClickRow(int row);

  QLabel* FrmName;
  ListGrid* OBGrd;
  QPushButton* ExitBtn;

 private:
  ov::Frontend& Fe;
  int32_t ChosenHex = -1;
};

}  // namespace app
