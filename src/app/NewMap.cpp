/*
 * Collects what a new scenario needs and checks it before the dialog can be accepted; no map is
 * made here. Showing the dialog readies the fields, ShowFigures keeps the labels in step with the
 * number boxes, and Choice gathers everything into the one value that OkClick tests.
 */
#include "NewMap.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Latin1.h"
#include "frontend/Frontend.h"
#include "reports/Messages.h"
#include "state/Game.h"
#include "state/Text.h"

namespace app {

namespace {

// The range is set before the value because a spin box clamps to its current range, which starts
// as 0 to 99: a larger starting value set first would be cut to 99.
QSpinBox* SpinBox(const char* name, int lo, int hi, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(lo, hi);
  box->setValue(value);
  box->setToolTip(QString("From %1 to %2").arg(lo).arg(hi));
  return box;
}

QLineEdit* NameEdit(const char* name, const QString& placeholder, const QString& hint, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(static_cast<int>(ov::NewMapNameChars));
  edit->setPlaceholderText(placeholder);
  edit->setToolTip(hint);
  return edit;
}

}  // namespace

TNewMap::TNewMap(const ov::Game& g, ov::Frontend& fe, QWidget* parent) : QDialog(parent), G(g), Fe(fe) {
  setObjectName("TNewMap");
  setWindowTitle("Editor: Create New Scenario");
  SNam = NameEdit("SNam", "Battle Name", "The battle's name", this);
  SideA = NameEdit("SideA", "Western Forces", "Forces Occupying the Left Map Edge", this);
  SideA->setText("German");
  SideB = NameEdit("SideB", "Eastern Forces", "Forces Occupying the Right Map Edge", this);
  SideB->setText("Soviet");
  History = new QPlainTextEdit(this);
  History->setObjectName("History");
  History->setPlaceholderText("Battle Description");
  // The size is set only here, not in showEvent, so a later opening in the same dialog shows the
  // size last entered.
  RowUpDn = SpinBox("RowUpDn", ov::MinMapSide, ov::MaxMapSide, 35, this);
  ColUpDn = SpinBox("ColUpDn", ov::MinMapSide, ov::MaxMapSide, 65, this);
  TrnUpDn = SpinBox("TrnUpDn", ov::MinTurnCount, ov::MaxTurnCount, 30, this);
  RowLbl = new QLabel(this);
  ColLbl = new QLabel(this);
  HexLbl = new QLabel(this);
  TrnLbl = new QLabel(this);
  SetLbl = new QLabel(this);
  SetLbl->setObjectName("SetLbl");
  HexLbl->setObjectName("HexLbl");
  PlayLbl = new QLabel(this);
  PlayLbl->setObjectName("PlayLbl");
  PlayLbl->setWordWrap(true);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");

  auto* names = new QFormLayout;
  names->addRow("Battle Name", SNam);
  names->addRow("Western Forces", SideA);
  names->addRow("Eastern Forces", SideB);
  auto* size = new QGroupBox("Map", this);
  auto* grid = new QGridLayout(size);
  grid->addWidget(RowLbl, 0, 0);
  grid->addWidget(RowUpDn, 0, 1);
  grid->addWidget(ColLbl, 1, 0);
  grid->addWidget(ColUpDn, 1, 1);
  grid->addWidget(HexLbl, 2, 0, 1, 2);
  grid->addWidget(PlayLbl, 3, 0, 1, 2);
  grid->addWidget(TrnLbl, 4, 0);
  grid->addWidget(TrnUpDn, 4, 1);
  grid->addWidget(SetLbl, 5, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* top = new QHBoxLayout;
  top->addLayout(names, 1);
  top->addWidget(size);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(new QLabel("Battle Description", this));
  layout->addWidget(History, 1);
  layout->addLayout(buttons);
  resize(560, 420);

  // Connected after the boxes have their starting values, so nothing fills the labels during
  // construction; showEvent does that.
  for (QSpinBox* box : {RowUpDn, ColUpDn, TrnUpDn}) {
    connect(box, &QSpinBox::valueChanged, this, &TNewMap::ShowFigures);
  }
  connect(OKBtn, &QPushButton::clicked, this, &TNewMap::OkClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the name and the number of turns start afresh. The sides, the description and the map size
// keep what was last entered.
void TNewMap::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SNam->clear();
  // The length follows the loaded battle's, replacing the 30 from the constructor.
  TrnUpDn->setValue(ov::NewMapTurns(G.Hdr.MaxTurns));
  SetLbl->setText("Symbol Set: " + Latin1(ov::TextOf(G.Hdr.SymSetName)));
  // Needed even though setValue may already have triggered it: valueChanged is not emitted when
  // the number stays the same, and the labels would then be empty at the first showing.
  ShowFigures();
  SNam->setFocus();
}

// Rewrites all the labels whichever box changed, reading the boxes and not the signal's number, so
// that showEvent can call it too. With 35 rows and 65 columns the total is 2275 hexes.
void TNewMap::ShowFigures() {
  RowLbl->setText(QString("Rows: %1").arg(RowUpDn->value()));
  ColLbl->setText(QString("Cols: %1").arg(ColUpDn->value()));
  HexLbl->setText(QString("Total Hexes: %1").arg(RowUpDn->value() * ColUpDn->value()));
  // This call takes the columns first, then the rows; swapping the two would compile without
  // complaint.
  PlayLbl->setText(QString::fromStdString(ov::PlayableAreaText(ColUpDn->value(), RowUpDn->value())));
  TrnLbl->setText(QString("Max Turns: %1").arg(TrnUpDn->value()));
}

// Names leave as Latin-1, at most one byte for each character, so the limit set in NameEdit bounds
// their length in bytes too.
ov::NewMapChoice TNewMap::Choice() const {
  ov::NewMapChoice c;
  c.Name = SNam->text().toLatin1().toStdString();
  c.Side1 = SideA->text().toLatin1().toStdString();
  c.Side2 = SideB->text().toLatin1().toStdString();
  // A blank line stays as an empty entry, so the description keeps its spacing.
  for (const QString& line : History->toPlainText().split('\n')) c.History.push_back(line.toLatin1().toStdString());
  c.Rows = RowUpDn->value();
  c.Cols = ColUpDn->value();
  c.Turns = TrnUpDn->value();
  return c;
}

void TNewMap::OkClick() {
  // The test runs on the same converted text that Choice returns, not on the raw contents of the
  // boxes. Zero lets the dialog close; any other number picks the message, and the dialog stays
  // open with its entries.
  if (const int kind = ov::NewMapRefusal(Choice())) {
    ov::ShowGameMsgBox(Fe, ov::MsgModeOk, kind, "");
    return;
  }
  accept();
}

}  // namespace app
