#pragma once
// Gives the keyboard back to the main window as soon as one of the program's modal dialogs
// closes, so that its shortcuts answer at once, whether or not a window manager would
// activate the window again.

#include <QObject>

class QWidget;

namespace app {

class ModalReturn : public QObject {
  Q_OBJECT
 public:
  // Watches every dialog of the application for window, which owns it.
  explicit ModalReturn(QWidget& window);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window;
};

}  // namespace app
