// The main window's list windows: the orders of battle, the objectives and the cities. A
// unit or hex chosen in them is selected or shown on the map.

#include "FactionOB.h"
#include "OVMain.h"
#include "VicHexes.h"
#include "editor/UnitEdit.h"
#include "views/Objectives.h"
#include "views/OrderOfBattle.h"

namespace app {

namespace {

// The side emblems of the symbol set.
constexpr int32_t GermanEmblem = 2;
constexpr int32_t SovietEmblem = 8;

}  // namespace

void TOVMain::OrderOfBattleClick(int32_t side) {
  if (!ov::SideHasUnits(G, side)) {
    Front.ShowMsgBox(1, 0, "Order of Battle", ov::NoFactionUnitsText);
    return;
  }
  const QPixmap emblem = QPixmap::fromImage(UnitSymbolPicture(side == 1 ? GermanEmblem : SovietEmblem));
  TFactionOB ob(G, Front, side, emblem, this);
  ob.exec();
  const int32_t unit = ob.Chosen();
  if (!G.ValidUnit(unit)) return;
  const int32_t hex = G.Unit(unit).Hex;
  if (G.ValidHex(hex)) Battle.View.SelHex = hex;
  // In the editor the unit is opened in the unit editor, as a reinforcement when it is one.
  if (CurState == ov::WindowState::Editor && G.ValidHex(hex)) {
    OpenUnitEditor(G.Unit(unit).Status == ov::StReinforcement ? ov::ModeAddReinforcements : ov::ModeAddUnits, hex);
    return;
  }
  // In play the side to move's own unit is selected; anything else is shown where it stands.
  if (CurState == ov::WindowState::Game && G.Play.CurSide == side && G.Unit(unit).Status > 0 && G.ValidHex(hex)) {
    ApplyOrder({ov::OrderKind::SelectUnit, unit, 0, 1});
  } else if (G.ValidHex(hex)) {
    CenterOnHex(hex);
  }
}

void TOVMain::ObjectivesClick(bool cities) {
  TVicHexes list(G, Front, cities ? ov::ObjectiveView::Cities : ov::ObjectiveView::Objectives, this);
  list.exec();
  if (list.Chosen() > 0 && G.ValidHex(list.Chosen())) CenterOnHex(list.Chosen());
}

}  // namespace app
