/*
 * Checks the wording and settings the game hands to its frontend: message boxes, status colours,
 * the turn message, the delay label and the turn panel. Most tests compare returned values
 * directly, while the message box test goes through a recording frontend that supplies answers and
 * keeps what was shown and logged. The turn message is computed from the game's side, turn,
 * computer side and units, so those tests set these fields first and call again after each change.
 */
#include <gtest/gtest.h>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "reports/Messages.h"
#include "rules/HexGrid.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {
namespace {

TEST(Messages, EveryKindHasItsTextCaptionAndSound) {
  struct Case {
    int Kind;
    const char* Text;
    const char* Caption;
    int Sound;
  };
  const Case cases[] = {
      {1, "Save changes to this battle?", "Save Changes?", 16},
      {7, "Keep terrain fill changes?", "Keep Changes?", 16},
      {10, "You must enter a scenario name.", "Scenario Name?", 16},
      {12, "You must enter both faction names.", "Factions?", 16},
      {13, "Units for this faction have not been defined.", "Order of Battle", 16},
      {20, "built", "Reinforcements", 23},
      {21, "built", "Leader Destroyed", 23},
      {22, "built", "Combat Report", 0},
      {24, "Play by E-Mail File Generated.", "PBEM", 16},
      {25, "Save the game in play before leaving it?", "Save Game?", 16},
  };
  for (const Case& c : cases) {
    // The passed text appears only for kinds 20 to 22; the other kinds here have fixed wording and
    // ignore it.
    const MsgBoxContent box = MsgBoxFor(1, c.Kind, "built");
    EXPECT_EQ(box.Text, c.Text) << c.Kind;
    EXPECT_EQ(box.Caption, c.Caption) << c.Kind;
    EXPECT_EQ(box.Sound, c.Sound) << c.Kind;
    // Kind 22 also shows the caller's text, yet it stays out of the log and has no sound number.
    EXPECT_EQ(box.Log, c.Kind == 20 || c.Kind == 21) << c.Kind;
    EXPECT_FALSE(box.YesNo);
  }
  // The first argument decides the buttons: 1 gave no yes/no choice above, 2 does.
  EXPECT_TRUE(MsgBoxFor(2, MsgSaveChanges, "").YesNo);
}

TEST(Messages, GameMessageBoxLogsOnlyTheBuiltKinds) {
  RecordingFrontend fe;
  // One scripted answer serves the first box; the second box finds none left and returns Ok.
  fe.Answers = {MsgResult::Cancel};
  EXPECT_EQ(ShowGameMsgBox(fe, 2, MsgSaveChanges, "left over"), MsgResult::Cancel);
  const std::string arrivals = ReinforcementsText({"0512"});
  EXPECT_EQ(ShowGameMsgBox(fe, 1, MsgReinforcements, arrivals), MsgResult::Ok);
  ASSERT_EQ(fe.Boxes.size(), 2u);
  EXPECT_EQ(fe.Boxes[0].Caption, "Save Changes?");
  EXPECT_EQ(fe.Boxes[0].Text, "Save changes to this battle?");
  EXPECT_EQ(fe.Boxes[1].Caption, "Reinforcements");
  EXPECT_EQ(fe.Boxes[1].Kind, MsgReinforcements);
  // Both boxes were recorded, but the log holds only the reinforcement text, so the "left over"
  // argument of the first box went nowhere.
  EXPECT_EQ(fe.Log, std::vector<std::string>{arrivals});
}

TEST(Messages, ReinforcementTextListsAtMostFiveHexes) {
  EXPECT_EQ(ReinforcementsText({"0512"}), "Reinforcements have arrived at hex: 0512 ");
  EXPECT_EQ(ReinforcementsText({"0101", "0102"}), "Reinforcements have arrived at hexes: 0101 0102 ");
  // Seven hexes give the first five and a "+" for the rest; exactly five, below, end in a space
  // without the plus.
  EXPECT_EQ(ReinforcementsText({"01", "02", "03", "04", "05", "06", "07"}),
            "Reinforcements have arrived at hexes: 01 02 03 04 05 +");
  EXPECT_EQ(ReinforcementsText({"01", "02", "03", "04", "05"}),
            "Reinforcements have arrived at hexes: 01 02 03 04 05 ");
}

TEST(Messages, LeaderLossNamesTheUnit) {
  Game g;
  g.UnitCount = 3;
  SetText(g.Unit(3).Name, "Gen. Harpe");
  EXPECT_EQ(LeaderDestroyedText(g, 3), "The Gen. Harpe has been destroyed!");
}

TEST(Messages, StatusColoursByKind) {
  EXPECT_EQ(StatusColour(0), 0xFFFFFFu);
  // The colour words hold red in the lowest byte, so the outer bytes swap: 2382293 is 0x2459D5,
  // which becomes 0xD55924.
  EXPECT_EQ(StatusColour(1), 0xD55924u);  // colour word 2382293
  EXPECT_EQ(StatusColour(2), 0x0080FFu);  // 16744448
  EXPECT_EQ(StatusColour(3), 0x00FF00u);
  EXPECT_EQ(StatusColour(4), 0xFF0000u);
  EXPECT_EQ(StatusColour(5), 0xC0C0C0u);
  EXPECT_EQ(StatusColour(6), 0xFF8000u);  // 33023
  // Kinds outside 0 to 6 yield no colour instead of a default, so callers must test for a value.
  EXPECT_FALSE(StatusColour(7).has_value());
  EXPECT_FALSE(StatusColour(-1).has_value());
}

TEST(Messages, TurnMessageBySide) {
  Game g;
  SetText(g.Hdr.Side1Name, "German");
  SetText(g.Hdr.Side2Name, "Soviet");
  g.Hdr.MaxTurns = 12;
  g.Play.CurSide = 1;
  g.Play.CurTurn = 3;
  TurnMessage m = TurnMessageFor(g);
  EXPECT_EQ(m.SideText, "German ");
  EXPECT_EQ(m.Picture, "WSTTRN.BMP");
  EXPECT_EQ(m.TurnText, "Turn: 3 of 12 ");
  EXPECT_TRUE(m.ResetLog);
  g.Play.CurSide = 2;
  // Turn 13 exceeds MaxTurns, so the text is held at 12 and the log is no longer reset.
  g.Play.CurTurn = 13;  // the battle is over
  m = TurnMessageFor(g);
  EXPECT_EQ(m.SideText, "Soviet ");
  EXPECT_EQ(m.Picture, "ESTTRN.BMP");
  EXPECT_EQ(m.TurnText, "Turn: 12 of 12 ");
  EXPECT_FALSE(m.ResetLog);
}

TEST(Messages, TheTurnMessageCountsThePlayersUnitsOutOfCommandAndSupply) {
  // A and C are cut off (C only half its points, on foot), B is supplied; a is the enemy's.
  MapBuilder b(".AB  .C  .a");
  Game g = b.Build();
  g.Hdr.MaxTurns = 12;
  g.Play.CurTurn = 2;
  g.Play.CurSide = 1;
  g.Set.ComputerSide = 3;
  auto cut = [&](char letter, int32_t left, int32_t allowed) {
    UnitRec& u = g.Unit(b.UnitNo(letter));
    // A zero CSSrc marks the unit as cut off; B keeps the builder's value and so is not counted.
    u.CSSrc = 0;
    u.MPLeft = left;
    u.MPAllow = allowed;
  };
  cut('A', 0, 9);
  cut('C', 3, 6);
  cut('a', 0, 9);
  TurnMessage m = TurnMessageFor(g);
  EXPECT_EQ(m.OutOfSupplyText, "Out of C/S: 2 units");
  EXPECT_EQ(m.OutOfSupplyLines,
            (std::vector<std::string>{"Out of C/S: A at " + HexLabel(g, b.HexOf('A')) + ", 0 of 9 MP",
                                      "Out of C/S: C at " + HexLabel(g, b.HexOf('C')) + ", 3 of 6 MP"}));
  g.Play.CurSide = 2;
  EXPECT_EQ(TurnMessageFor(g).OutOfSupplyText, "Out of C/S: 1 unit");
  // The computer's side says nothing of its units; a side all in supply neither.
  g.Set.ComputerSide = 2;
  EXPECT_TRUE(TurnMessageFor(g).OutOfSupplyLines.empty());
  g.Play.CurSide = 1;
  // Any nonzero source would do for this check, since the lines show only the hex and movement
  // points.
  g.Unit(b.UnitNo('A')).CSSrc = g.Unit(b.UnitNo('C')).CSSrc = 7000;
  m = TurnMessageFor(g);
  EXPECT_EQ(m.OutOfSupplyText, "");
  EXPECT_TRUE(m.OutOfSupplyLines.empty());
}

TEST(Messages, APlayersSideTurnKeepsTheLogOfTheComputersSideTurnBeforeIt) {
  struct Case {
    int32_t Computer, Side, Turn;
    bool Keep;
  };
  // The Soviet side moves first in every turn.
  const Case cases[] = {
      {3, 1, 2, false}, {3, 2, 2, false}, {1, 2, 1, false}, {1, 2, 2, true},
      {1, 1, 2, false}, {2, 1, 1, true},  {2, 2, 2, false},
  };
  for (const Case& c : cases) {
    Game g;
    g.Hdr.MaxTurns = 12;
    g.Set.ComputerSide = c.Computer;
    g.Play.CurSide = c.Side;
    g.Play.CurTurn = c.Turn;
    const TurnMessage m = TurnMessageFor(g);
    EXPECT_TRUE(m.ResetLog);
    EXPECT_EQ(m.KeepLog, c.Keep) << c.Computer << " " << c.Side << " " << c.Turn;
  }
}

TEST(Messages, MessageDelayStaysWithinTenSeconds) {
  Game g;
  EXPECT_EQ(MsgDelayLabel(g), "Seconds: 2");
  // The delay is in milliseconds, starting at 2000. Twelve steps reach the limit from either end,
  // and surplus steps leave it at 10000 or 0.
  for (int i = 0; i < 12; ++i) StepMsgDelay(g, true);
  EXPECT_EQ(g.Set.MsgDelay, 10000);
  EXPECT_EQ(MsgDelayLabel(g), "Seconds: 10");
  for (int i = 0; i < 12; ++i) StepMsgDelay(g, false);
  EXPECT_EQ(g.Set.MsgDelay, 0);
  EXPECT_EQ(MsgDelayLabel(g), "Seconds: 0");
}

TEST(Messages, TurnPanelUsesTwoDigits) {
  Game g;
  g.Hdr.MaxTurns = 12;
  g.Play.CurTurn = 3;
  EXPECT_EQ(TurnPanelText(g), "Turn: 03/12");
  // A turn past the last is shown as the last, as in the turn message.
  g.Play.CurTurn = 14;
  EXPECT_EQ(TurnPanelText(g), "Turn: 12/12");
}

}  // namespace
}  // namespace ov
