/*
 * Plays the mouse on the map window by sending it events directly, so each has been handled when
 * the call returns. Clicks and drags ask for the hex's position anew for each event, so the
 * pointer stays on its hex even if an earlier event moved the view. The other helpers prepare a
 * program folder and look up captions and list rows.
 */
#include "MapMouse.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include "MapWindow.h"

namespace apptest {

namespace {

void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

}  // namespace

QString Plain(QString text) { return text.remove('&'); }

void AddDefaultSet(const TempAppDir& dir) {
  CopyTrainingBattle(dir);
  // QFile::copy does not replace a file that is already there.
  QFile::copy(QStringLiteral(ORDAVIN_RUN_DIR "/OVTERRAIN.DEF"), dir.Path() + "/OVTERRAIN.DEF");
}

QPoint HexCentre(app::TOVMain& w, int32_t hex) {
  const int cell = w.Game().View.SymCell[static_cast<size_t>(w.Game().View.ZoomIdx)];
  return w.HexWindowPos(hex) + QPoint(cell / 2, cell / 2);
}

void ClickHex(app::TOVMain& w, int32_t hex, Qt::MouseButton button) {
  Send(w.MapWin, QEvent::MouseButtonPress, HexCentre(w, hex), button, button);
  Send(w.MapWin, QEvent::MouseButtonRelease, HexCentre(w, hex), button, Qt::NoButton);
}

void DragOver(app::TOVMain& w, const std::vector<int32_t>& hexes) {
  // hexes must not be empty; the first move is over the hex just pressed.
  Send(w.MapWin, QEvent::MouseButtonPress, HexCentre(w, hexes.front()), Qt::LeftButton, Qt::LeftButton);
  for (int32_t hex : hexes) Send(w.MapWin, QEvent::MouseMove, HexCentre(w, hex), Qt::NoButton, Qt::LeftButton);
  Send(w.MapWin, QEvent::MouseButtonRelease, HexCentre(w, hexes.back()), Qt::LeftButton, Qt::NoButton);
}

int RowNamed(QListWidget* list, const QString& name) {
  const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
  return found.isEmpty() ? -1 : list->row(found.front());
}

}  // namespace apptest
