// The editor's own selection: a left click without a tool selects a hex's top unit, and the
// stack commands act on the designer's stacks without orders.

#include "OVMain.h"
#include "editor/EditorStacks.h"
#include "frontend/Sounds.h"

namespace app {

using ov::Cmd;

bool TOVMain::EditorSelectClick(int32_t hex, Qt::MouseButton button) {
  if (button != Qt::LeftButton || G.View.EditorMode != 0) return false;
  ov::EditorSelectHex(Battle, Front, hex);
  return true;
}

bool TOVMain::EditorStackCommand(Cmd c) {
  std::string why;
  switch (c) {
    case Cmd::LeadersToTop:
    case Cmd::HQsToTop:
    case Cmd::AirToTop: why = ov::EditorBringToTop(Battle, Front, c); break;
    case Cmd::NextUnitInHex: why = ov::EditorNextUnitInHex(Battle, Front); break;
    case Cmd::CenterUnit: why = ov::EditorCentreUnit(G, Front); break;
    default: return false;
  }
  if (!why.empty()) {
    Front.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
    SetStatus(QString::fromStdString(why), 0);
  }
  return true;
}

}  // namespace app
