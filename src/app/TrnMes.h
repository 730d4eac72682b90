#pragma once
// TTrnMes: the side and turn that begin, and how many of the side's units are out of command
// and supply, shown until a click or for 3.45 seconds.

#include <QDialog>

#include "reports/Messages.h"

class QLabel;
class QTimer;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TTrnMes : public QDialog {
  Q_OBJECT
 public:
  TTrnMes(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // Shows the message modally.
  void ShowMessage(const ov::TurnMessage& m);
  void SetTimeoutMs(int ms);

  QLabel* TrnImg;
  QLabel* SideLbl;
  QLabel* TrnLbl;
  QLabel* CSLbl;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
  QTimer* Timer1;
};

}  // namespace app
