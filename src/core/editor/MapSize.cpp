/*
 * Changes the map by one edge at a time and renumbers everything that refers to a hex. An
 * operation becomes a Shape, the new size plus the shift of the old ground, and MovedHex uses it
 * to turn old hex numbers into new ones. ChangeMapSize fills a separate table, then moves units,
 * cities and labels, and only then replaces the table and the header. Hex numbers depend on the
 * column count, so the old header must stay in place until the last one is converted.
 */
#include "editor/MapSize.h"

#include <algorithm>
#include <new>
#include <vector>

#include "editor/NewMap.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {

namespace {

// Growth on the right or at the bottom needs no shift, since row 0 and column 0 stay put. A
// negative shift pushes the removed edge off the map.
struct Shape {
  int32_t Rows, Cols;
  int32_t RowShift, ColShift;  // where old row 0, column 0 lands
};

// For a map of 20 rows and 30 columns, AddLeftColumn gives 20, 31, 0, 1 and RemoveTopRows gives
// 18, 30, -2, 0.
Shape NewShape(const Game& g, MapEdgeOp op) {
  const int32_t r = g.Hdr.MapRows, c = g.Hdr.MapCols;
  switch (op) {
    case MapEdgeOp::AddLeftColumn:
      return {r, c + 1, 0, 1};
    case MapEdgeOp::AddRightColumn:
      return {r, c + 1, 0, 0};
    case MapEdgeOp::AddTopRows:
      return {r + 2, c, 2, 0};
    case MapEdgeOp::AddBottomRow:
      return {r + 1, c, 0, 0};
    case MapEdgeOp::RemoveLeftColumn:
      return {r, c - 1, 0, -1};
    case MapEdgeOp::RemoveRightColumn:
      return {r, c - 1, 0, 0};
    case MapEdgeOp::RemoveTopRows:
      return {r - 2, c, -2, 0};
    case MapEdgeOp::RemoveBottomRow:
      return {r - 1, c, 0, 0};
  }
  return {r, c, 0, 0};
}

// Where old hex lands on the new map; NoHex when it is removed.
int32_t MovedHex(const Game& g, const Shape& s, int32_t hex) {
  // A number that is already off the map is returned unchanged, so a city or label without a hex
  // keeps its value.
  if (!g.ValidHex(hex)) return hex;
  // With 30 columns, hex 65 is row 2, column 5. A new left column makes it column 6 of 31, which
  // is hex 68. When the left column is removed, hex 60 gets column -1 and so NoHex.
  const int32_t row = hex / g.Hdr.MapCols + s.RowShift;
  const int32_t col = hex % g.Hdr.MapCols + s.ColShift;
  if (row < 0 || row >= s.Rows || col < 0 || col >= s.Cols) return NoHex;
  return row * s.Cols + col;
}

// The values a hex carries to its new place: those of the scenario file, the air values and the stack.
HexRec Carried(const HexRec& h) {
  // Fields not copied below start at zero on the new map, so a field added to HexRec is lost in a
  // resize unless it is listed here.
  HexRec n{};
  n.TerPrime = h.TerPrime;
  std::copy(std::begin(h.TerLayer), std::end(h.TerLayer), std::begin(n.TerLayer));
  n.UnitCnt = h.UnitCnt;
  n.CityIdx = h.CityIdx;
  n.MapTextIdx = h.MapTextIdx;
  n.BombDmg = h.BombDmg;
  n.Bridge = h.Bridge;
  n.Fort = h.Fort;
  n.RailBridge = h.RailBridge;
  n.AirField = h.AirField;
  n.HexVP = h.HexVP;
  n.AirSupSide = h.AirSupSide;
  n.AirSupport = h.AirSupport;
  std::copy(std::begin(h.StackUnit), std::end(h.StackUnit), std::begin(n.StackUnit));
  return n;
}

HexRec NewHex() {
  HexRec n{};
  n.TerPrime = defsym::SymMapBorder;
  std::fill(std::begin(n.TerLayer), std::end(n.TerLayer), NoHex);
  return n;
}

}  // namespace

std::string MapSizeWhyNot(const Game& g, MapEdgeOp op) {
  // A map outside the bounds may still come closer to them.
  const Shape s = NewShape(g, op);
  // Only the limit in the direction of the change is tested. A map of 160 columns may lose one and
  // become 159, but may not gain one. The two top rows count together: 11 rows would become 9 and
  // 149 would become 151, and both are refused.
  const bool shrinks = s.Rows * s.Cols < g.Hdr.HexCount;
  if (shrinks && (s.Rows < MinMapSide || s.Cols < MinMapSide)) {
    return "The map cannot have fewer than " + std::to_string(MinMapSide) + " rows or columns.";
  }
  if (!shrinks && (s.Rows > MaxMapSide || s.Cols > MaxMapSide)) {
    return "The map cannot have more than " + std::to_string(MaxMapSide) + " rows or columns.";
  }
  return {};
}

bool ChangeMapSize(Game& g, Frontend& fe, MapEdgeOp op) {
  if (const std::string why = MapSizeWhyNot(g, op); !why.empty()) {
    fe.MessageBox("Warning", why);
    return false;
  }
  const Shape s = NewShape(g, op);
  std::vector<HexRec> table;
  try {
    // The one allocation that is caught happens before g is touched, so a failure leaves the map
    // whole.
    table.assign(static_cast<size_t>(s.Rows) * static_cast<size_t>(s.Cols), NewHex());
  } catch (const std::bad_alloc&) {
    fe.MessageBox("Warning", "Hex Array Mem Allocation Error.");
    return false;
  }
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    const int32_t to = MovedHex(g, s, hex);
    if (to != NoHex) table[static_cast<size_t>(to)] = Carried(g.Hex(hex));
  }
  // Units, reinforcements' arrival hexes, cities and labels follow their ground.
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    // Units waiting off the map are passed over, so the status below is set only for those whose
    // hex has just been removed.
    if (!g.ValidHex(u.Hex)) continue;
    u.Hex = MovedHex(g, s, u.Hex);
    if (u.Hex == NoHex) u.Status = StOutOfPlay;
  }
  // A city or label on removed ground stays in its table with NoHex. No entry is taken out, so the
  // CityIdx and MapTextIdx carried by the other hexes still point at the right ones.
  for (int32_t c = 1; c <= g.CityCount; ++c) g.City(c).CityHex = MovedHex(g, s, g.City(c).CityHex);
  for (int32_t t = 1; t <= g.MapTextCount; ++t) g.MapText(t).Hex = MovedHex(g, s, g.MapText(t).Hex);

  // Table, columns and hex count change together, as later lookups rely on all of them. The view
  // and selection are reset because their hex numbers belong to the old layout.
  g.HexTable = std::move(table);
  g.Hdr.MapRows = s.Rows;
  g.Hdr.MapCols = s.Cols;
  g.Hdr.HexCount = s.Rows * s.Cols;
  g.Play.SelUnitHex = NoHex;
  g.View.SelHex = NoHex;
  g.View.TopLeftHex = 0;
  return true;
}

MapInfoText MapInfoOf(const Game& g) {
  // The size now and the size the map may take, which the buttons are bound by.
  const std::string limits = " (" + std::to_string(MinMapSide) + " to " + std::to_string(MaxMapSide) + ")";
  return {"Symbol Set: " + std::string(TextOf(g.Hdr.SymSetName)),
          "Total Hexes: " + std::to_string(g.Hdr.HexCount),
          "Rows: " + std::to_string(g.Hdr.MapRows) + limits,
          "Columns: " + std::to_string(g.Hdr.MapCols) + limits,
          "Total Units: " + std::to_string(g.UnitCount),
          "Map Text Entries: " + std::to_string(std::max(g.MapTextCount, 0))};
}

}  // namespace ov
