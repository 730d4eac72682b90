#pragma once
// The weather's name as the lists and the event history write it.

#include <cstdint>
#include <string>

namespace ov {

// "Clear", "Overcast", "Rain" or "Heavy Rain".
std::string WeatherName(int32_t weather);

}  // namespace ov
