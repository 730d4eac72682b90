#pragma once
// TSplash: the borderless start-up picture; a click or four seconds end it.

#include <QDialog>

class QLabel;
class QTimer;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TSplash : public QDialog {
  Q_OBJECT
 public:
  TSplash(const ov::Game& g, ov::Frontend& fe, QWidget* parent);
  void SetTimeoutMs(int ms);

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
  QLabel* Image;
  QTimer* Timer;
};

}  // namespace app
