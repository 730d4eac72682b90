/*
 * Builds the rows of a hex's unit list and decides when that list opens, closes or allows a
 * selection. The visibility of the stack's top unit, fetched by TopRecord, governs the whole list.
 * Whether the list is open is not stored here: the caller passes the hex shown to ToggleUnitsInHex
 * and keeps the one it returns.
 */
#include "command/UnitsInHex.h"

#include "frontend/Sounds.h"
#include "rules/HexContents.h"
#include "state/Text.h"

namespace ov {

namespace {

constexpr int32_t AlwaysSeen = 100;

std::string RowGroupName(const Game& g, int32_t group) {
  if (group < 0 || group >= MaxGroups) return {};
  return std::string(TextOf(g.Group(group).Name));
}

const UnitRec* TopRecord(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex) || g.Hex(hex).UnitCnt == 0 || !g.ValidUnit(g.Hex(hex).StackUnit[1])) return nullptr;
  return &g.Unit(g.Hex(hex).StackUnit[1]);
}

}  // namespace

std::vector<UnitsInHexRow> UnitsInHexRows(const Game& g, int32_t hex) {
  std::vector<UnitsInHexRow> rows;
  const UnitRec* top = TopRecord(g, hex);
  if (top == nullptr) return rows;
  // Decided once from the top unit and applied to all rows, whatever the visibility of the units
  // below it.
  const bool details = top->VisFlag == AlwaysSeen || top->VisLevel == 1;
  for (int32_t n : StackOf(g, hex)) {
    if (!g.ValidUnit(n)) continue;
    const UnitRec& u = g.Unit(n);
    UnitsInHexRow row;
    row[0] = std::string(TextOf(u.Name));
    row[1] = details ? " [" + std::to_string(u.AtkStr) + "-" + std::to_string(u.DefStr) + "-" +
                           std::to_string(u.MPLeft) + "]"
                     : " ?";
    row[2] = RowGroupName(g, u.Group) + " ";
    const int32_t parent = u.Group >= 0 && u.Group < MaxGroups ? g.Group(u.Group).ParentGroup : 0;
    // A group that is its own parent heads its tree and is named once, not twice.
    if (parent != 0 && parent != u.Group) row[2] += RowGroupName(g, parent);
    rows.push_back(row);
  }
  return rows;
}

bool CanListUnitsInHex(const Game& g, int32_t hex) {
  const UnitRec* top = TopRecord(g, hex);
  // Level 2 opens the list, but its rows show " ?" for the strengths.
  return top != nullptr && top->VisFlag != 0 && (top->VisFlag == AlwaysSeen || top->VisLevel < 3);
}

int32_t ToggleUnitsInHex(Game& g, Frontend& fe, int32_t hex, int32_t popupHex) {
  // Without the NoHex test, a click off the map with the list closed would count as closing it and
  // play the sound.
  if (hex == popupHex && popupHex != NoHex) {
    fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
    return NoHex;
  }
  // An unlistable hex also closes an open list, silently and with SelHex unchanged.
  if (!CanListUnitsInHex(g, hex)) return NoHex;
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  g.View.SelHex = hex;
  return hex;
}

int32_t SelectableListEntry(const Game& g, int32_t hex, int row) {
  if (g.Play.GameActive == 0 || g.View.EditorOn || !g.ValidHex(hex) || row < 0) return 0;
  const std::span<const int32_t> stack = StackOf(g, hex);
  if (row >= static_cast<int>(stack.size())) return 0;
  const int32_t unit = stack[static_cast<size_t>(row)];
  return g.ValidUnit(unit) && g.Unit(unit).Side == g.Play.CurSide ? unit : 0;
}

}  // namespace ov
