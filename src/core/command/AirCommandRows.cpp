/*
 * Turns the moving side's air units into rows of display text and answers which missions a unit
 * may take. AirCommandRows walks the list AirCommandUnits builds, so both share one order. Nothing
 * here changes the game.
 */
#include "command/AirCommandRows.h"

#include <array>

#include "rules/AirUnits.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {

namespace {

// A unit whose ActTurn is 4 is still inactive on turn 3, whatever its Status.
bool ActiveAir(const Game& g, const UnitRec& u) { return u.ActTurn <= g.Play.CurTurn && u.Status >= 1; }

std::string MissionTag(int32_t mission) {
  // Indexed by mission number. "Rel" at 5 has no entry in AirMissionNames, which ends at 4.
  static constexpr std::array<const char*, 6> Tags = {"NF", "AS", "GS", "OB", "Rcn", "Rel"};
  return mission >= 0 && mission < static_cast<int32_t>(Tags.size()) ? Tags[static_cast<size_t>(mission)] : "--";
}

std::string WingGroupName(const Game& g, int32_t group) {
  // Group 0 and numbers past the table give an empty name instead of reading outside it.
  return group > 0 && group < static_cast<int32_t>(g.GroupTable.size()) ? std::string(TextOf(g.Group(group).Name))
                                                                        : std::string();
}

std::string ReadinessText(int32_t ready) {
  switch (ready) {
    case AirReadyToFly: return "Ready";
    case AirSuccess: return "Success";
    case AirAborted: return "Aborted";
    case AirLost: return "Lost";
    case AirGrounded: return "Grounded";
    default: return {};
  }
}

}  // namespace

std::vector<int32_t> AirCommandUnits(const Game& g) {
  std::vector<int32_t> units;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == g.Play.CurSide && IsAirUnit(u) && g.ValidHex(u.Hex) && u.Status != StOutOfPlay) units.push_back(n);
  }
  return units;
}

std::vector<AirCommandRow> AirCommandRows(const Game& g) {
  std::vector<AirCommandRow> rows;
  for (int32_t n : AirCommandUnits(g)) {
    const UnitRec& u = g.Unit(n);
    const bool active = ActiveAir(g, u);
    rows.push_back({n, std::string(TextOf(u.Name)), WingGroupName(g, u.Group),
                    active ? MissionTag(u.AirMission) : "--", active ? ReadinessText(u.AirReady) : "InActive",
                    HexLabel(g, u.Hex), std::to_string(AirRadius(u))});
  }
  return rows;
}

const std::vector<std::string>& AirMissionNames() {
  static const std::vector<std::string> names = {"No Fly", "Air Superiority", "Ground Support", "Operational Bombing",
                                                 "Reconnaissance"};
  return names;
}

// Holds mission numbers, not list positions: for a type that flies only 0 and 2 the result is {0,
// 2}, so position 1 means mission 2.
std::vector<int32_t> AirMissionChoices(const Game& g, int32_t unit) {
  std::vector<int32_t> missions;
  for (int32_t m = MsnNone; m <= MsnRecon; ++m) {
    if (TypeAirMissions(g.Unit(unit).UnitType, m)) missions.push_back(m);
  }
  return missions;
}

bool AirMissionChangeable(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  // Compares by order, so AirReady values above AirReadyToFly lock the mission.
  return ActiveAir(g, u) && u.AirReady <= AirReadyToFly;
}

}  // namespace ov
