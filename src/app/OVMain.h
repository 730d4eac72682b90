#pragma once
// TOVMain: the main window. It owns the one Game, the map view, the command and status
// panels, the message bars and the dialogs, and turns menu commands and clicks into core calls.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Manual.h"
#include "QtFrontend.h"
#include "SheetStaging.h"
#include "command/CommandStates.h"
#include "editor/EditHistory.h"
#include "editor/MapSize.h"
#include "files/Digest.h"
#include "orders/BattleStart.h"
#include "session/RecentGames.h"
#include "state/ComputerPace.h"
#include "state/Game.h"

class QAbstractButton;
class QImage;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QScrollBar;
class QShortcut;
class QTimer;
class QToolButton;

namespace ov {
struct UnitPanel;
}  // namespace ov

namespace app {

class MapRenderer;
class MapWindow;
class TJumpMap;
class TMapInfo;
class TNewMap;
class TCheckScenario;
class TSetVicHex;
class TModifyBattle;
class TSelectHxMrk;
class TAddBase;
class TAddLocation;
class TSelectTer;
class TNewGame;
class PhotoShow;
class SoundPlayer;
class TAboutMBld;
class TAirCom;
class TActionLog;
class TOVMsgBox;
class TSetDelay;
class TSplash;
class TTrnMes;
class TStats;
class TPBEMRpt;
class THandOverWarning;
class TVictory;
class TUntInHex;
class TSOrders;
class TAddUnit;
class TEdtUnt;
class TArmyGroups;
class TCombatTable;
class TEventHistory;

inline constexpr int CommandPanelWidth = 156;
inline constexpr int MinWindowWidth = 420;
inline constexpr int MinWindowHeight = 275;

class TOVMain : public QMainWindow {
  Q_OBJECT
 public:
  struct Options {
    bool SplashDialog = true;  // the start-up dialog when the window is first shown
    bool Photos = true;        // the photo slide show of the idle window
    bool OfferInterrupted = false;  // offers the battle a crash interrupted once the window is shown
    std::string AppDir;        // empty: found from the program's own folder
    std::string UserDir;       // the player's files; empty: found with AppDir, or AppDir when given
  };

  explicit TOVMain(const Options& options);
  ~TOVMain() override;

  ov::Game& Game() { return Battle; }
  QtFrontend& Fe() { return Front; }
  SoundPlayer& Sounds() { return *Sound; }

  // Commands: the menu item and the command-panel button (null when it has none).
  QAction* Action(ov::Cmd c) const { return Actions[static_cast<size_t>(c)]; }
  QAbstractButton* Button(ov::Cmd c) const { return Buttons[static_cast<size_t>(c)]; }
  void SetCommandEnabled(ov::Cmd c, bool on);
  bool CommandEnabled(ov::Cmd c) const;
  void RunCommand(ov::Cmd c);

  // Orders in play: the battle changes only through these. ApplyOrder is refused (false)
  // while a replay runs and when the order is.
  bool ApplyOrder(const ov::Order& o);
  // Keeps the battle in the player's autosaves when one of the player's side-turns has begun
  // since the side-turn (turn, side).
  void AutosaveIfSideTurnBegan(int32_t turn, int32_t side);
  // While an order, a battle's start or the computer's side-turn is at work, the window
  // paints and reads input, but only the commands that change no battle answer: the others
  // are disabled and the map's clicks refused until the work is done. Closing the window
  // then asks the work to stop at its next safe point (LeaveAsked), and the window closes
  // when it has.
  void HoldCommandsForWork();
  bool AtWork() const { return WorkLocked; }
  bool WorkUnderWay() const { return WorkDepth > 0; }
  bool LeaveAsked() const { return AbandonAsked; }
  void ShowComputerProgress(const QString& text, int done, int total);
  // Plays the rest of a computer's side-turn that was stopped part way.
  void ResumeComputer();
  // The action log of a loaded battle: where it stands and the file it came from.
  void LogLoadedBattle();
  // "Adjust Standing Orders": the side to move's attack threshold and advance after combat.
  void StandingOrdersClick();
  // The play commands follow the battle: enabled exactly when they would do something.
  void RefreshPlayCommands();
  void UndoClick();
  // "Replay Last Side-Turn": the other side's moves shown one by one; Escape ends it.
  void ReplayLastSideTurn();
  bool Replaying() const;
  // Escape was pressed during a replay: what is left of the order at work runs without waits.
  bool ReplayEnding() const { return ReplayEndAsked; }
  void EndReplay();
  // The move of a received hand-over file passes once its replay is over (or at once without one).
  void PassReceivedMove();
  // "Combat Results Table" and "Events": open beside the map, at any time, and follow the battle.
  void ShowCombatTable();
  void ShowEventHistory();
  void RefreshBattleWindows();

  // The map-click modes that choose a target (air missions, a repair, a relocation): the
  // command opens its mode, or leaves it when it is open; a left click gives its order.
  void TargetModeClick(int32_t mode);
  void LeaveTargetMode();
  void AirCommandClick();
  // The lists of a side's units, of the objectives and of the cities; a chosen entry leads
  // the map to its unit or hex.
  void OrderOfBattleClick(int32_t side);
  void ObjectivesClick(bool cities);
  // A unit symbol of the symbol set as the unit panel shows it (largest zoom, no mask).
  QImage UnitSymbolPicture(int32_t symbol) const;

  // The window states: no map with the splash picture, or a loaded map in editor or game mode.
  ov::WindowState State() const { return CurState; }
  void EnterNoMapState();
  void ApplyModeMenus(bool editor);
  void ShowSplashPicture();
  // The sheets of a symbol set being loaded.
  SheetStaging& Staging() { return StagedSheets; }

  // The full editor's menu.
  void SetProEditor(bool on);
  bool ProEditor() const { return ProEditorOn; }

  // The scenario editor: its file commands, its tools' clicks and drags on the map, and the
  // undo and redo of its changes.
  void CreateScenarioClick();
  void EditScenarioClick();
  // Opens the scenario at path in the editor; the caller has offered to save what it replaces.
  bool EditScenario(const std::string& path);
  bool SaveScenarioClick();
  bool SaveScenarioAsClick();
  void EditorUndoRedo(bool redo);
  const ov::EditHistory& Edits() const { return EditSteps; }
  // The editor's commands that follow the scenario: undo and redo with their captions, "Clear Mode".
  void RefreshEditorCommands();
  // The Editor and Edit menus show what the editor offers in this state with Pro Editor on or
  // off; what is not offered is hidden and off.
  void ShowEditorMenus();

  // The command panel on the right: open (156 pixels) or collapsed (1 pixel).
  void SetCommandPanelOpen(bool open);
  bool CommandPanelOpen() const { return PanelOpen; }

  // The command bar, the hex bar and the action log.
  void SetStatus(const QString& text, int kind);
  QString StatusText() const;
  QColor StatusColour() const;
  void LogLine(const QString& text);
  void SetProgress(int position, int max);
  void RefreshStatusPanels();
  void ShowUnitPanel(int32_t hex, int32_t unit);
  void ShowHexBar(int32_t hex);

  void ShowTurnMessage();
  // The map: a loaded scenario and symbol set are shown in editor or game mode.
  void MapOpened(bool forGame);
  MapRenderer& Renderer() { return *Map; }
  // Draws the visible part of the map and shows it; nothing without a map.
  void DisplayMap();
  void RedrawHex(int32_t hex);
  // The map window's area on the screen.
  QRect MapAreaOnScreen() const;
  // The saved settings were put in force and held the window's size and place.
  bool PlaceRestored() const { return GeometryRestored; }
  // Copies the visible part of the map buffer into the map window, centred when the map is
  // smaller than the window.
  void ShowMapWindow();
  // Where hex's cell lies in the map window.
  QPoint HexWindowPos(int32_t hex) const;
  void CenterOnHex(int32_t hex);
  void SetZoom(int32_t level);
  // "Zoom In" (+1) and "Zoom Out" (-1): the hex under mouse (a window position) stays where it
  // is; without one the selected unit stays in view, or the view keeps its centre.
  void ZoomStep(int step, std::optional<QPoint> mouse);
  // The game's zoom level has changed: the map buffer, scroll bars and zoom buttons follow it.
  void ZoomApplied();
  void UpdateZoomButtons();
  void ScrollRight(int32_t n);
  void ScrollLeft(int32_t n);
  void ScrollDown(int32_t n);
  void ScrollUp(int32_t n);
  void JumpClick();
  void NewGameClick();
  // Opens the battle at path and starts it with the game settings as they are.
  void BeginBattle(const std::string& path, const ov::BattleChoice& choice);
  // The File menu's games: saving, loading, and the recent games (at most five, most recent first).
  void SaveGameClick();
  void SaveGameAsClick();
  void LoadGameClick();
  // "Load PBEM Game": a hand-over file, checked, reported, and the other side's side-turn
  // replayed before the player's begins.
  void LoadPBEMClick();
  void LoadPBEMGame(const std::string& path);
  // End Turn; in a play-by-e-mail game it also writes the hand-over file.
  void EndTurnClick();
  // Loads the game at path; the caller has offered to save the battle it replaces.
  void LoadGame(const std::string& path);
  // At start: offers the battle a crash or a kill interrupted, and plays it on after "Yes".
  void OfferInterruptedBattle();
  // How the computer's moves are shown: Preferences' "Computer moves: ..." item, which names
  // the pace in use and changes to the next.
  ov::ComputerPace ComputerPace() const { return Pace; }
  void SetComputerPace(ov::ComputerPace pace);
  QAction* ComputerPaceItem() const { return PaceItem; }
  // Before the battle in play is left: asks to save it when it changed since it was last
  // saved; false when the player cancelled.
  bool OfferToSaveGame();
  void ShowRecentGames(const std::vector<std::string>& paths);
  QAction* RecentGameItem(int n) const { return RecentGameItems[static_cast<size_t>(n)]; }
  // How the manual and links are handed to the desktop (tests put their own).
  UrlOpener OpenUrl;
  bool PhotoShowRunning() const;
  void StopPhotoShow();

  // Widgets named as in the form, for the layout and for tests.
  MapWindow* MapWin = nullptr;
  QScrollBar* ScrollHorz = nullptr;
  QScrollBar* ScrollVert = nullptr;
  QToolButton* GPnlBtn = nullptr;
  QScrollArea* VGmePnl = nullptr;
  QFrame* HGmePnl = nullptr;
  QFrame* StsPnl = nullptr;
  QLabel* ScrPnl = nullptr;
  QLabel* TrnPnl = nullptr;
  QLabel* WthPnl = nullptr;
  QLabel* CmMdePnl = nullptr;
  QLabel* CommandLbl = nullptr;
  QFrame* ComBar = nullptr;
  QLabel* ComText = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* ComputerProgress = nullptr;
  QLabel* InfoBar = nullptr;
  // The unit panel inside StsPnl.
  QLabel* UntPic = nullptr;
  QLabel* SdePnl = nullptr;
  QLabel* UctPnl = nullptr;
  QLabel* GrpPnl = nullptr;
  QLabel* UntPnl = nullptr;
  QLabel* AtkPnl = nullptr;
  QLabel* DefPnl = nullptr;
  QLabel* LdrPnl = nullptr;
  QLabel* EfPnl = nullptr;
  QLabel* MovPnl = nullptr;
  QLabel* AAAPnl = nullptr;
  QLabel* DmoPnl = nullptr;
  QLabel* CSPnl = nullptr;
  QLabel* RailInd = nullptr;
  QLabel* AGSPnl = nullptr;
  QLabel* AMSPnl = nullptr;
  QMenu* EditorMenu = nullptr;

  // The dialogs, created once.
  TSplash* Splash = nullptr;
  TOVMsgBox* MsgBox = nullptr;
  TSetDelay* SetDelay = nullptr;
  TTrnMes* TrnMes = nullptr;
  TVictory* Victory = nullptr;
  TStats* Stats = nullptr;
  TPBEMRpt* PBEMRpt = nullptr;
  THandOverWarning* HandOverWarning = nullptr;
  TAboutMBld* AboutMBld = nullptr;
  TActionLog* ActionLog = nullptr;
  TJumpMap* JumpMap = nullptr;
  TNewGame* NewGame = nullptr;
  TUntInHex* UntInHex = nullptr;
  // The windows that only show the battle, made when first opened; they stay open beside the map.
  TCombatTable* CombatTableWin = nullptr;
  TEventHistory* EventsWin = nullptr;
  TAirCom* AirCom = nullptr;
  TNewMap* NewMap = nullptr;
  TMapInfo* MapInfo = nullptr;
  TSelectTer* SelectTer = nullptr;
  TCheckScenario* CheckScn = nullptr;
  TSetVicHex* SetVicHex = nullptr;
  TModifyBattle* ModifyBattle = nullptr;
  TSelectHxMrk* SelectHxMrk = nullptr;
  TSOrders* SOrders = nullptr;
  TAddBase* AddBase = nullptr;
  TAddLocation* AddLocation = nullptr;
  TAddUnit* AddUnit = nullptr;
  TEdtUnt* EdtUnt = nullptr;
  TArmyGroups* ArmyGroups = nullptr;

  // The editor's units: the unit editor of the Pro Editor setting opened on hex in mode 5 or
  // 8 (one undo step), and both sides' unit orders rebuilt after a change.
  void OpenUnitEditor(int32_t mode, int32_t hex);
  void RebuildUnitCycles();

  // The map's mouse in game mode: the hex bar, the unit panel and the odds as it moves;
  // select, move, attack or the units-in-hex list as it clicks.
  void MapMouseMove(QPoint pos);
  void MapMouseDown(QPoint pos, Qt::MouseButton button);
  // The hex the units-in-hex list shows, NoHex while it is closed.
  int32_t PopupHex() const { return ListHex; }
  // The keyboard's hex cursor in play: Enter shows it, the arrows then move it, Enter acts on
  // its hex as a left click would and Escape puts it away. NoHex while it is not shown.
  int32_t CursorHex() const { return KeyHex; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What the mouse pointing at hex shows in play: the hex bar, the unit panel, the odds.
  void PointAt(int32_t hex);
  // A left click on hex in play: a target, a selection, a move or an attack.
  void LeftClickInPlay(int32_t hex);
  // True when the key was the hex cursor's.
  bool HexCursorKey(const QKeyEvent* event);
  void ShowHexCursorAt(int32_t hex);
  // Every item of menu gets a letter of its own to choose it by.
  void GiveMnemonics(QMenu* menu);
  void HideHexCursor();
  // The cursor's frame follows the view.
  void PlaceHexCursorFrame();
  void FormCreate();
  void FormShow();
  void BuildMenus();
  void BuildPanels();
  void BuildUnitPanel();
  void ShowUnitPicture(const ov::UnitPanel& panel);
  void ToggleUnitsInHex(int32_t hex);
  void CloseUnitsInHex();
  void CloseUnitsInHexOnClick(int32_t hex, bool right);
  void SelectFromUnitsInHex(int32_t hex, int row);
  // Where hex's cell lies on the screen.
  QRect HexRectOnScreen(int32_t hex) const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void AddButton(ov::Cmd c, const char* name, const QString& caption, QWidget* parent);
  QAction* AddItem(QMenu* menu, ov::Cmd c);
  void Toggle(ov::Cmd c, int32_t& value, bool sound, bool redraw);
  void LayOut();
  void UpdateScrollBars();
  void ScrollBy(int32_t dcols, int32_t drows);
  void ScrollBarMoved(bool horizontal, int value);
  void MapWheel(QPoint pos, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  void HelpClick();
  void BuildEditor();
  void EditorCommand(ov::Cmd c);
  void ChooseEditorTool(ov::Cmd c);
  // A click of an editor tool; false when the hex is left to the clicks of play.
  bool EditorMouseDown(int32_t hex, Qt::MouseButton button);
  void EditorDrag(QPoint pos);
  void EditorMouseUp();
  void PaintHex(int32_t hex, bool remove);
  void FillClick(int32_t hex);
  // Cities, bridges and map text: their dialogs, and a click of their tools (false when
  // the click is not theirs).
  void BuildPlaces();
  bool PlacesMouseDown(int32_t hex, Qt::MouseButton button);
  void BaseClick(int32_t hex, int32_t mode);
  void MapTextClick(int32_t hex);
  void MapSizeClick(ov::MapEdgeOp op);
  void ExportSourceClick();
  // Where Export and Import Source open: where a source was last written or read, else the
  // player's own battles folder.
  QString SourceDialogFolder() const;
  void ScenarioSettingsClick();
  void SpecialMarkersClick();
  void ImportSourceClick();
  // The editor's unit commands and map clicks; false when c or the click is not theirs.
  void BuildUnitEditors();
  bool UnitCommand(ov::Cmd c);
  bool UnitMouseDown(int32_t hex, Qt::MouseButton button);
  void SetOrganizationClick();
  // The stack commands and the tool-less left click in the editor; false when c or the
  // click is not theirs.
  bool EditorStackCommand(ov::Cmd c);
  bool EditorSelectClick(int32_t hex, Qt::MouseButton button);
  // Closes the open editor step; a kept step marks the scenario changed.
  void EndEditStep();
  void ShowEditRedraw(const ov::EditRedraw& r);
  // Before the scenario or game on the screen is replaced: false when the player cancelled.
  bool OfferToSaveWork();
  // The save dialog of an untitled scenario; empty when cancelled.
  std::string ChooseScenarioSavePath();
  // The save dialog of a game; empty when cancelled.
  std::string ChooseGameSavePath();
  void BuildRecentGameItems(QMenu* fileMenu);
  // Stops the photo slide show; without a map the splash picture comes back.
  void EndPhotoShow();
  void AboutClick();
  void UndoShortcut();
  // A key of a greyed play command: the refusal sound and the reason in the command bar.
  bool SayWhyGreyed(const QKeyEvent* event);
  void ReplayStep();
  void TargetClick(int32_t hex);
  // After an order: the open target mode follows the battle, or closes.
  void RefreshTargetMode();
  void ShowTargetCursor();
  // Marks a call that may run orders, a battle's start or the computer's side-turn; the last
  // one to end gives the commands back, and closes the window when that was asked meanwhile.
  class WorkScope {
   public:
    explicit WorkScope(TOVMain& w) : W(w) { ++W.WorkDepth; }
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

   private:
    TOVMain& W;
  };
  void EndWork();

  // The one battle. The window reads it through G; it is changed only by orders
  // (ApplyOrder), the file and editor commands, and the view (View()).
  ov::Game Battle;
  const ov::Game& G = Battle;
  // While a replay runs, G holds the replayed battle and this one the battle in play.
  std::unique_ptr<ov::Game> LiveBattle;
  std::vector<ov::Order> ReplayOrders;
  size_t ReplayNext = 0;
  std::array<bool, ov::CmdCount> EnabledBeforeReplay{};
  QTimer* ReplayTimer = nullptr;
  QShortcut* ReplayEscape = nullptr;
  std::optional<ov::Digest> MoveToPass;  // a received file's move, passed when its replay is over
  QtFrontend Front;
  SheetStaging StagedSheets;
  std::unique_ptr<SoundPlayer> Sound;
  std::unique_ptr<MapRenderer> Map;
  PhotoShow* Photos = nullptr;
  Options Opts;
  ov::ComputerPace Pace = ov::ComputerPace::WatchEachMove;
  QAction* PaceItem = nullptr;
  std::array<QAction*, ov::CmdCount> Actions{};
  std::array<QAbstractButton*, ov::CmdCount> Buttons{};
  QAction* RecentGamesSeparator = nullptr;
  std::array<QAction*, ov::MaxRecentGames> RecentGameItems{};
  std::vector<std::string> RecentGamePaths;
  ov::WindowState CurState = ov::WindowState::NoMap;
  QColor StatusCol = Qt::white;
  bool ProEditorOn = false;
  bool PanelOpen = true;
  bool Closing = false;
  bool Activated = false;
  bool Shown = false;
  bool GeometryRestored = false;
  bool Scrolling = false;     // a scroll bar change is being handled
  bool JumpPlaced = false;    // the jump map was placed since the last layout
  int32_t MouseHex = -1;      // the hex under the mouse when the map last reported it; -1 forces a new look
  int32_t ListHex = ov::NoHex;
  int32_t KeyHex = ov::NoHex;
  ov::EditHistory EditSteps;
  int32_t DragHex = ov::NoHex;  // the last hex a drag painted, NoHex when no drag paints
  QString SourceFolder;  // where Export and Import Source last wrote or read; empty: the player's "Battles"
  int WorkDepth = 0;            // calls under way that may run orders
  bool WorkLocked = false;      // the commands are held for the work under way
  bool AbandonAsked = false;    // the window was closed while the work went on
  bool ReplayEndAsked = false;  // the replay was ended while one of its orders was at work
  std::array<bool, ov::CmdCount> EnabledBeforeWork{};
  // The commands of the Editor and Edit menus, and the state each command was last given
  // before the menus' offer was applied (a command starts enabled).
  std::array<bool, ov::CmdCount> InEditorMenus{};
  std::array<bool, ov::CmdCount> GivenState = [] {
    std::array<bool, ov::CmdCount> all{};
    all.fill(true);
    return all;
  }();
};

}  // namespace app
