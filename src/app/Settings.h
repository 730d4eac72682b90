#pragma once
// The settings kept between runs, in "Ordavin.conf" in the player's folder: the preferences
// (sound, message delay, display switches, zoom), the window's size and place, and the action
// log's place and whether the player keeps it open.

#include <QString>

namespace ov {
struct Game;
}

namespace app {

class TOVMain;

QString SettingsPath(const ov::Game& g);

// Puts the saved settings in force; returns whether the window's size and place were among them.
bool RestoreSettings(TOVMain& w);
void SaveSettings(TOVMain& w);

}  // namespace app
