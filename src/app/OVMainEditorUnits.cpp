// The main window's editor of units: the unit editors opened by a map click, "Move Units"
// and "Deactivate Units" on the map, and the army organisation. Each change is one undo step.

#include <QPainter>

#include "AddUnit.h"
#include "ArmyGroups.h"
#include "CounterFigures.h"
#include "EdtUnt.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "SelectTer.h"
#include "command/UnitCycle.h"
#include "editor/UnitEdit.h"
#include "editor/UnitPlacement.h"
#include "editor/UnitTools.h"
#include "frontend/Sounds.h"
#include "rules/HexContents.h"

namespace app {

using ov::Cmd;

namespace {

constexpr int SoundEmptyHex = 16;
// The kind given to SetStatus with a refusal; the tools' ordinary texts use 0.
constexpr int RefusalKind = 4;
constexpr int PictureZoom = 3;

}  // namespace

void TOVMain::BuildUnitEditors() {
  // Both unit editors draw their counters through this one function, so a unit looks the same in
  // each. Air units get no figures, and neither does any unit when the figure glyphs are not
  // loaded.
  auto picture = [this](const ov::UnitRec& u) {
    QImage image = UnitSymbolPicture(u.Symbol);
    // A ground unit's counter carries its attack, defence and movement.
    if (!ov::EditorAirUnit(u) && !Map->Glyphs.Alpha4.isNull()) {
      DrawCounterFigures(image, Map->Glyphs.Alpha4, PictureZoom, {u.AtkStr, u.DefStr, u.BaseMP}, QPoint(0, 0),
                         image.rect());
    }
    return image;
  };
  AddUnit = new TAddUnit(Battle, Front, picture, this);
  EdtUnt = new TEdtUnt(Battle, Front, picture, this);
  ArmyGroups = new TArmyGroups(Battle, Front, this);
}

// Rebuilds both sides' cycles. Needed after any step that can add, remove or reorganise units,
// undo and redo included.
void TOVMain::RebuildUnitCycles() {
  ov::BuildUnitCycle(Battle, 1);
  ov::BuildUnitCycle(Battle, 2);
}

// Returns false for a command that is not about units, and EditorCommand then goes on looking.
// "Set Organization" opens its window at once and leaves the current tool alone; the others become
// the tool for the next map clicks.
bool TOVMain::UnitCommand(Cmd c) {
  if (c == Cmd::SetOrganization) {
    SetOrganizationClick();
    return true;
  }
  const auto tool = ov::UnitToolOf(c);
  if (!tool) return false;
  Battle.View.EditorMode = tool->Mode;
  Battle.View.SelHex = ov::NoHex;
  // Units selected under the earlier tool are let go, so the new one does not start with them.
  Battle.Play.SelUnit = 0;
  Battle.Play.SelUnitHex = ov::NoHex;
  MapWin->setCursor(Qt::PointingHandCursor);
  SetStatus(tool->Status, 0);
  SelectTer->hide();
  DisplayMap();
  RefreshEditorCommands();
  return true;
}

// The step spans the whole visit to the editor, so everything done there is undone together. The
// entire tables are noted because the changes are not known beforehand. On an empty hex the
// restricted editor is refused for adding units, but still opens for reinforcements.
void TOVMain::OpenUnitEditor(int32_t mode, int32_t hex) {
  if (!G.ValidHex(hex)) return;
  // The restricted editor opens on units only where there are some.
  if (!ProEditorOn && mode == ov::ModeAddUnits && G.Hex(hex).UnitCnt == 0) return;
  EditSteps.Begin(ov::UnitEditStepName(mode));
  EditSteps.NoteTables(G);
  if (ProEditorOn) {
    AddUnit->Edit(mode, hex);
  } else {
    EdtUnt->Edit(mode, hex);
  }
  EndEditStep();
  RebuildUnitCycles();
  // Whatever closed the editor, the map shows the units as they now are.
  DisplayMap();
}

bool TOVMain::UnitMouseDown(int32_t hex, Qt::MouseButton button) {
  const int32_t mode = G.View.EditorMode;
  if (button == Qt::LeftButton && (mode == ov::ModeAddUnits || mode == ov::ModeAddReinforcements)) {
    OpenUnitEditor(mode, hex);
    return true;
  }
  if (mode == ov::ModeMoveUnits && (button == Qt::LeftButton || button == Qt::RightButton)) {
    // A left click first tries to select units in the hex. If that is declined, the same click
    // goes on to place the units already lifted; a right click goes straight to placing.
    if (button == Qt::LeftButton && ov::SelectForPlacing(Battle, hex)) {
      Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
      ShowUnitPanel(hex, 0);
      DisplayMap();
      return true;
    }
    // The lifted units and the hex they leave are read before the move, since afterwards they
    // would give the new position. With nothing lifted there is no hex to leave, and just the
    // target is noted.
    const std::vector<int32_t> lifted = ov::LiftedUnits(G);
    EditSteps.Begin(ov::UnitToolOf(Cmd::PlaceUnits)->Status);
    if (!lifted.empty()) EditSteps.NoteHex(G, G.Unit(lifted.front()).Hex);
    EditSteps.NoteHex(G, hex);
    for (int32_t n : lifted) EditSteps.NoteUnit(G, n);
    const std::string refusal = ov::PlaceLiftedUnits(Battle, hex);
    // The step is closed before the refusal is looked at, so that both ways out leave none open.
    EndEditStep();
    if (!refusal.empty()) {
      Front.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
      SetStatus(QString::fromStdString(refusal), RefusalKind);
      return true;
    }
    Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    SetStatus(ov::UnitToolOf(Cmd::PlaceUnits)->Status, 0);
    DisplayMap();
    return true;
  }
  if (mode == ov::ModeDeactivateUnits && button == Qt::LeftButton) {
    // Tested before Begin, so a click on an empty hex opens no step.
    if (G.Hex(hex).UnitCnt <= 0) {
      Front.PlaySoundNo(SoundEmptyHex, ov::SoundMode::Async);
      return true;
    }
    EditSteps.Begin("Deactivate Units");
    EditSteps.NoteHex(G, hex);
    // The stack is walked while the units still stand in the hex; each one is noted along with the
    // hex itself.
    for (int32_t n : ov::StackOf(G, hex)) EditSteps.NoteUnit(G, n);
    ov::DeactivateAt(Battle, hex);
    EndEditStep();
    RebuildUnitCycles();
    Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    DisplayMap();
    return true;
  }
  return false;
}

void TOVMain::SetOrganizationClick() {
  EditSteps.Begin("Set Organization");
  EditSteps.NoteTables(G);
  ArmyGroups->Edit();
  EndEditStep();
  RebuildUnitCycles();
  DisplayMap();
}

}  // namespace app
