/*
 * Keeps the event lines twice, in a list and in the text box, so that a replay can set them aside
 * and rebuild them later. Two flags outlast each showing: whether the log should open with a
 * battle, and whether it already has a place on the screen.
 */
#include "ActionLog.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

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
  // Scrolls to the newest line even when the player had scrolled up.
  Memo->verticalScrollBar()->setValue(Memo->verticalScrollBar()->maximum());
}

void TActionLog::Clear() {
  Log.clear();
  Memo->clear();
}

void TActionLog::BeginReplaySection(const QString& heading) {
  // Copied before Clear empties the list. Sections do not nest: a second start would replace the
  // lines set aside.
  BeforeReplay = Log;
  Clear();
  AddLine(heading);
}

void TActionLog::EndReplaySection() {
  const QStringList own = std::exchange(BeforeReplay, {});
  Clear();
  for (const QString& line : own) AddLine(line);
}

void TActionLog::ShowForBattle(const QRect& mapArea) {
  if (!KeepOpen || isVisible()) return;
  if (!HasPlace) PlaceOver(mapArea);
  show();
  // Must follow show, because KeepWithin does nothing for a hidden window.
  KeepWithin(mapArea);
}

void TActionLog::Toggle(const QRect& mapArea) {
  KeepOpen = !isVisible();
  if (KeepOpen && !HasPlace) PlaceOver(mapArea);
  setVisible(KeepOpen);
  KeepWithin(mapArea);
}

void TActionLog::KeepWithin(const QRect& mapArea) {
  if (!isVisible() || parentWidget() == nullptr) return;
  if (parentWidget()->frameGeometry().contains(frameGeometry())) return;
  PlaceOver(mapArea);
}

// Geometry that Qt cannot restore leaves HasPlace false, so the next showing places the log over
// the map.
void TActionLog::RestorePlace(const QByteArray& geometry) { HasPlace = restoreGeometry(geometry); }

void TActionLog::closeEvent(QCloseEvent* event) {
  KeepOpen = false;
  QDialog::closeEvent(event);
}

void TActionLog::PlaceOver(const QRect& mapArea) {
  constexpr int Margin = 8;
  // The frame around the log counts too; before it was first shown its size is not known.
  const QSize frame = frameGeometry().size() - size();
  const QSize room = mapArea.size() - QSize(2 * Margin, 2 * Margin) - frame;
  resize(size().boundedTo(room).expandedTo(QSize(160, 80)));
  const QSize outer = size() + frame;
  // QRect's bottom is the last row inside, hence the + 1. In a map 600 high from 0, a log 240 high
  // starts at 600 - 8 - 240 = 352.
  move(mapArea.left() + Margin, std::max(mapArea.top(), mapArea.bottom() + 1 - Margin - outer.height()));
  HasPlace = true;
}

}  // namespace app
