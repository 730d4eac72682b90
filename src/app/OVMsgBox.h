#pragma once
// TOVMsgBox: the game's one message box, with "Ok" alone or "Yes" and "No".

#include <QDialog>
#include <string>

#include "frontend/Frontend.h"

class QLabel;
class QPushButton;

namespace app {

class TOVMsgBox : public QDialog {
  Q_OBJECT
 public:
  TOVMsgBox(ov::Frontend& fe, QWidget* parent);

  // Shows the box modally and returns Ok for "Yes"/"Ok", Cancel for "No" or closing it.
  ov::MsgResult ShowBox(int mode, int kind, const std::string& caption, const std::string& text);

  QLabel* Label1;
  QPushButton* canbtn;
  QPushButton* nobtn;
  QPushButton* yesbtn;

 private:
  ov::Frontend& Fe;
};

}  // namespace app
