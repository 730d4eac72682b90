#pragma once
// MapWin: the visible map. It shows its own picture (the part of the map buffer that fits,
// the splash picture or a photograph) and reports the mouse and its size.

#include <QImage>
#include <QWidget>

namespace app {

class MapWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MapWindow(QWidget* parent);

  // A new picture of the widget's size, filled black.
  void ResetPicture();
  QImage& Picture() { return Image; }
  const QImage& Picture() const { return Image; }
  // The keyboard's hex cursor, drawn over the picture; an empty frame shows none.
  void SetCursorFrame(const QRect& frame);
  QRect CursorFrame() const { return Cursor; }

 signals:
  void Resized();
  void MouseMovedTo(QPoint pos);
  void MousePressed(QPoint pos, Qt::MouseButton button);
  // The mouse moved with the left button held down, and a button was let go.
  void DraggedTo(QPoint pos);
  void MouseReleased();
  void Wheel(QPoint pos, QPoint angleDelta, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QImage Image;
  QRect Cursor;
};

}  // namespace app
