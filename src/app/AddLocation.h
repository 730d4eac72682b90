#pragma once
// TAddLocation: the map text of the clicked hex, with its size and place at each of the four
// zoom levels. The dialog works on a copy; "Exit" and "Remove" hand it to the main window,
// which changes the battle as one editor step. Closed by its window button it changes
// nothing.

#include <QDialog>
#include <array>
#include <optional>

#include "state/Records.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ov {
class Frontend;
struct Game;
}  // namespace ov

namespace app {

class TAddLocation : public QDialog {
  Q_OBJECT
 public:
  TAddLocation(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  struct Outcome {
    bool Remove = false;  // "Remove": the hex's label goes
    ov::MapTextRec Label{};
  };
  // Shows the dialog for the label of hex; nothing when it was closed without "Exit" or
  // "Remove", or when "Exit" left a hex without a label.
  std::optional<Outcome> Choose(int32_t hex);

  QCheckBox* TxtBld;
  QCheckBox* TxtItl;
  QCheckBox* TxtUnd;
  QComboBox* ClrBox;
  QLineEdit* LocText;
  QLabel* TxtSample;
  std::array<QPushButton*, 4> FSzePan{};
  std::array<QSpinBox*, 4> UpDown{};
  std::array<QLabel*, 4> TSze{};
  QGroupBox* OriBox;
  QButtonGroup* Places;
  QLabel* Note;
  QPushButton* NewBtn;
  QPushButton* RemveBtn;
  QPushButton* ExitBtn;

 private:
  void NewClick();
  void ChooseLevel(int level);
  void ShowLabel();
  void ShowSample();
  void EnableGroups(bool on);
  void Click();

  const ov::Game& G;
  ov::Frontend& Fe;
  std::array<QGroupBox*, 3> Groups{};  // "Style", "Text", "Size"
  ov::MapTextRec Work{};
  int Level = 1;
  bool HasLabel = false;
  bool Removing = false;
  bool Filling = false;  // the controls are being filled: their changes are not the designer's
};

}  // namespace app
