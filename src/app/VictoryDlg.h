#pragma once
// TVictory: the winner, the level of the victory and the winner's side picture, shown once
// the battle is over.

#include <QDialog>

class QLabel;
class QPushButton;

namespace ov {
struct Game;
struct VictoryScreen;
}  // namespace ov

namespace app {

class TVictory : public QDialog {
  Q_OBJECT
 public:
  TVictory(const ov::Game& g, QWidget* parent);

  // Fills the screen and shows it modally.
  void ShowScreen(const ov::VictoryScreen& s);

  QLabel* FacTxtPnl;
  QLabel* TrnImg;
  QLabel* VicPnl;
  QLabel* LvlPnl;
  QLabel* NotePnl;
  QPushButton* ExtBtn;

 private:
  const ov::Game& G;
};

}  // namespace app
