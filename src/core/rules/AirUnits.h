#pragma once
// Air-to-air odds, the air units ready for a mission and the hexes their radius covers.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t AirReadyToFly = 1;

// AirReady values after the side-turn's readying.
enum AirReadiness : int32_t {
  AirSuccess = 2,
  AirAborted = 3,
  AirLost = 4,
  AirGrounded = 10,
};

// Air combat column 1..5 of unitA against unitB by their air-to-air strengths; 5 when B
// has none.
int32_t AirOdds(const Game& g, int32_t unitA, int32_t unitB);

// The side's units in play on that mission, active by this turn and ready, in unit order.
std::vector<int32_t> AirUnitsOfMission(const Game& g, int32_t side, int32_t mission);

// An air unit's operating radius in hexes.
inline int32_t AirRadius(const UnitRec& u) { return u.BaseMP / 2; }

// The playable hexes an air unit's radius covers (HexDistance + 1 <= radius), in index order.
std::vector<int32_t> AirRangeHexes(const Game& g, int32_t unit);

// Which ready unit of the mission covers each hex: the last in unit order, 0 for none.
// Bombing never reaches off-map hexes.
struct MissionRange {
  std::vector<int32_t> UnitAt;  // by hex
  int32_t Count = 0;            // hexes covered
};
MissionRange MarkMissionRange(const Game& g, int32_t side, int32_t mission);

// The unit that would fly the side's mission to hex (its MissionRange entry); 0 for none.
int32_t MissionRangeUnit(const Game& g, int32_t side, int32_t mission, int32_t hex);

}  // namespace ov
