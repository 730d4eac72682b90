#pragma once
// TArmyGroups: the army organisation. A side's view lists its HQs as their command tree; a
// click on an HQ and then on its commander sets which HQ commands which. "Edit All" lists
// every group to add, rename and remove groups. Refusals are shown in the prompt.

#include <QDialog>

#include "editor/ArmyGroups.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

class TArmyGroups : public QDialog {
  Q_OBJECT
 public:
  TArmyGroups(ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // Opens on the German view; QDialog::Accepted after "Exit".
  int Edit();
  void ShowView(int32_t view);
  void RowClicked(int row);
  int32_t View() const { return CurView; }

  QTableWidget* OBSrcGrd;
  QLabel* InfoPnl;
  QPushButton* GerArmy;
  QPushButton* SovArmy;
  QPushButton* AllArmy;
  QPushButton* AddBtn;
  QPushButton* RemBtn;
  QPushButton* ExitBtn;
  QLineEdit* EdtBox;

 private:
  void Fill();
  void Refused(const std::string& refusal);
  void AddClick();

  ov::Game& G;
  ov::Frontend& Fe;
  int32_t CurView = 1;
  ov::ArmyView Shown;
  int32_t Selected = 0;   // the row's unit or group, 0 none
  int32_t FirstHQ = 0;    // the HQ chosen first in an assignment
  bool AddWaiting = false;
  bool Filling = false;
};

}  // namespace app
