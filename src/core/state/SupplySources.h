#pragma once
// What a unit draws command and supply from (UnitRec::CSSrc): the number of the HQ whose net
// covers it, or one of these codes. Saved games carry them, so the readers check them too.

#include <cstdint>

namespace ov {

inline constexpr int32_t CSEdgeNorth = 5001;  // an HQ connected to that supply edge
inline constexpr int32_t CSEdgeSouth = 5002;
inline constexpr int32_t CSEdgeEast = 5003;
inline constexpr int32_t CSEdgeWest = 5004;
inline constexpr int32_t CSCutOffSupplied = 6000;  // cut off, still supplied for now
inline constexpr int32_t CSBorderHQ = 7000;
inline constexpr int32_t CSBorderUnit = 7001;
inline constexpr int32_t CSPartisanForest = 8000;
inline constexpr int32_t CSGrace = 8001;        // reinforcement grace, or anyone in turn 1
inline constexpr int32_t CSFestungBase = 9000;  // + the Festung city's record

}  // namespace ov
