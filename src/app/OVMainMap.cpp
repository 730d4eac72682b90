// The main window's map: drawing it, and the scroll bars that follow the view.

#include <QScrollBar>
#include <QSignalBlocker>

#include "MapWindow.h"
#include "OVMain.h"
#include "mapview/MapGeometry.h"

namespace app {

void TOVMain::DisplayMap() {
  if (!G.View.MapLoaded) return;
  MapWin->update();
}

void TOVMain::UpdateScrollBars() {
  const ov::ScrollBars bars = ov::SetDisplayVars(G);
  const QSignalBlocker h(ScrollHorz);
  const QSignalBlocker v(ScrollVert);
  ScrollHorz->setEnabled(bars.Horz.Enabled);
  if (bars.Horz.Enabled) {
    ScrollHorz->setRange(0, bars.Horz.Max);
    ScrollHorz->setValue(bars.Horz.Pos);
  }
  ScrollVert->setEnabled(bars.Vert.Enabled);
  if (bars.Vert.Enabled) {
    ScrollVert->setRange(0, bars.Vert.Max);
    ScrollVert->setValue(bars.Vert.Pos);
  }
}

}  // namespace app
