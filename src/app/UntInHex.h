#pragma once
// TUntInHex: the borderless list of a stack's units that a right click opens beside its hex.
// A click on an entry asks for that unit; a click anywhere else, or Escape, closes it.

#include <QDialog>
#include <cstdint>

#include "state/Game.h"

class QTableWidget;

namespace app {

class TUntInHex : public QDialog {
  Q_OBJECT
 public:
  TUntInHex(const ov::Game& g, QWidget* parent);

  // Fills the list for the game's SelHex and places it beside hexRect (screen coordinates),
  // inside area where it fits. mapWidget: presses on it are the map's own business (it
  // closes or toggles the list itself); a press anywhere else closes the list.
  void ShowFor(const QRect& hexRect, const QRect& area, const QWidget* mapWidget);

  QTableWidget* UGrd;

 signals:
  // The list was closed, by the player or by the window.
  void Closed();
  // The player clicked the entry in row of the list of hex (the list is closed by then).
  void EntryClicked(int32_t hex, int row);

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate(const QRect& hexRect, const QRect& area);

  const ov::Game& G;
  const QWidget* MapWidget = nullptr;
  int32_t Hex = 0;  // the hex listed
};

}  // namespace app
