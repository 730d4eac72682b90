#pragma once
// TActionLog: the floating, stay-on-top record of the events since the side-turn began.

#include <QDialog>

class QPlainTextEdit;

namespace app {

class TActionLog : public QDialog {
  Q_OBJECT
 public:
  explicit TActionLog(QWidget* parent);

  void AddLine(const QString& line);
  void Clear();
  QStringList Lines() const { return Log; }

  QPlainTextEdit* Memo;

 private:
  QStringList Log;  // the memo's lines, also the empty ones
};

}  // namespace app
