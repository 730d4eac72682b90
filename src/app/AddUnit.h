#pragma once
// TAddUnit: the full unit editor ("Editor: Units" / "Editor: Reinforcements"). It steps
// through the units of the clicked hex or the reinforcements entering there, makes new
// ones, changes every field, removes units and takes them out of play and back. Each change
// goes through the core's checks: a refused one is reverted and its reason shown.

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <memory>

#include "editor/UnitEdit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ov {
class Frontend;
}  // namespace ov

namespace app {

// Draws a unit's counter as the editors show it.
using UnitPictureFn = std::function<QImage(const ov::UnitRec&)>;

class TAddUnit : public QDialog {
  Q_OBJECT
 public:
  TAddUnit(ov::Game& g, ov::Frontend& fe, UnitPictureFn picture, QWidget* parent);
  ~TAddUnit() override;

  // Opens on hex in mode 5 (units) or 8 (reinforcements); QDialog::Accepted after Exit.
  int Edit(int32_t mode, int32_t hex);
  const ov::UnitEditor& Editor() const { return *Ed; }

  QLabel* HexLbl;
  QLabel* UdxLbl;
  QLabel* Image1;
  QLabel* SymNamPan;
  QLabel* MsgLbl;
  QListWidget* TerList;
  QLineEdit* SymName;
  QRadioButton* ASideBtn;
  QRadioButton* BSideBtn;
  QComboBox* UntTypBox;
  QComboBox* UntClsBox;
  QComboBox* UntSzeBox;
  QComboBox* UnitGroup;
  QCheckBox* SapBtn;
  QCheckBox* ISBBtn;
  QCheckBox* AAFBtn;
  QCheckBox* DmoBtn;
  QSpinBox* ATKUD;
  QSpinBox* DefUD;
  QSpinBox* MvpUD;
  QSpinBox* VpUD;
  QSpinBox* AtrnUD;
  QSpinBox* RFDUD;
  QSpinBox* LdrUD;
  QSpinBox* HQActUD;
  QSpinBox* HQXActUD;
  QComboBox* XActiveBox;
  QPushButton* AddBtn;
  QPushButton* NxtBtn;
  QPushButton* RemBtn;
  QPushButton* XActivate;
  QPushButton* Activate;
  QPushButton* ExitBtn;

 private:
  QSpinBox* Spin(ov::UnitField f) const;
  void Change(ov::UnitField f, int32_t value);
  // A click on a side button: a group of the other side is left only when the designer says so.
  void ChangeSide(int32_t side);
  // Shows the outcome of a change: a refusal (sound 17 and its reason) or an accepted one.
  void Outcome(const std::string& refusal);
  void ShowUnit();
  void FillInactive();
  void ExitClick();
  // A name typed into the group box that no item has makes a new group for the unit shown,
  // when the box is left or Return is pressed in it. False when the change was refused.
  bool TakeTypedGroup();
  // Return in the group box takes the typed group and goes no further (to "Add"); leaving
  // the box takes it too.
  bool eventFilter(QObject* watched, QEvent* event) override;

  ov::Game& G;
  ov::Frontend& Fe;
  UnitPictureFn Picture;
  std::unique_ptr<ov::UnitEditor> Ed;
  std::array<QGroupBox*, 8> Groups{};
  bool Loading = false;  // the controls are being filled from the record
  int32_t ShownUnit = -1;  // the unit the controls were last filled from
};

}  // namespace app
