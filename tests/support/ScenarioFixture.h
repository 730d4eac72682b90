#pragma once
// A small battle built in code, as the editor would hold it before saving: two sides with
// formations, HQs, reinforcements, air, naval and partisan units, cities, bridges, labels
// and a terrain classification. Tests and the fuzz seeds start from it.

#include <cstdint>
#include <string>

#include "state/Game.h"

namespace ov {

struct FixtureUnits {
  // Unit numbers of the fixture, by role.
  static constexpr int32_t GerArmyHQ = 1, GerCorpsHQ = 2, PanzerDiv = 3, Infantry = 4, LegNoMove = 5, Artillery = 6,
                           Fighter = 7, Reinforcement = 8, LateReinforcement = 9, NeverEnters = 10, OffMap = 11,
                           SovArmyHQ = 12, SovTank = 13, Partisan = 14, Marine = 15, SovCorpsHQ = 16;
  static constexpr int32_t Count = 16;
};

inline constexpr int32_t FixtureCols = 9, FixtureRows = 7, FixtureMaxTurns = 10;

// The hex at row, col of the fixture map.
constexpr int32_t FixtureHex(int32_t row, int32_t col) { return row * FixtureCols + col; }

// The battle, with ScnPath and SavePath unset.
Game FixtureScenario();

}  // namespace ov
