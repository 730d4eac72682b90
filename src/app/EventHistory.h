#pragma once
// TEventHistory: the battle's events by turn as the reading side may know them; a
// double-click centres the map on the event's hex.

#include <QDialog>

#include "state/Game.h"

class QLabel;
class QPushButton;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

class ListGrid;

class TEventHistory : public QDialog {
  Q_OBJECT
 public:
  TEventHistory(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // The hex chosen by a double-click; -1 after "Exit" or for an event without a hex.
  int32_t Chosen() const { return ChosenHex; }
  void DoubleClickRow(int row);

  QLabel* FrmName;
  QLabel* EmptyNote;
  ListGrid* EventGrd;
  QPushButton* ExitBtn;

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
  int32_t ChosenHex = -1;
};

}  // namespace app
