#pragma once
// TMapInfo: "Adjust Map Size" shows the map's figures and grows or shrinks it at its edges.

#include <QDialog>
#include <array>

#include "editor/MapSize.h"

class QLabel;
class QPushButton;

namespace app {

class TMapInfo : public QDialog {
  Q_OBJECT
 public:
  TMapInfo(const ov::Game& g, QWidget* parent);

  // The edge buttons in the order of ov::MapEdgeOp.
  QPushButton* EdgeButton(ov::MapEdgeOp op) const { return Buttons[static_cast<size_t>(op)]; }
  // Writes the figures again after a change.
  void ShowFigures();

  QPushButton* Button1;
  std::array<QLabel*, 6> Labels{};

 signals:
  void EdgeClicked(ov::MapEdgeOp op);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const ov::Game& G;
  std::array<QPushButton*, 8> Buttons{};
};

}  // namespace app
