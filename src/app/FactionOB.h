#pragma once
// TFactionOB: a side's order of battle in three lists (ground forces, air units, units still
// to come). A double-click on a unit the side may know leads the main window to it.

#include <QDialog>
#include <QPixmap>

#include "state/Game.h"
#include "views/OrderOfBattle.h"

class QLabel;
class QPushButton;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

class ListGrid;

class TFactionOB : public QDialog {
  Q_OBJECT
 public:
  TFactionOB(const ov::Game& g, ov::Frontend& fe, int32_t side, const QPixmap& emblem, QWidget* parent);

  // The unit chosen by a double-click; -1 after "Exit".
  int32_t Chosen() const { return ChosenUnit; }
  void DoubleClickRow(ov::ObGrid grid, int row);

  QLabel* SdeLbl;
  QLabel* UntPic;
  ListGrid* OBGrd;
  ListGrid* AFGrd;
  ListGrid* RFGrd;
  QPushButton* ExitBtn;

 private:
  ListGrid* Grid(ov::ObGrid grid) const;
  void ExportCsv();

  const ov::Game& G;
  ov::Frontend& Fe;
  int32_t Side;
  int32_t ChosenUnit = -1;
  ListGrid* InUse = nullptr;  // the list last clicked, which "Copy" copies
};

}  // namespace app
