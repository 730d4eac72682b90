#pragma once
// The result line of a ground attack, and how it is shown, logged and waited on.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// "German" or "Soviet".
std::string SideAdjective(int32_t side);

// One side's half of the result line: "Germans Destroyed!" when applied is negative (the
// whole list was lost), else "German Losses: None" or "German Losses: 25%" (steps of the
// side's total step value).
std::string LossText(int32_t side, int32_t applied, int32_t steps, int32_t total);

// Logs the account's lines and shows the result line in the command bar and the log; then,
// with "Combat Messages Wait For Mouse Click" on, the combat report box shows the account
// and the line and waits for the player, else the message delay passes. A blank line in
// the log closes the report.
void CombatReport(Game& g, Frontend& fe, const std::vector<std::string>& account, const std::string& text);

}  // namespace ov
