#pragma once
// TSetDelay: how long logged messages hold the game, and whether combat reports wait.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TSetDelay : public QDialog {
  Q_OBJECT
 public:
  TSetDelay(ov::Game& g, ov::Frontend& fe, QWidget* parent);

  QLabel* Label1;
  QToolButton* Up;
  QToolButton* Down;
  QCheckBox* ComClick;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Step(bool up);

  ov::Game& G;
  ov::Frontend& Fe;
};

}  // namespace app
