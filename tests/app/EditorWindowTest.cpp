// The scenario editor driven through its own menus, dialogs and clicks: a battle made from
// nothing, painted, grown, taken back and saved, and an existing battle opened for editing.

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "MapMouse.h"
#include "CheckScenario.h"
#include "MapInfo.h"
#include "MapWindow.h"
#include "ModifyBattle.h"
#include "NewMap.h"
#include "RecordingFrontend.h"
#include "SelectHxMrk.h"
#include "SelectTer.h"
#include "SetVicHex.h"
#include "command/HexBar.h"
#include "rules/HexGrid.h"
#include "files/ScenarioFile.h"
#include "mapview/MapGeometry.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::AddDefaultSet;
using apptest::ClickHex;
using apptest::DragOver;
using apptest::Plain;
using apptest::RowNamed;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;

using apptest::AnswerFileDialog;

// The switch is thrown both ways: on by its keyboard shortcut, off again by triggering the same
// action.
TEST(EditorWindow, TheProEditorSwitchShowsTheEditorsMenus) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  // The menu is found by its object name and exists while the switch is off. Visibility is read
  // from its menuAction, because a QMenu widget itself is visible only while popped up.
  QMenu* edit = w->menuBar()->findChild<QMenu*>("EditMenu");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->menuAction()->isVisible());
  EXPECT_EQ(Plain(w->Action(Cmd::ProEditor)->text()), "Pro Editor: Off");
  EXPECT_TRUE(w->Action(Cmd::ProEditor)->isEnabled());
  // The key goes to the window rather than to the action, so this also fails if Ctrl+Shift+E is no
  // longer bound to the switch.
  QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(w->ProEditor());
  EXPECT_TRUE(edit->menuAction()->isVisible());
  EXPECT_TRUE(w->EditorMenu->menuAction()->isVisible());
  EXPECT_EQ(Plain(w->Action(Cmd::ProEditor)->text()), "Pro Editor: On");
  // Without a map only the commands that open one do something.
  EXPECT_TRUE(w->Action(Cmd::CreateScenario)->isEnabled());
  EXPECT_TRUE(w->Action(Cmd::EditScenario)->isEnabled());
  // These commands need a map or a running tool, so they stay disabled although the editor's menus
  // are now shown.
  for (Cmd c :
       {Cmd::SaveScenario, Cmd::SaveScenarioAs, Cmd::EditorTerrain, Cmd::EditorUndo, Cmd::EditorRedo, Cmd::ClearMode}) {
    EXPECT_FALSE(w->Action(c)->isEnabled()) << ov::CommandCaption(c);
  }
  w->Action(Cmd::ProEditor)->trigger();
  EXPECT_FALSE(w->EditorMenu->menuAction()->isVisible());
}

// One long session in which each step works on the map the earlier steps left, so steps cannot be
// reordered freely. Hexes are numbered row by row, row * 14 + column: hex 15 is row 1, column 1,
// and hex 58 is row 4, column 2.
TEST(EditorWindow, BuildsPaintsGrowsTakesBackAndSavesANewBattle) {
  TempAppDir dir;
  AddDefaultSet(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->SetProEditor(true);
  const ov::Game& g = w->Game();

  // Create Scenario: the dialog refuses a battle without a name, then makes a 12 x 14 map.
  QStringList refusals;
  // The answer is queued before the command is triggered, because the trigger does not return
  // until the modal dialog is closed.
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TNewMap*>(modal);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->HexLbl->text(), "Total Hexes: 2275");
    // The refusal box opens inside the OK click below, so its own answer has to be queued first.
    // The dialog survives the refusal and is then filled in and accepted by the second OK.
    OnNextModal([&](QWidget* box) {
      refusals << box->findChild<QLabel*>("Label1")->text();
      static_cast<QDialog*>(box)->accept();
    });
    d->OKBtn->click();
    d->SNam->setText("Narew Crossing");
    d->RowUpDn->setValue(12);
    d->ColUpDn->setValue(14);
    d->TrnUpDn->setValue(500);  // beyond the range: held at 300
    EXPECT_EQ(d->TrnUpDn->value(), 300);
    d->TrnUpDn->setValue(12);
    d->History->setPlainText("A river to hold.");
    apptest::Screenshot(d, "editor-new-map");
    d->OKBtn->click();
  });
  w->Action(Cmd::CreateScenario)->trigger();
  EXPECT_EQ(refusals, QStringList{"You must enter a scenario name."});
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  EXPECT_EQ(g.Hdr.MapRows, 12);
  EXPECT_EQ(g.Hdr.MapCols, 14);
  EXPECT_EQ(g.Hdr.MaxTurns, 12);
  EXPECT_TRUE(w->windowTitle().contains("[Editor]"));
  EXPECT_FALSE(w->Action(Cmd::SaveScenario)->isEnabled());  // untitled
  EXPECT_TRUE(w->Action(Cmd::SaveScenarioAs)->isEnabled());
  // Creating the map is not itself a step that can be undone, yet the battle counts as changed
  // because it exists only in memory.
  EXPECT_FALSE(w->Action(Cmd::EditorUndo)->isEnabled());
  EXPECT_TRUE(g.View.ScenarioDirty);

  // Place Primary Terrain: the palette stays open beside the map; a click and a drag paint.
  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  // The mode number tells the tools apart: 1 places primary terrain, 3 fills it, and 0 means no
  // tool.
  EXPECT_EQ(g.View.EditorMode, 1);
  EXPECT_EQ(w->StatusText(), "Place Primary Terrain");
  ASSERT_TRUE(w->SelectTer->isVisible());
  EXPECT_EQ(w->SelectTer->windowTitle(), "Editor: Primary Terrain");
  EXPECT_FALSE(w->SelectTer->Button1->isVisible());
  EXPECT_TRUE(w->Action(Cmd::ClearMode)->isEnabled());
  const int rough = RowNamed(w->SelectTer->TerList, "Rough");
  ASSERT_GE(rough, 0);
  // Choosing a row is enough to arm the tool: it sets the selected symbol that the next map click
  // paints, and the class box follows. No OK is needed.
  w->SelectTer->TerList->setCurrentRow(rough);
  EXPECT_EQ(g.View.SelSymbol, ov::defsym::SymRough);
  EXPECT_EQ(w->SelectTer->TerClass->currentText(), "Rough");
  apptest::Screenshot(w->SelectTer, "editor-terrain-palette");
  ClickHex(*w, 15);
  EXPECT_EQ(g.Hex(15).TerPrime, ov::defsym::SymRough);
  EXPECT_TRUE(w->Action(Cmd::EditorUndo)->isEnabled());
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Place Primary Terrain\tCtrl+Z");
  // The step count is taken after the single click, so the comparison below measures the drag
  // alone.
  const size_t before = w->Edits().Steps();
  // The path runs through row 2, columns 2 to 4, and then down to row 3, column 4, which is 3 * 14
  // + 4 = 46.
  DragOver(*w, {30, 31, 32, 46});
  for (int32_t hex : {30, 31, 32, 46}) EXPECT_EQ(g.Hex(hex).TerPrime, ov::defsym::SymRough) << hex;
  EXPECT_EQ(w->Edits().Steps(), before + 1);  // one stroke, one step
  apptest::ScreenshotWith(w.get(), w->SelectTer, "editor-painted");

  // Ctrl+Z takes the stroke back, Ctrl+Shift+Z gives it again.
  // The window's keys also work while its palette beside the map is the active window.
  w->SelectTer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->SelectTer));
  // The key is sent to the palette, not to the main window, so the shortcut has to work from
  // there.
  QTest::keyClick(w->SelectTer, Qt::Key_Z, Qt::ControlModifier);
  // Ground 0 is what the new map had before painting. All four hexes go back together, while hex
  // 15 keeps its ground because its click was an earlier step of its own.
  for (int32_t hex : {30, 31, 32, 46}) EXPECT_EQ(g.Hex(hex).TerPrime, 0) << hex;
  EXPECT_EQ(g.Hex(15).TerPrime, ov::defsym::SymRough);
  EXPECT_EQ(Plain(w->Action(Cmd::EditorRedo)->text()), "Redo Place Primary Terrain\tCtrl+Shift+Z");
  // The main window is made active again, and waited for, so that the redo shortcut is tried from
  // there too.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // Hex 46 was the last hex of the drag, so its return shows that the redo reached the stroke's
  // end.
  EXPECT_EQ(g.Hex(46).TerPrime, ov::defsym::SymRough);

  // Fill Primary Terrain: the palette opens beside the map as for placing, and the map takes
  // the click at once; the fill asks whether to keep it.
  w->Action(Cmd::FillPrimaryTerrain)->trigger();
  EXPECT_EQ(g.View.EditorMode, 3);
  app::TSelectTer* palette = w->SelectTer;
  EXPECT_TRUE(palette->isVisible());
  // A modal palette would block the map, and the click on hex 0 below would never arrive.
  EXPECT_FALSE(palette->isModal());
  EXPECT_EQ(palette->windowTitle(), "Editor: Primary Terrain Fill");
  EXPECT_TRUE(palette->Button3->isVisible());
  palette->TerList->setCurrentRow(RowNamed(palette->TerList, "Marsh"));
  apptest::Screenshot(palette, "editor-fill-palette");
  QString question;
  // The question comes up while the map click is still being handled, so the answer must be
  // waiting beforehand. The screenshot is taken with the question still open, before "No" takes
  // the fill back.
  OnNextModal([&](QWidget* box) {
    question = box->findChild<QLabel*>("Label1")->text();
    apptest::Screenshot(w.get(), "editor-filled");
    box->findChild<QPushButton*>("nobtn")->click();
  });
  ClickHex(*w, 0);
  EXPECT_EQ(question, "Keep terrain fill changes?");
  EXPECT_EQ(g.Hex(0).TerPrime, 0);  // "No" leaves the map as it was
  // The same fill again, this time accepted; accepting the box counts as keeping the change.
  OnNextModal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
  ClickHex(*w, 0);
  EXPECT_EQ(g.Hex(0).TerPrime, ov::defsym::SymMarsh);
  EXPECT_EQ(g.Hex(15).TerPrime, ov::defsym::SymRough);  // another ground bounds the fill
  // Hex 167 is the last one, 12 * 14 - 1, in the corner opposite hex 0. The fill has therefore
  // spread over the whole map and around the rough hexes.
  EXPECT_EQ(g.Hex(167).TerPrime, ov::defsym::SymMarsh);

  // Place Secondary Terrain: a road added, a second added over it, the top one removed by a right click.
  w->Action(Cmd::PlaceSecondaryTerrain)->trigger();
  EXPECT_EQ(w->SelectTer->windowTitle(), "Editor: Secondary Terrain");
  EXPECT_TRUE(w->SelectTer->TPBtn->isVisible());
  EXPECT_EQ(w->SelectTer->TPBtn->text(), "Add Terrain Mode");
  const int road = RowNamed(w->SelectTer->TerList, "Major Road 3-6");
  ASSERT_GE(road, 0);
  // The chosen row sets the class and the side boxes as well. Sides are named from 1 but indexed
  // from 0, so the road "3-6" ticks Sides[2] and Sides[5].
  w->SelectTer->TerList->setCurrentRow(road);
  EXPECT_EQ(w->SelectTer->TerClass->currentText(), "Major Road");
  EXPECT_TRUE(w->SelectTer->Sides[2]->isChecked());
  EXPECT_TRUE(w->SelectTer->Sides[5]->isChecked());
  EXPECT_FALSE(w->SelectTer->Sides[0]->isChecked());
  apptest::Screenshot(w->SelectTer, "editor-secondary-palette");
  DragOver(*w, {57, 58, 59});
  // An unused layer holds NoHex. The first symbol goes into layer 0 and the next into layer 1, so
  // layer 1 is still free for the overlay placed below.
  EXPECT_NE(g.Hex(58).TerLayer[0], ov::NoHex);
  w->SelectTer->TerList->setCurrentRow(RowNamed(w->SelectTer->TerList, "Light Forest Overlay"));
  ClickHex(*w, 58);
  EXPECT_NE(g.Hex(58).TerLayer[1], ov::NoHex);
  // The right click empties only the highest used layer: the overlay in layer 1 goes and the road
  // in layer 0 stays. The removal is an undo step with its own caption, not an undo of the
  // placing.
  ClickHex(*w, 58, Qt::RightButton);
  EXPECT_EQ(g.Hex(58).TerLayer[1], ov::NoHex);
  EXPECT_NE(g.Hex(58).TerLayer[0], ov::NoHex);
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Remove Secondary Terrain\tCtrl+Z");

  // The flag tools: an airfield and a fortification, each a click.
  w->Action(Cmd::AddAirFields)->trigger();
  // The flag tools have no symbol to choose, so switching to one puts the palette away.
  EXPECT_FALSE(w->SelectTer->isVisible());
  EXPECT_EQ(w->StatusText(), "Add/Remove Air Fields");
  ClickHex(*w, 60);
  EXPECT_EQ(g.Hex(60).AirField, 1);
  w->Action(Cmd::AddFortifications)->trigger();
  ClickHex(*w, 61);
  EXPECT_EQ(g.Hex(61).Fort, 1);
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Add/Remove Fortifications\tCtrl+Z");
  apptest::Screenshot(w.get(), "editor-features");

  // Scenario Settings: the length and the names, refused without a name.
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TModifyBattle*>(modal);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SNam->text(), "Narew Crossing");
    EXPECT_EQ(d->History->toPlainText(), "A river to hold.");
    EXPECT_TRUE(d->SideA->isEnabled());
    // Clearing just one of the two faction names is enough for a refusal.
    d->SideB->clear();
    QString refused;
    // As with the new map, the refusal box opens within the OK click and needs its answer queued
    // first; the settings dialog stays open for the correction.
    OnNextModal([&](QWidget* box) {
      refused = box->findChild<QLabel*>("Label1")->text();
      static_cast<QDialog*>(box)->accept();
    });
    d->OKBtn->click();
    EXPECT_EQ(refused, "You must enter both faction names.");
    d->SideB->setText("Red Army");
    d->TrnUpDn->setValue(20);
    EXPECT_EQ(d->TrnLbl->text(), "Max Turns: 20");
    apptest::Screenshot(d, "editor-settings");
    d->OKBtn->click();
  });
  w->Action(Cmd::ScenarioSettings)->trigger();
  // The trigger has returned, so the dialog is closed and its values are in the battle. The length
  // and the name are taken over under one undo step, and the menu caption is built anew from the
  // faction's name.
  EXPECT_EQ(g.Hdr.MaxTurns, 20);
  EXPECT_EQ(ov::TextOf(g.Hdr.Side2Name), "Red Army");
  EXPECT_EQ(Plain(w->Action(Cmd::OrderOfBattle2)->text()), "Red Army Order of Battle");
  EXPECT_EQ(w->windowTitle(), "Narew Crossing [Editor]");
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Scenario Settings\tCtrl+Z");

  // Modify Special Hex Markers: the fortification drawn with another symbol; a second look finds it chosen.
  const int32_t lake = ov::defsym::SymLake;
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TSelectHxMrk*>(modal);
    ASSERT_NE(d, nullptr);
    // Here the row number is the symbol number itself, so rows are compared with SpecSym and set
    // from the symbol constant. In the terrain palette rows have to be looked up by name.
    EXPECT_EQ(d->TerList->currentRow(), g.Hdr.SpecSym[1]);  // "Hot Hex" first
    // Not every entry can be given another symbol; this one is locked.
    EXPECT_FALSE(d->Entries->button(5)->isEnabled());
    d->Entries->button(9)->click();
    d->TerList->setCurrentRow(lake);
    apptest::Screenshot(d, "editor-markers");
    d->OkBtn->click();
  });
  w->Action(Cmd::SpecialHexMarkers)->trigger();
  EXPECT_EQ(g.Hdr.SpecSym[9], lake);
  // The dialog is opened again only to look. It is cancelled, so the undo below still meets the
  // change made by the first visit.
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TSelectHxMrk*>(modal);
    ASSERT_NE(d, nullptr);
    d->Entries->button(9)->click();
    EXPECT_EQ(d->TerList->currentRow(), lake);
    d->CancelBtn->click();
  });
  w->Action(Cmd::SpecialHexMarkers)->trigger();
  w->Action(Cmd::EditorUndo)->trigger();
  EXPECT_EQ(g.Hdr.SpecSym[9], ov::defsym::SymFortification);

  // Set Hex Value: a click asks for the hex's victory points, 0 to 200.
  w->Action(Cmd::SetHexValue)->trigger();
  EXPECT_EQ(w->StatusText(), "Set/Remove Hex Value");
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TSetVicHex*>(modal);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->VPLbl->text(), "Victory Points: 0");
    // The spin box holds 250 at its maximum of 200; the label is checked with a value inside the
    // range.
    d->UpDown1->setValue(250);
    EXPECT_EQ(d->UpDown1->value(), 200);
    d->UpDown1->setValue(25);
    EXPECT_EQ(d->VPLbl->text(), "Victory Points: 25");
    apptest::Screenshot(d, "editor-hex-value");
    d->Exit->click();
  });
  ClickHex(*w, 62);
  EXPECT_EQ(g.Hex(62).HexVP, 25);

  // Adjust Map Size: two rows at the top; the painted ground moves with its hexes.
  const int32_t roadHex = 58 + 2 * 14;
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TMapInfo*>(modal);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Editor:Adjust Map Size");
    d->EdgeButton(ov::MapEdgeOp::AddTopRows)->click();
    EXPECT_EQ(d->Labels[2]->text(), "Rows: 14 (10 to 150)");
    apptest::Screenshot(d, "editor-map-size");
    d->Button1->click();
  });
  w->Action(Cmd::AdjustMapSize)->trigger();
  EXPECT_EQ(g.Hdr.MapRows, 14);
  EXPECT_NE(g.Hex(roadHex).TerLayer[0], ov::NoHex);
  // Hex 0 now lies in a new row and carries the map border, while the marsh that was there has
  // moved down with its hex.
  EXPECT_EQ(g.Hex(0).TerPrime, ov::defsym::SymMapBorder);
  apptest::Screenshot(w.get(), "editor-grown");
  // Undo restores the size as well as the contents, so the road is found under its old number 58
  // again.
  w->Action(Cmd::EditorUndo)->trigger();
  EXPECT_EQ(g.Hdr.MapRows, 12);
  EXPECT_NE(g.Hex(58).TerLayer[0], ov::NoHex);

  // Save Scenario As...: the battle has a file now, and loads again without a word.
  const QString path = dir.Path() + "/Battles/Narew.scn";
  AnswerFileDialog(path);
  w->Action(Cmd::SaveScenarioAs)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_FALSE(g.View.ScenarioDirty);
  EXPECT_TRUE(w->Action(Cmd::SaveScenario)->isEnabled());
  EXPECT_FALSE(w->Action(Cmd::EditorUndo)->isEnabled());  // kept until saved
  // The recording frontend keeps the message boxes the loader would show; an empty list means the
  // saved file raised no complaint. The battle read back is separate from the window's, so the
  // comparison tests the file and not the memory.
  ov::RecordingFrontend fe;
  auto saved = ov::LoadScenarioFile(path.toStdString(), fe);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(fe.Boxes.empty());
  EXPECT_EQ(saved->Hex(58).TerLayer[0], g.Hex(58).TerLayer[0]);
  EXPECT_EQ(ov::TextOf(saved->Hdr.ScenarioName), "Narew Crossing");

  // Check Scenario lists what the battle still fails, beside the map.
  w->Action(Cmd::CheckScenario)->trigger();
  ASSERT_TRUE(w->CheckScn->isVisible());
  EXPECT_FALSE(w->CheckScn->Summary->text().isEmpty());
  apptest::Screenshot(w->CheckScn, "editor-check");
  w->CheckScn->close();

  // Clear Mode ends the tool and closes the palette.
  w->Action(Cmd::ClearMode)->trigger();
  EXPECT_EQ(g.View.EditorMode, 0);
  EXPECT_FALSE(w->SelectTer->isVisible());
  EXPECT_FALSE(w->Action(Cmd::ClearMode)->isEnabled());
}

TEST(EditorWindow, EditScenarioOpensABattleAndAsksBeforeLeavingChanges) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  // The file dialog is modal and opens within the trigger, so its answer comes first here as well.
  AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  EXPECT_TRUE(w->windowTitle().endsWith(" [Editor]"));
  // Unlike a newly made battle, this one came from a file, so it can be saved at once and starts
  // out unchanged.
  EXPECT_TRUE(w->Action(Cmd::SaveScenario)->isEnabled());
  EXPECT_FALSE(w->Game().View.ScenarioDirty);

  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  w->SelectTer->TerList->setCurrentRow(RowNamed(w->SelectTer->TerList, "Lake"));
  ClickHex(*w, 5);
  ASSERT_TRUE(w->Game().View.ScenarioDirty);
  // Leaving the changed battle asks first: Escape goes back; "No" writes nothing, and when the
  // other battle is not chosen after all, the changes are still there and still unsaved.
  QFile file(QString::fromStdString(training));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  QString asked;
  // Rejecting the question stops the command before any file dialog; none is expected, and no
  // answer is queued for one.
  OnNextModal([&](QWidget* box) {
    asked = box->findChild<QLabel*>("Label1")->text();
    static_cast<QDialog*>(box)->reject();
  });
  w->Action(Cmd::EditScenario)->trigger();
  EXPECT_EQ(asked, "Save changes to this battle?");
  EXPECT_TRUE(w->Game().View.ScenarioDirty);
  OnNextModal([&](QWidget* box) {
    // The file dialog appears only after "No" is clicked, so its rejection is queued inside this
    // answer. "No" alone must not drop the changes; they may go only once another battle is really
    // opened.
    OnNextModal([](QWidget* files) { static_cast<QDialog*>(files)->reject(); });
    box->findChild<QPushButton*>("nobtn")->click();
  });
  w->Action(Cmd::EditScenario)->trigger();
  EXPECT_EQ(w->State(), ov::WindowState::Editor);
  EXPECT_TRUE(w->Game().View.ScenarioDirty);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

}  // namespace

namespace {

TEST(EditorWindow, CheckScenariosListStandsBesideTheHexOfALineAndClosesWhenTheBattleChanges) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->show();
  w->SetProEditor(true);
  AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  // A unit somewhere on the map that fails a check.
  ov::Game& g = w->Game();
  // Units are numbered from 1 up to and including UnitCount. Those without a valid hex are passed
  // over, because the list could not bring their place into view.
  int32_t unit = 1;
  while (unit <= g.UnitCount && !g.ValidHex(g.Unit(unit).Hex)) ++unit;
  ASSERT_LE(unit, g.UnitCount);
  // The rating is written straight into the game, past the editor's dialogs, to give the check
  // something to report.
  g.Unit(unit).LdrRtg = 9;
  const int32_t hex = g.Unit(unit).Hex;

  w->Action(Cmd::CheckScenario)->trigger();
  ASSERT_TRUE(w->CheckScn->isVisible());
  // At least one line is required before the first is fetched, since item(0) of an empty list is
  // null.
  ASSERT_GE(w->CheckScn->Problems->count(), 1);
  QListWidget* list = w->CheckScn->Problems;
  QListWidgetItem* line = list->item(0);
  // A list receives its mouse events on the viewport, and visualItemRect gives coordinates within
  // it, so the click is sent there and not to the list widget.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(line).center());
  // Pending events are handled first, so that the windows' positions are settled before they are
  // measured.
  QTest::qWait(10);
  // The cell is converted to screen coordinates, because the list is a window of its own and its
  // frame geometry is measured on the screen, title bar included.
  const QRect cell(w->MapWin->mapToGlobal(w->HexWindowPos(hex)), QSize(ov::CurSymCell(g), ov::CurSymCell(g)));
  EXPECT_TRUE(w->MapAreaOnScreen().contains(cell.center()));
  EXPECT_FALSE(w->CheckScn->frameGeometry().intersects(cell)) << "the list hides the hex it shows";
  apptest::ScreenshotWith(w.get(), w->CheckScn, "editor-check-beside-hex");

  // Another battle: the list was about this one.
  AnswerFileDialog(QString::fromStdString(training));
  // The same file is opened again, so it is the loading that closes the list, not a difference
  // between the battles.
  w->Action(Cmd::EditScenario)->trigger();
  EXPECT_FALSE(w->CheckScn->isVisible());
}

TEST(EditorWindow, ImportAndExportSourceOpenWhereASourceWasLastWrittenOrRead) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  apptest::AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  // Canonical paths resolve symbolic links, so a temporary folder reached by two names compares
  // equal. A folder that does not exist gives an empty string, so the folders are created before
  // they are compared.
  const auto canonical = [](const QString& folder) { return QFileInfo(folder).canonicalFilePath(); };
  // Opens the command's file dialog, notes the folder it starts in and cancels it, so nothing is
  // imported or exported by asking.
  const auto openedIn = [&](Cmd c) {
    QString folder;
    OnNextModal([&](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(files, nullptr);
      folder = canonical(files->directory().absolutePath());
      files->reject();
    });
    w->Action(c)->trigger();
    return folder;
  };
  // With no source written or read yet, the dialog starts in the Battles folder.
  EXPECT_EQ(openedIn(Cmd::ImportSource), canonical(dir.Path() + "/Battles"));

  const QString written = dir.Path() + "/sources";
  ASSERT_TRUE(QDir().mkpath(written));
  apptest::AnswerFileDialog(written + "/training.battle");
  w->Action(Cmd::ExportSource)->trigger();
  ASSERT_TRUE(QFileInfo::exists(written + "/training.battle"));
  // The import is asked after an export, and further down the export after an import, which shows
  // that the two commands share one remembered folder.
  EXPECT_EQ(openedIn(Cmd::ImportSource), canonical(written));

  const QString read = dir.Path() + "/reviewed";
  ASSERT_TRUE(QDir().mkpath(read));
  // The source is copied to a second folder, so that the place last read can be told from the
  // place last written.
  ASSERT_TRUE(QFile::copy(written + "/training.battle", read + "/training.battle"));
  apptest::AnswerFileDialog(read + "/training.battle");
  w->Action(Cmd::ImportSource)->trigger();
  EXPECT_EQ(openedIn(Cmd::ExportSource), canonical(read));
}

TEST(EditorWindow, TheInfoBarShowsAChangedHexAtOnce) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  apptest::AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  const ov::Game& g = w->Game();
  // An empty hex of dry ground inside the frame.
  int32_t hex = ov::NoHex;
  // The search stops at the first hex that fits. Clear ground makes sure that painting a lake
  // really changes it, and a hex without units or a city leaves the terrain as the thing that
  // varies.
  for (int32_t h = 0; h < g.Hdr.HexCount && hex == ov::NoHex; ++h) {
    const ov::HexRec& r = g.Hex(h);
    if (!ov::IsOffMap(g, h) && r.UnitCnt == 0 && r.CityIdx == 0 && r.TerPrime == ov::defsym::SymClear) hex = h;
  }
  ASSERT_NE(hex, ov::NoHex);
  const auto pointAt = [&](int32_t at) { w->MapMouseMove(apptest::HexCentre(*w, at)); };
  // The expected text is worked out afresh from the game on each call, so a bar still showing the
  // hex as it was before the edit fails the comparison.
  const auto barShowsHex = [&] { return w->InfoBar->text().toStdString() == ov::HexBarText(g, hex); };
  // The bar describes the hex under the pointer, so the pointer is placed on the hex before the
  // first edit.
  pointAt(hex);

  // A click paints, a right click takes the top layer off, and a feature is switched on.
  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  w->SelectTer->TerList->setCurrentRow(RowNamed(w->SelectTer->TerList, "Lake"));
  // The old text is kept to show that the bar really changed; agreeing with the game alone would
  // not show that the edit had any effect on it.
  const QString before = w->InfoBar->text();
  ClickHex(*w, hex);
  EXPECT_NE(w->InfoBar->text(), before);
  EXPECT_TRUE(barShowsHex()) << w->InfoBar->text().toStdString();
  w->Action(Cmd::PlaceSecondaryTerrain)->trigger();
  w->SelectTer->TerList->setCurrentRow(RowNamed(w->SelectTer->TerList, "Major Road 3-6"));
  ClickHex(*w, hex);
  EXPECT_TRUE(barShowsHex()) << w->InfoBar->text().toStdString();
  ClickHex(*w, hex, Qt::RightButton);
  EXPECT_TRUE(barShowsHex()) << w->InfoBar->text().toStdString();
  w->Action(Cmd::AddAirFields)->trigger();
  ClickHex(*w, hex);
  // The flag is checked first, so that a click that missed is not taken for a bar that is up to
  // date.
  ASSERT_EQ(g.Hex(hex).AirField, 1);
  EXPECT_TRUE(barShowsHex()) << w->InfoBar->text().toStdString();
}

}  // namespace
