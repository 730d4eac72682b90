#pragma once
// TAdvRules: the advanced rules of a new game, changed in place with the dialog's arrows and
// boxes.

#include <QDialog>

#include "views/AdvancedRules.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ov {
class Frontend;
}

namespace app {

class TAdvRules : public QDialog {
  Q_OBJECT
 public:
  TAdvRules(ov::Frontend& fe, QWidget* parent);

  // Shows the dialog modally on rules; every change takes effect at once.
  void Edit(ov::AdvancedRules& rules);

  QToolButton* CSDown[4] = {};
  QToolButton* CSUp[4] = {};
  QLabel* CSLbl[4] = {};
  QToolButton* FOWDown;
  QToolButton* FOWUp;
  QLabel* FOWLbl;
  QCheckBox* HQRpl;
  QCheckBox* SovComRed;
  QPushButton* ExitBtn;

 private:
  void Refresh();

  ov::Frontend& Fe;
  ov::AdvancedRules* Rules = nullptr;
  bool Loading = false;  // the boxes are being set from the rules, not by the player
};

}  // namespace app
