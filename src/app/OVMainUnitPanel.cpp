// The unit panel and the hex bar of the status area.

#include <QLabel>

#include "OVMain.h"

namespace app {

void TOVMain::ShowUnitPanel(int32_t hex, int32_t) {
  if (hex == ov::NoHex) return;
  StsPnl->setVisible(true);
}

void TOVMain::ShowHexBar(int32_t hex) {
  if (hex == ov::NoHex) InfoBar->clear();
}

}  // namespace app
