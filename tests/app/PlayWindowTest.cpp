/*
 * Drives the game window over a small made-up map and checks what the player sees and what the
 * game state holds after clicks, mouse moves, menu commands and keys. The tests build their own
 * PlayWindow, turn a hex into a window point with Pos, send the input there and read the panels,
 * the Units-in-Hex list and the game record. Much of the behaviour depends on earlier steps: a
 * stack must be selected before moves or odds make sense, and an attack needs the odds of that hex
 * on show first. Dialogs that hold up the caller get their answer arranged beforehand.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "ActionLog.h"
#include "AppFixture.h"
#include "MapFixture.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "Theme.h"
#include "TrnMes.h"
#include "UntInHex.h"
#include "command/HexBar.h"
#include "mapview/MapGeometry.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace {

using app::TOVMain;
using apptest::TempAppDir;

// A 20 x 20 fixture map in game mode with the German side to move: a stack of three German
// units, a Soviet unit east of it, clear terrain everywhere.
struct PlayWindow {
  // Declared before W, so it is destroyed after it: the window goes first and its folder outlives
  // it.
  TempAppDir Dir;
  std::unique_ptr<TOVMain> W;
  // Hexes are numbered row by row across the 20 columns: 5 * 20 + 5 = 105 is row 5, column 5, and
  // the enemy's 106 is the next hex in that row.
  int32_t Stack = 5 * 20 + 5;
  int32_t Enemy = 5 * 20 + 6;

  // Builds the game state by hand in place of loading a battle. MapOpened comes last because the
  // window takes up the map, units and side to move as they stand at that call; a value set later
  // may not reach what is already drawn or computed.
  PlayWindow() {
    W = apptest::MakeWindow(Dir);
    ov::Game& g = W->Game();
    W->Renderer().Sheets = apptest::MakeFixtureSet(g);
    W->Renderer().Glyphs = apptest::MakeFixtureGlyphs();
    apptest::MakeFixtureMap(g, 20, 20);
    g.TerSymCount = 10;
    // The ten terrain symbols are all clear, so that terrain cannot make one direction dearer than
    // another in the move tests.
    for (int k = 0; k < 10; ++k) g.TerSym(k).TerType = ov::TerClear;
    apptest::StackUnits(g, Stack, 1, 3, 20);
    apptest::StackUnits(g, Enemy, 2, 1, 40);
    // Runs after both StackUnits calls, since UnitCount has to cover both sides. Units 1 to 3
    // become A, B and C in the German stack, and unit 4 becomes D, the Soviet one; the tests
    // recognise units by these letters.
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      ov::UnitRec& u = g.Unit(n);
      ov::SetText(u.Name, std::string(1, static_cast<char>('A' + n - 1)));
      // A source of 1 puts the unit in supply, which the panel shows as "C/S:OK". The turn message
      // test sets it to 0 for one unit to get the opposite.
      u.CSSrc = 1;
      u.EntryTurn = 1;
      u.BaseMP = u.MPAllow = 6;
    }
    g.Set.VarFogOfWar = 0;
    g.Play.GameActive = 1;
    g.Play.CurSide = 1;
    W->MapOpened(true);
    // Lets the events queued by opening the map run before a test sends its first click.
    QTest::qWait(10);
  }
  ov::Game& G() { return W->Game(); }
  // The window position of a hex's centre.
  QPoint Pos(int32_t hex) {
    // The cell size is read at the moment of the call, so the point stays right after a zoom. Half
    // a cell in both directions leads from the hex's corner to its middle, well away from the
    // neighbours.
    const int c = ov::CurSymCell(G());
    return W->HexWindowPos(hex) + QPoint(c / 2, c / 2);
  }
};

TEST(PlayWindow, AClickSelectsTheStackAndThePanelShowsIt) {
  PlayWindow f;
  // Checks that the point leads back to the same hex, so that a failure further down is about
  // selection and not about a click that landed elsewhere.
  ASSERT_EQ(ov::PixelToHex(f.G(), f.Pos(f.Stack).x(), f.Pos(f.Stack).y()), f.Stack);
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Stack));
  EXPECT_EQ(f.G().Play.SelUnit, 1);
  EXPECT_EQ(f.W->UntPnl->text(), "A");
  EXPECT_EQ(f.W->SdePnl->text(), "GER");
  EXPECT_EQ(f.W->UctPnl->text(), "UIH:3");
  // The window starts with the whole stack in command: three units of attack 4 give 12, shown in
  // lime. In unit mode below, the same label falls to 4 and turns white.
  EXPECT_EQ(f.W->AtkPnl->text(), "Atk:12");
  EXPECT_EQ(f.W->AtkPnl->palette().color(QPalette::WindowText), app::PanelShade(ov::PanelColour::Lime));
  EXPECT_EQ(f.W->CSPnl->text(), "C/S:OK");
  EXPECT_TRUE(f.W->AtkPnl->toolTip().startsWith("Attack Strength\n"));
  EXPECT_TRUE(f.W->CSPnl->toolTip().startsWith("Command/Supply Status\n"));
  // Every abbreviation of the panel is explained in its hint.
  const std::pair<QLabel*, QStringList> hints[] = {
      {f.W->UctPnl, {"UIH:"}},         {f.W->AtkPnl, {"Atk:", "AtA:"}}, {f.W->DefPnl, {"Def:", "AtG:"}},
      {f.W->MovPnl, {"Mov:", "Rng:"}}, {f.W->EfPnl, {"Ef:"}},           {f.W->LdrPnl, {"LI:"}},
      {f.W->AAAPnl, {"AAA:"}},         {f.W->DmoPnl, {"Dmo:"}},         {f.W->CSPnl, {"C/S:"}},
      {f.W->RailInd, {"Rail:"}},       {f.W->AGSPnl, {"Air:"}},         {f.W->AMSPnl, {"AM:", "GS"}},
  };
  for (const auto& [label, words] : hints) {
    for (const QString& word : words) {
      EXPECT_TRUE(label->toolTip().contains(word))
          << label->objectName().toStdString() << " explains " << word.toStdString();
    }
  }
  // Available because the selected hex holds three units, so there is another one to bring up.
  EXPECT_TRUE(f.W->CommandEnabled(ov::Cmd::NextUnitInHex));
  // The counter: the top unit's symbol with its digits.
  const QImage pic = f.W->UntPic->pixmap().toImage();
  // One sample point lies in the symbol and one in the first digit. The fixture gives symbols and
  // digits known colours, so two pixels are enough to show that symbol 20 and the digit 4 were
  // drawn.
  EXPECT_EQ(pic.pixelColor(40, 8), apptest::UnitColour(20));
  EXPECT_EQ(pic.pixelColor(5, 25), apptest::DigitColour(4));

  // The mode button: the unit's own values, the menu caption and the mode panel follow.
  f.W->Button(ov::Cmd::CommandMode)->click();
  EXPECT_EQ(f.W->AtkPnl->text(), "Atk:4");
  EXPECT_EQ(f.W->AtkPnl->palette().color(QPalette::WindowText), app::PanelShade(ov::PanelColour::White));
  EXPECT_EQ(f.W->CmMdePnl->text(), "Mode:Unit");
  EXPECT_EQ(f.W->Action(ov::Cmd::CommandMode)->text().remove('&'), "Command Mode: Unit");
  // The list of units that move together shrinks to the selected one, so the mode changes what an
  // order acts on and not just the figures shown.
  EXPECT_EQ(f.G().Play.MovingList.size(), 1u);

  // Clicking the selected hex again brings the next unit up.
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Stack));
  // The step goes from unit 1 to unit 3, not to 2: the order within a hex is that of the stack.
  // NextUnitInHex gives the same result in ArmyCommandsWalkTheUnits.
  EXPECT_EQ(f.G().Play.SelUnit, 3);
  EXPECT_EQ(f.W->UntPnl->text(), "C");
}

TEST(PlayWindow, TheMouseShowsTheHexTheUnitAndTheOdds) {
  PlayWindow f;
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Stack));
  const int32_t empty = 8 * 20 + 8;
  // The handler is called directly, so its effects can be checked on the next line without waiting
  // for a mouse event to be delivered.
  f.W->MapMouseMove(f.Pos(empty));
  // The expected text comes from HexBarText itself: this checks that the bar shows the right hex,
  // not how the text is worded.
  EXPECT_EQ(f.W->InfoBar->text().toStdString(), ov::HexBarText(f.G(), empty));
  EXPECT_EQ(f.W->UntPnl->text(), "A") << "over an empty hex the selection stays in the panel";
  EXPECT_EQ(f.W->MapWin->cursor().shape(), Qt::PointingHandCursor);

  f.W->MapMouseMove(f.Pos(f.Enemy));
  // Pointing at an occupied hex lends the panel to the unit there, although A was the one clicked.
  EXPECT_EQ(f.W->UntPnl->text(), "D");
  EXPECT_EQ(f.W->SdePnl->text(), "SOV");
  EXPECT_TRUE(f.W->StatusText().startsWith("Atk/Def Odds: "));
  EXPECT_EQ(f.W->MapWin->cursor().shape(), Qt::CrossCursor);
  // OddsHex is what a later click looks at to decide whether it is an attack. Leaving the hex sets
  // it back to 0, as checked below.
  EXPECT_EQ(f.G().View.OddsHex, f.Enemy);

  f.W->MapMouseMove(f.Pos(empty));
  EXPECT_EQ(f.G().View.OddsHex, 0);
  EXPECT_EQ(f.W->MapWin->cursor().shape(), Qt::PointingHandCursor);
  const QPoint offMap(3, ov::CurHexPixH(f.G()) + 5);  // left of an odd row's first hex
  // Makes sure the point really is off the map; otherwise an empty info bar would prove nothing.
  ASSERT_EQ(ov::PixelToHex(f.G(), offMap.x(), offMap.y()), ov::NoHex);
  f.W->MapMouseMove(offMap);
  EXPECT_TRUE(f.W->InfoBar->text().isEmpty());
}

TEST(PlayWindow, AClickOnTheHexWhoseOddsAreShownAttacksIt) {
  PlayWindow f;
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Stack));
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Enemy));  // no odds shown yet: refused
  // Unit 4 is the Soviet defender. Its combat count stays at 0 here and goes to 1 after the second
  // click, so exactly one of the two clicks led to a combat.
  EXPECT_EQ(f.G().Unit(4).CombatsTotal, 0);
  f.W->MapMouseMove(f.Pos(f.Enemy));
  // The mouse move is what arms the attack: the same click at the same point was refused before
  // it.
  ASSERT_EQ(f.G().View.OddsHex, f.Enemy);
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Enemy));
  EXPECT_EQ(f.G().Unit(1).Attacked, 1);
  EXPECT_EQ(f.G().Unit(4).CombatsTotal, 1);
}

TEST(PlayWindow, AClickOnAReachableHexMovesTheStack) {
  PlayWindow f;
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Stack));
  const int32_t dest = 5 * 20 + 3;
  // Selecting the stack has filled in the movement costs, and a cost other than 0 marks a hex it
  // can reach. Hex 103 lies two columns west of the stack, on the side away from the enemy.
  ASSERT_NE(f.G().Hex(dest).FloodCost, 0);
  f.G().View.DetailMove = 0;
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(dest));
  // All three units arrive and the old hex is empty, because the window is still in stack mode;
  // the selection follows them.
  EXPECT_EQ(f.G().Hex(dest).UnitCnt, 3);
  EXPECT_EQ(f.G().Hex(f.Stack).UnitCnt, 0);
  EXPECT_EQ(f.G().Play.SelUnitHex, dest);
  // An unreachable hex far away: refused, nothing moves.
  const int32_t far = 18 * 20 + 18;
  // Hex 378 is 13 rows and 15 columns from the stack's new place, far beyond units with an
  // allowance of 6.
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(far));
  EXPECT_EQ(f.G().Hex(far).UnitCnt, 0);
  EXPECT_EQ(f.G().Play.SelUnitHex, dest);
}

TEST(PlayWindow, TheRightButtonOpensAndClosesTheUnitsInHexList) {
  PlayWindow f;
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Stack));
  // Gives the list time to appear before its visibility is checked.
  QTest::qWait(5);
  ASSERT_TRUE(f.W->UntInHex->isVisible());
  EXPECT_EQ(f.W->PopupHex(), f.Stack);
  QTableWidget* grid = f.W->UntInHex->UGrd;
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->item(0, 0)->text(), "A");
  EXPECT_EQ(grid->item(0, 1)->text(), " [4-5-6]");
  // Three rows of 13 pixels and 8 more make 47, so the list is as tall as its entries need.
  EXPECT_EQ(f.W->UntInHex->height(), 3 * 13 + 6 + 2);
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Stack));
  EXPECT_FALSE(f.W->UntInHex->isVisible());
  EXPECT_EQ(f.W->PopupHex(), ov::NoHex);

  // A click on the list closes it too.
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Enemy));
  QTest::qWait(5);
  ASSERT_TRUE(f.W->UntInHex->isVisible());
  EXPECT_EQ(f.W->UntInHex->UGrd->item(0, 1)->text(), " [4-5-6]");
  // A table takes its mouse events on the viewport inside it, so the click is sent there and not
  // to the table itself.
  QTest::mouseClick(f.W->UntInHex->UGrd->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(f.W->UntInHex->isVisible());
  EXPECT_EQ(f.W->PopupHex(), ov::NoHex);

  // With a stack selected, the right button on a reachable hex moves it instead.
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(f.Stack));
  f.G().View.DetailMove = 0;
  const int32_t dest = 6 * 20 + 4;
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(dest));
  EXPECT_EQ(f.G().Hex(dest).UnitCnt, 3);
  EXPECT_FALSE(f.W->UntInHex->isVisible());
}

TEST(PlayWindow, TheUnitsInHexListOpensBesideItsHexAndClosesOnEverythingElse) {
  PlayWindow f;
  app::TUntInHex* list = f.W->UntInHex;
  // Opens the list on the German stack and tells whether that worked. The cases below assert it
  // first: a list that failed to open would otherwise pass as one that was closed.
  auto open = [&] {
    QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Stack));
    QTest::qWait(5);
    return list->isVisible() && f.W->PopupHex() == f.Stack;
  };
  ASSERT_TRUE(open());
  // Beside the hex: touching it sideways, level with it, and on the map.
  const QRect hex(f.W->MapWin->mapToGlobal(f.Pos(f.Stack)), QSize(1, 1));
  const QRect placed = list->frameGeometry();
  EXPECT_LE(std::abs(placed.left() - hex.right()), ov::CurSymCell(f.G())) << "right of the hex";
  EXPECT_LE(std::abs(placed.top() - hex.top()), ov::CurSymCell(f.G()));
  EXPECT_TRUE(QRect(f.W->MapWin->mapToGlobal(QPoint(0, 0)), f.W->MapWin->size()).contains(placed));
  apptest::Screenshot(f.W.get(), "units-in-hex-list");

  // A click on another hex closes it.
  QTest::mouseClick(f.W->MapWin, Qt::LeftButton, {}, f.Pos(8 * 20 + 8));
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(f.W->PopupHex(), ov::NoHex);
  // Escape closes it.
  ASSERT_TRUE(open());
  QTest::keyClick(f.W->MapWin, Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  // A press on the command panel closes it.
  ASSERT_TRUE(open());
  QTest::mousePress(f.W->Button(ov::Cmd::CenterUnit), Qt::LeftButton);
  QTest::mouseRelease(f.W->Button(ov::Cmd::CenterUnit), Qt::LeftButton);
  EXPECT_FALSE(list->isVisible());
  // A command from the keyboard or the menu closes it.
  ASSERT_TRUE(open());
  f.W->Action(ov::Cmd::ZoomOut)->trigger();
  EXPECT_FALSE(list->isVisible());
  // Puts the zoom back before the next case opens the list again.
  f.W->Action(ov::Cmd::ZoomIn)->trigger();
  // So does the turn message of a side-turn that begins.
  ASSERT_TRUE(open());
  {
    // Must exist before ShowTurnMessage, which does not return until its dialog has been answered.
    apptest::ModalAnswerer answers(nullptr);
    f.W->ShowTurnMessage();
  }
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(f.W->PopupHex(), ov::NoHex);
}

TEST(PlayWindow, AClickOnAnEntryOfTheUnitsInHexListSelectsThatUnit) {
  PlayWindow f;
  QTableWidget* grid = f.W->UntInHex->UGrd;
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Stack));
  QTest::qWait(5);
  ASSERT_TRUE(f.W->UntInHex->isVisible());
  // Row 1 is the second entry, unit B. The item's rectangle is already in viewport coordinates, so
  // its centre can be clicked as it is.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
  EXPECT_FALSE(f.W->UntInHex->isVisible());
  EXPECT_EQ(f.G().Play.SelUnit, 2);
  EXPECT_EQ(f.W->UntPnl->text(), "B");
  // Entry 1 of StackUnit is the top of the stack, so choosing from the list reorders the hex as
  // well as changing the selection.
  EXPECT_EQ(f.G().Hex(f.Stack).StackUnit[1], 2) << "the chosen unit comes to the top";

  // An enemy stack's entries are listed but cannot be selected.
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Enemy));
  QTest::qWait(5);
  ASSERT_TRUE(f.W->UntInHex->isVisible());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
  EXPECT_FALSE(f.W->UntInHex->isVisible());
  // The click still closes the list, but German unit 2 remains selected.
  EXPECT_EQ(f.G().Play.SelUnit, 2);
}

TEST(PlayWindow, TheTurnMessageCountsAndTheLogListsTheUnitsOutOfSupply) {
  PlayWindow f;
  ov::Game& g = f.G();
  g.Hdr.MaxTurns = 10;
  g.Play.CurTurn = 1;
  g.Unit(2).CSSrc = 0;
  g.Unit(2).MPLeft = 0;
  app::TTrnMes* t = f.W->TrnMes;
  // A full minute, so that the message cannot run out by itself before the handler below has read
  // it.
  t->SetTimeoutMs(60000);
  QString shown;
  apptest::OnNextModal([&](QWidget*) {
    // Read while the dialog is open, since a label in a closed dialog is no longer visible. A
    // hidden label yields an empty string, which fails the comparison below.
    shown = t->CSLbl->isVisible() ? t->CSLbl->text() : QString();
    apptest::Screenshot(t, "turn-message-out-of-supply");
    t->accept();
  });
  f.W->ShowTurnMessage();
  EXPECT_EQ(shown, "Out of C/S: 1 unit");
  const QStringList log = f.W->ActionLog->Lines();
  // Stops here if the count differs, because the next line reads the fourth entry. The message
  // gives just the number of units, while the log names the one concerned, B.
  ASSERT_EQ(log.size(), 4);
  EXPECT_TRUE(log[3].startsWith("Out of C/S: B at ")) << log[3].toStdString();
}

TEST(PlayWindow, TheEditorListsAStackUnlessARightClickToolIsActive) {
  PlayWindow f;
  // Opens the same map again, this time for the editor and not for play.
  f.W->MapOpened(false);
  QTest::qWait(10);
  f.G().View.EditorMode = 2;  // the right button removes terrain layers
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Stack));
  // Checked before the second click, because a right click on the hex of an open list would close
  // it.
  EXPECT_FALSE(f.W->UntInHex->isVisible());
  f.G().View.EditorMode = 0;
  QTest::mouseClick(f.W->MapWin, Qt::RightButton, {}, f.Pos(f.Stack));
  QTest::qWait(5);
  EXPECT_TRUE(f.W->UntInHex->isVisible());
  EXPECT_EQ(f.W->PopupHex(), f.Stack);
}

TEST(PlayWindow, ArmyCommandsWalkTheUnits) {
  PlayWindow f;
  ov::Game& g = f.G();
  // Entry 0 holds the number of units in side 1's cycle and the units follow from entry 1, so the
  // loop starts at 1.
  g.UnitCycle[1][0] = 3;
  for (int k = 1; k <= 3; ++k) g.UnitCycle[1][static_cast<size_t>(k)] = k;
  f.W->RunCommand(ov::Cmd::NextUnit);
  EXPECT_EQ(g.Play.SelUnit, 1);
  f.W->RunCommand(ov::Cmd::NextUnit);
  EXPECT_EQ(g.Play.SelUnit, 2);
  EXPECT_EQ(f.W->UntPnl->text(), "B");
  f.W->RunCommand(ov::Cmd::PrevUnit);
  EXPECT_EQ(g.Play.SelUnit, 1);
  f.W->RunCommand(ov::Cmd::NextUnitInHex);
  // From unit 1 the side's cycle would lead to unit 2; this command follows the stack in the hex
  // and arrives at 3.
  EXPECT_EQ(g.Play.SelUnit, 3);
  EXPECT_EQ(f.W->UntPnl->text(), "C");
}

// Arrow keys, Enter and Escape on the map, walking the keyboard's hex cursor from where it is.
void KeyWalk(TOVMain& w, int32_t to) {
  const ov::Game& g = w.Game();
  // Both distances are taken before the first key, as the cursor moves with the presses. The
  // cursor must already be shown, or there is no hex to count from. From hex 105 to hex 103 the
  // column difference is -2: two presses of Left and none up or down.
  const int32_t dc = ov::HexCol(g, to) - ov::HexCol(g, w.CursorHex());
  const int32_t dr = ov::HexRow(g, to) - ov::HexRow(g, w.CursorHex());
  for (int32_t i = 0; i < std::abs(dc); ++i) QTest::keyClick(w.MapWin, dc > 0 ? Qt::Key_Right : Qt::Key_Left);
  for (int32_t i = 0; i < std::abs(dr); ++i) QTest::keyClick(w.MapWin, dr > 0 ? Qt::Key_Down : Qt::Key_Up);
}

TEST(PlayWindow, ASideTurnIsPlayedFromTheKeyboardAlone) {
  // An attack from the keyboard: the cursor shows the odds as the mouse does, Enter attacks.
  {
    PlayWindow f;
    ov::Game& g = f.G();
    f.W->MapWin->setFocus();
    // The first Enter brings up the cursor without selecting anything; the one on the stack's hex
    // selects.
    QTest::keyClick(f.W->MapWin, Qt::Key_Return);
    KeyWalk(*f.W, f.Stack);
    QTest::keyClick(f.W->MapWin, Qt::Key_Return);
    ASSERT_EQ(g.Play.SelUnit, 1) << "Enter on the stack selects it";
    KeyWalk(*f.W, f.Enemy);
    EXPECT_EQ(g.View.OddsHex, f.Enemy);
    QTest::keyClick(f.W->MapWin, Qt::Key_Return);
    EXPECT_EQ(g.Unit(4).CombatsTotal, 1) << "Enter on the odds' hex attacks it";
  }
  PlayWindow f;
  ov::Game& g = f.G();
  g.View.DetailMove = 0;
  f.W->activateWindow();
  // Qt delivers shortcuts to the active window, and the Ctrl+E at the end depends on that.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.W.get()));
  f.W->MapWin->setFocus();
  // Kept to show that walking the cursor over visible hexes does not scroll the map.
  const int32_t top = g.View.TopLeftHex;
  QTest::keyClick(f.W->MapWin, Qt::Key_Return);
  ASSERT_NE(f.W->CursorHex(), ov::NoHex) << "Enter shows the cursor";
  EXPECT_FALSE(f.W->MapWin->CursorFrame().isEmpty());
  KeyWalk(*f.W, f.Stack);
  EXPECT_EQ(g.View.TopLeftHex, top) << "the arrows move the cursor, not the map";
  QTest::keyClick(f.W->MapWin, Qt::Key_Return);
  EXPECT_EQ(g.Play.SelUnit, 1);
  const int32_t dest = 5 * 20 + 3;
  KeyWalk(*f.W, dest);
  // The Enter key of the number pad is a different key from Return in Qt, so this covers the
  // second of the two.
  QTest::keyClick(f.W->MapWin, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(g.Hex(dest).UnitCnt, 3) << "Enter on a reachable hex moves the stack";
  EXPECT_EQ(g.Play.SelUnitHex, dest);

  QTest::keyClick(f.W->MapWin, Qt::Key_Escape);
  EXPECT_EQ(f.W->CursorHex(), ov::NoHex) << "Escape puts the cursor away";
  EXPECT_TRUE(f.W->MapWin->CursorFrame().isEmpty());

  // Stands by for any dialog that ending the side-turn brings up, which would otherwise hold the
  // test.
  const apptest::ModalAnswerer answers(nullptr);
  QTest::keyClick(f.W.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(g.Play.CurSide, 2) << "Ctrl+E ends the side-turn";
}

}  // namespace
