#include "ModalReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

ModalReturn::ModalReturn(QWidget& window) : QObject(&window), Window(window) { qApp->installEventFilter(this); }

bool ModalReturn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Hide) return false;
  const auto* dialog = qobject_cast<QDialog*>(watched);
  if (dialog == nullptr || !dialog->isModal()) return false;
  // Once the dialog's own loop has ended and no other modal dialog has taken its place.
  QTimer::singleShot(0, &Window, [w = &Window] {
    if (QApplication::activeModalWidget() != nullptr || !w->isVisible()) return;
    w->activateWindow();
  });
  return false;
}

}  // namespace app
