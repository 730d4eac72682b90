/*
 * Describes each setting by a table row holding its name, range, step and a pointer to the member
 * that stores it, so that reading and writing need no code per setting. A caller takes a row from
 * PreferenceItems and passes it with a Game to PreferenceValue or SetPreference.
 */
#include "state/Preferences.h"

#include <array>

namespace ov {

namespace {

// The window keeps PlayerZoom up to date when it saves, so it is the zoom the player last chose.
const std::array<PreferenceItem, 13> Items{{
    {"Sound", 0, 1, 1, &ViewState::SoundOn},
    {"MessageDelay", 0, MaxMsgDelay, 1000, nullptr, &GameSettings::MsgDelay},
    {"Units", 0, 1, 1, &ViewState::UnitDisplay},
    {"Formations", 0, 1, 1, &ViewState::FormationDisplay},
    {"CSNet", 0, 1, 1, &ViewState::CSNetDisplay},
    {"Cities", 0, 1, 1, &ViewState::CityDisplay},
    {"MapOverlay", 0, 1, 1, &ViewState::HexOverlay},
    {"MapText", 0, 1, 1, &ViewState::MapTextDisplay},
    {"VictoryObjectives", 0, 1, 1, &ViewState::VicObjDisplay},
    {"DetailMove", 0, 1, 1, &ViewState::DetailMove},
    {"AIDisplayLevel", 0, ZoomLevels - 1, 1, &ViewState::AIZoom},
    {"Zoom", 0, MaxZoom, 1, &ViewState::PlayerZoom},
    {"MapMarkers", 0, AllMapMarkers, 1, &ViewState::MapMarkers},
}};

}  // namespace

std::span<const PreferenceItem> PreferenceItems() { return Items; }

int32_t PreferenceValue(const Game& g, const PreferenceItem& item) {
  return item.View != nullptr ? g.View.*item.View : g.Set.*item.Set;
}

bool SetPreference(Game& g, const PreferenceItem& item, int64_t value) {
  // The checks run on the full 64-bit value, so the cast below cannot wrap a huge number into
  // range. For MessageDelay 3000 passes, while 2500 leaves 500 over its step of 1000 and is
  // refused.
  if (value < item.Min || value > item.Max || value % item.Step != 0) return false;
  (item.View != nullptr ? g.View.*item.View : g.Set.*item.Set) = static_cast<int32_t>(value);
  return true;
}

}  // namespace ov
