#pragma once
// TSelectTer: the terrain palette. It chooses the symbol the terrain tools paint with and
// shows and changes the chosen symbol's class and hexsides. It stays open beside the map
// while primary or secondary terrain is placed or filled, so that the map takes clicks at once.

#include <QColor>
#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ov {
struct Game;
}  // namespace ov

namespace app {

class MapRenderer;

class TSelectTer : public QDialog {
  Q_OBJECT
 public:
  enum class Use { Primary, Secondary, Fill };

  TSelectTer(const ov::Game& g, const MapRenderer& map, QWidget* parent);

  // Shows the palette for use beside the map (first at the top right of mapArea, later where
  // the designer left it). A fill's palette also has OK and Cancel, which close it, and Clear.
  void ShowFor(Use use, const QRect& mapArea);
  // Secondary symbols replace one of their type (true) or are added.
  bool ReplaceMode() const { return Replace; }
  // The chosen symbol's class or sides changed elsewhere (an undo): show them again.
  void Reload();

  QListWidget* TerList;
  QLabel* Image1;
  QLabel* SymNamPan;
  QComboBox* TerClass;
  std::array<QCheckBox*, 6> Sides{};
  QPushButton* TPBtn;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

 signals:
  // The designer chose a symbol (NoHex after "Clear").
  void SymbolChosen(int32_t sym);
  void ClassChosen(int32_t sym, int32_t terType);
  void SideToggled(int32_t sym, int dir);

 private:
  void Prepare(Use use);
  void RowClicked(int row);
  void ShowSymbol(int32_t sym);
  void ShowReplaceMode();
  int32_t RowSymbol(int row) const;

  const ov::Game& G;
  const MapRenderer& Map;
  std::vector<int32_t> Rows;  // the symbol of each list row
  bool Replace = false;
  bool Placed = false;
  bool Filling = false;  // the controls are being filled: their changes are not the designer's
};

// The symbol over its mask on a square of the symbol cell at zoom level zoom, silver unless
// another background is asked for.
QImage TerrainPreview(const ov::Game& g, const MapRenderer& map, int32_t sym, int zoom,
                      QColor background = QColor(192, 192, 192));

}  // namespace app
