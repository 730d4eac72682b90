/*
 * Shows the air units that ov::AirCommandRows gives and lets the player change the mission of the
 * selected one. Showing the dialog fills the grid and soon after clicks its first row; a click
 * sets SelUnit and rebuilds the mission box for that unit. A choice in the box goes out as an
 * order through Apply, after which grid and box are read again from the game. Listed and
 * BoxMissions turn a grid row and a box entry back into a unit and a mission, so each must be
 * rebuilt together with its widget.
 */
#include "AirCom.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Latin1.h"
#include "command/AirCommandRows.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "state/Text.h"

namespace app {

namespace {

// The flags leave out ItemIsEditable. The table takes ownership of the item in setItem and deletes
// the one it replaces.
QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(Latin1(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

// The game and the frontend are held by reference and must outlive the dialog. Grid and box stay
// empty here; showEvent fills them.
TAirCom::TAirCom(const ov::Game& g, ov::Frontend& fe, ApplyFn apply, SelectFn selectOnMap, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      G(g),
      Fe(fe),
      Apply(std::move(apply)),
      SelectOnMap(std::move(selectOnMap)) {
  setObjectName("TAirCom");
  setWindowTitle(" ");
  FacLbl = new QLabel(this);
  FacLbl->setObjectName("FacLbl");
  FacLbl->setAlignment(Qt::AlignCenter);
  FacLbl->setFrameShape(QFrame::Panel);
  FacLbl->setStyleSheet("font-weight: bold; font-size: 12pt;");
  OBGrd = new QTableWidget(0, 6, this);
  OBGrd->setObjectName("OBGrd");
  OBGrd->setHorizontalHeaderLabels({"Unit", "Group", "Msn", "Status", "Base", "Rng"});
  const int widths[] = {150, 125, 30, 60, 45, 30};
  for (int c = 0; c < 6; ++c) OBGrd->setColumnWidth(c, widths[c]);
  // The last column takes whatever width is left, so the 30 given for "Rng" above yields to the
  // stretch.
  OBGrd->horizontalHeader()->setStretchLastSection(true);
  OBGrd->verticalHeader()->hide();
  // One line a wing: long group names are cut short rather than doubling the rows.
  OBGrd->setWordWrap(false);
  OBGrd->setTextElideMode(Qt::ElideRight);
  OBGrd->verticalHeader()->setDefaultSectionSize(OBGrd->fontMetrics().height() + 6);
  OBGrd->setSelectionBehavior(QAbstractItemView::SelectRows);
  OBGrd->setSelectionMode(QAbstractItemView::SingleSelection);
  OBGrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OBGrd->setMinimumSize(480, 300);
  MsnBox = new QComboBox(this);
  MsnBox->setObjectName("MsnBox");
  ExitBtn = new QPushButton("Exit", this);
  ExitBtn->setObjectName("ExitBtn");
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Mission:", this));
  row->addWidget(MsnBox, 1);
  row->addStretch();
  row->addWidget(ExitBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FacLbl);
  layout->addWidget(OBGrd, 1);
  layout->addLayout(row);
  // Qt counts rows from 0 and the handlers from 1: a click on the top row arrives as 0, is passed
  // on as 1 and reads Listed[0].
  connect(OBGrd, &QTableWidget::cellClicked, this, [this](int r, int) { ClickRow(r + 1); });
  connect(OBGrd, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { OBGrdDblClick(r + 1); });
  // activated comes only from a choice by the player, not from setCurrentIndex, so rebuilding the
  // box cannot send an order.
  connect(MsnBox, &QComboBox::activated, this, [this](int index) { MsnBoxChange(index); });
  connect(ExitBtn, &QPushButton::clicked, this, &QDialog::close);
}

void TAirCom::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const std::string_view side = G.Play.CurSide == 1 ? ov::TextOf(G.Hdr.Side1Name) : ov::TextOf(G.Hdr.Side2Name);
  FacLbl->setText(Latin1(std::string(side) + " Air Command "));
  {
    // Until a row is clicked the box lists all the mission names. The blocker keeps its signals
    // quiet while it is refilled.
    const QSignalBlocker block(MsnBox);
    MsnBox->clear();
    for (const std::string& name : ov::AirMissionNames()) MsnBox->addItem(Latin1(name));
    MsnBox->setCurrentIndex(0);
  }
  // With SelUnit at 0, MsnBoxChange ignores the box. That matters until the first click, because
  // BoxMissions may still belong to an earlier showing and does not match the full list.
  SelUnit = 0;
  FillGrid();
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  // The first unit is chosen once the dialog shows, as if clicked.
  QTimer::singleShot(50, this, [this] {
    if (!Listed.empty()) ClickRow(1);
  });
}

void TAirCom::closeEvent(QCloseEvent* event) {
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  QDialog::closeEvent(event);
}

// Listed is filled in the same pass as the grid, so Listed[r] is the unit in grid row r. The row
// count is set first because setItem needs the row to exist.
void TAirCom::FillGrid() {
  const std::vector<ov::AirCommandRow> rows = ov::AirCommandRows(G);
  Listed.clear();
  OBGrd->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    Listed.push_back(rows[r].Unit);
    OBGrd->setItem(row, 0, Cell(rows[r].Name));
    OBGrd->setItem(row, 1, Cell(rows[r].Group));
    OBGrd->setItem(row, 2, Cell(rows[r].Mission));
    OBGrd->setItem(row, 3, Cell(rows[r].Status));
    OBGrd->setItem(row, 4, Cell(rows[r].Base));
    OBGrd->setItem(row, 5, Cell(rows[r].Range));
  }
}

// selectRow does not emit cellClicked, so this cannot call itself. SelUnit has to be set before
// RebuildMissionBox, which works on that unit; a row outside the list leaves the selection as it
// was.
void TAirCom::ClickRow(int row) {
  if (row < 1 || row > static_cast<int>(Listed.size())) return;
  SelUnit = Listed[static_cast<size_t>(row - 1)];
  OBGrd->selectRow(row - 1);
  RebuildMissionBox();
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
}

// Needs a unit in SelUnit; ClickRow sets one first and MsnBoxChange returns early without one.
// Entry i of the box stands for BoxMissions[i], not for mission i: with choices {0, 3, 5} and a
// current mission of 3, entry 1 is made current. If the current mission is not among the choices,
// the box rests on its first entry.
void TAirCom::RebuildMissionBox() {
  const QSignalBlocker block(MsnBox);
  MsnBox->clear();
  BoxMissions = ov::AirMissionChoices(G, SelUnit);
  const int32_t current = G.Unit(SelUnit).AirMission;
  for (int32_t m : BoxMissions) {
    MsnBox->addItem(Latin1(ov::AirMissionNames()[static_cast<size_t>(m)]));
    if (m == current) MsnBox->setCurrentIndex(MsnBox->count() - 1);
  }
  MsnBox->setEnabled(ov::AirMissionChangeable(G, SelUnit));
}

void TAirCom::MsnBoxChange(int index) {
  if (SelUnit == 0 || index < 0 || index >= static_cast<int>(BoxMissions.size())) return;
  // The result of Apply is not used. Grid and box are rebuilt from the game either way, so they
  // show the mission the unit has now rather than the one picked.
  Apply({ov::OrderKind::AirMission, SelUnit, 0, BoxMissions[static_cast<size_t>(index)]});
  // The row is noted before the refill so that the same row can be selected again afterwards; -1
  // means there was none.
  const int row = OBGrd->currentRow();
  FillGrid();
  if (row >= 0) OBGrd->selectRow(row);
  RebuildMissionBox();
}

// Takes a row counted from 1, like ClickRow. Only a unit with Status above 0 is handed to
// SelectOnMap, while the map is centred in either case.
void TAirCom::OBGrdDblClick(int row) {
  if (row < 1 || row > static_cast<int>(Listed.size())) return;
  const int32_t unit = Listed[static_cast<size_t>(row - 1)];
  if (G.Unit(unit).Status > 0) SelectOnMap(unit);
  // An inactive wing is not selected, but its base is shown all the same.
  Fe.CenterOnHex(G.Unit(unit).Hex);
}

}  // namespace app
