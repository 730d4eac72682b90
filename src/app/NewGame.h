#pragma once
// TNewGame: choose a battle (the player's own, listed first and marked, and those that came
// with the program) and who the computer plays, its style, fog of war, visibility, weather
// and play by e-mail.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "files/BattleFolders.h"
#include "orders/BattleStart.h"
#include "views/AdvancedRules.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

class TAdvRules;

// The bundled battle the list opens on.
inline constexpr const char* MainBattleFile = "Vistula 1944.scn";

class TNewGame : public QDialog {
  Q_OBJECT
 public:
  TNewGame(ov::Game& g, ov::Frontend& fe, QWidget* parent);

  // The battle chosen with "Start" and how it is to be played; the game is not touched
  // until the battle starts.
  struct Choice {
    std::string Path;
    ov::BattleChoice Battle;
  };
  // Shows the dialog; nothing after "Cancel".
  std::optional<Choice> Choose(bool battleShown);

  QTableWidget* BtlGrid;
  QPlainTextEdit* History;
  QRadioButton *CmpSideA, *CmpSideB, *CmpNone;
  QRadioButton *AIBal, *AIAgr, *AIDef;
  QRadioButton *FogOn, *FogOff;
  QRadioButton *VisA, *VisD;
  QRadioButton *WthrOn, *WthrOff;
  QCheckBox* PBEMBox;
  QPushButton* BeginGme;
  QPushButton* CancelGme;
  QPushButton* AdvBtn;
  TAdvRules* AdvRules;
  // The advanced rules of the next battle; they keep what the player chose while the program runs.
  ov::AdvancedRules Advanced;

 private:
  void Fill(bool battleShown);
  void Preview(int row);
  void ComputerChosen(int side);
  // Visibility is a choice only under fog of war: without it every unit is seen ("Always").
  void FogChosen();
  void Start();

  ov::Game& G;
  ov::Frontend& Fe;
  std::vector<ov::ListedBattle> Entries;
  QLabel* VisLbl;
  Choice Chosen;
  // What the player last started with: offered again once no battle in play says otherwise.
  std::optional<ov::BattleChoice> LastChosen;
};

}  // namespace app
