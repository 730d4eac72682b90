#pragma once
// What the new-game dialog shows of the scenarios in "Battles": their names for the list and,
// for the chosen one, the side names and the description, read from the file's header alone.

#include <optional>
#include <string>
#include <vector>

namespace ov {

struct ScenarioEntry {
  std::string FileName;  // in the scenario folder
  std::string Name;      // the scenario name of its header
};

inline constexpr std::size_t MaxListedScenarios = 100;

// The "*.scn" files of folder (extension matched ignoring case), sorted by file name, at most
// MaxListedScenarios of them. Files whose header cannot be read are left out.
std::vector<ScenarioEntry> ListScenarios(const std::string& folder);

struct ScenarioPreview {
  std::string Name;
  std::string Side1Name;
  std::string Side2Name;
  std::vector<std::string> History;  // the 100 description lines
};

// The header of the scenario file; nothing when it cannot be opened or ends early.
std::optional<ScenarioPreview> ReadScenarioPreview(const std::string& path);

}  // namespace ov
