#pragma once
// TPBEMRpt: the losses and points of the side-turn a hand-over file brings.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ov {
class Frontend;
struct HandOverReport;
}  // namespace ov

namespace app {

class TPBEMRpt : public QDialog {
  Q_OBJECT
 public:
  TPBEMRpt(ov::Frontend& fe, QWidget* parent);

  // Fills the report and shows it modally.
  void ShowReport(const ov::HandOverReport& r);

  QLabel* FacTxtPnl;
  QLabel* SideTurnLbl;  // which side-turn of which turn is reported
  QLabel* VicLbl;
  QLabel* StandingLbl;  // the status is the standing so far, or the battle's result
  QTableWidget* TrnRptGrd;
  QLabel* NoteLbl;
  QPushButton* Button1;

 private:
  ov::Frontend& Fe;
};

}  // namespace app
