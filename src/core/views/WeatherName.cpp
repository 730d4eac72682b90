/*
 * Maps a weather code to its display text; a code not listed reads as Clear.
 */
#include "views/WeatherName.h"

#include "state/Game.h"

namespace ov {

std::string WeatherName(int32_t weather) {
  switch (weather) {
    case WxOvercast: return "Overcast";
    case WxRain: return "Rain";
    case WxHeavyRain: return "Heavy Rain";
    default: return "Clear";
  }
}

}  // namespace ov
