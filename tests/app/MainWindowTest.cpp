/*
 * Builds the main window in a temporary directory and checks what it offers in three states: no
 * map, the editor and a game. The states are switched directly, with ApplyModeMenus(true) for the
 * editor, ApplyModeMenus(false) for a game and EnterNoMapState for neither, so no battle is opened
 * and only the menus, buttons and panels are tested. Menus are flattened to text lines and
 * compared whole, while enabled states are compared with a table read one column at a time. Tests
 * share nothing but these helpers and the table: each makes its own directory and window, and must
 * enter the state it needs before it triggers a command.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "AppFixture.h"
#include "MapWindow.h"

namespace {

using app::TOVMain;
using ov::Cmd;
using apptest::MakeWindow;
using apptest::TempAppDir;

// Works on a copy because QString::remove changes the string in place. Only the "&" marks go:
// trailing spaces and a tab followed by a key name stay, so "&Undo\tCtrl+Z" becomes "Undo\tCtrl+Z"
// and the expected captions must spell them out.
QString PlainText(const QString& text) {
  QString t = text;
  return t.remove('&');
}

// The menu as the player reads it: "-" for a separator, submenus indented by "> "; hidden
// items are left out.
QStringList Lines(const QMenu* menu, const QString& indent = QString()) {
  QStringList lines;
  for (QAction* a : menu->actions()) {
    // Tests the action's own flag, which holds whether or not the menu is open on screen. The test
    // comes first, so a hidden submenu drops out together with its contents.
    if (!a->isVisible()) continue;
    // Separators next to each other are not merged: two visible ones in a row give two "-" lines,
    // even where a menu on screen would draw them as one.
    if (a->isSeparator()) {
      lines << indent + "-";
    } else if (a->menu() != nullptr) {
      lines << indent + PlainText(a->text());
      // The indent grows by one "> " a level, so an item two submenus deep would read "> > Item".
      // The submenu's own caption is added before its items, at the outer indent.
      lines << Lines(a->menu(), indent + "> ");
    } else {
      lines << indent + PlainText(a->text());
    }
  }
  return lines;
}

// Compares the menus as whole lists, so an added, missing, renamed or moved item fails the test.
// Captions that carry a value, such as "Map Overlay: Off", also fix the settings a new window
// starts with.
TEST(MainWindow, MenusHoldEveryCommandWithItsCaption) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  QStringList titles;
  // Titles are taken without asking whether they are visible, which is why "Editor" is expected
  // here although that menu is hidden until the full editor is switched on.
  for (QAction* a : w->menuBar()->actions()) titles << PlainText(a->text());
  EXPECT_EQ(titles, QStringList({"File", "Edit", "Command", "Standing Orders", "Battle", "Army", "Air Power", "Display",
                                 "Preferences", "Editor", "Help"}));
  // Looks a menu up by its object name, not its caption, so a title that changes with the mode
  // does not matter. The name must exist, as Lines uses the pointer without a test.
  auto menu = [&](const char* name) { return Lines(w->menuBar()->findChild<QMenu*>(name)); };
  // The new directory holds no saved game, so the items for recent games are hidden and do not
  // appear between the fixed ones.
  EXPECT_EQ(menu("FileMenu"),
            QStringList({"New Game", "-", "Save Game", "Save Game As...", "Load Game", "Load PBEM Game", "-", "Exit"}));
  // The space after "Resolve Attacks" is part of the caption and must match, as must the tab and
  // key in "Undo Move".
  EXPECT_EQ(menu("CommandMenu"),
            QStringList({"Resolve Attacks ", "Command Mode: Stack", "Undo Move\tCtrl+Z", "-", "Board Rail System",
                         "Leave Rail System",
                         "-", "Demolitions", "Engineering", "-", "End Turn"}));
  EXPECT_EQ(menu("StandingOrdersMenu"), QStringList({"Adjust Standing Orders", "-", "Air Force Adjutant",
                                                     "Ground Force Adjutant", "Hold Unit(s)"}));
  EXPECT_EQ(menu("BattleMenu"),
            QStringList({"War Room Statistics", "Terrain Objective Status", "Cities", "-", "Replay Last Side-Turn",
                         "-", "Combat Results Table", "Events", "Turn Track"}));
  EXPECT_EQ(menu("ArmyMenu"),
            QStringList({"Bring To Top", "> Leaders", "> HQs", "> Air", "-", "German Order of Battle",
                         "Soviet Order of Battle", "-", "Next Unit", "Previous Unit", "Next Unit In Hex"}));
  EXPECT_EQ(menu("AirPowerMenu"),
            QStringList({"Air Command", "-", "Air Superiority", "Air To Ground Support", "Operational Bombing",
                         "Air Reconnaissance", "-", "Relocate AirWing"}));
  EXPECT_EQ(menu("DisplayMenu"),
            QStringList({"Units: On", "Formation Display: On", "HQ C/S Net Display: Off", "Cities: On",
                         "Map Overlay: Off", "Map Text: On", "Victory Objectives: On", "-", "Zoom In",
                         "Zoom Out", "Display Jump Map", "-", "Toggle Action Log", "Center Unit On Map", "-",
                         "AI Display Level: 2", "-", "Supply Marks: On", "Moved Marks: On",
                         "Attack Marks: On", "Hold Marks: On", "Blown Bridge Marks: On",
                         "HQ Radius: On"}));
  // The window starts without a map, so the command panel starts collapsed.
  EXPECT_EQ(menu("PreferencesMenu"),
            QStringList({"Command Panel: Off", "Detail Move: On", "Message Delay", "Sound: On", "-",
                         "Pro Editor: Off", "Computer moves: Watch each move"}));
  // The editor's menus as the full editor shows them; without it, see TheEditorOffersWhatItsMenusShow.
  w->SetProEditor(true);
  EXPECT_EQ(menu("EditMenu"), QStringList({"Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z"}));
  // The two "-" in a row before "Clear Mode" are expected, since Lines keeps both.
  EXPECT_EQ(menu("EditorMenu"),
            QStringList({"Create Scenario", "Edit Scenario", "Save Scenario", "Save Scenario As...", "-",
                         "Export Source...", "Import Source...", "Check Scenario", "-",
                         "Scenario Settings", "Terrain", "> Place Primary Terrain", "> Fill Primary Terrain",
                         "> Place Secondary Terrain", "> -", "> Set Hex Value", "> -", "> Add/Modify Cities",
                         "> Add/Remove Air Fields", "> Add/Modify Bridges", "> Add/Modify Rail Bridges",
                         "> Add/Remove Fortifications", "> Add Bomb/Demo Damage", "> Adjust Map Size", "Army",
                         "> Add/Modify Units", "> Add/Modify Reinforcements ", "> Move Units", "> Deactivate Units",
                         "> Set Organization", "-", "Modify Special Hex Markers", "Add/Modify Map Text", "-", "-",
                         "Clear Mode"}));
  EXPECT_EQ(menu("HelpMenu"), QStringList({"Help", "-", "About Ordavin"}));
}

TEST(MainWindow, EditorMenuIsHiddenUntilTheFullEditorIsSwitchedOn) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  // The menu's action stands for its title in the menu bar. Asking the QMenu itself would only
  // tell whether it is popped open.
  EXPECT_FALSE(w->EditorMenu->menuAction()->isVisible());
  w->SetProEditor(true);
  EXPECT_TRUE(w->EditorMenu->menuAction()->isVisible());
  EXPECT_EQ(PlainText(w->EditorMenu->title()), "Pro Editor");
  // These three stay hidden even though the menu that holds the editor's commands is now shown;
  // they belong to the editor without its full tools.
  for (Cmd c : {Cmd::ModifyUnits, Cmd::MoveUnits, Cmd::RemoveUnits}) EXPECT_FALSE(w->Action(c)->isVisible());
  EXPECT_TRUE(w->Action(Cmd::CreateScenario)->isVisible());
}

// Every command with its enabled state in the three window states, as the table of the mode
// menus gives them for the full editor: menu item and button alike.
struct StateCase {
  Cmd Id;
  // Expected enabled state in each window state. Rows are filled by position, so the order of
  // these three must not change: {Cmd::DetailMove, true, false, true} means on without a map, off
  // in the editor, on in a game.
  bool NoMap, Editor, Game;
};
// A command whose work is still to come is off in every state; the commands of play that
// depend on the battle follow it (PlayWindowTest), here the window holds no battle.
const StateCase StateCases[] = {
    {Cmd::SaveScenarioAs, false, true, false},    {Cmd::ScenarioSettings, false, true, false},
    {Cmd::EditorTerrain, false, true, false},     {Cmd::PlacePrimaryTerrain, false, true, false},
    {Cmd::FillPrimaryTerrain, false, true, false}, {Cmd::AdjustMapSize, false, true, false},
    {Cmd::CreateScenario, true, true, true},      {Cmd::EditScenario, true, true, true},
    {Cmd::EditorUndo, false, false, false},       {Cmd::ProEditor, true, true, true},
    {Cmd::CheckScenario, false, true, false},     {Cmd::ImportSource, false, true, false},    {Cmd::EditorArmy, false, true, false},
    {Cmd::SpecialHexMarkers, false, true, false}, {Cmd::MapTextEdit, false, true, false},
    {Cmd::ResolveAttacks, false, false, true},
    {Cmd::BoardRail, false, false, true},         {Cmd::LeaveRail, false, false, true},
    {Cmd::Demolitions, false, false, true},       {Cmd::Engineering, false, false, true},
    {Cmd::EndTurn, false, false, true},           {Cmd::AdjustStandingOrders, false, false, true},
    {Cmd::NextUnit, false, false, true},          {Cmd::PrevUnit, false, false, true},
    {Cmd::AirCommand, false, false, true},        {Cmd::AirSuperiority, false, false, true},
    {Cmd::AirGroundSupport, false, false, true},  {Cmd::OperationalBombing, false, false, true},
    {Cmd::AirRecon, false, false, true},          {Cmd::RelocateAirWing, false, false, true},
    {Cmd::FormationDisplay, false, false, true},  {Cmd::CSNetDisplay, false, false, true},
    {Cmd::CommandMode, false, true, true},        {Cmd::WarRoom, false, true, true},
    {Cmd::TerrainObjectives, false, true, true},  {Cmd::CityList, false, true, true},
    {Cmd::BringToTop, false, true, true},         {Cmd::OrderOfBattle1, false, true, true},
    {Cmd::LeadersToTop, false, true, true},       {Cmd::HQsToTop, false, true, true},
    {Cmd::AirToTop, false, true, true},
    {Cmd::OrderOfBattle2, false, true, true},     {Cmd::NextUnitInHex, false, true, true},
    {Cmd::UnitDisplay, false, true, true},        {Cmd::CityDisplay, false, true, true},
    {Cmd::MapOverlay, false, true, true},         {Cmd::MapText, false, true, true},
    {Cmd::JumpMap, false, true, true},            {Cmd::CenterUnit, false, true, true},
    {Cmd::VicObjDisplay, false, true, true},      {Cmd::AIDisplayLevel, false, false, true},
    {Cmd::DetailMove, true, false, true},         {Cmd::MessageDelay, true, false, true},
    {Cmd::CommandPanel, false, false, true},      {Cmd::AirAdjutant, false, false, false},
    {Cmd::GroundAdjutant, false, false, false},   {Cmd::HoldUnits, false, false, false},
    {Cmd::SaveGame, false, false, false},         {Cmd::NewGame, true, true, true},
    {Cmd::LoadGame, true, true, true},            {Cmd::Exit, true, true, true},
    {Cmd::ActionLog, true, true, true},           {Cmd::Sound, true, true, true},
    {Cmd::About, true, true, true},               {Cmd::LoadPBEMGame, true, true, true},
    {Cmd::AddCities, false, true, false},         {Cmd::AddBridges, false, true, false},
    {Cmd::AddRailBridges, false, true, false},
};

// The column is a pointer to member that picks which of the three flags to expect: with
// &StateCase::Editor the EndTurn row gives false, with &StateCase::Game it gives true. EXPECT is
// used rather than ASSERT, so one run reports all the rows that differ. A command without a row in
// the table goes unchecked here.
void ExpectStates(TOVMain& w, bool StateCase::*column, const char* state) {
  for (const StateCase& c : StateCases) {
    const bool want = c.*column;
    const QString caption = PlainText(w.Action(c.Id)->text());
    EXPECT_EQ(w.Action(c.Id)->isEnabled(), want) << state << ": menu " << caption.toStdString();
    // Not every command has a button, and a null result skips the check; the menu action is
    // required for each row.
    if (QAbstractButton* b = w.Button(c.Id)) {
      EXPECT_EQ(b->isEnabled(), want) << state << ": button " << b->objectName().toStdString();
    }
  }
}

// Takes one window through no map, editor, game and back to no map. The last pass shows that
// EnterNoMapState undoes what the game state switched on, which a fresh window could not show.
TEST(MainWindow, CommandStatesFollowTheWindowState) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  // The table describes the full editor. Without this switch its tools, such as ScenarioSettings,
  // would be off in the editor and their rows would fail.
  w->SetProEditor(true);
  ExpectStates(*w, &StateCase::NoMap, "no map");
  // SaveScenario has no row in the table, so it is checked by hand here and again in the game
  // state.
  EXPECT_FALSE(w->Action(Cmd::SaveScenario)->isEnabled());
  EXPECT_FALSE(w->VGmePnl->isVisible());
  EXPECT_FALSE(w->ScrollHorz->isVisible());
  EXPECT_FALSE(w->GPnlBtn->isVisible());

  w->Game().ScnPath.clear();
  // True selects the editor's states, false those of a game.
  w->ApplyModeMenus(true);
  ExpectStates(*w, &StateCase::Editor, "editor");
  EXPECT_TRUE(w->VGmePnl->isVisible());
  EXPECT_TRUE(w->GPnlBtn->isVisible());

  w->ApplyModeMenus(false);
  ExpectStates(*w, &StateCase::Game, "game");
  EXPECT_FALSE(w->Action(Cmd::SaveScenario)->isEnabled());

  w->EnterNoMapState();
  ExpectStates(*w, &StateCase::NoMap, "no map again");
}

// "Modify Units", "Move Units" and "Remove Units" are the editor's without its full tools: they
// and the Edit menu stay in reach when Pro Editor is switched off in the editor, and the full
// tools, hidden then, are off.
TEST(MainWindow, TheEditorOffersWhatItsMenusShow) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  QMenu* edit = w->menuBar()->findChild<QMenu*>("EditMenu");
  // SaveScenarioAs is offered with and without the full tools, unlike the other three, which is
  // why the loop over the withheld commands names those three instead of using this list.
  const Cmd plain[] = {Cmd::ModifyUnits, Cmd::MoveUnits, Cmd::RemoveUnits, Cmd::SaveScenarioAs};
  const Cmd full[] = {Cmd::CreateScenario, Cmd::ScenarioSettings, Cmd::EditorTerrain, Cmd::PlacePrimaryTerrain,
                      Cmd::EditorArmy, Cmd::SpecialHexMarkers, Cmd::MapTextEdit};
  // This and the next helper are not opposites: a command that is visible but disabled, or hidden
  // but enabled, is neither offered nor withheld, and fails whichever of the two is expected.
  auto offered = [&](Cmd c) { return w->Action(c)->isVisible() && w->Action(c)->isEnabled(); };
  auto withheld = [&](Cmd c) { return !w->Action(c)->isVisible() && !w->Action(c)->isEnabled(); };

  w->SetProEditor(true);
  w->ApplyModeMenus(true);
  for (Cmd c : full) EXPECT_TRUE(offered(c)) << PlainText(w->Action(c)->text()).toStdString();
  for (Cmd c : {Cmd::ModifyUnits, Cmd::MoveUnits, Cmd::RemoveUnits}) EXPECT_TRUE(withheld(c));

  // ApplyModeMenus is not called again, so SetProEditor has to refresh the menus, the title and
  // the enabled states for the current mode by itself.
  w->SetProEditor(false);
  EXPECT_TRUE(w->EditorMenu->menuAction()->isVisible());
  EXPECT_EQ(PlainText(w->EditorMenu->title()), "Editor");
  EXPECT_TRUE(edit->menuAction()->isVisible());
  for (Cmd c : plain) EXPECT_TRUE(offered(c)) << PlainText(w->Action(c)->text()).toStdString();
  for (Cmd c : full) EXPECT_TRUE(withheld(c)) << PlainText(w->Action(c)->text()).toStdString();

  // A game hides the editor's menus without the full editor; switching it on brings back the
  // commands a game leaves on.
  w->ApplyModeMenus(false);
  EXPECT_FALSE(w->EditorMenu->menuAction()->isVisible());
  EXPECT_FALSE(edit->menuAction()->isVisible());
  EXPECT_TRUE(withheld(Cmd::CreateScenario));
  w->SetProEditor(true);
  EXPECT_TRUE(offered(Cmd::CreateScenario));
  EXPECT_TRUE(offered(Cmd::EditScenario));
}

// Compares pointers, so the widget found by its object name must be the very one the window keeps
// for the command, not a second button that looks the same.
TEST(MainWindow, EveryCommandButtonSharesItsMenuCommand) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  const std::pair<const char*, Cmd> pairs[] = {
      {"SB_AtkRes", Cmd::ResolveAttacks},   {"SB_CmndMode", Cmd::CommandMode},  {"SB_Entrain", Cmd::BoardRail},
      {"SB_XTrain", Cmd::LeaveRail},        {"SB_Demolitions", Cmd::Demolitions}, {"SB_Engineering", Cmd::Engineering},
      {"SB_XTurn", Cmd::EndTurn},           {"SB_AirAdj", Cmd::AirAdjutant},    {"SB_GrndAdj", Cmd::GroundAdjutant},
      {"SB_HldAdj", Cmd::HoldUnits},        {"SB_WarRoom", Cmd::WarRoom},       {"SB_NextUnit", Cmd::NextUnit},
      {"SB_PrevUnit", Cmd::PrevUnit},       {"SB_NextHexUnit", Cmd::NextUnitInHex}, {"SB_AirCom", Cmd::AirCommand},
      {"SB_AirSuper", Cmd::AirSuperiority}, {"SB_ATGSup", Cmd::AirGroundSupport}, {"SB_OpBomb", Cmd::OperationalBombing},
      {"SB_AirRecon", Cmd::AirRecon},       {"SB_Overlay", Cmd::MapOverlay},    {"SB_ZoomIn", Cmd::ZoomIn},
      {"SB_ZoomOut", Cmd::ZoomOut},         {"SB_Jump", Cmd::JumpMap},          {"SB_CenterUnit", Cmd::CenterUnit},
      {"GPnlBtn", Cmd::CommandPanel},
  };
  for (const auto& [name, cmd] : pairs) {
    auto* button = w->findChild<QAbstractButton*>(name);
    // Stops the test at a missing button, because the lines below use the pointer.
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button, w->Button(cmd)) << name;
    EXPECT_FALSE(button->toolTip().isEmpty()) << name << " has a hint";
  }
  const std::pair<const char*, const char*> captions[] = {{"SB_XTurn", "END TURN"},   {"SB_AirCom", "Air Com"},
                                                          {"SB_AirSuper", "Superiority"}, {"SB_ATGSup", "Support"},
                                                          {"SB_OpBomb", "Op Bombing"}, {"SB_AirRecon", "Recon"}};
  for (const auto& [name, caption] : captions) {
    // No null test is needed, as these six names are also in the list above, where a missing one
    // has already ended the test. The text is compared as it stands, so a "&" in it would fail.
    EXPECT_EQ(w->findChild<QAbstractButton*>(name)->text(), caption);
  }
}

// Checks both ways to a size that is too small: asked for when the window is made, and set on it
// later. The first may end up larger than the minimum, the second must land exactly on it.
TEST(MainWindow, KeepsItsMinimumSize) {
  TempAppDir dir;
  auto w = MakeWindow(dir, QSize(300, 200));
  EXPECT_GE(w->width(), app::MinWindowWidth);
  EXPECT_GE(w->height(), app::MinWindowHeight);
  w->resize(100, 100);
  QTest::qWait(10);
  EXPECT_EQ(w->size(), QSize(app::MinWindowWidth, app::MinWindowHeight));
}

TEST(MainWindow, CollapsedCommandPanelWidensTheMapByThePanelWidth) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  // The panel's command is enabled only in a game, so this state has to come before the command
  // and the button are used.
  w->ApplyModeMenus(false);
  w->SetCommandPanelOpen(true);
  // Lets the layout settle before the width is read; the same wait follows the collapse below.
  QTest::qWait(10);
  const int open = w->MapWin->width();
  w->RunCommand(Cmd::CommandPanel);
  QTest::qWait(10);
  EXPECT_FALSE(w->CommandPanelOpen());
  EXPECT_EQ(w->VGmePnl->width(), 1);
  // A collapsed panel keeps a width of 1 instead of 0, so the map gains one less than the panel's
  // full width: a panel of 200 would give it 199.
  EXPECT_EQ(w->MapWin->width(), open + app::CommandPanelWidth - 1);
  EXPECT_EQ(PlainText(w->Action(Cmd::CommandPanel)->text()), "Command Panel: Off");
  QTest::mouseClick(w->GPnlBtn, Qt::LeftButton);
  EXPECT_TRUE(w->CommandPanelOpen());
  EXPECT_EQ(PlainText(w->Action(Cmd::CommandPanel)->text()), "Command Panel: On");
}

TEST(MainWindow, DisplaySwitchesRewriteTheirCaptionsAndFlags) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  // Triggering a disabled action does nothing, and some of these switches, FormationDisplay and
  // CSNetDisplay among them, are enabled only in a game.
  w->ApplyModeMenus(false);
  struct Case {
    Cmd Id;
    // Names the field of the view state that the command flips, so one loop can read a different
    // flag for each case.
    int32_t ov::ViewState::*Flag;
    const char* Off;
    const char* On;
  };
  const Case cases[] = {
      {Cmd::UnitDisplay, &ov::ViewState::UnitDisplay, "Units: Off", "Units: On"},
      {Cmd::CityDisplay, &ov::ViewState::CityDisplay, "Cities: Off", "Cities: On"},
      {Cmd::MapText, &ov::ViewState::MapTextDisplay, "Map Text: Off", "Map Text: On"},
      {Cmd::FormationDisplay, &ov::ViewState::FormationDisplay, "Formation Display: Off", "Formation Display: On"},
      {Cmd::VicObjDisplay, &ov::ViewState::VicObjDisplay, "Victory Objectives: Off", "Victory Objectives: On"},
      {Cmd::DetailMove, &ov::ViewState::DetailMove, "Detail Move: Off", "Detail Move: On"},
      {Cmd::Sound, &ov::ViewState::SoundOn, "Sound: Off", "Sound: On"},
  };
  // Each switch in the list starts on, so the first trigger must give 0 and the second 1, which
  // also leaves the view as it was. A switch that starts off would fail at once and belongs below
  // the loop.
  for (const Case& c : cases) {
    w->Action(c.Id)->trigger();
    EXPECT_EQ(w->Game().View.*c.Flag, 0) << c.Off;
    EXPECT_EQ(PlainText(w->Action(c.Id)->text()), c.Off);
    w->Action(c.Id)->trigger();
    EXPECT_EQ(w->Game().View.*c.Flag, 1) << c.On;
    EXPECT_EQ(PlainText(w->Action(c.Id)->text()), c.On);
  }
  // The switches that start off.
  w->Action(Cmd::MapOverlay)->trigger();
  EXPECT_EQ(w->Game().View.HexOverlay, 1);
  EXPECT_EQ(PlainText(w->Action(Cmd::MapOverlay)->text()), "Map Overlay: On");
  // Switched on from the menu and off with the button, which shows that both drive the same flag
  // and that the caption follows either.
  QTest::mouseClick(w->Button(Cmd::MapOverlay), Qt::LeftButton);
  EXPECT_EQ(w->Game().View.HexOverlay, 0);
  EXPECT_EQ(PlainText(w->Action(Cmd::MapOverlay)->text()), "Map Overlay: Off");
  w->Action(Cmd::CSNetDisplay)->trigger();
  EXPECT_EQ(PlainText(w->Action(Cmd::CSNetDisplay)->text()), "HQ C/S Net Display: On");
}

// The first window is made before the picture file exists and must be black; it is gone before the
// second, made after the file is added, which must show it.
TEST(MainWindow, IdleWindowShowsTheSplashPictureCentredOrStaysDark) {
  TempAppDir dir;
  {
    auto dark = MakeWindow(dir);
    const QImage& picture = dark->MapWin->Picture();
    EXPECT_EQ(picture.size(), dark->MapWin->size());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::black));
  }
  dir.AddPicture("bmps", "SPLASH.BMP", QSize(200, 100), QColor(200, 40, 40));
  auto w = MakeWindow(dir);
  const QImage& picture = w->MapWin->Picture();
  const QPoint centre(picture.width() / 2, picture.height() / 2);
  EXPECT_EQ(picture.pixelColor(centre), QColor(200, 40, 40));
  // A picture 200 wide, centred and not scaled, reaches 100 pixels to either side of the middle,
  // so 101 away is just outside it and must be black.
  EXPECT_EQ(picture.pixelColor(centre.x() - 101, centre.y()), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(centre.x() + 101, centre.y()), QColor(Qt::black));
  EXPECT_FALSE(w->HGmePnl->isVisible());
  apptest::Screenshot(w.get(), "idle-window");
}

// No turns have been played, so there is nothing to ask about saving and the window closes at
// once.
TEST(MainWindow, ExitClosesTheWindow) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  w->Action(Cmd::Exit)->trigger();
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
