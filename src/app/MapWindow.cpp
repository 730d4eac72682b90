/*
 * Shows a stored picture with the hex cursor's frame drawn over it, and passes the mouse, the
 * wheel and size changes on as signals. A resize alone leaves the picture at its old size, and
 * painting leaves black whatever it does not cover.
 */
#include "MapWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace app {

MapWindow::MapWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("MapWin");
  // Qt then skips erasing the background, so paintEvent has to cover the whole widget, which its
  // black fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(1, 1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  ResetPicture();
}

void MapWindow::ResetPicture() {
  // At least one pixel each way, because a QImage without width or height is null and cannot be
  // painted on.
  Image = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  Image.fill(Qt::black);
}

void MapWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(0, 0, Image);
  if (!Cursor.isEmpty()) {
    // Two colours, so that the frame shows on any terrain.
    p.setPen(QPen(Qt::black, 3));
    // For a frame covering pixels 0 to 9 the line runs from 1 to 8, and the 3-pixel pen covers 0
    // to 9: exactly the area SetCursorFrame repaints.
    p.drawRect(Cursor.adjusted(1, 1, -2, -2));
    p.setPen(QPen(Qt::yellow, 1));
    p.drawRect(Cursor.adjusted(1, 1, -2, -2));
  }
}

void MapWindow::SetCursorFrame(const QRect& frame) {
  if (frame == Cursor) return;
  // The old place is repainted as well as the new one, or the previous frame would stay on the
  // screen.
  update(Cursor);
  Cursor = frame;
  update(Cursor);
}

void MapWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized();
}

void MapWindow::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMovedTo(event->position().toPoint());
  if ((event->buttons() & Qt::LeftButton) != 0) emit DraggedTo(event->position().toPoint());
}

void MapWindow::mouseReleaseEvent(QMouseEvent*) { emit MouseReleased(); }

void MapWindow::mousePressEvent(QMouseEvent* event) {
  setFocus();
  emit MousePressed(event->position().toPoint(), event->button());
}

void MapWindow::wheelEvent(QWheelEvent* event) {
  emit Wheel(event->position().toPoint(), event->angleDelta(), event->modifiers());
  event->accept();
}

}  // namespace app
