/*
 * Reads the order log to find how far an interrupted side-turn got. Orders from the side-turn's
 * start onwards are mapped to steps by StepOf, and the furthest one is kept.
 */
#include "ai/SideTurnSoFar.h"

#include <algorithm>

#include "orders/Snapshot.h"

namespace ov {

namespace {

ComputerStep StepOf(const Order& o) {
  switch (o.Kind) {
    case OrderKind::AirSuperiority: return ComputerStep::Superiority;
    case OrderKind::Recon: return ComputerStep::Recon;
    case OrderKind::Bombing: return ComputerStep::Bombing;
    // The mode is put first, and the dice of a step's end are logged after any step.
    case OrderKind::CommandMode: return ComputerStep::None;
    case OrderKind::Plan: return o.Unit == 0 ? ComputerStep::None : ComputerStep::Ground;
    default: return ComputerStep::Ground;
  }
}

}  // namespace

SideTurnSoFar ComputerSideTurnSoFar(const Game& g) {
  SideTurnSoFar so{ComputerStep::None, g.Play.CmdMode};
  const KeptState& start = g.Record.SideTurnStart;
  // Without a kept start, or with a log shorter than it was then, nothing can be read and the
  // defaults stand.
  if (!start.State || start.OrderCount > g.Record.Orders.size()) return so;
  bool begun = false;
  for (size_t i = start.OrderCount; i < g.Record.Orders.size(); ++i) {
    const Order& o = g.Record.Orders[i];
    if (o.By != g.Play.CurSide) continue;
    begun = true;
    // Steps compare by their order in the enum, so a later order of an earlier step never lowers
    // the result.
    so.Reached = std::max(so.Reached, StepOf(o));
  }
  if (begun) so.StartMode = start.State->Play.CmdMode;
  return so;
}

}  // namespace ov
