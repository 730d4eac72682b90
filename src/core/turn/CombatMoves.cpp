#include "turn/CombatMoves.h"

#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/Retreat.h"

namespace ov {

namespace {

// MoveStackTo moves the moving list in Stack mode; combat moves the list it is given.
bool MoveListAsOne(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t dest) {
  const int32_t mode = g.Play.CmdMode;
  g.Play.CmdMode = CmdStack;
  g.Play.MovingList = list;
  const bool moved = MoveStackTo(g, fe, list.front(), dest);
  g.Play.CmdMode = mode;
  return moved;
}

}  // namespace

bool RetreatList(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t distance) {
  if (list.empty()) return false;
  const RetreatResult retreat = RetreatHex(g, list, distance);
  if (retreat.Target < 0) return false;
  return MoveListAsOne(g, fe, list, retreat.Target);
}

bool AdvanceList(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t hex) {
  if (list.empty()) return false;
  const int32_t from = g.Unit(list.front()).Hex;
  const int32_t dir = HexDirection(g, from, hex).DirFrom;
  if (dir == 0) return false;
  // The units have spent their points attacking: the step they are granted is the only
  // hex of their reach, and it costs nothing.
  ClearFloodMarks(g);
  HexRec& step = g.Hex(hex);
  step.FloodDir = dir;
  step.FloodCost = 0;
  for (int32_t& cost : step.ClassCost) cost = 0;
  InvalidateFloodMarks(g);
  return MoveListAsOne(g, fe, list, hex);
}

}  // namespace ov
