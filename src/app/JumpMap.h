#pragma once
// TJumpMap: the whole map at two pixels per hex with a white frame around the view; a click
// closes it with the hex clicked.

#include <QDialog>
#include <QImage>

class QLabel;
class QScrollArea;

namespace ov {
struct Game;
}

namespace app {

class TJumpMap : public QDialog {
  Q_OBJECT
 public:
  TJumpMap(const ov::Game& g, QWidget* parent);

  // The picture of the loaded map, built on first use after each load.
  void Invalidate() { Built = false; }
  // Draws the picture with the frame of the current view and sizes the dialog to it.
  void Prepare();
  // Shows the dialog modally; the chosen hex, or NoHex when none was chosen.
  int32_t Choose();

  QLabel* JmpImg;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();

  const ov::Game& G;
  QScrollArea* JmpPnl;
  QImage Picture;
  bool Built = false;
  int32_t Chosen = 0;
};

}  // namespace app
