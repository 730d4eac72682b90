// The main window's menus, its command dispatch and the display and preference switches.

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string_view>

#include "ActionLog.h"
#include "Latin1.h"
#include "Manual.h"
#include "OVMain.h"
#include "SelectTer.h"
#include "SetDelay.h"
#include "Stats.h"
#include "Theme.h"
#include "TurnTrackWindow.h"
#include "command/BusyCommands.h"
#include "command/Mnemonics.h"
#include "command/Selection.h"
#include "command/SelectionCommands.h"
#include "orders/TargetModes.h"
#include "session/OrderCommands.h"
#include "turn/MapMarks.h"
#include "turn/TurnSequence.h"

namespace app {

using ov::Cmd;

namespace {

// What a menu holds: commands, separators and one level of submenus.
struct MenuLine {
  // On a submenu line the command is not run: its caption titles the submenu, and its slot in
  // Actions holds the submenu's heading.
  Cmd Id;
  // One value per line, so a line cannot both open a submenu and ask for a separator above it.
  int Kind;  // 0 item, 1 separator before it, 2 opens a submenu, 3 last item of the submenu
};
constexpr int Item = 0, SepBefore = 1, SubMenu = 2, SubEnd = 3;

// Title carries the & that marks the menu's letter. Name becomes the object name, by which
// BuildMenus and ShowEditorMenus single out certain menus, so renaming one here means changing it
// there as well. Lines does not own its entries; the braces in the constant table below give it an
// array that lives as long as the table.
struct MenuLayout {
  const char* Title;
  const char* Name;
  std::initializer_list<MenuLine> Lines;
};

// Menus and lines appear in the order written. Lines after a SubMenu go into that submenu up to
// and including the SubEnd line: in the Army menu BringToTop takes LeadersToTop, HQsToTop and
// AirToTop, and OrderOfBattle1 is back in the Army menu. With the SubEnd left out, the rest of the
// menu would land in the submenu. List a command once, as Actions keeps one action for each.
const MenuLayout Menus[] = {
    {"&File", "FileMenu",
     {{Cmd::NewGame, Item}, {Cmd::SaveGame, SepBefore}, {Cmd::SaveGameAs, Item}, {Cmd::LoadGame, Item},
      {Cmd::LoadPBEMGame, Item}, {Cmd::Exit, SepBefore}}},
    {"E&dit", "EditMenu", {{Cmd::EditorUndo, Item}, {Cmd::EditorRedo, Item}}},
    {"&Command", "CommandMenu",
     {{Cmd::ResolveAttacks, Item}, {Cmd::CommandMode, Item}, {Cmd::UndoMove, Item}, {Cmd::BoardRail, SepBefore},
      {Cmd::LeaveRail, Item},
      {Cmd::Demolitions, SepBefore}, {Cmd::Engineering, Item}, {Cmd::EndTurn, SepBefore}}},
    {"&Standing Orders", "StandingOrdersMenu",
     {{Cmd::AdjustStandingOrders, Item}, {Cmd::AirAdjutant, SepBefore}, {Cmd::GroundAdjutant, Item},
      {Cmd::HoldUnits, Item}}},
    {"&Battle", "BattleMenu",
     {{Cmd::WarRoom, Item}, {Cmd::TerrainObjectives, Item}, {Cmd::CityList, Item}, {Cmd::ReplaySideTurn, SepBefore},
      {Cmd::CombatResultsTable, SepBefore}, {Cmd::BattleEvents, Item}, {Cmd::TurnTrack, Item}}},
    {"&Army", "ArmyMenu",
     {{Cmd::BringToTop, SubMenu}, {Cmd::LeadersToTop, Item}, {Cmd::HQsToTop, Item}, {Cmd::AirToTop, SubEnd},
      {Cmd::OrderOfBattle1, SepBefore}, {Cmd::OrderOfBattle2, Item}, {Cmd::NextUnit, SepBefore},
      {Cmd::PrevUnit, Item}, {Cmd::NextUnitInHex, Item}}},
    {"Air &Power", "AirPowerMenu",
     {{Cmd::AirCommand, Item}, {Cmd::AirSuperiority, SepBefore}, {Cmd::AirGroundSupport, Item},
      {Cmd::OperationalBombing, Item}, {Cmd::AirRecon, Item}, {Cmd::RelocateAirWing, SepBefore}}},
    {"&Display", "DisplayMenu",
     {{Cmd::UnitDisplay, Item}, {Cmd::FormationDisplay, Item}, {Cmd::CSNetDisplay, Item}, {Cmd::CityDisplay, Item},
      {Cmd::MapOverlay, Item}, {Cmd::MapText, Item}, {Cmd::VicObjDisplay, Item}, {Cmd::ZoomIn, SepBefore},
      {Cmd::ZoomOut, Item}, {Cmd::JumpMap, Item}, {Cmd::ActionLog, SepBefore}, {Cmd::CenterUnit, Item},
      {Cmd::AIDisplayLevel, SepBefore}, {Cmd::SupplyMarks, SepBefore}, {Cmd::MovedMarks, Item},
      {Cmd::AttackMarks, Item}, {Cmd::HoldMarks, Item}, {Cmd::BlownBridgeMarks, Item}, {Cmd::HQRadiusMarks, Item}}},
    {"P&references", "PreferencesMenu",
     {{Cmd::CommandPanel, Item}, {Cmd::DetailMove, Item}, {Cmd::MessageDelay, Item}, {Cmd::Sound, Item},
      {Cmd::ProEditor, SepBefore}}},
    {"&Editor", "EditorMenu",
     {{Cmd::CreateScenario, Item}, {Cmd::EditScenario, Item}, {Cmd::SaveScenario, Item},
      {Cmd::SaveScenarioAs, Item}, {Cmd::ExportSource, SepBefore}, {Cmd::ImportSource, Item},
      {Cmd::CheckScenario, Item}, {Cmd::ScenarioSettings, SepBefore}, {Cmd::EditorTerrain, SubMenu},
      {Cmd::PlacePrimaryTerrain, Item}, {Cmd::FillPrimaryTerrain, Item}, {Cmd::PlaceSecondaryTerrain, Item},
      {Cmd::SetHexValue, SepBefore}, {Cmd::AddCities, SepBefore}, {Cmd::AddAirFields, Item},
      {Cmd::AddBridges, Item}, {Cmd::AddRailBridges, Item}, {Cmd::AddFortifications, Item},
      {Cmd::AddBombDamage, Item}, {Cmd::AdjustMapSize, SubEnd},
      {Cmd::EditorArmy, SubMenu}, {Cmd::AddUnits, Item}, {Cmd::AddReinforcements, Item}, {Cmd::PlaceUnits, Item},
      {Cmd::DeactivateUnits, Item}, {Cmd::SetOrganization, SubEnd}, {Cmd::SpecialHexMarkers, SepBefore},
      {Cmd::MapTextEdit, Item}, {Cmd::ModifyUnits, SepBefore}, {Cmd::MoveUnits, Item}, {Cmd::RemoveUnits, Item},
      {Cmd::ClearMode, SepBefore}}},
    {"&Help", "HelpMenu", {{Cmd::Help, Item}, {Cmd::About, SepBefore}}},
};

// The key a command's menu item gets from AddItem. The standard keys are looked up by Qt for the
// platform, so their real keys can differ between desktops.
QKeySequence ShortcutOf(Cmd c) {
  switch (c) {
    case Cmd::NewGame: return QKeySequence::New;
    case Cmd::SaveGame: return QKeySequence::Save;
    // Spelled out: the desktop's standard key for it is missing under a plain X server.
    case Cmd::SaveGameAs: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    case Cmd::LoadGame: return QKeySequence::Open;
    case Cmd::Exit: return QKeySequence::Quit;
    // BuildMenus later replaces the two zoom keys with longer lists that begin with these same
    // standard keys.
    case Cmd::ZoomIn: return QKeySequence::ZoomIn;
    case Cmd::ZoomOut: return QKeySequence::ZoomOut;
    case Cmd::JumpMap: return QKeySequence(Qt::CTRL | Qt::Key_J);
    case Cmd::ActionLog: return QKeySequence(Qt::CTRL | Qt::Key_L);
    case Cmd::CenterUnit: return QKeySequence(Qt::CTRL | Qt::Key_U);
    case Cmd::NextUnit: return QKeySequence(Qt::Key_N);
    case Cmd::PrevUnit: return QKeySequence(Qt::SHIFT | Qt::Key_N);
    case Cmd::Help: return QKeySequence::HelpContents;
    case Cmd::ProEditor: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    case Cmd::EndTurn: return QKeySequence(Qt::CTRL | Qt::Key_E);
    // An empty sequence means no key. UndoMove ends up here on purpose: its key belongs to the
    // window, and a second owner of Ctrl+Z would make the key ambiguous to Qt, which then triggers
    // neither action.
    default: return {};
  }
}

}  // namespace

// Makes the item, files it under its command and routes it to RunCommand. The menu item and its
// key thus take the same path and meet the same checks there.
QAction* TOVMain::AddItem(QMenu* menu, Cmd c) {
  // The caption is passed with its length, so it need not end in a null character.
  auto* action = menu->addAction(QString::fromUtf8(ov::CommandCaption(c).data(),
                                                   static_cast<qsizetype>(ov::CommandCaption(c).size())));
  action->setShortcut(ShortcutOf(c));
  // Ctrl+Z is the window's own shortcut, which also explains a refused undo; the menu shows it.
  if (c == Cmd::UndoMove) action->setText(action->text() + "\t" + QKeySequence(QKeySequence::Undo).toString());
  action->setShortcutContext(Qt::WindowShortcut);
  // From here on Action(c) finds the item; enabling, captions and visibility all go through this
  // slot.
  Actions[static_cast<size_t>(c)] = action;
  connect(action, &QAction::triggered, this, [this, c] { RunCommand(c); });
  return action;
}

// Builds the menu bar from the table. It has to run before SetComputerPace, SetProEditor or
// ShowEditorMenus are called from elsewhere, since these use PaceItem, EditorMenu and the Actions
// slots without a test. The letters are given last, when the items and their captions are in
// place.
void TOVMain::BuildMenus() {
  for (const MenuLayout& menuDef : Menus) {
    QMenu* menu = menuBar()->addMenu(menuDef.Title);
    menu->setObjectName(menuDef.Name);
    QMenu* target = menu;
    // The string_view makes this a comparison of characters; two bare char pointers would be
    // compared by address.
    const bool editorMenus = std::string_view(menuDef.Name) == "EditorMenu" || std::string_view(menuDef.Name) == "EditMenu";
    for (const MenuLine& line : menuDef.Lines) {
      // Submenu headings are recorded too, so ShowEditorMenus hides and shows them like the
      // commands.
      InEditorMenus[static_cast<size_t>(line.Id)] = editorMenus;
      // The separator goes where the item goes: above SetHexValue it is inside the terrain
      // submenu, while above OrderOfBattle1, which follows a SubEnd, it is in the Army menu
      // itself.
      if (line.Kind == SepBefore) target->addSeparator();
      if (line.Kind == SubMenu) {
        const auto caption = ov::CommandCaption(line.Id);
        target = menu->addMenu(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
        // The heading stands in for the command's action, so hiding or disabling it does the same
        // to the way into the submenu. It is not connected to RunCommand.
        Actions[static_cast<size_t>(line.Id)] = target->menuAction();
        continue;
      }
      AddItem(target, line.Id);
      // Done after the item is added, because the SubEnd line is itself still part of the submenu.
      if (line.Kind == SubEnd) target = menu;
    }
    if (std::string_view(menuDef.Name) == "EditorMenu") EditorMenu = menu;
    if (std::string_view(menuDef.Name) == "FileMenu") BuildRecentGameItems(menu);
    if (std::string_view(menuDef.Name) == "PreferencesMenu") {
      // A preference of the window, not a battle command: it answers while the computer moves.
      PaceItem = menu->addAction(QString());
      PaceItem->setObjectName("ComputerMovesItem");
      // Pace is read at the click and not when the connection is made, so each click steps on from
      // the pace then in force.
      connect(PaceItem, &QAction::triggered, this, [this] { SetComputerPace(ov::NextComputerPace(Pace)); });
      // Sets no new pace but fills in the item's empty caption, which GiveMnemonics needs to
      // choose a letter from.
      SetComputerPace(Pace);
    }
  }
  // The search goes down through the children, so submenus are included, and each menu gets its
  // letters independently of the others.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    GiveMnemonics(menu);
    // Only items given a tip of their own show one: a greyed play command's reason.
    menu->setToolTipsVisible(true);
  }
  // The zoom keys also work without the shift key and on the keypad.
  Action(Cmd::ZoomIn)->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
  Action(Cmd::ZoomOut)->setShortcuts({QKeySequence::ZoomOut, QKeySequence(Qt::Key_Minus)});
}

// Gives the menu's items letters that are chosen together from their captions, and keeps each
// letter on its item when the caption changes later.
void TOVMain::GiveMnemonics(QMenu* menu) {
  std::vector<QAction*> items;
  std::vector<std::string> captions;
  for (QAction* a : menu->actions()) {
    // The recent games are named by their paths, which mark no letter.
    if (a->isSeparator() || a->objectName().startsWith("RecentGame")) continue;
    items.push_back(a);
    captions.push_back(a->text().toStdString());
  }
  // The letters answer the captions by position, so items and captions must skip the same actions.
  // A letter of 0 means that none was found for the item.
  const std::vector<char> letters = ov::ChooseMnemonics(captions);
  for (size_t i = 0; i < items.size(); ++i) {
    QAction* a = items[i];
    const char letter = letters[i];
    if (letter == 0) continue;
    // Captures by value, as the connection below outlives this call. Setting the text emits
    // changed, which runs this again; the comparison ends that round once the caption already
    // bears its mark.
    auto mark = [a, letter] {
      const std::string text = a->text().toStdString();
      const std::string marked = ov::MarkMnemonic(text, letter);
      if (marked != text) a->setText(QString::fromStdString(marked));
    };
    mark();
    // Captions that follow the game (switches, command mode) keep their letter.
    connect(a, &QAction::changed, this, mark);
  }
}

// The new caption arrives without its letter; the changed signal connected in GiveMnemonics puts
// it back.
void TOVMain::SetComputerPace(ov::ComputerPace pace) {
  Pace = pace;
  const std::string_view caption = ov::ComputerPaceCaption(pace);
  PaceItem->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

// The switch is stored first because ShowEditorMenus reads it. Only the menu's title changes here,
// while its object name stays.
void TOVMain::SetProEditor(bool on) {
  ProEditorOn = on;
  EditorMenu->setTitle(on ? "&Pro Editor" : "&Editor");
  const auto caption = ov::ToggleCaption(Cmd::ProEditor, on);
  Action(Cmd::ProEditor)->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  ShowEditorMenus();
}

// Brings the editor's menus into line with ProEditorOn and CurState, so it has to be called again
// after either changes.
void TOVMain::ShowEditorMenus() {
  // The editor's menus stay while a battle is in the editor, so that its commands stay in reach.
  const bool shown = ProEditorOn || CurState == ov::WindowState::Editor;
  EditorMenu->menuAction()->setVisible(shown);
  menuBar()->findChild<QMenu*>("EditMenu")->menuAction()->setVisible(shown);
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<Cmd>(i);
    if (!InEditorMenus[static_cast<size_t>(i)]) continue;
    Action(c)->setVisible(ov::EditorMenuOffers(c, ProEditorOn, CurState));
    // Applies the last request again under the new conditions. A command asked for while its menu
    // did not offer it was kept off; once offered, it comes on here without its caller asking
    // twice.
    SetCommandEnabled(c, GivenState[static_cast<size_t>(i)]);
  }
}

// Takes a caller's wish and works out the state to show. The wish itself is kept in GivenState
// before the conditions cut it down: if on is asked for a command not offered now, GivenState
// holds true while the action goes off.
void TOVMain::SetCommandEnabled(Cmd c, bool on) {
  GivenState[static_cast<size_t>(c)] = on;
  // A command whose work is still to come stays off, whatever enables it; so does one that
  // the editor's menus do not offer now.
  on = on && ov::CommandBuilt(c) &&
       (!InEditorMenus[static_cast<size_t>(c)] || ov::EditorMenuOffers(c, ProEditorOn, CurState));
  // While work is under way the command keeps the state it is given for afterwards.
  if (WorkLocked) {
    // This holds the state after the conditions above, not the bare wish.
    EnabledBeforeWork[static_cast<size_t>(c)] = on;
    if (!ov::AnswersWhileBusy(c)) return;
  }
  // A command may have a menu item, a button, both or neither.
  if (QAction* a = Action(c)) a->setEnabled(on);
  if (QAbstractButton* b = Button(c)) b->setEnabled(on);
}

// Tells what the action shows at this moment, which can differ from the wish in GivenState. A
// command without an action counts as off.
bool TOVMain::CommandEnabled(Cmd c) const {
  const QAction* a = Action(c);
  return a != nullptr && a->isEnabled();
}

// Any value other than 0 becomes 0, and 0 becomes 1. The caption is taken after the flip, so it
// matches the new state, and the map is drawn last so that it shows it.
void TOVMain::Toggle(Cmd c, int32_t& value, bool sound, bool redraw) {
  value = value != 0 ? 0 : 1;
  const auto caption = ov::ToggleCaption(c, value != 0);
  Action(c)->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  if (sound) Front.PlaySoundNo(1, ov::SoundMode::Async);
  if (redraw) DisplayMap();
}

// The one way in for commands. The order matters: the replay and busy checks come before anything
// is touched, then the editor's stack and the map markers may take the command, and the switch
// handles the rest.
void TOVMain::RunCommand(Cmd c) {
  // While a replay shows the other side's moves the battle is not the one in play.
  if (Replaying() && c != Cmd::Exit) return;
  // A shortcut or a button pressed while work is under way must not reach the battle.
  if (WorkLocked && !ov::AnswersWhileBusy(c)) {
    Front.PlaySoundNo(17, ov::SoundMode::Async);
    if (G.Play.AIPlaying != 0 && G.Play.CurSide == G.Set.ComputerSide) SetStatus(Latin1(ov::WhyNotDuringComputerTurn(c)), 3);
    return;
  }
  ov::ViewState& v = Battle.View;
  MouseHex = -1;  // a command may change what the mouse points at
  CloseUnitsInHex();
  if (CurState == ov::WindowState::Editor && EditorStackCommand(c)) return;
  // A result of 0 means that the command switches no marker and goes on to the switch below.
  if (const int32_t marker = ov::MarkerOfCommand(c); marker != 0) {
    // Flips this marker's bit and leaves the others: with a marker of 4, MapMarkers goes from 5 to
    // 1, and the next time from 1 back to 5.
    v.MapMarkers ^= marker;
    const auto caption = ov::ToggleCaption(c, (v.MapMarkers & marker) != 0);
    Action(c)->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    Front.PlaySoundNo(1, ov::SoundMode::Async);
    DisplayMap();
    return;
  }
  switch (c) {
    case Cmd::Exit:
      // Set before close(), which delivers the close event before it returns.
      Closing = true;
      close();
      break;
    case Cmd::Help: HelpClick(); break;
    case Cmd::About: AboutClick(); break;
    case Cmd::MessageDelay: SetDelay->exec(); break;
    case Cmd::WarRoom: Stats->exec(); break;
    case Cmd::CombatResultsTable: ShowCombatTable(); break;
    case Cmd::BattleEvents: ShowEventHistory(); break;
    case Cmd::TurnTrack: {
      TTurnTrack track(G, Front, this);
      track.exec();
      // Looked at after the dialog has ended; an invalid hex leaves the view where it is.
      if (G.ValidHex(track.Chosen())) CenterOnHex(track.Chosen());
      break;
    }
    case Cmd::ActionLog: ActionLog->Toggle(MapAreaOnScreen()); break;
    case Cmd::UnitDisplay: Toggle(c, v.UnitDisplay, true, true); break;
    case Cmd::CityDisplay: Toggle(c, v.CityDisplay, true, true); break;
    case Cmd::MapText: Toggle(c, v.MapTextDisplay, false, true); break;
    case Cmd::MapOverlay: Toggle(c, v.HexOverlay, true, true); break;
    case Cmd::CSNetDisplay: Toggle(c, v.CSNetDisplay, true, true); break;
    case Cmd::VicObjDisplay: Toggle(c, v.VicObjDisplay, false, true); break;
    case Cmd::DetailMove: Toggle(c, v.DetailMove, true, false); break;
    case Cmd::FormationDisplay:
      // No redraw is asked for here, because the formation's marks must be worked out from the new
      // setting before the map is drawn.
      Toggle(c, v.FormationDisplay, true, false);
      // Off clears the marks; on marks the selection's formation at once.
      ov::MarkFormationHexes(Battle, Battle.Play.SelUnit);
      DisplayMap();
      break;
    case Cmd::Sound: Toggle(c, v.SoundOn, true, false); break;
    case Cmd::CommandPanel:
      SetCommandPanelOpen(!PanelOpen);
      Front.PlaySoundNo(1, ov::SoundMode::Async);
      break;
    case Cmd::ClearMode:
      // The mode is left and zeroed before the refresh, so that the editor's commands are set for
      // no mode.
      LeaveTargetMode();
      v.EditorMode = 0;
      SelectTer->hide();
      RefreshEditorCommands();
      break;
    case Cmd::AirGroundSupport:
    case Cmd::OperationalBombing:
    case Cmd::AirRecon:
    case Cmd::Engineering:
    case Cmd::RelocateAirWing: TargetModeClick(ov::TargetModeOfCommand(c)); break;
    case Cmd::AirCommand: AirCommandClick(); break;
    case Cmd::OrderOfBattle1: OrderOfBattleClick(1); break;
    case Cmd::OrderOfBattle2: OrderOfBattleClick(2); break;
    case Cmd::TerrainObjectives: ObjectivesClick(false); break;
    case Cmd::CityList: ObjectivesClick(true); break;
    case Cmd::AdjustStandingOrders: StandingOrdersClick(); break;
    case Cmd::AirAdjutant:
    case Cmd::GroundAdjutant:
      LeaveTargetMode();
      // The result is dereferenced at once, so a command may join this case, or the other cases
      // like it, only if OrderOfCommand has an order for it.
      ApplyOrder(*ov::OrderOfCommand(G, c));
      break;
    case Cmd::HoldUnits:
    case Cmd::AirSuperiority:
      LeaveTargetMode();
      ApplyOrder(*ov::OrderOfCommand(G, c));
      break;
    case Cmd::ZoomIn:
      // With no mouse position the zoom keeps the selected unit in place if it is in view, else
      // the centre.
      ZoomStep(+1, std::nullopt);
      break;
    case Cmd::ZoomOut:
      ZoomStep(-1, std::nullopt);
      break;
    case Cmd::JumpMap: JumpClick(); break;
    case Cmd::NewGame: NewGameClick(); break;
    case Cmd::SaveGame: SaveGameClick(); break;
    case Cmd::SaveGameAs: SaveGameAsClick(); break;
    case Cmd::LoadGame: LoadGameClick(); break;
    case Cmd::LoadPBEMGame: LoadPBEMClick(); break;
    case Cmd::CenterUnit: ov::CentreSelectedUnit(G, Front); break;
    case Cmd::UndoMove: UndoClick(); break;
    case Cmd::ReplaySideTurn: ReplayLastSideTurn(); break;
    case Cmd::CommandMode:
      // In the editor the mode changes no battle and needs no order.
      if (CurState != ov::WindowState::Game) {
        ov::ToggleCommandMode(Battle, Front);
        RefreshPlayCommands();
        break;
      }
      [[fallthrough]];
    case Cmd::LeadersToTop:
    case Cmd::HQsToTop:
    case Cmd::AirToTop:
    case Cmd::NextUnit:
    case Cmd::PrevUnit:
    case Cmd::NextUnitInHex:
    case Cmd::BoardRail:
    case Cmd::LeaveRail:
    case Cmd::ResolveAttacks:
    case Cmd::Demolitions:
      // In a game CommandMode arrives here too, by the fall-through above, and is carried out as
      // an order like the rest.
      ApplyOrder(*ov::OrderOfCommand(G, c));
      break;
    case Cmd::EndTurn:
      Front.PlaySoundNo(1, ov::SoundMode::Async);
      EndTurnClick();
      break;
    case Cmd::AIDisplayLevel:
      ov::CycleAIZoom(Battle);
      // Read after the step, so the caption names the new level.
      Action(c)->setText(QString::fromStdString(ov::AIDisplayLevelCaption(G)));
      Front.PlaySoundNo(1, ov::SoundMode::Async);
      break;
    // A command without a case of its own ends here, so a new play command needs a case above or
    // it is handed to the editor.
    default: EditorCommand(c); break;
  }
}

void TOVMain::HelpClick() { OpenManual(G, Front, OpenUrl); }

}  // namespace app
