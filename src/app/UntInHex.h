#pragma once
// TUntInHex: the borderless list of a stack's units that a right click opens beside the
// main window's right edge.

#include <QDialog>
#include <cstdint>

#include "state/Game.h"

class QTableWidget;

namespace app {

class TUntInHex : public QDialog {
  Q_OBJECT
 public:
  TUntInHex(const ov::Game& g, QWidget* parent);

  // Fills the list for the game's SelHex and places it inside the main window's frame;
  // panelOpen: the command panel is open (else collapsed to a pixel). A click on the list
  // or the Escape key closes it.
  void ShowFor(const QRect& mainFrame, bool panelOpen);

  QTableWidget* UGrd;

 signals:
  // The list was closed, by the player or by the window.
  void Closed();

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate(const QRect& mainFrame, bool panelOpen);

  const ov::Game& G;
};

}  // namespace app
