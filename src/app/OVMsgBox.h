#pragma once
// TOVMsgBox: the game's one message box, with "Ok" alone, "Yes" and "No", or "Yes", "No" and
// "Cancel".

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "views/Arrivals.h"

class QLabel;
class QPushButton;

namespace app {

class TOVMsgBox : public QDialog {
  Q_OBJECT
 public:
  TOVMsgBox(ov::Frontend& fe, QWidget* parent);

  // Shows the box modally and returns Ok for "Yes"/"Ok"; No for "No" when "Cancel" is offered;
  // Cancel for "Cancel", for "No" when no "Cancel" is offered, and for closing it.
  ov::MsgResult ShowBox(int mode, int kind, const std::string& caption, const std::string& text);
  // The next box lists these units below its text, each with a "Go to" that has GoTo show its hex.
  void ListArrivals(std::vector<ov::ArrivalRow> rows);
  std::function<void(int32_t hex)> GoTo;

  QLabel* Label1;
  QPushButton* canbtn;
  QPushButton* nobtn;
  QPushButton* yesbtn;
  QWidget* Arrivals;

 private:
  void ShowArrivalList();
  static constexpr int NoResult = 2;  // the dialog's result code for "No" beside "Cancel"
  ov::Frontend& Fe;
  bool WithCancel = false;
  std::vector<ov::ArrivalRow> ArrivalList;
};

}  // namespace app
