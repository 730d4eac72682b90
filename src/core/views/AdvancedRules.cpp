/*
 * Changes the advanced rules one dialog step at a time and words their labels. VarFogOfWar holds
 * both the switch and the amount, with 0 as off.
 */
#include "views/AdvancedRules.h"

#include <algorithm>

namespace ov {

namespace {
constexpr int32_t DefaultFogVariation = 2;
}  // namespace

void StepRadius(AdvancedRules& r, int which, bool up) {
  if (which < 1 || which > 3) return;
  int32_t& v = r.CSRadius[static_cast<size_t>(which)];
  v = std::clamp(v + (up ? 1 : -1), MinCSRadius, MaxCSRadius);
}

void StepFog(AdvancedRules& r, bool up) {
  // Without this the clamp would lift 0 to 1 and switch the fog on.
  if (r.VarFogOfWar == 0) return;
  r.VarFogOfWar = std::clamp(r.VarFogOfWar + (up ? 1 : -1), MinFogVariation, MaxFogVariation);
}

void SetFogOfWar(AdvancedRules& r, bool on) {
  if (!on) {
    // The old variation is lost here: 4 switched off and on again comes back as 2.
    r.VarFogOfWar = 0;
  } else if (r.VarFogOfWar == 0) {
    r.VarFogOfWar = DefaultFogVariation;
  }
}

std::string RadiusLabel(const AdvancedRules& r, int which) {
  static const char* const names[] = {"", "German: ", "Soviet Front: ", "Soviet Army: "};
  if (which < 1 || which > 3) return {};
  return names[which] + std::to_string(r.CSRadius[static_cast<size_t>(which)]);
}

std::string FogLabel(const AdvancedRules& r) {
  return r.VarFogOfWar == 0 ? "N/A" : "+/- " + std::to_string(r.VarFogOfWar);
}

}  // namespace ov
