#pragma once
// How long a sound file plays: read from the header of a PCM ".wav" file.

#include <cstdint>
#include <optional>
#include <span>

namespace ov {

// The playing time in milliseconds (rounded up) of a RIFF/WAVE file, from its "fmt " chunk's
// bytes per second and the size of its "data" chunk; nothing when the bytes are no such file.
std::optional<int32_t> WavLengthMs(std::span<const uint8_t> bytes);

}  // namespace ov
