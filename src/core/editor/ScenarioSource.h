#pragma once
// The editor's checks and the battle's text form: "Check Scenario" lists what keeps the
// battle from being shipped, "Export Source..." writes the readable source of the battle,
// and "Import Source..." reads one back in its place.

#include <string>

#include "battles/BattleCheck.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The checks every bundled battle passes, run on the battle as the editor holds it.
BattleProblems CheckScenario(const Game& g);

// The hex a problem is about: its own, its unit's or its city's; NoHex when none lies on the map.
int32_t ProblemHex(const Game& g, const BattleProblem& p);

// The command bar's note after a save: what fails of the checks, empty when nothing does.
std::string SaveCheckNote(const BattleProblems& problems);

// Writes the source of g to path (whole or not at all). False after a "Warning" box.
bool ExportSource(const Game& g, Frontend& fe, const std::string& path);

// Replaces g's scenario by the one the source at path compiles to. Refused (false, after a
// "Warning" box, g as it was) when the file cannot be read or compiled, or names another
// symbol set than the one in use.
bool ImportSource(Game& g, Frontend& fe, const std::string& path);

}  // namespace ov
