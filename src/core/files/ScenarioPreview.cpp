/*
 * Lists the scenarios of a folder and reads the opening part of one for display, without building
 * a game. ListScenarios collects and sorts the file names, then asks ReadHeader for each scenario
 * name; ReadScenarioPreview uses the same function to get side names and description too.
 * ReadHeader steps through the items in the order DecodeScenario reads them, so a change to the
 * start of the file format must be made in both.
 */
#include "files/ScenarioPreview.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "state/Game.h"

namespace ov {

namespace {

constexpr std::size_t HeaderBytes = 64 * 1024;  // far more than any header needs

bool IsScenarioFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can give for letters outside ASCII.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".scn";
}

// Reads the header up to the description; names only when withDescription is false.
std::optional<ScenarioPreview> ReadHeader(const std::string& path, bool withDescription) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  ItemReader r(std::span<const uint8_t>(bytes->data(), std::min(bytes->size(), HeaderBytes)));
  ScenarioHeader h;
  // Skips the format version, ScnTag and ScnRevision.
  for (int i = 0; i < 3; ++i) r.ReadFileInt();
  r.Str(h.ScenarioName);
  ScenarioPreview p;
  p.Name = std::string(TextOf(h.ScenarioName));
  if (withDescription) {
    // Skips the turn count, unit count, city count and ScnAux, without checking their ranges.
    for (int i = 0; i < 4; ++i) r.ReadFileInt();
    r.Str(h.Side1Name);
    r.Str(h.Side2Name);
    p.Side1Name = std::string(TextOf(h.Side1Name));
    p.Side2Name = std::string(TextOf(h.Side2Name));
    for (auto& line : h.History) {
      r.Str(line);
      p.History.emplace_back(TextOf(line));
    }
  }
  // A read past the end shows only here, so the texts gathered above are dropped if the file was
  // too short for what was asked.
  if (!r.Ok()) return std::nullopt;
  return p;
}

}  // namespace

std::vector<ScenarioEntry> ListScenarios(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // Errors go to ec instead of being thrown, so a missing folder gives an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && IsScenarioFile(it->path())) files.push_back(it->path().filename().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<ScenarioEntry> list;
  for (const std::string& file : files) {
    // Only files with a readable header count towards the limit, so damaged ones do not use up
    // places.
    if (list.size() >= MaxListedScenarios) break;
    if (const auto header = ReadHeader(folder + "/" + file, false)) list.push_back({file, header->Name});
  }
  return list;
}

std::optional<ScenarioPreview> ReadScenarioPreview(const std::string& path) { return ReadHeader(path, true); }

}  // namespace ov
