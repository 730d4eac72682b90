#pragma once
// Whole-file reads and safe writes, and the case-insensitive lookup of data folders.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ov {

// The bytes of a file, or nothing when it cannot be opened or read. Files larger than
// maxBytes are refused: no data file of the game comes near it.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Writes to a temporary file in the same folder and renames it over path, so that a
// failed or interrupted write leaves the previous file as it was.
bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);

// The entry of dir whose name equals name ignoring case ("Battles", "games", "GAMES"),
// as dir + "/" + the name found; dir + "/" + name when there is none.
std::string FindCaseInsensitive(const std::string& dir, const std::string& name);

bool FileExists(const std::string& path);

// The file name part of a path (after the last '/').
std::string FileNamePart(const std::string& path);
// The folder part of a path (before the last '/'; "." when there is none).
std::string FolderPart(const std::string& path);

}  // namespace ov
