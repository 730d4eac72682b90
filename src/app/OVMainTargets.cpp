// The main window's target modes: the map click that chooses where an air mission flies,
// which hex engineers repair and which airfield an air wing moves to; and the air command
// dialog.

#include "AirCom.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "frontend/Sounds.h"
#include "orders/Orders.h"
#include "orders/TargetModes.h"

namespace app {

void TOVMain::TargetModeClick(int32_t mode) {
  Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  if (G.View.EditorMode == mode) {
    LeaveTargetMode();
    return;
  }
  ov::EnterTargetMode(Battle, mode);
  SetStatus(QString::fromStdString(ov::TargetPrompt(mode)), ov::TargetPromptKind(mode));
  ShowTargetCursor();
  DisplayMap();
  RefreshPlayCommands();
}

void TOVMain::LeaveTargetMode() {
  if (!ov::IsTargetMode(G.View.EditorMode)) return;
  ov::LeaveTargetMode(Battle);
  SetStatus({}, 0);
  ShowTargetCursor();
  DisplayMap();
  RefreshPlayCommands();
}

void TOVMain::TargetClick(int32_t hex) {
  const std::optional<ov::Order> o = ov::TargetOrder(G, hex);
  if (o) ApplyOrder(*o);
}

void TOVMain::RefreshTargetMode() {
  const int32_t mode = G.View.EditorMode;
  if (!ov::IsTargetMode(mode)) {
    ov::LeaveTargetMode(Battle);
    return;
  }
  const QString prompt = QString::fromStdString(ov::TargetPrompt(mode));
  if (ov::RefreshTargetMode(Battle)) {
    SetStatus(prompt, ov::TargetPromptKind(mode));
  } else if (StatusText() == prompt) {
    // The order's own last line (a relocation's wings left behind) stays.
    SetStatus({}, 0);
  }
  ShowTargetCursor();
  DisplayMap();
}

void TOVMain::ShowTargetCursor() {
  MapWin->setCursor(ov::IsTargetMode(G.View.EditorMode) ? Qt::CrossCursor : Qt::PointingHandCursor);
}

void TOVMain::AirCommandClick() {
  if (AirCom == nullptr) {
    AirCom = new TAirCom(
        G, Front, [this](const ov::Order& o) { return ApplyOrder(o); },
        [this](int32_t unit) { ApplyOrder({ov::OrderKind::SelectUnit, unit, 0, 1}); }, this);
  }
  LeaveTargetMode();
  AirCom->exec();
  RefreshPlayCommands();
}

}  // namespace app
