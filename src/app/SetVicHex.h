#pragma once
// TSetVicHex: "Set Hex Value" shows and sets the victory points of the clicked hex.

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace app {

class TSetVicHex : public QDialog {
  Q_OBJECT
 public:
  explicit TSetVicHex(QWidget* parent);

  // Shows the dialog for a hex worth vp; the value chosen when it closes.
  int32_t Choose(int32_t vp);

  QLabel* VPLbl;
  QSpinBox* UpDown1;
  QPushButton* Exit;
};

}  // namespace app
