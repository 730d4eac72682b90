#pragma once
// TCombatTable: the combat results table, odds columns by modified roll, with the cell of
// the last ground combat marked and its account beneath. It only shows, so it stays open
// beside the map, through the computer's side-turn too.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ov {
struct Game;
}  // namespace ov

namespace app {

class TCombatTable : public QDialog {
  Q_OBJECT
 public:
  TCombatTable(const ov::Game& g, QWidget* parent);
  // Marks the battle's last combat, as it stands now.
  void Refresh();

  QTableWidget* Table;
  QLabel* Legend;
  QLabel* LastCombat;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const ov::Game& G;
};

}  // namespace app
