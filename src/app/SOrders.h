#pragma once
// TSOrders: the standing orders of the side to move, the lowest odds of its automatic attacks
// and whether its attackers advance after combat. The dialog edits a copy; the window gives
// the order that sets them when it closes.

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TSOrders : public QDialog {
  Q_OBJECT
 public:
  TSOrders(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  int32_t Threshold() const { return Column; }
  int32_t Advance() const { return AdvanceFlag; }

  QLabel* SdeLbl;
  QToolButton* ATUDUp;
  QToolButton* ATUDDown;
  QLabel* ATLbl;
  QRadioButton* AlwaysRad;
  QRadioButton* NeverRad;
  QPushButton* OkBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ATUDClick(bool up);

  const ov::Game& G;
  ov::Frontend& Fe;
  int32_t Column = 8;
  int32_t AdvanceFlag = 1;
};

}  // namespace app
