/*
 * Builds the map size dialog from a table of edge buttons and fills its labels with the map's
 * current figures. A click on an edge button only emits EdgeClicked and changes nothing here, so
 * ShowFigures has to be called once the map has been resized. The figures are also read anew each
 * time the dialog is shown.
 */
#include "MapInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Latin1.h"
#include "state/Game.h"

namespace app {

namespace {

struct EdgeButtonDef {
  ov::MapEdgeOp Op;
  const char* Name;
  const char* Caption;
  int Row, Col;
};

// Op is also the index into Buttons, so its values must differ and stay below 8. Grid rows 0 to 2
// form a cross for adding, rows 3 to 5 the same cross for removing.
const EdgeButtonDef EdgeButtons[] = {
    {ov::MapEdgeOp::AddLeftColumn, "ALC", "Add Left Column", 1, 0},
    {ov::MapEdgeOp::AddRightColumn, "ARC", "Add Right Column", 1, 2},
    {ov::MapEdgeOp::AddTopRows, "ATR", "Add Top Row", 0, 1},
    {ov::MapEdgeOp::AddBottomRow, "ABR", "Add Bottom Row", 2, 1},
    {ov::MapEdgeOp::RemoveLeftColumn, "XLC", "Rem Left Column", 4, 0},
    {ov::MapEdgeOp::RemoveRightColumn, "XRC", "Rem Right Column", 4, 2},
    {ov::MapEdgeOp::RemoveTopRows, "XTR", "Rem Top Row", 3, 1},
    {ov::MapEdgeOp::RemoveBottomRow, "XBR", "Rem Bottom Row", 5, 1},
};

}  // namespace

TMapInfo::TMapInfo(const ov::Game& g, QWidget* parent) : QDialog(parent), G(g) {
  setObjectName("TMapInfo");
  setWindowTitle("Editor:Adjust Map Size");
  auto* layout = new QVBoxLayout(this);
  for (QLabel*& label : Labels) {
    label = new QLabel(this);
    layout->addWidget(label);
  }
  auto* grid = new QGridLayout;
  for (const EdgeButtonDef& def : EdgeButtons) {
    auto* button = new QPushButton(def.Caption, this);
    button->setObjectName(def.Name);
    button->setAutoDefault(false);
    grid->addWidget(button, def.Row, def.Col);
    Buttons[static_cast<size_t>(def.Op)] = button;
    connect(button, &QPushButton::clicked, this, [this, op = def.Op] { emit EdgeClicked(op); });
  }
  layout->addLayout(grid);
  Button1 = new QPushButton("Exit", this);
  Button1->setObjectName("Button1");
  layout->addWidget(Button1, 0, Qt::AlignRight);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TMapInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowFigures();
}

void TMapInfo::ShowFigures() {
  const ov::MapInfoText t = ov::MapInfoOf(G);
  // One pointer for each of the six Labels, in their order; they point into t, which must stay
  // alive through the loop.
  const std::string* texts[] = {&t.SymbolSet, &t.TotalHexes, &t.Rows, &t.Cols, &t.TotalUnits, &t.MapTexts};
  for (size_t i = 0; i < Labels.size(); ++i) Labels[i]->setText(Latin1(*texts[i]));
}

}  // namespace app
