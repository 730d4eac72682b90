#pragma once
// TModifyBattle: "Scenario Settings" changes the battle's name, its sides' names, its
// description and its length.

#include <QDialog>

#include "editor/ScenarioSettings.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace app {

class TModifyBattle : public QDialog {
  Q_OBJECT
 public:
  TModifyBattle(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // Shows the battle's settings; the side names can be changed only in the full editor.
  // The settings chosen, or nothing when the dialog was cancelled.
  std::optional<ov::ScenarioSettings> Choose(bool proEditor);

  QLineEdit* SNam;
  QLineEdit* SideA;
  QLineEdit* SideB;
  QPlainTextEdit* History;
  QSpinBox* TrnUpDn;
  QLabel* TrnLbl;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  ov::ScenarioSettings Settings() const;
  void OkClick();

  const ov::Game& G;
  ov::Frontend& Fe;
};

}  // namespace app
