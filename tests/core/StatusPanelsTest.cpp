#include <gtest/gtest.h>

#include "reports/StatusPanels.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"

namespace ov {
namespace {

TEST(StatusPanels, ScoreIsSeenFromTheSideToMoveOrAgainstTheComputerFromThePlayers) {
  struct Case {
    int32_t Side, Computer, German, Soviet;
    const char* Text;
    PanelColour Colour;
  };
  const Case cases[] = {
      {1, 3, 12, 5, "Score: +7", PanelColour::Lime},
      {2, 3, 12, 5, "Score: -7", PanelColour::Red},
      {2, 3, 4, 4, "Score: 0", PanelColour::White},
      {0, 3, 4, 9, "Score:-", PanelColour::White},
      // The computer's side-turn keeps the player's sign and colour.
      {1, 1, 12, 5, "Score: -7", PanelColour::Red},
      {2, 1, 12, 5, "Score: -7", PanelColour::Red},
      {2, 2, 12, 5, "Score: +7", PanelColour::Lime},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play.CurSide = c.Side;
    g.Set.ComputerSide = c.Computer;
    g.Play.ScoreTable[1] = c.German;
    g.Play.ScoreTable[2] = c.Soviet;
    const PanelText p = ScorePanel(g);
    EXPECT_EQ(p.Text, c.Text) << c.Side << " computer " << c.Computer;
    EXPECT_EQ(p.Colour, c.Colour) << c.Side << " computer " << c.Computer;
  }
}

TEST(StatusPanels, AfterTheBattleTheFinalScoreStaysShownFromThePlayersSide) {
  struct Case {
    int32_t ComputerSide;
    int32_t Turn;  // of 10: past the last once the battle is over
    const char* Text;
  };
  // No side is to move once play has stopped; a battle played out says its score is final,
  // one stopped for a hand-over does not.
  const Case cases[] = {{SideSoviet, 11, "Final Score: +7"},
                        {SideGerman, 11, "Final Score: -7"},
                        {3, 11, "Final Score: +7"},
                        {3, 4, "Score: +7"}};
  for (const Case& c : cases) {
    Game g;
    g.View.MapLoaded = true;
    g.Hdr.MaxTurns = 10;
    g.Play.CurTurn = c.Turn;
    g.Play.CurSide = 0;
    g.Set.ComputerSide = c.ComputerSide;
    g.Play.ScoreTable[1] = 12;
    g.Play.ScoreTable[2] = 5;
    EXPECT_EQ(ScorePanel(g).Text, c.Text) << c.ComputerSide << " turn " << c.Turn;
  }
}

TEST(StatusPanels, WeatherAndCommandMode) {
  Game g;
  const char* names[] = {"Clear", "Overcast", "Rain", "Hvy Rain"};
  for (int32_t w = WxClear; w <= WxHeavyRain; ++w) {
    g.Play.Weather = w;
    EXPECT_EQ(WeatherPanel(g).Text, names[w - 1]);
  }
  g.Play.CmdMode = CmdStack;
  EXPECT_EQ(CmdModePanel(g).Text, "Mode:Stack");
  g.Play.CmdMode = CmdUnit;
  EXPECT_EQ(CmdModePanel(g).Text, "Mode:Unit");
}

}  // namespace
}  // namespace ov
