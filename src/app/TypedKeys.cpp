#include "TypedKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace app {

namespace {

class TypedKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
      // Accepting the override sends the key on to the focused widget as an ordinary key press.
      if (plain && !key->text().isEmpty() && key->text().at(0).isPrint()) event->accept();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void KeepTypedKeys(QWidget* window) { window->installEventFilter(new TypedKeyFilter(window)); }

}  // namespace app
