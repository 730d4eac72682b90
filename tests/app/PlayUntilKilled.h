#pragma once
// The other half of the test of a program killed during play: app_tests started again with
// "--play-until-killed=FOLDER" plays a battle in a window on that program folder, notes the
// battle as its last side-turn began, plays on, and waits to be killed.

#include <QString>

namespace apptest {

inline constexpr const char* PlayUntilKilledOption = "--play-until-killed=";

// The files the played battle leaves in the folder for the test that kills it.
inline constexpr const char* KeptHashFile = "kept-hash.txt";  // the hash and turn of the autosaved battle
inline constexpr const char* ReadyFile = "ready-to-kill";

int PlayUntilKilled(const QString& folder);

}  // namespace apptest
