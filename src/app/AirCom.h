#pragma once
// TAirCom: the air command dialog. It lists the side to move's air units and gives each its
// standing mission; every change is an order of the main window.

#include <QDialog>
#include <functional>
#include <vector>

#include "state/Game.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

class TAirCom : public QDialog {
  Q_OBJECT
 public:
  using ApplyFn = std::function<bool(const ov::Order&)>;
  using SelectFn = std::function<void(int32_t unit)>;
  TAirCom(const ov::Game& g, ov::Frontend& fe, ApplyFn apply, SelectFn selectOnMap, QWidget* parent);

  QLabel* FacLbl;
  QTableWidget* OBGrd;
  QComboBox* MsnBox;
  QPushButton* ExitBtn;

  // The unit of the selected row; 0 for none.
  int32_t SelectedUnit() const { return SelUnit; }
  // Selects the grid row (1 = the first unit) as a click does.
  void ClickRow(int row);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillGrid();
  void RebuildMissionBox();
  void MsnBoxChange(int index);
  void OBGrdDblClick(int row);

  const ov::Game& G;
  ov::Frontend& Fe;
  ApplyFn Apply;
  SelectFn SelectOnMap;
  std::vector<int32_t> Listed;      // by grid row - 1
  std::vector<int32_t> BoxMissions;  // the mission behind each entry of MsnBox
  int32_t SelUnit = 0;
};

}  // namespace app
