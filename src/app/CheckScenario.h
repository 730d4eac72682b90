#pragma once
// TCheckScenario: "Check Scenario" lists what the battle still fails of the checks every
// bundled battle passes; a click on a line shows its hex on the map.

#include <QDialog>

#include "battles/BattleCheck.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace app {

class TCheckScenario : public QDialog {
  Q_OBJECT
 public:
  TCheckScenario(const ov::Game& g, QWidget* parent);

  // Runs the checks and shows the list beside the map.
  void ShowChecks();
  // Moves the list beside the hex when it covers it, keeping it on the screen.
  void StandClearOf(const QRect& hexRect);

  QListWidget* Problems;
  QLabel* Summary;
  QPushButton* CloseBtn;

 signals:
  void HexChosen(int32_t hex);

 private:
  const ov::Game& G;
  ov::BattleProblems Found;
};

}  // namespace app
