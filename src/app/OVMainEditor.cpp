// The main window's scenario editor: "Create Scenario", "Edit Scenario", the saves, the
// terrain tools on the map (with drag painting), the map size, and undo and redo.

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QShortcut>
#include <algorithm>

#include "CheckScenario.h"
#include "FileDialogs.h"
#include "JumpMap.h"
#include "Latin1.h"
#include "MapInfo.h"
#include "MapWindow.h"
#include "ModifyBattle.h"
#include "NewMap.h"
#include "OVMain.h"
#include "SelectHxMrk.h"
#include "SelectTer.h"
#include "SetVicHex.h"
#include "editor/EditScenario.h"
#include "editor/EditorCommands.h"
#include "editor/NewMap.h"
#include "editor/ScenarioSettings.h"
#include "editor/ScenarioSource.h"
#include "editor/TerrainPaint.h"
#include "files/BattleFolders.h"
#include "files/BundledBattles.h"
#include "files/SymbolSetFile.h"
#include "frontend/Sounds.h"
#include "mapview/MapGeometry.h"
#include "reports/Messages.h"
#include "reports/WindowCaption.h"
#include "session/SaveChanges.h"
#include "state/Text.h"

namespace app {

using ov::Cmd;

namespace {

// Both kinds of change made in the terrain window, a new class and a toggled side, use this name
// for their undo step.
const char* const ClassStepName = "Terrain Class";
const char* const SourceFilter = "Battle Sources (*.battle)";
// The shortcut made in BuildEditor and the Redo caption in RefreshEditorCommands both read this
// key, so the menu cannot show a different one from the key that works.
const QKeySequence RedoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

}  // namespace

// Creates the editor's dialogs and joins their signals to the map and the undo steps. Each window
// must exist before its signals are connected, and SelectTer and SelectHxMrk are built from *Map,
// so Map has to be there already.
void TOVMain::BuildEditor() {
  NewMap = new TNewMap(G, Front, this);
  MapInfo = new TMapInfo(G, this);
  connect(MapInfo, &TMapInfo::EdgeClicked, this, &TOVMain::MapSizeClick);
  SelectTer = new TSelectTer(G, *Map, this);
  CheckScn = new TCheckScenario(G, this);
  SetVicHex = new TSetVicHex(this);
  ModifyBattle = new TModifyBattle(G, Front, this);
  SelectHxMrk = new TSelectHxMrk(G, *Map, this);
  BuildPlaces();
  // Choosing a symbol changes the view and not the scenario, so it opens no undo step. PaintHex
  // and FillClick read SelSymbol when the map is clicked.
  connect(SelectTer, &TSelectTer::SymbolChosen, this, [this](int32_t sym) { Battle.View.SelSymbol = sym; });
  connect(SelectTer, &TSelectTer::ClassChosen, this, [this](int32_t sym, int32_t type) {
    // Every change here keeps one order: Begin names the step, a Note call records what is about
    // to change, the change is made, and EndEditStep closes it. A Note after the change would
    // record the new state as the old one.
    EditSteps.Begin(ClassStepName);
    EditSteps.NoteTerrainClasses(G);
    ov::SetTerrainClass(Battle, sym, type);
    EndEditStep();
  });
  connect(SelectTer, &TSelectTer::SideToggled, this, [this](int32_t sym, int dir) {
    EditSteps.Begin(ClassStepName);
    EditSteps.NoteTerrainClasses(G);
    ov::ToggleTerrainSide(Battle, sym, dir);
    EndEditStep();
  });
  connect(CheckScn, &TCheckScenario::HexChosen, this, [this](int32_t hex) {
    Battle.View.SelHex = hex;
    CenterOnHex(hex);
    DisplayMap();
    // The hex's place on the screen is asked for after the map has been centred, since centring
    // can move it. The window then stands clear of where the hex is now.
    CheckScn->StandClearOf(HexRectOnScreen(hex));
  });
  connect(MapWin, &MapWindow::DraggedTo, this, &TOVMain::EditorDrag);
  connect(MapWin, &MapWindow::MouseReleased, this, &TOVMain::EditorMouseUp);
  BuildUnitEditors();
  auto* redo = new QShortcut(RedoKey, this);
  // The key answers in whichever of the program's windows is active, the terrain window for
  // instance, and also outside the editor. That is why the handler tests CurState.
  redo->setContext(Qt::ApplicationShortcut);
  connect(redo, &QShortcut::activated, this, [this] {
    if (CurState == ov::WindowState::Editor) EditorUndoRedo(true);
  });
}

// Returns false when the action that would replace the work must not go on; callers then return at
// once. The scenario's question is not reached when the game's has already given false.
bool TOVMain::OfferToSaveWork() {
  // At most one of the two asks: the game's in play, the scenario's in the editor.
  return OfferToSaveGame() && ov::OfferToSaveScenario(Battle, Front, [this] { return ChooseScenarioSavePath(); });
}

// Offers the command to the unit tools first, then to the map tools, and then to the single
// actions below. A command that none of them knows is ignored.
void TOVMain::EditorCommand(Cmd c) {
  if (UnitCommand(c)) return;
  // ChooseEditorTool reads the tool without testing that there is one, so this test has to come
  // before the call.
  if (ov::ToolOf(c)) {
    ChooseEditorTool(c);
    return;
  }
  switch (c) {
    case Cmd::CreateScenario:
      CreateScenarioClick();
      break;
    case Cmd::EditScenario:
      EditScenarioClick();
      break;
    case Cmd::SaveScenario:
      SaveScenarioClick();
      break;
    case Cmd::SaveScenarioAs:
      SaveScenarioAsClick();
      break;
    case Cmd::AdjustMapSize:
      MapInfo->exec();
      break;
    case Cmd::EditorUndo:
      EditorUndoRedo(false);
      break;
    case Cmd::EditorRedo:
      EditorUndoRedo(true);
      break;
    case Cmd::ProEditor:
      SetProEditor(!ProEditorOn);
      break;
    case Cmd::CheckScenario:
      CheckScn->ShowChecks();
      break;
    case Cmd::ScenarioSettings:
      ScenarioSettingsClick();
      break;
    case Cmd::SpecialHexMarkers:
      SpecialMarkersClick();
      break;
    case Cmd::ExportSource:
      ExportSourceClick();
      break;
    case Cmd::ImportSource:
      ImportSourceClick();
      break;
    default:
      break;
  }
}

// The offer to save comes first, so refusing it leaves everything as it was, a running photo show
// included. Cancelling the new map dialog leaves the present scenario and its undo steps alone.
void TOVMain::CreateScenarioClick() {
  if (!OfferToSaveWork()) return;
  EndPhotoShow();
  if (NewMap->exec() != QDialog::Accepted) return;
  SelectTer->hide();
  if (!ov::CreateScenario(Battle, Front, NewMap->Choice())) return;
  // A new scenario is unsaved until its first "Save Scenario As...".
  EditSteps.Clear(false);
  RefreshEditorCommands();
}

void TOVMain::EditScenarioClick() {
  if (!OfferToSaveWork()) return;
  EndPhotoShow();
  // The player's own battles, and beside them those that came with the program.
  const QString program = QString::fromStdString(ov::BattlesFolder(G));
  const QString own = QString::fromStdString(ov::OwnBattlesFolder(G));
  QStringList folders{program};
  // When both names lead to the same folder, the list holds it once. Otherwise it is the program's
  // folder alone, or the player's followed by the program's if at least one listed battle is the
  // player's own.
  if (!ov::SameFolder(own.toStdString(), program.toStdString())) {
    // The dialog opens among the player's battles once there are any.
    const std::vector<ov::ListedBattle> battles = ov::ListBattles(G);
    const bool anyOwn = std::any_of(battles.begin(), battles.end(), [](const ov::ListedBattle& b) { return b.Own; });
    if (anyOwn) folders.prepend(own);
  }
  const QString path = AskOpenFile(this, "Ordavin Scenarios", folders, "Ordavin Scenario Files (*.scn)");
  if (!path.isEmpty()) EditScenario(path.toStdString());
}

// Opens the file at path for editing and returns whether that succeeded. The undo steps belong to
// the scenario being left, and are dropped before the new one is read. The commands are refreshed
// on failure too, because the steps and the tool have been reset by then.
bool TOVMain::EditScenario(const std::string& path) {
  SelectTer->hide();
  EditSteps.Clear(true);
  Battle.View.EditorMode = 0;
  const bool opened = ov::OpenScenarioForEditing(Battle, Front, path);
  if (opened) {
    Battle.View.ScenarioDirty = false;
    // The map was drawn while the file's units were still unsighted.
    DisplayMap();
  }
  RefreshEditorCommands();
  return opened;
}

// A scenario without a file, or one whose path bears the name of a bundled battle, is sent to
// "Save Scenario As..." instead. Returns true once the scenario is written; after a failed or
// cancelled save the undo steps remain.
bool TOVMain::SaveScenarioClick() {
  if (G.ScnPath.empty() || ov::HasBundledBattleName(G, G.ScnPath)) return SaveScenarioAsClick();
  if (!ov::SaveScenario(Battle, Front)) return false;
  EditSteps.Clear(true);
  RefreshEditorCommands();
  return true;
}

bool TOVMain::SaveScenarioAsClick() {
  const std::string path = ChooseScenarioSavePath();
  // An empty path means that no file was chosen. The test stands first, so SaveScenarioAs is never
  // called with one.
  if (path.empty() || !ov::SaveScenarioAs(Battle, Front, path)) return false;
  EditSteps.Clear(true);
  // The scenario has a file now: "Save Scenario" writes to it.
  ApplyModeMenus(true);
  RefreshEditorCommands();
  return true;
}

// Takes up a map tool; c must be a command for which ToolOf has an answer. The earlier selection
// is dropped, and the terrain window opens for the three tools that need a symbol and closes for
// the others. Unit tools do not come here, as UnitCommand takes them first.
void TOVMain::ChooseEditorTool(Cmd c) {
  const ov::EditorTool tool = *ov::ToolOf(c);
  Battle.View.EditorMode = tool.Mode;
  Battle.View.SelHex = ov::NoHex;
  MapWin->setCursor(Qt::PointingHandCursor);
  SetStatus(tool.Status, 0);
  switch (tool.Mode) {
    case ov::ModePlacePrimary:
      SelectTer->ShowFor(TSelectTer::Use::Primary, MapAreaOnScreen());
      break;
    case ov::ModeAddSecondary:
      SelectTer->ShowFor(TSelectTer::Use::Secondary, MapAreaOnScreen());
      break;
    case ov::ModeFillPrimary:
      SelectTer->ShowFor(TSelectTer::Use::Fill, MapAreaOnScreen());
      break;
    default:
      SelectTer->hide();
      break;
  }
  DisplayMap();
  RefreshEditorCommands();
}

// Returns true when the press was used by the editor. Places and units are asked before the
// terrain tools, so a press they take goes no further.
bool TOVMain::EditorMouseDown(int32_t hex, Qt::MouseButton button) {
  if (PlacesMouseDown(hex, button)) return true;
  if (UnitMouseDown(hex, button)) return true;
  const int32_t mode = G.View.EditorMode;
  if (button == Qt::LeftButton && (mode == ov::ModePlacePrimary || mode == ov::ModeAddSecondary)) {
    EditSteps.Begin(std::string(
        ov::ToolOf(mode == ov::ModePlacePrimary ? Cmd::PlacePrimaryTerrain : Cmd::PlaceSecondaryTerrain)->Status));
    // The step stays open while the button is down: EditorDrag adds hexes to it and EditorMouseUp
    // ends it, so one stroke is undone as a whole. A valid DragHex is the sign that a stroke is in
    // progress.
    DragHex = hex;
    PaintHex(hex, false);
    return true;
  }
  if (button == Qt::RightButton && mode == ov::ModeAddSecondary) {
    // Removal works on the one hex clicked. DragHex is not set, so moving the mouse does not carry
    // it on, and the step has to be closed here rather than at the release.
    EditSteps.Begin("Remove Secondary Terrain");
    PaintHex(hex, true);
    EndEditStep();
    return true;
  }
  if (button == Qt::LeftButton && mode == ov::ModeFillPrimary) {
    FillClick(hex);
    return true;
  }
  if (button == Qt::LeftButton && mode == ov::ModeHexValue) {
    // The value is asked for before the step begins, with the hex's present value handed to the
    // dialog, so no step is open while the dialog waits.
    const int32_t vp = SetVicHex->Choose(G.Hex(hex).HexVP);
    EditSteps.Begin("Set Hex Value");
    EditSteps.NoteHex(G, hex);
    ov::SetHexValue(Battle, hex, vp);
    EndEditStep();
    DisplayMap();
    return true;
  }
  if (button == Qt::LeftButton && (mode == ov::ModeAirField || mode == ov::ModeFort || mode == ov::ModeBombDamage)) {
    // The three flag tools share this branch. The loop looks for the command whose tool has the
    // current mode, to name the step after that tool's status text.
    for (Cmd c : {Cmd::AddAirFields, Cmd::AddFortifications, Cmd::AddBombDamage}) {
      if (ov::ToolOf(c)->Mode == mode) EditSteps.Begin(ov::ToolOf(c)->Status);
    }
    EditSteps.NoteHex(G, hex);
    ov::ToggleHexFlag(Battle, mode, hex);
    EndEditStep();
    DisplayMap();
    Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    return true;
  }
  return false;
}

// Paints or clears one hex inside a step that the caller has opened and will end. The hex is noted
// before it changes, and is redrawn only when something did change.
void TOVMain::PaintHex(int32_t hex, bool remove) {
  EditSteps.NoteHex(G, hex);
  bool changed = false;
  if (remove) {
    changed = ov::RemoveTopTerrain(Battle, hex);
  } else if (G.View.EditorMode == ov::ModePlacePrimary) {
    changed = ov::PlaceTerrain(Battle, hex, G.View.SelSymbol);
  } else {
    changed = ov::AddTerrain(Battle, hex, G.View.SelSymbol, SelectTer->ReplaceMode());
  }
  if (changed) RedrawHex(hex);
  // The hex painted is the one under the mouse: the bar shows what it holds now.
  ShowHexBar(hex);
}

// Mouse moves arrive far more often than hexes change, so a move within the last painted hex does
// nothing. Positions in hexes 40, 40, 41 after a press on 40 paint 41 once. A stroke that comes
// back to an earlier hex paints it again.
void TOVMain::EditorDrag(QPoint pos) {
  if (DragHex == ov::NoHex || CurState != ov::WindowState::Editor) return;
  const int32_t hex = ov::PixelToHex(G, pos.x(), pos.y());
  if (hex == ov::NoHex || hex == DragHex) return;
  DragHex = hex;
  PaintHex(hex, false);
}

void TOVMain::EditorMouseUp() {
  // Releases also arrive for clicks that began no stroke, and those steps are already closed.
  if (DragHex == ov::NoHex) return;
  DragHex = ov::NoHex;
  EndEditStep();
}

// Fills the region around the hex, shows the result, and then asks whether to keep it. The step
// stays open until the answer is known, so it ends on the map as it was kept or put back.
void TOVMain::FillClick(int32_t hex) {
  // The map has a cursor of its own, which would hide the window's: the map shows the busy one.
  const QCursor mapCursor = MapWin->cursor();
  MapWin->setCursor(Qt::WaitCursor);
  const std::vector<int32_t> region = ov::FillRegion(G, hex);
  std::vector<ov::HexRec> before;
  EditSteps.Begin(ov::ToolOf(Cmd::FillPrimaryTerrain)->Status);
  for (int32_t h : region) {
    EditSteps.NoteHex(G, h);
    // Copies are pushed in the order of region, so before[i] belongs to region[i]. The restoring
    // loop below depends on that.
    before.push_back(G.Hex(h));
  }
  ov::FillTerrain(Battle, region, G.View.SelSymbol);
  DisplayMap();
  MapWin->setCursor(mapCursor);
  if (ov::ShowGameMsgBox(Front, ov::MsgModeYesNo, ov::MsgKeepTerrainFill, "") != ov::MsgResult::Ok) {
    for (size_t i = 0; i < region.size(); ++i) Battle.Hex(region[i]) = before[i];
    DisplayMap();
  }
  EndEditStep();
}

// Called from the map size window while it is still open. The whole tables are noted, as a new
// size reaches beyond single hexes. The step is closed before the result is tested, so a refused
// change does not leave it open.
void TOVMain::MapSizeClick(ov::MapEdgeOp op) {
  EditSteps.Begin("Adjust Map Size");
  EditSteps.NoteTables(G);
  const bool changed = ov::ChangeMapSize(Battle, Front, op);
  EndEditStep();
  if (!changed) return;
  ShowEditRedraw({true, {}});
  MapInfo->ShowFigures();
  Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
}

void TOVMain::ScenarioSettingsClick() {
  const std::optional<ov::ScenarioSettings> chosen = ModifyBattle->Choose(ProEditorOn);
  if (!chosen) return;
  EditSteps.Begin("Scenario Settings");
  EditSteps.NoteTables(G);
  ov::ApplySettings(Battle, Front, *chosen);
  EndEditStep();
  // The side names may have changed with the settings, and these menu items and the window's
  // caption are built from the header.
  Action(Cmd::OrderOfBattle1)->setText(Latin1(ov::TextOf(G.Hdr.Side1Name)) + " Order of Battle");
  Action(Cmd::OrderOfBattle2)->setText(Latin1(ov::TextOf(G.Hdr.Side2Name)) + " Order of Battle");
  Front.SetCaption(ov::WindowCaption(G));
  RefreshStatusPanels();
}

void TOVMain::SpecialMarkersClick() {
  const auto chosen = SelectHxMrk->Choose();
  if (!chosen) return;
  EditSteps.Begin("Modify Special Hex Markers");
  EditSteps.NoteTables(G);
  // All the markers are set within one step, so a single undo takes back the whole choice. Each
  // marker's Entry is its index in the chosen list.
  for (const ov::SpecialMarker& m : ov::SpecialMarkers()) {
    ov::SetSpecialSymbol(Battle, m.Entry, (*chosen)[static_cast<size_t>(m.Entry)]);
  }
  EndEditStep();
  Front.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  DisplayMap();
}

QString TOVMain::SourceDialogFolder() const {
  // The first source is written among the player's own battles: the program's may not be written.
  if (!SourceFolder.isEmpty()) return SourceFolder;
  const QString own = QString::fromStdString(ov::OwnBattlesFolder(G));
  // The folder may not exist before the first source is written, and the dialog needs one to open
  // in.
  QDir().mkpath(own);
  return own;
}

void TOVMain::ExportSourceClick() {
  QString path = QFileDialog::getSaveFileName(this, "Export Source", SourceDialogFolder(), SourceFilter);
  if (path.isEmpty()) return;
  // A name typed without an extension gets one: "river" becomes "river.battle", while "river.txt"
  // stays as it is.
  if (QFileInfo(path).suffix().isEmpty()) path += ".battle";
  // Sources are read back where they were written.
  if (ov::ExportSource(G, Front, path.toStdString())) SourceFolder = QFileInfo(path).absolutePath();
}

void TOVMain::ImportSourceClick() {
  const QString path = QFileDialog::getOpenFileName(this, "Import Source", SourceDialogFolder(), SourceFilter);
  if (path.isEmpty()) return;
  // The folder is remembered as soon as a file is chosen, even if the import then fails. An export
  // remembers it only after succeeding.
  SourceFolder = QFileInfo(path).absolutePath();
  EditSteps.Begin("Import Source");
  EditSteps.NoteTables(G);
  const bool imported = ov::ImportSource(Battle, Front, path.toStdString());
  EndEditStep();
  if (imported) ShowEditRedraw({true, {}});
}

// Closes the open step. The scenario is marked as changed only when End returns true, and the mark
// is never taken away here; opening a scenario does that.
void TOVMain::EndEditStep() {
  if (EditSteps.End(G)) Battle.View.ScenarioDirty = true;
  RefreshEditorCommands();
  // Whatever the change was, the bar shows the hex under the mouse as it is now: after a
  // click, the hex clicked.
  const int32_t pointed = G.ValidHex(MouseHex) ? MouseHex : G.View.SelHex;
  if (G.ValidHex(pointed)) ShowHexBar(pointed);
}

void TOVMain::EditorUndoRedo(bool redo) {
  if (CurState != ov::WindowState::Editor) return;
  if (!(redo ? EditSteps.CanRedo() : EditSteps.CanUndo())) {
    Front.PlaySoundNo(17, ov::SoundMode::Async);
    return;
  }
  // A stroke in progress is given up, so that further mouse moves and the release do not act on
  // the map that undo or redo has just changed.
  DragHex = ov::NoHex;
  ShowEditRedraw(redo ? EditSteps.Redo(Battle) : EditSteps.Undo(Battle));
  // The step may have touched units, terrain classes or the map's size, so whatever was built from
  // them is refreshed: the unit cycles, the terrain window, and the size figures if they are on
  // show.
  RebuildUnitCycles();
  SelectTer->Reload();
  if (MapInfo->isVisible()) MapInfo->ShowFigures();
  RefreshEditorCommands();
}

// A whole redraw also invalidates the jump map and lays the window out again before drawing,
// because the map may have another size. Otherwise the listed hexes alone are redrawn.
void TOVMain::ShowEditRedraw(const ov::EditRedraw& r) {
  if (r.WholeMap) {
    JumpMap->Invalidate();
    LayOut();
    DisplayMap();
    return;
  }
  for (int32_t hex : r.Hexes) RedrawHex(hex);
}

void TOVMain::RefreshEditorCommands() {
  for (Cmd c : {Cmd::EditorUndo, Cmd::EditorRedo, Cmd::ClearMode}) {
    // An empty answer means that the rule has nothing to say about the command, which then keeps
    // its present state.
    if (const auto on = ov::EditorCommandEnabled(G, EditSteps, c)) SetCommandEnabled(c, *on);
  }
  // In a Qt menu the text after the tab stands in the shortcut column, so the key is shown there
  // without being set on the action.
  Action(Cmd::EditorUndo)
      ->setText(QString::fromStdString(ov::UndoCaption(EditSteps)) + "\t" +
                QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
  Action(Cmd::EditorRedo)
      ->setText(QString::fromStdString(ov::RedoCaption(EditSteps)) + "\t" + RedoKey.toString(QKeySequence::NativeText));
}

}  // namespace app
