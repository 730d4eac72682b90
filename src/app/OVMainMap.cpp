// The main window's map: showing a loaded map, drawing it, zooming, centring, scrolling by
// bar, wheel and keys, and the jump map.

#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ActionLog.h"
#include "CheckScenario.h"
#include "JumpMap.h"
#include "Latin1.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "NewGame.h"
#include "OVMain.h"
#include "PhotoShow.h"
#include "SelectTer.h"
#include "mapview/MapGeometry.h"
#include "reports/WindowCaption.h"
#include "session/Driver.h"
#include "session/OpenScenario.h"
#include "session/OrderCommands.h"
#include "session/UnsavedGame.h"
#include "state/Preferences.h"
#include "state/Text.h"

namespace app {

namespace {
constexpr int WheelStep = 120;  // one notch of a mouse wheel
}  // namespace

void TOVMain::MapOpened(bool forGame) {
  Battle.View.MapLoaded = true;
  Photos->Stop();
  JumpMap->Invalidate();
  // The log and the scenario checks were about the battle this one replaces.
  ActionLog->Clear();
  CheckScn->hide();
  // A battle in play leaves the editor's palette and changes behind.
  if (forGame) {
    SelectTer->hide();
    EditSteps.Clear(true);
  }
  SetCommandPanelOpen(true);
  Front.SetCaption(ov::WindowCaption(G));
  ApplyModeMenus(!forGame);
  HGmePnl->setVisible(forGame);
  // A map opens at the zoom the player last chose.
  ov::SetZoomView(Battle, Battle.View.PlayerZoom);
  LayOut();
  UpdateZoomButtons();
  RefreshStatusPanels();
  MapWin->setFocus();
}

void TOVMain::DisplayMap() {
  if (!G.View.MapLoaded) return;
  Map->DrawMap();
  ShowMapWindow();
}

void TOVMain::RedrawHex(int32_t hex) {
  if (!G.View.MapLoaded) return;
  Map->RedrawHex(hex);
  ShowMapWindow();
}

QRect TOVMain::MapAreaOnScreen() const { return {MapWin->mapToGlobal(QPoint(0, 0)), MapWin->size()}; }

void TOVMain::ShowMapWindow() {
  if (!G.View.MapLoaded) return;
  QImage& picture = MapWin->Picture();
  QPainter p(&picture);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(picture.rect(), Qt::black);
  const QRect view = Map->ViewRect();
  const ov::PixelPos offset = ov::MapWindowOffset(G);
  p.drawImage(QPoint(offset.X, offset.Y), Map->Buffer(), view);
  p.end();
  MapWin->update();
  PlaceHexCursorFrame();
  // Centring on the selection does something only while the view is elsewhere.
  if (CurState == ov::WindowState::Game && !Replaying()) {
    if (const auto on = ov::PlayCommandEnabled(G, ov::Cmd::CenterUnit)) SetCommandEnabled(ov::Cmd::CenterUnit, *on);
  }
}

QPoint TOVMain::HexWindowPos(int32_t hex) const {
  const ov::PixelPos offset = ov::MapWindowOffset(G);
  return Map->HexPixelPos(hex) - Map->ViewRect().topLeft() + QPoint(offset.X, offset.Y);
}

void TOVMain::UpdateScrollBars() {
  const ov::ScrollBars bars = ov::SetDisplayVars(G);
  const QSignalBlocker h(ScrollHorz);
  const QSignalBlocker v(ScrollVert);
  ScrollHorz->setEnabled(bars.Horz.Enabled);
  if (bars.Horz.Enabled) {
    ScrollHorz->setRange(0, bars.Horz.Max);
    ScrollHorz->setValue(bars.Horz.Pos);
    ScrollHorz->setPageStep(std::max(G.View.VisCols, 1));
  }
  ScrollVert->setEnabled(bars.Vert.Enabled);
  if (bars.Vert.Enabled) {
    ScrollVert->setRange(0, bars.Vert.Max);
    ScrollVert->setValue(bars.Vert.Pos);
    ScrollVert->setPageStep(std::max(G.View.VisRows, 1));
  }
}

void TOVMain::UpdateZoomButtons() {
  if (CurState == ov::WindowState::NoMap) return;
  SetCommandEnabled(ov::Cmd::ZoomIn, G.View.ZoomIdx < ov::MaxZoom);
  SetCommandEnabled(ov::Cmd::ZoomOut, G.View.ZoomIdx > 0);
}

void TOVMain::SetZoom(int32_t level) {
  if (!Battle.View.AIZoomShown) Battle.View.PlayerZoom = level;
  if (ov::SetZoomView(Battle, level)) ZoomApplied();
}

void TOVMain::ZoomStep(int step, std::optional<QPoint> mouse) {
  const int32_t level = G.View.ZoomIdx + step;
  if (!G.View.MapLoaded || level < 0 || level > ov::MaxZoom) return;
  // What stays in place: the hex under the mouse, else the selected unit when it is in view,
  // else the centre of the view.
  int32_t anchor = ov::NoHex;
  QPoint at;
  if (mouse) {
    anchor = ov::PixelToHex(G, mouse->x(), mouse->y());
    at = *mouse;
  } else if (G.ValidUnit(G.Play.SelUnit) && G.ValidHex(G.Play.SelUnitHex)) {
    const int cell = ov::CurSymCell(G);
    at = HexWindowPos(G.Play.SelUnitHex) + QPoint(cell / 2, cell / 2);
    if (MapWin->rect().contains(at)) anchor = G.Play.SelUnitHex;
  }
  const bool changed =
      anchor != ov::NoHex ? ov::SetZoomAround(Battle, level, anchor, at.x(), at.y()) : ov::SetZoomView(Battle, level);
  if (!changed) return;
  if (!Battle.View.AIZoomShown) Battle.View.PlayerZoom = level;
  ZoomApplied();
  Front.PlaySoundNo(1, ov::SoundMode::Async);
}

void TOVMain::ZoomApplied() {
  ov::AllocMap(Battle, MapWin->width(), MapWin->height());
  DisplayMap();
  UpdateScrollBars();
  UpdateZoomButtons();
}

void TOVMain::CenterOnHex(int32_t hex) {
  if (!Battle.View.MapLoaded || !ov::CenterOnHexView(Battle, hex)) return;
  DisplayMap();
  UpdateScrollBars();
}

void TOVMain::ScrollBy(int32_t dcols, int32_t drows) {
  if (!G.View.MapLoaded) return;
  const ov::ScrollBars bars = ov::SetDisplayVars(G);
  const int32_t c = ov::HexCol(G, G.View.TopLeftHex);
  const int32_t r = ov::HexRow(G, G.View.TopLeftHex);
  const int32_t nc = std::clamp(c + dcols, 0, std::max(bars.Horz.Enabled ? bars.Horz.Max : 0, c));
  const int32_t nr = std::clamp(r + drows, 0, std::max(bars.Vert.Enabled ? bars.Vert.Max : 0, r));
  if (nc == c && nr == r) return;
  const int32_t old = G.View.TopLeftHex;
  Battle.View.TopLeftHex = nr * Battle.Hdr.MapCols + nc;
  if (std::abs(nc - c) >= 3 || std::abs(nr - r) >= 3) {
    Map->DrawMap();
  } else {
    Map->ScrollBuffer(old);
  }
  ShowMapWindow();
  UpdateScrollBars();
}

void TOVMain::ScrollRight(int32_t n) { ScrollBy(ov::ScrollAmount(n, true), 0); }
void TOVMain::ScrollLeft(int32_t n) { ScrollBy(-ov::ScrollAmount(n, false), 0); }
void TOVMain::ScrollDown(int32_t n) { ScrollBy(0, ov::ScrollAmount(n, false)); }
void TOVMain::ScrollUp(int32_t n) { ScrollBy(0, -ov::ScrollAmount(n, false)); }

void TOVMain::ScrollBarMoved(bool horizontal, int value) {
  if (Scrolling || !G.View.MapLoaded) return;
  Scrolling = true;
  if (horizontal) {
    const int32_t diff = value - ov::HexCol(G, G.View.TopLeftHex);
    if (diff > 0) ScrollRight(diff);
    if (diff < 0) ScrollLeft(-diff);
  } else {
    const int32_t diff = value - ov::HexRow(G, G.View.TopLeftHex);
    if (diff > 0) ScrollDown(diff);
    if (diff < 0) ScrollUp(-diff);
  }
  UpdateScrollBars();
  ShowMapWindow();
  Scrolling = false;
}

void TOVMain::MapWheel(QPoint pos, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  if (!G.View.MapLoaded) return;
  if (modifiers & Qt::ControlModifier) {
    CloseUnitsInHex();
    if (angleDelta.y() != 0) ZoomStep(angleDelta.y() > 0 ? +1 : -1, pos);
    return;
  }
  const bool sideways = angleDelta.x() != 0 || (modifiers & Qt::ShiftModifier);
  const int delta = angleDelta.x() != 0 ? angleDelta.x() : angleDelta.y();
  if (std::abs(delta) < WheelStep / 2) return;
  const int32_t step = delta > 0 ? -2 : 2;
  if (sideways) {
    ScrollBy(step, 0);
  } else {
    ScrollBy(0, step);
  }
}

void TOVMain::JumpClick() {
  if (!G.View.MapLoaded) return;
  Front.PlaySoundNo(1, ov::SoundMode::Async);
  JumpMap->Prepare();
  if (!JumpPlaced) {
    // The first time after a layout it goes to the top right of the map, where it covers no panel.
    constexpr int Inset = 8;
    const QRect map(MapWin->mapToGlobal(QPoint(0, 0)), MapWin->size());
    const QSize size = JumpMap->size().expandedTo(JumpMap->minimumSizeHint());
    JumpMap->move(std::max(map.right() + 1 - Inset - size.width(), map.left()), map.top() + Inset);
    JumpPlaced = true;
  }
  const int32_t hex = JumpMap->Choose();
  Front.PlaySoundNo(1, ov::SoundMode::Async);
  if (hex != ov::NoHex) CenterOnHex(hex);
}

void TOVMain::NewGameClick() {
  // Asked before the dialog, while the battle it would replace is still on the screen.
  if (!OfferToSaveWork()) return;
  const auto chosen = NewGame->Choose(G.View.MapLoaded && CurState == ov::WindowState::Game);
  if (chosen) BeginBattle(chosen->Path, chosen->Battle);
}

void TOVMain::BeginBattle(const std::string& path, const ov::BattleChoice& choice) {
  if (!ov::OpenScenario(Battle, Front, path, true)) return;
  // A new game has no file yet: "Save Game" asks for one as "Save Game As..." does.
  Battle.GameTitled = false;
  SetCommandEnabled(ov::Cmd::SaveGame, true);
  SetCommandEnabled(ov::Cmd::SaveGameAs, true);
  ActionLog->ShowForBattle(MapAreaOnScreen());
  const WorkScope work(*this);
  ov::BeginBattleSession(Battle, Front, choice);
  // A start cut short by closing the window is no longer the battle as begun.
  if (!AbandonAsked) ov::MarkBattleSaved(Battle);
  // The battle's first side-turn is kept like every later one.
  AutosaveIfSideTurnBegan(0, 0);
  RefreshPlayCommands();
}

}  // namespace app
