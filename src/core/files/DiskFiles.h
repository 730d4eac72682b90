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

class FileCalls;

// Puts bytes in place of the file at path so that a failure (a full disk, a failed close, a
// power cut after the return) leaves either the previous file whole or the new one: writes a
// temporary file created afresh in the same folder, syncs and closes it, renames it over path
// and syncs the folder. Nothing of the temporary file is left behind on failure.
bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes, FileCalls& calls);

// The entry of dir whose name equals name ignoring case ("Battles", "games", "GAMES"),
// as dir + "/" + the name found; dir + "/" + name when there is none.
std::string FindCaseInsensitive(const std::string& dir, const std::string& name);

bool FileExists(const std::string& path);

// The file name part of a path (after the last '/').
std::string FileNamePart(const std::string& path);
// The folder part of a path (before the last '/'; "." when there is none).
std::string FolderPart(const std::string& path);

}  // namespace ov
