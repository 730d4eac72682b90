#pragma once
// The unit types, classes and kinds the rules single out.

#include <cstdint>

#include "state/Records.h"
#include "state/Vocab.h"

namespace ov {

inline constexpr int32_t TypeHQ = 1;
inline constexpr int32_t TypeInfantry = 2;
inline constexpr int32_t TypePontoon = 34;
inline constexpr int32_t TypePartisan = 38;

inline constexpr int32_t ClassLuftwaffe = 4;
inline constexpr int32_t ClassPartisans = 17;
inline constexpr int32_t ClassSovietAir = 20;

inline constexpr int32_t SideGerman = 1;
inline constexpr int32_t SideSoviet = 2;

inline constexpr int32_t OtherSide(int32_t side) { return side == SideGerman ? SideSoviet : SideGerman; }

inline bool IsAirUnit(const UnitRec& u) { return UnitCategory(u) == CatAir; }
inline bool IsNavalUnit(const UnitRec& u) { return UnitCategory(u) == CatNaval; }
// Air units by class, as the stack and hex counts see them.
inline bool HasAirClass(const UnitRec& u) {
  return u.UnitClass == ClassLuftwaffe || u.UnitClass == ClassSovietAir;
}
inline bool IsPartisan(const UnitRec& u) { return u.UnitType == TypePartisan && u.UnitClass == ClassPartisans; }
inline bool InPlay(const UnitRec& u) { return u.Status > 0; }

}  // namespace ov
