#pragma once
// TEventHistory: the battle's events by turn as the reading side may know them; a
// double-click centres the map on the event's hex. It only shows, so it stays open beside
// the map, through the computer's side-turn too, and follows the battle.

#include <QDialog>
#include <vector>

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

  // The rows again when the events or the reading side changed since they were listed.
  void Refresh();
  void DoubleClickRow(int row);

  QLabel* FrmName;
  QLabel* EmptyNote;
  ListGrid* EventGrd;
  QPushButton* ExitBtn;

 signals:
  // A double-click on an event that has a hex.
  void HexChosen(int32_t hex);

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
  std::vector<ov::BattleEvent> Listed;  // the history as the rows show it
  int32_t ListedReader = -1;
};

}  // namespace app
