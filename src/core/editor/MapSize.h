#pragma once
// "Adjust Map Size": the map grows or shrinks by a column at either side, a row at the
// bottom or two rows at the top (so that every row keeps its odd or even place). Everything
// on the ground stays where it is: the hexes' contents, units, reinforcements' arrival
// hexes, cities, bridges and labels; what stood in a removed hex leaves the map.

#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

enum class MapEdgeOp {
  AddLeftColumn,
  AddRightColumn,
  AddTopRows,
  AddBottomRow,
  RemoveLeftColumn,
  RemoveRightColumn,
  RemoveTopRows,
  RemoveBottomRow
};

// Why the change is refused (the map would leave 10..150 rows or columns); empty when it can be made.
std::string MapSizeWhyNot(const Game& g, MapEdgeOp op);

// Makes the change. False (after a "Warning") when the new hex table cannot be had or the
// change is refused; the map is then as it was.
bool ChangeMapSize(Game& g, Frontend& fe, MapEdgeOp op);

// The labels of the map-size dialog; rows and columns with the limits of the map's size.
struct MapInfoText {
  std::string SymbolSet, TotalHexes, Rows, Cols, TotalUnits, MapTexts;
};
MapInfoText MapInfoOf(const Game& g);

}  // namespace ov
