// The windows that only show the battle (the combat results table, the events): opened
// beside the map rather than over it, so that they stay open while the battle goes on,
// the computer's side-turn included, and follow it.

#include "CombatTable.h"
#include "EventHistory.h"
#include "MapWindow.h"
#include "OVMain.h"

namespace app {

namespace {

void ShowBeside(QDialog& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

// Closed, the window gives the keyboard back to the map, so that the map's keys answer at
// once, with or without a window manager to do it.
void ReturnToMapOnClose(QDialog& window, QWidget& map) {
  QObject::connect(&window, &QDialog::finished, &map, [m = &map] {
    m->activateWindow();
    m->setFocus();
  });
}

}  // namespace

void TOVMain::ShowCombatTable() {
  if (CombatTableWin == nullptr) {
    CombatTableWin = new TCombatTable(G, this);
    ReturnToMapOnClose(*CombatTableWin, *MapWin);
  }
  CombatTableWin->Refresh();
  ShowBeside(*CombatTableWin);
}

void TOVMain::ShowEventHistory() {
  if (EventsWin == nullptr) {
    EventsWin = new TEventHistory(G, Front, this);
    connect(EventsWin, &TEventHistory::HexChosen, this, [this](int32_t hex) { CenterOnHex(hex); });
    ReturnToMapOnClose(*EventsWin, *MapWin);
  }
  EventsWin->Refresh();
  ShowBeside(*EventsWin);
}

void TOVMain::RefreshBattleWindows() {
  if (CombatTableWin != nullptr && CombatTableWin->isVisible()) CombatTableWin->Refresh();
  if (EventsWin != nullptr && EventsWin->isVisible()) EventsWin->Refresh();
}

}  // namespace app
