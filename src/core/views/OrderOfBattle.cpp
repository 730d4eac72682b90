/*
 * Builds the order of battle's three grids for one side, as far as the watching side may know it.
 * OrderOfBattleRows takes ground and air units from the side's unit cycle and units to come from
 * the whole unit table, and passes each through Known before making its row. Known decides whether
 * a unit is listed at all; DetailsHidden and EfficiencyHidden then decide which cells of a ground
 * row read "?". These limits apply only in play: in the editor, or once InPlayView is false,
 * everything is shown.
 */
#include "views/OrderOfBattle.h"

#include <algorithm>
#include <utility>

#include "rules/AirUnits.h"
#include "rules/CombatOdds.h"
#include "rules/Efficiency.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/UnitRemoval.h"
#include "rules/Visibility.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

constexpr const char* Indent = "     ";

// A battle stopped while its player waits for the opponent's file is still in play to him.
bool InPlayView(const Game& g) { return (g.Play.GameActive != 0 || g.View.ViewerSide != 0) && !g.View.EditorOn; }

// In play the watching side knows its own units and the enemy units it has sighted.
bool Known(const Game& g, const UnitRec& u) {
  if (!InPlayView(g) || u.Side == WatchingSide(g)) return true;
  // An enemy unit must be in play, on a valid hex and seen by the watching side, otherwise it gets
  // no row at all.
  return InPlay(u) && g.ValidHex(u.Hex) && SeenBySide(u, WatchingSide(g));
}

bool SeenInFull(const UnitRec& u) { return u.VisFlag == VisAlwaysSeen || u.VisLevel == 1; }

bool Dead(const UnitRec& u) { return u.Status == StDestroyed || u.Status == StWithdrawn || u.Status == StConsumed; }

std::string OrderGroupName(const Game& g, int32_t group) {
  return group > 0 && group < static_cast<int32_t>(g.GroupTable.size()) ? std::string(TextOf(g.Group(group).Name))
                                                                        : std::string();
}

// True for a group under another one. Group 0, an index outside the table and a group that is its
// own parent all count as top level, so their units are not indented for it.
bool SubordinateGroup(const Game& g, int32_t group) {
  if (group <= 0 || group >= static_cast<int32_t>(g.GroupTable.size())) return false;
  const int32_t parent = g.Group(group).ParentGroup;
  return parent != 0 && parent != group;
}

std::string StatusText(const Game& g, const UnitRec& u) {
  switch (u.Status) {
    case StDestroyed: return "Destroyed";
    case StActive: {
      // The editor has no running turn, so activation is judged as of turn 1. In play a unit with
      // ActTurn 3 reads "InActive" on turn 2 and "Active" from turn 3.
      const int32_t turn = g.View.EditorOn ? 1 : g.Play.CurTurn;
      return u.ActTurn > turn ? "InActive" : "Active";
    }
    case StRabble: return "Rabble";
    case StWithdrawn: return "XActive";
    case StConsumed: return "ReFormed";
    default: return std::to_string(u.Status);
  }
}

// The watching side reads an enemy unit's details only when it is seen in full, and its
// efficiency only once its stack has fought, as on the unit panel.
bool DetailsHidden(const Game& g, const UnitRec& u) {
  return InPlayView(g) && u.Side != WatchingSide(g) && !SeenInFull(u);
}

bool EfficiencyHidden(const Game& g, const UnitRec& u) {
  // Stricter than DetailsHidden: an enemy seen in full still shows "?" here while HiddenDefenders
  // reports its hex as hidden.
  return DetailsHidden(g, u) ||
         (InPlayView(g) && u.Side != WatchingSide(g) && g.ValidHex(u.Hex) && HiddenDefenders(g, u.Hex) != 0);
}

std::string EfficiencyText(const Game& g, int32_t unit) {
  if (EfficiencyHidden(g, g.Unit(unit))) return "?";
  // The editor shows "Good" for each unit instead of working out a rating.
  switch (g.View.EditorOn ? EffGood : UnitEfficiency(g, unit)) {
    case EffGood: return "Good";
    case EffFair: return "Fair";
    case EffPoor: return "Poor";
    default: return "Shot";
  }
}

std::string Flag(int32_t value) { return value != 0 ? " +" : " -"; }

// Begins with name, group and status, then adds eleven cells in one of three forms: dashes for a
// dead unit, question marks for a hidden one, or the real values. Each form must come to the
// fourteen ground columns, so a new column needs a cell in all three.
ViewRow GroundRow(const Game& g, int32_t n) {
  const UnitRec& u = g.Unit(n);
  std::string name;
  // The two indents add up: a unit that is no HQ, in a subordinate group, stands two steps in, and
  // that group's HQ one.
  if (SubordinateGroup(g, u.Group)) name += Indent;
  if (u.IsHQ == 0) name += Indent;
  name += TextOf(u.Name);
  ViewRow r{n, {name, OrderGroupName(g, u.Group), StatusText(g, u)}};
  // Tested before the hidden details, so a listed dead unit shows dashes and never question marks.
  if (Dead(u)) {
    r.Cells.insert(r.Cells.end(), {"-", "-", " -", " -", " -", " -", " -", " -", "-", " -", "-"});
    return r;
  }
  // Where a sighted unit stands is known (the map draws it there), even when what it is is not.
  const std::string hex = g.ValidHex(u.Hex) && Known(g, u) ? HexLabel(g, u.Hex) : "?";
  if (DetailsHidden(g, u)) {
    r.Cells.insert(r.Cells.end(), {"?", "?", "?", "?", "?", " ?", " ?", " ?", "?", " ?", hex});
    return r;
  }
  // Having no source outranks the warning: a unit with CSSrc 0 reads "X" even when CSWarn is set.
  const std::string cs = g.View.EditorOn ? "-" : u.CSSrc == 0 ? "X" : u.CSWarn != 0 ? "RS" : "OK";
  r.Cells.insert(r.Cells.end(),
                 {EfficiencyText(g, n), cs, std::to_string(u.AtkStr), std::to_string(u.DefStr),
                  std::to_string(u.MPLeft), Flag(u.AA), Flag(u.AR), Flag(u.Spr), u.RF > 0 ? "+" : "-", Flag(u.Dmo),
                  hex});
  return r;
}

ViewRow AirRow(const Game& g, int32_t n, int32_t side) {
  const UnitRec& u = g.Unit(n);
  // Governs the hex alone; name, status and strengths are given for any air unit that gets a row.
  const bool shown = WatchingSide(g) == side || u.VisLevel == 1;
  return {n,
          {std::string(TextOf(u.Name)), OrderGroupName(g, u.Group), StatusText(g, u), std::to_string(u.AtkStr),
           std::to_string(u.DefStr), std::to_string(AirRadius(u)), shown && g.ValidHex(u.Hex) ? HexLabel(g, u.Hex) : "?"}};
}

ViewRow ReinforcementRow(const Game& g, int32_t n) {
  const UnitRec& u = g.Unit(n);
  // An absorbed unit gets a fixed row, with nothing read from its record but the status.
  if (u.Status == StAbsorbed) return {n, {"ReOrganized Inf", "Dynamic", "?", "?", "?", "?", "?"}};
  // A unit to come stands on its entry hex off the stacks; an HQ returning after its loss
  // comes back wherever its side then stands.
  const bool placeKnown = u.IsHQ != IsHQReturning && g.ValidHex(u.Hex);
  std::string name = u.IsHQ != 0 ? "" : Indent;
  name += TextOf(u.Name);
  return {n,
          {name, OrderGroupName(g, u.Group), std::to_string(u.EntryTurn), std::to_string(u.AtkStr),
           std::to_string(u.DefStr), std::to_string(u.MPLeft), placeKnown ? HexLabel(g, u.Hex) : "?"}};
}

// Units still to come, by entry turn: each place takes the first of the rest with the
// strictly smallest turn, so equal turns need not keep their table order.
void SortByEntryTurn(const Game& g, std::vector<int32_t>& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    size_t best = i;
    for (size_t j = i + 1; j < units.size(); ++j) {
      if (g.Unit(units[j]).EntryTurn < g.Unit(units[best]).EntryTurn) best = j;
    }
    // The swap is what can upset ties: A and B due on turn 3 followed by C on turn 1 come out as
    // C, B, A.
    std::swap(units[i], units[best]);
  }
}

}  // namespace

const std::vector<ViewColumn>& OrderOfBattleColumns(ObGrid grid) {
  static const std::vector<ViewColumn> ground = {
      {"Unit", 150},
      {"Group", 150},
      {"Status", 50},
      {"Ef Rtg", 50},
      {"C/S", 25, "OK: in command and supply; RS: cut off, living on reserves for now; X: out of command and supply"},
      {"Atk", 25},
      {"Def", 25},
      {"Mov", 25},
      {"AA", 20},
      {"AR", 20},
      {"Spr", 20},
      {"RF", 20},
      {"Dmo", 25},
      {"Hex", 30}};
  static const std::vector<ViewColumn> air = {{"Unit", 150}, {"Group", 150}, {"Status", 50}, {"AtA", 25},
                                              {"AtG", 25},   {"Rng", 25},    {"Hex", 77}};
  static const std::vector<ViewColumn> reinforcements = {{"Unit", 150}, {"Group", 150}, {"ETA", 25}, {"Atk", 25},
                                                         {"Def", 25},   {"Mov", 25},    {"Hex", 100}};
  switch (grid) {
    case ObGrid::Ground: return ground;
    case ObGrid::Air: return air;
    default: return reinforcements;
  }
}

OrderOfBattle OrderOfBattleRows(const Game& g, int32_t side) {
  OrderOfBattle ob;
  ob.Title = std::string(TextOf(side == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name)) + " Order of Battle ";
  if (side != SideGerman && side != SideSoviet) return ob;
  const std::vector<int32_t>& cycle = g.UnitCycle[static_cast<size_t>(side)];
  // Slot 0 of the cycle holds the number of units and the units follow from slot 1. The count is
  // capped by the vector's real length, so a count of 12 with only 10 units stored reads 10.
  const int32_t count = cycle.empty() ? 0 : std::min<int32_t>(cycle[0], static_cast<int32_t>(cycle.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t n = cycle[static_cast<size_t>(i)];
    if (!g.ValidUnit(n) || !Known(g, g.Unit(n))) continue;
    const UnitRec& u = g.Unit(n);
    if (IsAirUnit(u)) {
      // A negative status keeps a unit out of these two grids, except for ground units that were
      // reformed or withdrawn, which stay listed as "ReFormed" or "XActive".
      if (u.Status >= 0) ob.Air.push_back(AirRow(g, n, side));
    } else if (u.Status >= 0 || u.Status == StConsumed || u.Status == StWithdrawn) {
      ob.Ground.push_back(GroundRow(g, n));
    }
  }
  std::vector<int32_t> coming;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == side && (u.Status == StReinforcement || u.Status == StAbsorbed) && Known(g, u)) coming.push_back(n);
  }
  // Sorted as unit numbers before the rows are made, because a finished row holds the turn only as
  // text.
  SortByEntryTurn(g, coming);
  for (int32_t n : coming) ob.Reinforcements.push_back(ReinforcementRow(g, n));
  return ob;
}

bool SideHasUnits(const Game& g, int32_t side) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.Unit(n).Side == side) return true;
  }
  return false;
}

bool OrderOfBattlePickable(const Game& g, int32_t side, ObGrid grid, int32_t unit) {
  if (!g.ValidUnit(unit)) return false;
  if (g.View.EditorOn) return true;
  const UnitRec& u = g.Unit(unit);
  const bool known = WatchingSide(g) == side || u.VisLevel == 1;
  // The status is read at the moment of picking, so a reinforcement row can be picked only if its
  // unit has become active by then. The other grids ask only that the unit is known.
  return grid == ObGrid::Reinforcements ? u.Status == StActive && known : known;
}

}  // namespace ov
