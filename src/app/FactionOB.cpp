/*
 * Shows one side's order of battle in three lists that are filled once, in the constructor, and
 * not renewed while the dialog is open. Clicks are routed by ov::ObGrid through Grid, which maps
 * the kind of list to its widget. A double-click on a unit that may be picked stores it in
 * ChosenUnit and closes the dialog as accepted, for the caller to read with Chosen. Copying works
 * on the list last clicked, exporting on all three.
 */
#include "FactionOB.h"

#include <algorithm>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Latin1.h"
#include "ListGrid.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"

namespace app {

namespace {

// The lists' heights on a screen with room, and the least they shrink to on a short one.
constexpr int TallGround = 260, ShortGround = 120;
// Used for both the air units and the reinforcements.
constexpr int TallOther = 110, ShortOther = 60;

}  // namespace

TFactionOB::TFactionOB(const ov::Game& g, ov::Frontend& fe, int32_t side, const QPixmap& emblem, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      G(g),
      Fe(fe),
      Side(side) {
  setObjectName("TFactionOB");
  const ov::OrderOfBattle ob = ov::OrderOfBattleRows(g, side);
  setWindowTitle(Latin1(ob.Title).trimmed());
  SdeLbl = new QLabel(Latin1(ob.Title), this);
  SdeLbl->setObjectName("SdeLbl");
  SdeLbl->setStyleSheet("font-weight: bold; font-size: 14pt;");
  UntPic = new QLabel(this);
  UntPic->setObjectName("UntPic");
  UntPic->setFixedSize(43, 43);
  UntPic->setPixmap(emblem);
  OBGrd = new ListGrid(ov::OrderOfBattleColumns(ov::ObGrid::Ground), this);
  OBGrd->setObjectName("OBGrd");
  AFGrd = new ListGrid(ov::OrderOfBattleColumns(ov::ObGrid::Air), this);
  AFGrd->setObjectName("AFGrd");
  RFGrd = new ListGrid(ov::OrderOfBattleColumns(ov::ObGrid::Reinforcements), this);
  RFGrd->setObjectName("RFGrd");
  OBGrd->SetRows(ob.Ground);
  AFGrd->SetRows(ob.Air);
  RFGrd->SetRows(ob.Reinforcements);
  // As wide as the columns and as tall as the lists want, as far as the screen allows; beyond
  // that the lists scroll.
  const QRect screenRoom = screen()->availableGeometry();
  // Nine tenths of the screen less 40 pixels: a width of 1024 gives 921 - 40 = 881. The list's
  // least width is then the smallest of its columns, 1000 and this room.
  const int room = screenRoom.width() * 9 / 10 - 40;
  OBGrd->setMinimumSize(std::min({OBGrd->FullWidth(), 1000, room}), ShortGround);
  AFGrd->setMinimumHeight(ShortOther);
  RFGrd->setMinimumHeight(ShortOther);

  const ListButtons buttons = MakeListButtons(this);
  ExitBtn = buttons.Exit;
  auto* top = new QHBoxLayout;
  top->addWidget(UntPic);
  top->addWidget(SdeLbl, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(new QLabel("Ground Forces", this));
  layout->addWidget(OBGrd, 3);
  layout->addWidget(new QLabel("Air Units", this));
  layout->addWidget(AFGrd, 1);
  layout->addWidget(new QLabel("Reinforcements, Replacements, Reorganizations", this));
  layout->addWidget(RFGrd, 1);
  layout->addLayout(buttons.Row);
  // Asked only after the layout is complete, since the hint adds up all the lists at their short
  // heights. The wish adds what they lack to the tall ones: 140 for the ground forces and 2 * 50
  // for the others, 240 in all. The resize cuts this to the screen's room, and the stretch factors
  // 3, 1 and 1 share out the extra height.
  const QSize least = minimumSizeHint();
  const int wanted = least.height() + (TallGround - ShortGround) + 2 * (TallOther - ShortOther);
  resize(least.width(), std::min(wanted, screenRoom.height() * 9 / 10 - 40));

  for (ov::ObGrid grid : {ov::ObGrid::Ground, ov::ObGrid::Air, ov::ObGrid::Reinforcements}) {
    // A click makes this the list that "Copy" takes.
    connect(Grid(grid), &QTableWidget::cellClicked, this, [this, grid] {
      InUse = Grid(grid);
      Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    });
    connect(Grid(grid), &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int) { DoubleClickRow(grid, row); });
  }
  // Set before any click, so "Copy" has a list from the start.
  InUse = OBGrd;
  connect(buttons.Copy, &QPushButton::clicked, this, [this] { InUse->CopySelection(); });
  connect(buttons.Csv, &QPushButton::clicked, this, &TFactionOB::ExportCsv);
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    // Chosen must not report a unit after "Exit".
    ChosenUnit = -1;
    reject();
  });
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
}

ListGrid* TFactionOB::Grid(ov::ObGrid grid) const {
  switch (grid) {
    case ov::ObGrid::Ground: return OBGrd;
    case ov::ObGrid::Air: return AFGrd;
    default: return RFGrd;
  }
}

// A row whose unit may not be picked is passed over without a sound, and the dialog stays open.
// ChosenUnit is set before accept, so it is ready when the caller's exec returns.
void TFactionOB::DoubleClickRow(ov::ObGrid grid, int row) {
  const int32_t unit = Grid(grid)->KeyAt(row);
  if (!ov::OrderOfBattlePickable(G, Side, grid, unit)) return;
  ChosenUnit = unit;
  accept();
}

// A cancelled file dialog gives an empty path and writes nothing. The ending is cut off in upper
// or lower case and put back: "ob.CSV" gives "ob.csv", "ob-air.csv" and "ob-reinforcements.csv".
void TFactionOB::ExportCsv() {
  const QString path = QFileDialog::getSaveFileName(this, "Export CSV", QString(), "CSV files (*.csv)");
  if (path.isEmpty()) return;
  // The ground forces, the air units and the units to come, one file each beside the chosen name.
  const QString stem = path.endsWith(".csv", Qt::CaseInsensitive) ? path.left(path.size() - 4) : path;
  // The chain stops at the first list that fails; files written before it stay on the disk.
  const bool written = OBGrd->ExportCsv((stem + ".csv").toStdString()) &&
                       AFGrd->ExportCsv((stem + "-air.csv").toStdString()) &&
                       RFGrd->ExportCsv((stem + "-reinforcements.csv").toStdString());
  if (!written) Fe.MessageBox("Error", "The order of battle could not be written to " + path.toStdString() + ".");
}

}  // namespace app
