/*
 * Lays out a frameless report dialog once, then refills it for each hand-over report and runs it
 * modally. ShowReport copies the report's texts into the labels and its rows into the shared style
 * of report grid, so a caller needs one call and gets control back when the dialog closes. Nothing
 * of the report is kept except what the widgets display.
 */
#include "PBEMRpt.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Latin1.h"
#include "ReportGrid.h"
#include "frontend/Frontend.h"
#include "reports/HandOverReport.h"

namespace app {

TPBEMRpt::TPBEMRpt(ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Fe(fe) {
  setObjectName("TPBEMRpt");
  setWindowTitle("PBEM Statistics");
  setStyleSheet("TPBEMRpt { background: black; }");
  setMinimumSize(621, 385);
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Panel);
  panel->setLineWidth(4);
  panel->setStyleSheet("#Panel1 { background: grey; }");
  FacTxtPnl = new QLabel(panel);
  FacTxtPnl->setObjectName("FacTxtPnl");
  FacTxtPnl->setAlignment(Qt::AlignCenter);
  FacTxtPnl->setStyleSheet("color: red; font-family: Arial; font-size: 16pt;");
  SideTurnLbl = new QLabel(panel);
  SideTurnLbl->setObjectName("SideTurnLbl");
  SideTurnLbl->setAlignment(Qt::AlignCenter);
  SideTurnLbl->setStyleSheet("color: white; font-family: Arial; font-size: 12pt;");
  VicLbl = new QLabel(panel);
  VicLbl->setObjectName("VicLbl");
  VicLbl->setStyleSheet("color: silver; font-family: Arial; font-size: 11pt;");
  StandingLbl = new QLabel(panel);
  StandingLbl->setObjectName("StandingLbl");
  StandingLbl->setStyleSheet("color: silver; font-family: Arial; font-size: 10pt;");
  // Four rows are fixed here: the heading row and three of figures. FillReportGrid goes by this
  // number, so a report with more rows would need a larger grid.
  TrnRptGrd = MakeReportGrid(panel, "TrnRptGrd", 4);
  NoteLbl = new QLabel(panel);
  NoteLbl->setObjectName("NoteLbl");
  NoteLbl->setWordWrap(true);
  NoteLbl->setStyleSheet("color: #ff8000; font-family: Arial; font-size: 10pt;");
  NoteLbl->hide();
  Button1 = new QPushButton("OK", panel);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  auto* inner = new QVBoxLayout(panel);
  inner->setContentsMargins(16, 16, 16, 16);
  inner->addWidget(FacTxtPnl);
  inner->addWidget(SideTurnLbl);
  // This stretch and its twin above the button share the spare height equally, which keeps the
  // figures and the texts under them together in the middle.
  inner->addStretch(1);
  inner->addWidget(TrnRptGrd, 0, Qt::AlignHCenter);
  inner->addWidget(VicLbl, 0, Qt::AlignHCenter);
  inner->addWidget(StandingLbl, 0, Qt::AlignHCenter);
  inner->addWidget(NoteLbl);
  inner->addStretch(1);
  inner->addWidget(Button1, 0, Qt::AlignHCenter);
  auto* outer = new QVBoxLayout(this);
  // The margin leaves a band of the dialog's own background visible round the panel.
  outer->setContentsMargins(8, 8, 8, 8);
  outer->addWidget(panel);
  // The dialog has no title bar to close it by, so this button is its visible way out.
  connect(Button1, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
  });
}

void TPBEMRpt::ShowReport(const ov::HandOverReport& r) {
  FacTxtPnl->setText(Latin1(r.Title));
  SideTurnLbl->setText(Latin1(r.SideTurn));
  VicLbl->setText(Latin1(r.Status));
  StandingLbl->setText(Latin1(r.Standing));
  FillReportGrid(*TrnRptGrd, r.Rows);
  NoteLbl->setText(Latin1(r.Note));
  // Set both ways at every call, because the dialog is reused: a note from an earlier report would
  // otherwise leave its label showing. While hidden, the label takes no room in the layout.
  NoteLbl->setVisible(!r.Note.empty());
  exec();
}

}  // namespace app
