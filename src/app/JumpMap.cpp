/*
 * Shows the whole map as a small picture on which a click chooses a hex. Prepare paints the map on
 * its first call, draws the frame of the current view on a copy and fits the dialog to it; Choose
 * then runs the dialog and returns the hex that eventFilter caught. Call Prepare before Choose, or
 * the picture is missing or its frame is out of date.
 */
#include "JumpMap.h"

#include <QEvent>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "mapview/JumpMap.h"
#include "mapview/MapGeometry.h"
#include "state/Game.h"

namespace app {

TJumpMap::TJumpMap(const ov::Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), G(g) {
  setObjectName("TJumpMap");
  setWindowTitle(QString());
  JmpPnl = new QScrollArea(this);
  JmpPnl->setObjectName("JmpPnl");
  JmpPnl->setAlignment(Qt::AlignCenter);
  JmpPnl->setStyleSheet("background: black;");
  JmpImg = new QLabel;
  JmpImg->setObjectName("JmpImg");
  JmpImg->setCursor(Qt::CrossCursor);
  JmpImg->installEventFilter(this);
  JmpPnl->setWidget(JmpImg);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(JmpPnl);
}

void TJumpMap::Build() {
  const int cols = G.Hdr.MapCols;
  const int rows = G.Hdr.MapRows;
  // At least one pixel each way, since a QImage of size zero is null and cannot be painted on.
  Picture = QImage(std::max(cols * ov::JumpScale, 1), std::max(rows * ov::JumpScale, 1), QImage::Format_RGB32);
  Picture.fill(Qt::black);
  for (int j = 0; j < rows; ++j) {
    for (int k = 0; k < cols; ++k) {
      const QRgb colour = 0xFF000000u | ov::JumpMapColour(G, j * cols + k);
      // Each hex is a block of 2 by 2 pixels, and odd rows sit one pixel to the right, as hexes
      // do. Column 3 of row 5 covers x 7 to 8 and y 10 to 11.
      const int x = 2 * k + (j % 2);
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // The shift can push the last hex of an odd row past the right edge, where setPixel is
          // not allowed.
          if (x + dx < Picture.width()) Picture.setPixel(x + dx, 2 * j + dy, colour);
        }
      }
    }
  }
  Built = true;
}

void TJumpMap::Prepare() {
  if (!Built) Build();
  // The painter works on a copy, so Picture keeps the bare map and old frames do not pile up. The
  // inner block ends the painter before the copy is turned into a pixmap.
  QImage shown = Picture;
  {
    QPainter p(&shown);
    p.setPen(Qt::white);
    const int c = ov::HexCol(G, G.View.TopLeftHex);
    const int r = ov::HexRow(G, G.View.TopLeftHex);
    // The frame stays on the picture: a view wider or taller than the map ends at its edge.
    const QPoint topLeft(ov::JumpScale * c, ov::JumpScale * r);
    const QPoint bottomRight(std::min(ov::JumpScale * (c + G.View.VisCols), shown.width()) - 1,
                             std::min(ov::JumpScale * (r + G.View.VisRows), shown.height()) - 1);
    // drawRect with a thin pen covers one pixel more than the rectangle's width and height, hence
    // the -1.
    p.drawRect(QRect(topLeft, bottomRight).adjusted(0, 0, -1, -1));
  }
  JmpImg->setPixmap(QPixmap::fromImage(shown));
  JmpImg->setFixedSize(shown.size());
  // The dialog fits the picture, but never grows past the screen; larger maps scroll.
  const QSize want = shown.size() + QSize(12 + JmpPnl->frameWidth() * 2, 32);
  // Without a parent there is no screen to ask, and the wanted size is taken as it is.
  const QSize room = parentWidget() != nullptr ? parentWidget()->screen()->availableSize() * 9 / 10 : want;
  resize(want.boundedTo(room));
}

int32_t TJumpMap::Choose() {
  // Closing the window without a click must return NoHex, not the choice of an earlier call.
  Chosen = ov::NoHex;
  exec();
  return Chosen;
}

bool TJumpMap::eventFilter(QObject* watched, QEvent* event) {
  if (watched == JmpImg && event->type() == QEvent::MouseButtonPress) {
    // The position is relative to the label, not the scroll area, so it needs no correction when a
    // large map is scrolled.
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    const int32_t hex = ov::JumpMapHex(G, p.x(), p.y());
    // The top-left hex counts as no choice: the dialog stays open.
    if (hex != ov::NoHex && hex != 0) {
      Chosen = hex;
      accept();
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace app
