// The map from the keyboard in play: a hex cursor that the arrows move and Enter clicks with,
// so that a side-turn can be played without the mouse.

#include <QKeyEvent>

#include "MapWindow.h"
#include "OVMain.h"
#include "command/HexCursor.h"
#include "frontend/Sounds.h"
#include "mapview/MapGeometry.h"

namespace app {

bool TOVMain::HexCursorKey(const QKeyEvent* event) {
  if (CurState != ov::WindowState::Game || Replaying() || !G.View.MapLoaded) {
    HideHexCursor();
    return false;
  }
  // Keys with Ctrl, Alt or Shift stay the menus' and the view's.
  if ((event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) return false;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (KeyHex == ov::NoHex) {
      ShowHexCursorAt(ov::HexCursorStart(G));
    } else if (WorkLocked) {
      Front.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
    } else {
      const int32_t hex = KeyHex;
      Battle.View.SelHex = hex;
      CloseUnitsInHex();
      LeftClickInPlay(hex);
      // What the cursor points at after the order: the next Enter attacks at the new odds.
      MouseHex = -1;
      if (KeyHex != ov::NoHex) PointAt(KeyHex);
    }
    return true;
  }
  // Until Enter shows the cursor the arrows scroll the map.
  if (KeyHex == ov::NoHex) return false;
  switch (key) {
    case Qt::Key_Left: ShowHexCursorAt(ov::StepHexCursor(G, KeyHex, -1, 0)); return true;
    case Qt::Key_Right: ShowHexCursorAt(ov::StepHexCursor(G, KeyHex, 1, 0)); return true;
    case Qt::Key_Up: ShowHexCursorAt(ov::StepHexCursor(G, KeyHex, 0, -1)); return true;
    case Qt::Key_Down: ShowHexCursorAt(ov::StepHexCursor(G, KeyHex, 0, 1)); return true;
    case Qt::Key_Escape: HideHexCursor(); return true;
    default: return false;
  }
}

void TOVMain::ShowHexCursorAt(int32_t hex) {
  if (!G.ValidHex(hex)) return;
  KeyHex = hex;
  if (!ov::HexInView(G, hex)) CenterOnHex(hex);
  PlaceHexCursorFrame();
  MouseHex = -1;  // the mouse's next move looks afresh
  PointAt(hex);
}

void TOVMain::HideHexCursor() {
  if (KeyHex == ov::NoHex) return;
  KeyHex = ov::NoHex;
  PlaceHexCursorFrame();
  ShowHexBar(ov::NoHex);
}

void TOVMain::PlaceHexCursorFrame() {
  const bool shown = KeyHex != ov::NoHex && G.View.MapLoaded && ov::HexInView(G, KeyHex);
  const int cell = ov::CurSymCell(G);
  MapWin->SetCursorFrame(shown ? QRect(HexWindowPos(KeyHex), QSize(cell, cell)) : QRect());
}

}  // namespace app
