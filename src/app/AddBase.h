#pragma once
// TAddBase: the city, town and bridge record of the clicked hex, and the hex's victory
// points. The dialog works on a copy; "Exit" and "Remove" hand it to the main window, which
// changes the battle as one editor step. Closed by its window button it changes nothing.

#include <QDialog>
#include <array>
#include <optional>

#include "editor/Bases.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ov {
class Frontend;
struct Game;
}  // namespace ov

namespace app {

class MapRenderer;

class TAddBase : public QDialog {
  Q_OBJECT
 public:
  TAddBase(const ov::Game& g, const MapRenderer& map, ov::Frontend& fe, QWidget* parent);

  struct Outcome {
    bool Remove = false;  // "Remove": the hex's record of the kind goes
    bool Record = false;  // "Exit" with a record: Edit is written and linked
    ov::BaseEdit Edit;
    int32_t HexVP = 0;
  };
  // Shows the dialog for the record of kind in hex; nothing when it was closed without
  // "Exit" or "Remove".
  std::optional<Outcome> Choose(int32_t hex, ov::BaseKind kind);

  QListWidget* TerList;
  QLabel* Image1;
  QLabel* SymNamPan;
  QGroupBox* NameBox;
  QLineEdit* SymName;
  QGroupBox* TypeBox;
  QRadioButton* CtyBtn;
  QRadioButton* TwnBtn;
  QCheckBox* SplyBox;
  QGroupBox* SidesBox;
  std::array<QCheckBox*, 6> Sides{};
  QLabel* VPLbl;
  QSpinBox* VPUpDn;
  QLabel* Note;
  QPushButton* AddBtn;
  QPushButton* RemBtn;
  QPushButton* ExitBtn;

 private:
  void AddClick();
  void ShowSymbol(int32_t sym);
  void ShowRecord(bool on);
  ov::BaseEdit Edited() const;

  const ov::Game& G;
  const MapRenderer& Map;
  ov::Frontend& Fe;
  ov::BaseKind Kind = ov::BaseKind::City;
  int32_t Hex = ov::NoHex;  // the hex the dialog was opened on
  bool HasRecord = false;
  bool Removing = false;
  int32_t Sym = 0;  // the symbol chosen for the record
};

}  // namespace app
