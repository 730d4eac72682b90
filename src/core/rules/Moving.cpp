/*
 * Carries a selected unit or stack to a hex of the computed reach and charges for it. The reach
 * marks drive everything: FloodDir admits the destination, FloodCost is the rail bill and
 * ClassCost the bill of each other class, so the marks must still belong to these movers. A move
 * traces its path, tests stacking at the destination, walks the units, and only then pays, marks
 * them as moved, updates sighting and rebuilds zones of control. What the player sees is collected
 * as beats along the way.
 */
#include "rules/Moving.h"

#include <algorithm>

#include "frontend/Sounds.h"
#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/MovePath.h"
#include "rules/Stacking.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "rules/ZonesOfControl.h"

namespace ov {

namespace {

constexpr int32_t SoundRail = 7;
constexpr int32_t SoundNaval = 12;
constexpr int32_t SoundAir = 14;
constexpr int32_t MoveSoundBase = 9;
constexpr int32_t StepDelayMs = 50;

// An air unit acts alone even while the player is in Stack mode.
bool UnitMode(const Game& g, int32_t unit) { return g.Play.CmdMode == CmdUnit || IsAirUnit(g.Unit(unit)); }

bool CanBeSeen(const UnitRec& u) { return u.VisFlag != 0; }

// The stack is copied, because the beat must keep this moment while later steps alter the hex.
ShownStack StackNow(const Game& g, int32_t hex) {
  const auto stack = StackOf(g, hex);
  return {hex, std::vector<int32_t>(stack.begin(), stack.end())};
}

// MoveUnitTo; a step of a walk also gives the two stacks as they stand after it, since the
// walk is shown once the whole move is over.
bool StepUnit(Game& g, int32_t unit, int32_t hex, Outcome& shown, bool walk) {
  UnitRec& u = g.Unit(unit);
  if (!g.ValidHex(hex) || hex == u.Hex || g.Hex(hex).UnitCnt >= MaxStack) return false;
  const int32_t old = u.Hex;
  // Visibility is noted before the step, since sighting at the new hex may change it; a unit seen
  // at either end is shown.
  const bool seenBefore = CanBeSeen(u);
  // Room is made at the top before slot 1 is written. The unit's Hex is changed next, and it is
  // taken off the old hex's list last, which is why that hex was saved in old.
  ShiftHexList(g, hex);
  HexRec& h = g.Hex(hex);
  h.StackUnit[1] = unit;
  ++h.UnitCnt;
  u.Hex = hex;
  RemoveUnitFromHex(g, unit, old);
  SightWhereItStands(g, unit);
  // Moves the player cannot see are neither shown nor waited for; a unit that walks out of
  // sight is wiped from where it was last seen.
  if (seenBefore || CanBeSeen(u)) {
    if (walk) {
      beat::Stacks now;
      // A unit may come from a hex that is not on the table; then there is no old stack to show.
      if (g.ValidHex(old)) now.Hexes.push_back(StackNow(g, old));
      now.Hexes.push_back(StackNow(g, hex));
      shown.Add(std::move(now));
    }
    if (g.ValidHex(old)) shown.Add(beat::Redraw{old});
    shown.Add(beat::Redraw{hex});
    shown.Add(beat::Wait{StepDelayMs});
  }
  return true;
}

}  // namespace

std::vector<int32_t> BuildMovingList(const Game& g, int32_t unit, MovingListKind kind) {
  std::vector<int32_t> list;
  const UnitRec& sel = g.Unit(unit);
  // An attack scan takes the whole hex even in Unit mode, so it skips this shortcut.
  if (kind != MovingListKind::AttackScan && UnitMode(g, unit)) {
    list.push_back(unit);
    return list;
  }
  for (int32_t n : StackOf(g, sel.Hex)) {
    if (!g.ValidUnit(n)) continue;
    const UnitRec& u = g.Unit(n);
    if (IsAirUnit(u)) continue;
    bool moves;
    if (kind == MovingListKind::AttackScan) {
      moves = u.Attacked == 0;
    } else {
      // A unit that attacked has no points left and stays behind; the rest of the stack moves on.
      moves = u.Status != StRabble && (u.CSSrc != 0 || u.IsHQ != 0) && u.Attacked == 0;
      if (kind == MovingListKind::Computer) moves = moves && u.Moved == 0;
    }
    if (moves) list.push_back(n);
  }
  return list;
}

// Rail outranks everything, then a lone unit gives its own sound. For a stack any naval unit
// decides at once; otherwise the highest type sound among the ground units is used, and 0 results
// if there are none.
int32_t MoveSoundNo(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (u.OnRail != 0) return SoundRail;
  if (UnitMode(g, unit)) {
    if (IsAirUnit(u)) return SoundAir;
    if (IsNavalUnit(u)) return SoundNaval;
    return MoveSoundBase + TypeInfo(u.UnitType).MoveSound;
  }
  int32_t sound = 0;
  for (int32_t n : StackOf(g, u.Hex)) {
    if (!g.ValidUnit(n)) continue;
    const UnitRec& v = g.Unit(n);
    if (IsNavalUnit(v)) return SoundNaval;
    if (!IsAirUnit(v)) sound = std::max(sound, MoveSoundBase + TypeInfo(v.UnitType).MoveSound);
  }
  return sound;
}

bool MoveUnitTo(Game& g, int32_t unit, int32_t hex, Outcome& shown) { return StepUnit(g, unit, hex, shown, false); }

int32_t ApplyMoveFatigue(Game& g, int32_t unit, int32_t dest) {
  UnitRec& u = g.Unit(unit);
  const int32_t category = UnitCategory(u);
  // The cost comes from the marks of the last search, so this must run before they are cleared or
  // computed anew. A category outside the table costs nothing.
  const int32_t spent = category >= 0 && category <= RailMoveClass ? g.Hex(dest).ClassCost[category] : 0;
  u.MPLeft = std::max(u.MPLeft - spent, 0);
  const int32_t used = u.MPAllow - u.MPLeft;
  // Three quarters of the allowance, a remainder above one half rounding up.
  const int32_t quarter3 = u.MPAllow * 75;
  // An allowance of 9 gives 675, so 6 and a remainder of 75: the limit is 7. An allowance of 10
  // gives 750, and a remainder of exactly 50 does not round up, so the limit is 7 again and using
  // 8 points is too much.
  const int32_t limit = quarter3 / 100 + (quarter3 % 100 > 50 ? 1 : 0);
  // MoveState 2 records that the efficiency loss has been taken, so further moves do not take it
  // again while it stands.
  if (u.MoveState < 2 && used > limit) {
    u.MoveState = 2;
    LowerEfficiency(g, unit);
  }
  if (u.MoveState == 0) u.MoveState = 1;
  return used;
}

MoveResult MoveStackTo(Game& g, int32_t unit, int32_t dest) {
  MoveResult result;
  UnitRec& u = g.Unit(unit);
  // A destination outside the reach is dropped silently, with an empty Shown; only a stacking
  // refusal makes a sound.
  if (dest == u.Hex || !g.ValidHex(dest) || g.Hex(dest).FloodDir == 0) return result;

  const int32_t start = u.Hex;
  const bool unitMode = UnitMode(g, unit);
  const int32_t pathLength = TracePath(g, unit, start, dest);
  // The list is copied, so the loops below do not depend on MovingList staying unchanged during
  // the move.
  const std::vector<int32_t> movers = unitMode ? std::vector<int32_t>{unit} : g.Play.MovingList;
  const bool room = unitMode ? StackingAllows(g, dest, unit) : StackingAllows(g, dest, 0, movers);
  Outcome& shown = result.Shown;
  if (!room) {
    shown.Add(beat::Sound{SoundRefused, SoundMode::Async});
    return result;
  }
  if (IsAirUnit(u)) {
    u.AirMission = MsnRelocate;
    // MarkRelocationTargets offers nothing at AirReady 2 or more, so the unit gets no second
    // relocation until this is lowered.
    u.AirReady = 2;
  }
  if (HexAirCount(g, start) > 0) SortHexClassLast(g, start, ClassLuftwaffe);

  // The selected unit decides for the group: if it is on rail, movers that are not aboard stay
  // behind.
  const bool byRail = u.OnRail != 0;
  const bool detailed = g.View.DetailMove != 0 && pathLength > 0;
  const std::vector<int32_t> route = g.Play.RouteList;
  // The walk starts from the stacks as they stand now, on every hex it passes.
  beat::Stacks before;
  before.Hexes.push_back(StackNow(g, start));
  if (detailed) {
    // For a route of dest, a, start the index runs 1, 0, which visits a and then dest.
    for (size_t k = route.size() - 1; k-- > 0;) before.Hexes.push_back(StackNow(g, route[k]));
  } else {
    before.Hexes.push_back(StackNow(g, dest));
  }
  shown.Add(std::move(before));
  shown.Add(beat::Walk{});
  if (CanBeSeen(u)) shown.Add(beat::Sound{MoveSoundNo(g, unit), SoundMode::Async});

  std::vector<int32_t> moved;
  // Each arrival lands on top of the stack, so the list is walked from its end. Movers A, B place
  // B first and A above it, which keeps their order.
  for (auto it = movers.rbegin(); it != movers.rend(); ++it) {
    const int32_t n = *it;
    if (!g.ValidUnit(n) || (byRail && g.Unit(n).OnRail == 0)) continue;
    if (detailed) {
      // The route runs from dest back to start; walk it forwards, start excluded.
      for (size_t k = route.size() - 1; k-- > 0;) StepUnit(g, n, route[k], shown, true);
    } else {
      StepUnit(g, n, dest, shown, true);
    }
    moved.push_back(n);
  }
  // Rail units all pay the same FloodCost from RailMP, while the others pay their own class's cost
  // from MPLeft.
  const int32_t railCost = g.Hex(dest).FloodCost;
  for (int32_t n : moved) {
    UnitRec& v = g.Unit(n);
    if (v.OnRail != 0) v.RailMP = std::max(v.RailMP - railCost, 0);
    else ApplyMoveFatigue(g, n, dest);
  }
  for (int32_t n : movers) {
    if (g.ValidUnit(n)) g.Unit(n).Moved = 1;
  }
  UnitSighting(g, unit);
  shown.Add(beat::Settle{});
  // Zones are rebuilt once, after the last unit has arrived, because they follow from where the
  // units stand.
  ComputeZonesOfControl(g);
  result.Moved = true;
  return result;
}

int32_t ShownMovePoints(const Game& g, int32_t hex, int32_t unit, bool rail) {
  const UnitRec& sel = g.Unit(unit);
  auto points = [&](const UnitRec& u) { return rail ? u.RailMP : u.MPLeft; };
  // An air unit has no use for the rail flag and shows MPLeft either way.
  if (IsAirUnit(sel)) return sel.MPLeft;
  const auto stack = StackOf(g, hex);
  if (g.Play.CmdMode == CmdUnit) {
    if (stack.empty() || !g.ValidUnit(stack.front())) return 99;
    return points(g.Unit(stack.front()));
  }
  // The slowest ground unit sets the figure: units with 6, 4 and 8 points left show 4.
  int32_t fewest = 99;
  for (int32_t n : stack) {
    if (g.ValidUnit(n) && !IsAirUnit(g.Unit(n))) fewest = std::min(fewest, points(g.Unit(n)));
  }
  return fewest;
}

// Classes are only switched on here, never off, so marks left from an earlier selection must be
// cleared beforehand.
void MarkShownClassesPresent(Game& g, int32_t hex, int32_t unit) {
  auto mark = [&](const UnitRec& u) {
    const int32_t c = UnitCategory(u);
    if (c >= 0 && c <= RailMoveClass) g.Play.ClassPresent[static_cast<size_t>(c)] = 1;
  };
  const UnitRec& sel = g.Unit(unit);
  if (IsAirUnit(sel)) {
    g.Play.ClassPresent[CatAir] = 1;
  } else {
    const auto stack = StackOf(g, hex);
    if (g.Play.CmdMode == CmdUnit) {
      if (!stack.empty() && g.ValidUnit(stack.front())) mark(g.Unit(stack.front()));
    } else {
      for (int32_t n : stack) {
        if (g.ValidUnit(n) && !IsAirUnit(g.Unit(n))) mark(g.Unit(n));
      }
    }
  }
}

}  // namespace ov
