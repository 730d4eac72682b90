/*
 * Runs the map-click modes that choose a target hex. A command is turned into a mode,
 * EnterTargetMode writes the mode, its source hex and its hex marks into g.View, and TargetOrder
 * makes an order from a click by reading that state back. WhyNoTargetMode answers with an empty
 * string when the mode can be open; EnterTargetMode does not ask it, while RefreshTargetMode does
 * and leaves the mode on any other answer. Nothing here changes the battle itself.
 */
#include "orders/TargetModes.h"

#include <algorithm>

#include "rules/AirUnits.h"
#include "state/Vocab.h"
#include "turn/AirMissions.h"
#include "turn/AirRelocation.h"
#include "turn/Engineering.h"

namespace ov {

namespace {

int32_t MissionOfMode(int32_t mode) {
  switch (mode) {
    case ModeGroundSupport: return MsnGroundSupport;
    case ModeBombing: return MsnBombing;
    case ModeRecon: return MsnRecon;
    default: return MsnNone;
  }
}

// Returns one mark per hex, indexed by hex number, or an empty list for a mode that is none of the
// five. A negative HexCount is raised to 0 first, since the cast to size_t would turn it into a
// huge size. Repair marks carry the value EngineeringTarget finds for the source; relocation marks
// are plain 1.
std::vector<int32_t> ModeMarks(const Game& g, int32_t mode, int32_t source) {
  const size_t count = static_cast<size_t>(std::max(g.Hdr.HexCount, 0));
  switch (mode) {
    case ModeGroundSupport:
    case ModeBombing:
    case ModeRecon: return MarkMissionRange(g, g.Play.CurSide, MissionOfMode(mode)).UnitAt;
    case ModeRepair: {
      std::vector<int32_t> marks(count, 0);
      const int32_t hq = EngineeringTarget(g, source);
      for (int32_t h : EngineeringTargets(g, source)) marks[static_cast<size_t>(h)] = hq;
      return marks;
    }
    case ModeRelocate: {
      std::vector<int32_t> marks(count, 0);
      for (int32_t h : RelocationAirfields(g, source)) marks[static_cast<size_t>(h)] = 1;
      return marks;
    }
    default: return {};
  }
}

}  // namespace

bool IsTargetMode(int32_t mode) { return mode >= ModeGroundSupport && mode <= ModeRelocate; }

int32_t TargetModeOfCommand(Cmd c) {
  switch (c) {
    case Cmd::AirGroundSupport: return ModeGroundSupport;
    case Cmd::OperationalBombing: return ModeBombing;
    case Cmd::AirRecon: return ModeRecon;
    case Cmd::Engineering: return ModeRepair;
    case Cmd::RelocateAirWing: return ModeRelocate;
    default: return 0;
  }
}

std::string TargetPrompt(int32_t mode) {
  switch (mode) {
    case ModeGroundSupport: return "Air Support: Select Ground Unit(s) to Support";
    case ModeBombing: return "Operational Bombing: Select Target Hex";
    case ModeRecon: return "Air Reconnaissance: Select Area to Overfly";
    case ModeRepair: return "Engineering: Select Area to Repair";
    case ModeRelocate: return "Select Destination AirField";
    default: return {};
  }
}

int TargetPromptKind(int32_t mode) { return mode == ModeRepair ? 1 : 2; }

std::string WhyNoTargetMode(const Game& g, int32_t mode, int32_t source) {
  switch (mode) {
    case ModeGroundSupport:
    case ModeBombing:
    case ModeRecon: {
      const int32_t mission = MissionOfMode(mode);
      // The mission's own obstacle comes before the lack of targets, so the text names the more
      // basic reason.
      if (std::string why = WhyNoMission(g, mission); !why.empty()) return why;
      return MissionTargets(g, mission).empty() ? "There is no target in range of the ready air units." : std::string();
    }
    case ModeRepair: return WhyNoEngineering(g, source);
    case ModeRelocate: {
      if (std::string why = WhyNoRelocationFrom(g, source); !why.empty()) return why;
      return RelocationAirfields(g, source).empty() ? WhyNoAirfieldInReach(g, source) : std::string();
    }
    default: return "That is not a target mode.";
  }
}

void EnterTargetMode(Game& g, int32_t mode) {
  ViewState& v = g.View;
  v.EditorMode = mode;
  // The source is fixed on entry: a later change of selection does not alter which hex a repair or
  // relocation is ordered from. Missions have none.
  v.TargetSource = mode == ModeRepair || mode == ModeRelocate ? g.Play.SelUnitHex : NoHex;
  v.TargetMarks = ModeMarks(g, mode, v.TargetSource);
}

void LeaveTargetMode(Game& g) {
  ViewState& v = g.View;
  // EditorMode can hold values outside the target modes, and those stay; the source and marks are
  // cleared in either case.
  if (IsTargetMode(v.EditorMode)) v.EditorMode = 0;
  v.TargetSource = NoHex;
  v.TargetMarks.clear();
}

bool RefreshTargetMode(Game& g) {
  const int32_t mode = g.View.EditorMode;
  if (!IsTargetMode(mode)) return false;
  if (!WhyNoTargetMode(g, mode, g.View.TargetSource).empty()) {
    LeaveTargetMode(g);
    return false;
  }
  g.View.TargetMarks = ModeMarks(g, mode, g.View.TargetSource);
  return true;
}

std::optional<Order> TargetOrder(const Game& g, int32_t hex) {
  const ViewState& v = g.View;
  switch (v.EditorMode) {
    case ModeGroundSupport: return Order{OrderKind::GroundSupport, 0, hex};
    case ModeBombing: return Order{OrderKind::Bombing, 0, hex};
    case ModeRecon: return Order{OrderKind::Recon, 0, hex};
    // The source hex travels as the fourth value: with source 57, a click on hex 112 gives
    // {Repair, 0, 112, 57}. The hex is not checked here.
    case ModeRepair: return Order{OrderKind::Repair, 0, hex, v.TargetSource};
    case ModeRelocate: return Order{OrderKind::RelocateWing, 0, hex, v.TargetSource};
    default: return std::nullopt;
  }
}

}  // namespace ov
