// The map's mouse in game mode: what moving over the map shows and what a click does.

#include <QEvent>
#include <QScrollArea>

#include "MapRenderer.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "UntInHex.h"
#include "command/AttackOdds.h"
#include "command/MapClicks.h"
#include "command/UnitPanel.h"
#include "command/UnitsInHex.h"
#include "frontend/Sounds.h"
#include "mapview/MapGeometry.h"
#include "orders/Orders.h"
#include "orders/TargetModes.h"
#include "session/OrderCommands.h"

namespace app {

namespace {

constexpr int32_t EditorLayerTool = 2;  // removes the top secondary terrain layer
constexpr int32_t EditorMoveTool = 15;  // puts lifted units down

const Qt::CursorShape MapCursor = Qt::PointingHandCursor;
const Qt::CursorShape AttackCursor = Qt::CrossCursor;

}  // namespace

void TOVMain::MapMouseMove(QPoint pos) {
  // A replay shows only what the watching side saw: no panels or odds of its units.
  if (!G.View.MapLoaded || Replaying()) return;
  const int32_t hex = ov::PixelToHex(G, pos.x(), pos.y());
  if (hex == MouseHex) return;
  MouseHex = hex;
  PointAt(hex);
}

void TOVMain::PointAt(int32_t hex) {
  ShowHexBar(hex);
  bool attack = false;
  if (CurState == ov::WindowState::Game && hex != ov::NoHex && !WorkLocked) {
    const int32_t panelHex = ov::PanelHexUnderMouse(G, hex);
    if (panelHex != ov::NoHex) ShowUnitPanel(panelHex, 0);
    attack = ov::PointAtHex(Battle, Front, hex);
  } else {
    Battle.View.OddsHex = 0;
  }
  if (G.View.EditorMode == 0) MapWin->setCursor(attack ? AttackCursor : MapCursor);
}

void TOVMain::MapMouseDown(QPoint pos, Qt::MouseButton button) {
  if (!G.View.MapLoaded || Replaying()) return;
  // The battle is not the player's to click on while work is under way.
  if (WorkLocked) {
    Front.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
    return;
  }
  const int32_t hex = ov::PixelToHex(G, pos.x(), pos.y());
  if (hex == ov::NoHex) return;
  Battle.View.SelHex = hex;
  MouseHex = -1;  // what the mouse points at is looked at afresh after the click
  const bool right = button == Qt::RightButton || button == Qt::MiddleButton;
  CloseUnitsInHexOnClick(hex, right);
  if (CurState == ov::WindowState::Editor) {
    if (EditorMouseDown(hex, button) || EditorSelectClick(hex, button)) return;
    // The editor's own right-click tools take the hex; otherwise the list as in play.
    if (button == Qt::RightButton && G.View.EditorMode != EditorLayerTool && G.View.EditorMode != EditorMoveTool) {
      ToggleUnitsInHex(hex);
    }
    return;
  }
  if (CurState != ov::WindowState::Game) return;
  if (right) {
    if (ov::RightClickAction(G, hex) == ov::ClickAction::Move) {
      ApplyOrder({ov::OrderKind::Move, G.Play.SelUnit, hex});
    } else {
      ToggleUnitsInHex(hex);
    }
    return;
  }
  if (button != Qt::LeftButton) return;
  LeftClickInPlay(hex);
}

void TOVMain::LeftClickInPlay(int32_t hex) {
  if (ov::IsTargetMode(G.View.EditorMode)) {
    TargetClick(hex);
    return;
  }
  switch (ov::LeftClickAction(G, hex)) {
    case ov::ClickAction::Select: ApplyOrder({ov::OrderKind::SelectHex, 0, hex}); break;
    case ov::ClickAction::Move: ApplyOrder({ov::OrderKind::Move, G.Play.SelUnit, hex}); break;
    case ov::ClickAction::Refuse: {
      Front.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
      const std::string why = ov::WhyNoClickAt(G, hex);
      if (!why.empty()) SetStatus(QString::fromStdString(why), 0);
      break;
    }
    case ov::ClickAction::Attack: ApplyOrder({ov::OrderKind::Attack, G.Play.SelUnit, hex}); break;
    case ov::ClickAction::List: break;
  }
}

void TOVMain::ToggleUnitsInHex(int32_t hex) {
  ListHex = ov::ToggleUnitsInHex(Battle, Front, hex, ListHex);
  if (ListHex == ov::NoHex) {
    CloseUnitsInHex();
  } else {
    UntInHex->ShowFor(HexRectOnScreen(hex), QRect(MapWin->mapToGlobal(QPoint(0, 0)), MapWin->size()), MapWin);
  }
}

void TOVMain::CloseUnitsInHexOnClick(int32_t hex, bool right) {
  // A right click on the listed hex toggles the list itself; every other click closes it.
  if (!(right && hex == ListHex)) CloseUnitsInHex();
}

QRect TOVMain::HexRectOnScreen(int32_t hex) const {
  const int cell = ov::CurSymCell(G);
  return {MapWin->mapToGlobal(HexWindowPos(hex)), QSize(cell, cell)};
}

void TOVMain::SelectFromUnitsInHex(int32_t hex, int row) {
  const int32_t unit = ov::SelectableListEntry(G, hex, row);
  if (unit == 0) {
    Front.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
    return;
  }
  ApplyOrder({ov::OrderKind::SelectUnit, unit});
}

void TOVMain::CloseUnitsInHex() {
  if (UntInHex != nullptr && UntInHex->isVisible()) UntInHex->hide();
  ListHex = ov::NoHex;
}

bool TOVMain::eventFilter(QObject* watched, QEvent* event) {
  // Over the status or command panel the unit panel shows the selection again.
  if (event->type() == QEvent::MouseMove && CurState == ov::WindowState::Game &&
      (watched == HGmePnl || watched == VGmePnl->widget()) && G.ValidUnit(G.Play.SelUnit)) {
    ShowUnitPanel(G.Play.SelUnitHex, G.Play.MovingList.empty() ? 0 : G.Play.MovingList.front());
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace app
