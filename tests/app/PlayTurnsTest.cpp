/*
 * Plays a small fixture battle through the window's own button and menu actions and compares the
 * panels, commands and play state after each stage. Both tests set the message delay to zero and
 * put a modal answerer in place before starting the game, because turn messages open during play
 * and would otherwise wait for a click.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>

#include "ActionLog.h"
#include "AppFixture.h"
#include "NewGame.h"
#include "turn/TurnSequence.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

TEST(PlayTurns, NewGameStartsTheBattleAndEndTurnPlaysItToItsEnd) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);

  // A reference into the live game, so each later check reads the state as the last End Turn left
  // it.
  const ov::PlayState& p = w->Game().Play;
  ASSERT_EQ(p.GameActive, 1);
  EXPECT_EQ(p.CurSide, 2);
  EXPECT_EQ(p.CurTurn, 1);
  EXPECT_EQ(w->TrnPnl->text(), "Turn: 01/10");
  EXPECT_EQ(w->WthPnl->text(), "Clear");
  auto* weatherCaption = w->findChild<QLabel*>("WthLbl");
  ASSERT_NE(weatherCaption, nullptr) << "the weather box says what it shows";
  EXPECT_EQ(weatherCaption->text(), "Weather:");
  EXPECT_TRUE(weatherCaption->isVisible());
  EXPECT_TRUE(w->ActionLog->isVisible());
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  EXPECT_TRUE(w->Button(ov::Cmd::EndTurn)->isEnabled());
  apptest::Screenshot(w.get(), "battle-started");

  // Side 2 moves first, so the turn number rises only when side 1 ends its side-turn. The button
  // and the menu action are each tried once.
  QTest::mouseClick(w->Button(ov::Cmd::EndTurn), Qt::LeftButton);
  EXPECT_EQ(p.CurSide, 1);
  EXPECT_EQ(p.CurTurn, 1);
  w->Action(ov::Cmd::EndTurn)->trigger();
  EXPECT_EQ(p.CurSide, 2);
  EXPECT_EQ(p.CurTurn, 2);
  EXPECT_EQ(w->TrnPnl->text(), "Turn: 02/10");

  // Ten turns of two side-turns make 20; two were ended above, which leaves 18. The limit of 40
  // stops the loop if the battle never ends.
  int ends = 0;
  while (w->CommandEnabled(ov::Cmd::EndTurn) && ends < 40) {
    w->Action(ov::Cmd::EndTurn)->trigger();
    ++ends;
  }
  EXPECT_EQ(ends, 18) << "two side-turns a game turn, ten game turns";
  EXPECT_EQ(p.GameActive, 0);
  EXPECT_EQ(p.CurSide, 0);
  EXPECT_EQ(w->TrnPnl->text(), "Turn: 10/10");
  EXPECT_TRUE(answers.Titles.contains("Victory")) << "the victory screen ends the battle";
  EXPECT_FALSE(w->StsPnl->isVisible()) << "no unit is selected any more";
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::SaveGame)) << "the ended battle can still be kept";
  for (ov::Cmd c : {ov::Cmd::EndTurn, ov::Cmd::NextUnit, ov::Cmd::AIDisplayLevel, ov::Cmd::AirCommand}) {
    EXPECT_FALSE(w->CommandEnabled(c)) << static_cast<int>(c);
  }
  EXPECT_FALSE(w->Button(ov::Cmd::EndTurn)->isEnabled());
  EXPECT_GE(answers.Titles.size(), 20) << "a turn message for every side-turn";
  apptest::Screenshot(w.get(), "battle-over");
}

TEST(PlayTurns, AIDisplayLevelItemShowsTheLevelItMovesTo) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);
  QAction* item = w->Action(ov::Cmd::AIDisplayLevel);
  // Qt marks a menu item's shortcut letter with an ampersand, so it is removed before comparing.
  EXPECT_EQ(item->text().remove('&'), "AI Display Level: 2");
  ASSERT_TRUE(item->isEnabled());
  QStringList captions;
  // Four steps from level 2 pass the wrap from 4 to 1 and come back to the start.
  for (int i = 0; i < 4; ++i) {
    item->trigger();
    captions << item->text().remove('&');
  }
  EXPECT_EQ(captions, (QStringList{"AI Display Level: 3", "AI Display Level: 4", "AI Display Level: 1",
                                   "AI Display Level: 2"}));
}

}  // namespace
