#pragma once
// TStats: the war room, both sides compared over the battle and the game turn.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TStats : public QDialog {
  Q_OBJECT
 public:
  TStats(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  QLabel* BtlLbl;
  QTableWidget* GmeRptGrd;
  QLabel* OxLabel1;
  QTableWidget* TrnRptGrd;
  QLabel* VicLbl;
  QLabel* SeedLbl;
  QLabel* NoteLbl;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
};

}  // namespace app
