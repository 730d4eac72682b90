#include "ActionLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace app {

TActionLog::TActionLog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("TActionLog");
  setWindowTitle("ActionLog");
  setModal(false);
  resize(420, 240);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

void TActionLog::AddLine(const QString& line) {
  Log.append(line);
  Memo->appendPlainText(line);
  Memo->verticalScrollBar()->setValue(Memo->verticalScrollBar()->maximum());
}

void TActionLog::Clear() {
  Log.clear();
  Memo->clear();
}

}  // namespace app
