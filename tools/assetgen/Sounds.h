#pragma once
// The sounds "ov001.wav" .. "ov026.wav", synthesized: 16-bit mono PCM at 22050 Hz.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int SoundCount = 26;
inline constexpr int SampleRate = 22050;

std::vector<float> SoundSamples(int number);  // 1..SoundCount, each sample in -1..1
std::vector<uint8_t> WavBytes(const std::vector<float>& samples);
bool WriteSounds(const std::string& wavsDir);

}  // namespace assetgen
