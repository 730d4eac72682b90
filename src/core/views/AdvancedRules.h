#pragma once
// The advanced rules of a new game: how far the headquarters of each side reach with command
// and supply, how much fog of war varies the odds, whether destroyed HQs come back, and
// whether the Soviet command is compressed. Chosen before the battle begins.

#include <array>
#include <cstdint>
#include <string>

namespace ov {

struct AdvancedRules {
  std::array<int32_t, 4> CSRadius{0, 10, 8, 6};  // 1 German, 2 Soviet Front, 3 Soviet Army
  int32_t VarFogOfWar = 2;                       // 0 fog of war off, else 1..4
  int32_t HQReplacement = 1;
  int32_t CompressSovCmd = 1;
  bool operator==(const AdvancedRules&) const = default;
};

inline constexpr int32_t MinCSRadius = 6;
inline constexpr int32_t MaxCSRadius = 20;
inline constexpr int32_t MinFogVariation = 1;
inline constexpr int32_t MaxFogVariation = 4;

// One step of radius which (1..3) up or down within 6..20.
void StepRadius(AdvancedRules& r, int which, bool up);
// One step of the fog variation within 1..4; nothing while fog of war is off.
void StepFog(AdvancedRules& r, bool up);
// Fog of war on (the variation it had, or 2) or off (0), as the new-game dialog chooses.
void SetFogOfWar(AdvancedRules& r, bool on);

// "German: 10", "Soviet Front: 8", "Soviet Army: 6".
std::string RadiusLabel(const AdvancedRules& r, int which);
// "+/- 2", or "N/A" while fog of war is off.
std::string FogLabel(const AdvancedRules& r);

}  // namespace ov
