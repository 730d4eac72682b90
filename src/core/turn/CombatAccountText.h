#pragma once
// The combat report's account of a ground combat as lines of text, and the short codes of
// the combat results table's cells.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Chronicle.h"

namespace ov {

// The table's result code as a cell shows it: "-" no effect, "1" or "2" steps lost, "R"
// retreat, "R1".."R4" retreat and lose steps, "E" the whole list eliminated.
std::string ResultCodeText(int32_t code);

// "2/R1": the attacker's result, then the defender's.
std::string CombatCellText(int32_t atkCode, int32_t defCode);

// The account before the loss line: the strengths and their odds, each column shift with
// its cause, the die with each modifier and the row read, the table's result and the
// retreats. Nothing for a hex that held air units only.
std::vector<std::string> CombatAccountLines(const CombatAccount& a);

}  // namespace ov
