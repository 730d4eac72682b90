#pragma once
// The parts of the battle check, each appending what it finds.

#include <string>

#include "battles/BattleCheck.h"

namespace ov::check {

void Units(const Game& g, BattleProblems& out);
void Stacks(const Game& g, BattleProblems& out);
void Reinforcements(const Game& g, BattleProblems& out);
void HQTrees(const Game& g, BattleProblems& out);
void Cities(const Game& g, BattleProblems& out);
void Bridges(const Game& g, BattleProblems& out);
void DrawnBridges(const Game& g, BattleProblems& out);
void Labels(const Game& g, BattleProblems& out);

std::string UnitName(const Game& g, int32_t n);

}  // namespace ov::check
