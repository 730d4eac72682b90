/*
 * Lists objectives for the chosen view and hands back the hex the player double-clicks. The view
 * decides title, columns and rows, all taken once in the constructor. The dialog keeps no
 * reference to the game, so the grid doesn't follow later changes.
 */
#include "VicHexes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Latin1.h"
#include "ListGrid.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"

namespace app {

TVicHexes::TVicHexes(const ov::Game& g, ov::Frontend& fe, ov::ObjectiveView view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Fe(fe) {
  setObjectName("TVicHexes");
  const QString title = Latin1(ov::ObjectiveTitle(view));
  setWindowTitle(title);
  FrmName = new QLabel(title, this);
  FrmName->setObjectName("FrmName");
  FrmName->setStyleSheet("font-weight: bold; font-size: 14pt;");
  OBGrd = new ListGrid(ov::ObjectiveColumns(view), this);
  OBGrd->setObjectName("OBGrd");
  OBGrd->SetRows(ov::ObjectiveRows(g, view));
  OBGrd->setMinimumSize(OBGrd->FullWidth(), 300);
  const ListButtons buttons = MakeListButtons(this);
  ExitBtn = buttons.Exit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FrmName);
  layout->addWidget(OBGrd, 1);
  layout->addLayout(buttons.Row);
  // A single click only plays the sound; choosing takes a double-click.
  connect(OBGrd, &QTableWidget::cellClicked, this, [this] { Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async); });
  connect(OBGrd, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DoubleClickRow(row); });
  // The title serves as window caption, heading and name of the CSV file.
  ConnectCopyAndCsv(buttons, OBGrd, Fe, title + ".csv");
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    ChosenHex = -1;
    reject();
  });
  // Sounds when the dialog is built, not when it is shown, so showing it again is silent.
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
}

void TVicHexes::DoubleClickRow(int row) {
  // A row outside the grid is ignored without a sound, and the dialog stays open.
  if (row < 0 || row >= OBGrd->rowCount()) return;
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  ChosenHex = OBGrd->KeyAt(row);
  accept();
}

}  // namespace app
