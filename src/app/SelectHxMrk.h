#pragma once
// TSelectHxMrk: "Modify Special Hex Markers" chooses the terrain symbol that draws each of
// the map's special markers (selected hex, combat hex, reach, overlays, airfield, fortification).

#include <QDialog>
#include <array>
#include <optional>

#include "state/Game.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace app {

class MapRenderer;

class TSelectHxMrk : public QDialog {
  Q_OBJECT
 public:
  TSelectHxMrk(const ov::Game& g, const MapRenderer& map, QWidget* parent);

  // The markers as the designer left them after OK; nothing after Cancel.
  std::optional<std::array<int32_t, ov::SpecSymCount>> Choose();

  QButtonGroup* Entries;
  QListWidget* TerList;
  QLabel* Image1;
  QLabel* SymNamPan;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void EntryChosen(int entry);
  void ShowSymbol(int32_t sym);

  const ov::Game& G;
  const MapRenderer& Map;
  std::array<int32_t, ov::SpecSymCount> Chosen{};
  int Entry = 1;
  bool Filling = false;
};

}  // namespace app
