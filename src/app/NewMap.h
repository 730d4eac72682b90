#pragma once
// TNewMap: "Create Scenario" asks for the new battle's name, its sides, its description,
// its length and the size of its map.

#include <QDialog>

#include "editor/NewMap.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TNewMap : public QDialog {
  Q_OBJECT
 public:
  TNewMap(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // What the designer chose; read after the dialog was accepted.
  ov::NewMapChoice Choice() const;

  QLineEdit* SNam;
  QLineEdit* SideA;
  QLineEdit* SideB;
  QPlainTextEdit* History;
  QSpinBox* RowUpDn;
  QSpinBox* ColUpDn;
  QSpinBox* TrnUpDn;
  QLabel* RowLbl;
  QLabel* ColLbl;
  QLabel* HexLbl;
  QLabel* PlayLbl;  // the playing area inside the off-map frame
  QLabel* TrnLbl;
  QLabel* SetLbl;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowFigures();
  void OkClick();

  const ov::Game& G;
  ov::Frontend& Fe;
};

}  // namespace app
