/*
 * Compares two sets of figures, one for the battle and one for the turn, in a dialog built once
 * and filled whenever it is shown. The constructor creates empty grids and labels; showEvent then
 * takes a single report from the game and spreads it over them. Nothing is refreshed while the
 * dialog stays open, so later changes to the game appear only at the next showing.
 */
#include "Stats.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Latin1.h"
#include "ReportGrid.h"
#include "frontend/Frontend.h"
#include "reports/WarRoom.h"

namespace app {

namespace {

QLabel* RedTitle(const QString& text, const char* name, bool bold, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setStyleSheet(QString("color: red; font-family: Arial; font-size: 16pt;") +
                       (bold ? " font-weight: bold;" : ""));
  return label;
}

}  // namespace

TStats::TStats(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), G(g), Fe(fe) {
  setObjectName("TStats");
  setWindowTitle("War Room Statistics");
  // Qt takes opacity as a fraction from 0 to 1; 230 of 255 is about 0.9, so the window behind
  // shines through slightly.
  setWindowOpacity(230.0 / 255.0);
  setStyleSheet("TStats { background: grey; }");
  auto* title = RedTitle("War Room Statistics", "FacTxtPnl", true, this);
  title->setAlignment(Qt::AlignCenter);
  BtlLbl = RedTitle("Battle", "BtlLbl", false, this);
  GmeRptGrd = MakeReportGrid(this, "GmeRptGrd", 8);
  OxLabel1 = RedTitle("", "oxLabel1", false, this);
  TrnRptGrd = MakeReportGrid(this, "TrnRptGrd", 4);
  VicLbl = new QLabel(this);
  VicLbl->setObjectName("VicLbl");
  VicLbl->setStyleSheet("color: silver; font-family: Arial; font-size: 11pt;");
  SeedLbl = new QLabel(this);
  SeedLbl->setObjectName("SeedLbl");
  SeedLbl->setStyleSheet("color: silver; font-family: Arial; font-size: 9pt;");
  // Lets the player mark the number with the mouse and copy it.
  SeedLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SeedLbl->setToolTip("The dice of this battle follow from this number and the orders given");
  NoteLbl = new QLabel(this);
  NoteLbl->setObjectName("NoteLbl");
  NoteLbl->setWordWrap(true);
  NoteLbl->setStyleSheet("color: #ff8000; font-family: Arial; font-size: 10pt;");
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(BtlLbl);
  // An alignment keeps the grid at its own size in the middle; without one the layout would
  // stretch it to the full width.
  layout->addWidget(GmeRptGrd, 0, Qt::AlignHCenter);
  layout->addWidget(OxLabel1);
  layout->addWidget(TrnRptGrd, 0, Qt::AlignHCenter);
  layout->addWidget(VicLbl);
  layout->addWidget(SeedLbl);
  layout->addWidget(NoteLbl);
  layout->addWidget(Button1, 0, Qt::AlignRight);
  connect(Button1, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
  });
}

void TStats::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // One report feeds both grids and all the labels, so they describe the same state of the game.
  const ov::WarRoomReport r = ov::WarRoomOf(G);
  OxLabel1->setText(Latin1(r.TurnLabel));
  FillReportGrid(*GmeRptGrd, r.Battle);
  FillReportGrid(*TrnRptGrd, r.Turn);
  VicLbl->setText(Latin1(r.Status));
  SeedLbl->setText(Latin1(r.Seed));
  NoteLbl->setText(Latin1(r.Note));
  // A hidden label takes no room in the layout, so an empty note leaves no gap above the button.
  NoteLbl->setVisible(!r.Note.empty());
  // The box was sized before its lines were known: a note line must not squeeze the rest.
  adjustSize();
  Fe.PlaySoundNo(22, ov::SoundMode::Async);
}

}  // namespace app
