#pragma once
// The player's preferences kept between runs: sound, the message delay, the display switches
// and the zoom a map opens at. Each is a named value with its range; a value read back that is
// out of range (a damaged or hand-edited settings file) leaves the default in place.

#include <cstdint>
#include <span>

#include "state/Game.h"

namespace ov {

// The highest zoom level and the longest message delay (ms) the player can choose.
inline constexpr int MaxZoom = ZoomLevels - 1;
inline constexpr int32_t MaxMsgDelay = 10000;

struct PreferenceItem {
  const char* Key;
  int32_t Min;
  int32_t Max;
  int32_t Step;  // the value must be a multiple of it
  // The value lives in the view state or, for the message delay, in the game settings.
  int32_t ViewState::*View = nullptr;
  int32_t GameSettings::*Set = nullptr;
};

std::span<const PreferenceItem> PreferenceItems();

int32_t PreferenceValue(const Game& g, const PreferenceItem& item);
// Sets the value when it is in range; false (and nothing changes) when it is not.
bool SetPreference(Game& g, const PreferenceItem& item, int64_t value);

}  // namespace ov
