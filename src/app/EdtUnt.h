#pragma once
// TEdtUnt: the restricted unit editor. It steps through the units of the clicked hex or the
// reinforcements entering there and changes only attack, defence, turn of entry, leader
// rating and the two HQ turns; "Remove" takes a unit out of play.

#include <QDialog>
#include <array>
#include <memory>

#include "AddUnit.h"
#include "editor/UnitEdit.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace app {

class TEdtUnt : public QDialog {
  Q_OBJECT
 public:
  TEdtUnt(ov::Game& g, ov::Frontend& fe, UnitPictureFn picture, QWidget* parent);
  ~TEdtUnt() override;

  // Opens on hex in mode 5 or 8; QDialog::Accepted after Exit, or after "Remove" emptied the list.
  int Edit(int32_t mode, int32_t hex);

  QLabel* Image1;
  QLabel* FacLbl;
  QLabel* NamLbl;
  QLabel* GrpLbl;
  QLabel* HexLbl;
  QLabel* UdxLbl;
  QLabel* MsgLbl;
  QSpinBox* ATKUD;
  QSpinBox* DefUD;
  QSpinBox* AtrnUD;
  QSpinBox* LdrUD;
  QSpinBox* HQActUD;
  QSpinBox* HQXActUD;
  QPushButton* NxtBtn;
  QPushButton* XActivate;
  QPushButton* ExitBtn;

 private:
  void ShowUnit();
  void Outcome(const std::string& refusal);

  ov::Game& G;
  ov::Frontend& Fe;
  UnitPictureFn Picture;
  std::unique_ptr<ov::UnitEditor> Ed;
  std::array<QSpinBox*, 6> Spins{};
  bool Loading = false;
};

}  // namespace app
