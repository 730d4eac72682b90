#include "turn/AirRelocation.h"

#include "rules/Moving.h"

namespace ov {

bool RelocateAirUnit(Game& g, Frontend& fe, int32_t unit, int32_t hex) {
  const int32_t old = g.Unit(unit).Hex;
  if (!MoveUnitTo(g, fe, unit, hex)) return false;
  if (g.ValidHex(old)) fe.RedrawHex(old);
  fe.PlaySoundNo(SoundAirMove, SoundMode::Sync);
  return true;
}

}  // namespace ov
