#pragma once
// The two sounds every part of the program plays for a command: taken, and refused.

#include <cstdint>
#include "frontend/Sounds.h"

namespace ov {

inline constexpr int32_t SoundAccepted = 1;
inline constexpr int32_t SoundRefused = 17;

}  // namespace ov
