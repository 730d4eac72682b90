/*
 * Keeps a record on disk of each play-by-e-mail game: the files sent, a secret for each number and
 * the digests of files received. The digest called first picks the game's folder, and all paths
 * are built from it, so the same value must be passed throughout a game. Sent files lie in the
 * folder itself, while secrets and received digests lie in its "keys" and "received" subfolders.
 * Each Keep function has a counterpart that looks the data up again.
 */
#include "files/SentFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/DiskFiles.h"
#include "files/GameFolders.h"

namespace ov {

namespace {

constexpr const char* SentPrefix = "sent-";
constexpr const char* SentExtension = ".pbm";

// Zeros pad the number to four digits, so 7 gives "sent-0007.pbm". LastSentFile needs this, as it
// compares names as text.
std::string SentName(int32_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%04d%s", SentPrefix, static_cast<int>(number), SentExtension);
  return name;
}

std::string SecretPath(const Game& g, const Digest& first, int32_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%04d.key", SentPrefix, static_cast<int>(number));
  return SentFolder(g, first) + "/keys/" + name;
}

std::string ReceivedPath(const Game& g, const Digest& first, int32_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "received-%04d.sha", static_cast<int>(number));
  return SentFolder(g, first) + "/received/" + name;
}

bool KeepDigest(const std::string& path, const Digest& d) {
  std::error_code ec;
  // An existing folder is no error here, so only a real failure to create it stops the write.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return !ec && WriteFileAtomic(path, d);
}

std::optional<Digest> ReadDigest(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  Digest d{};
  // A file of any other length cannot be a digest and is treated like a missing one.
  if (!bytes || bytes->size() != d.size()) return std::nullopt;
  std::copy(bytes->begin(), bytes->end(), d.begin());
  return d;
}

}  // namespace

std::string SentFolder(const Game& g, const Digest& first) { return GamesFolder(g) + "/PBEM " + ShortHex(first); }

// Keeping a second file under the same number replaces the first.
bool KeepSentFile(const Game& g, const Digest& first, int32_t number, std::span<const uint8_t> bytes) {
  const std::string folder = SentFolder(g, first);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  return WriteFileAtomic(folder + "/" + SentName(number), bytes);
}

std::optional<std::vector<uint8_t>> LastSentFile(const Game& g, const Digest& first) {
  std::error_code ec;
  std::filesystem::directory_iterator it(SentFolder(g, first), ec);
  if (ec) return std::nullopt;
  // The names sort by their number.
  std::string last;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // A directory is listed in no fixed order, so the greatest name so far is kept. The length
    // test makes comparing text the same as comparing numbers: "sent-0010.pbm" comes after
    // "sent-0009.pbm". It also passes over the subfolders.
    if (name.size() == SentName(0).size() && name.rfind(SentPrefix, 0) == 0 && name > last) last = name;
  }
  if (last.empty()) return std::nullopt;
  return ReadWholeFile(SentFolder(g, first) + "/" + last);
}

// Compares contents, not names, so a sent file is still found after being renamed. Each call may
// read and hash every file in the folder.
bool KeptAsSent(const Game& g, const Digest& first, const Digest& sent) {
  std::error_code ec;
  std::filesystem::directory_iterator it(SentFolder(g, first), ec);
  if (ec) return false;
  for (const auto& entry : it) {
    // Skips the "keys" and "received" subfolders, whose contents are not sent files.
    if (!entry.is_regular_file(ec)) continue;
    const auto bytes = ReadWholeFile(entry.path().string());
    if (bytes && Sha256(*bytes) == sent) return true;
  }
  return false;
}

bool KeepSentSecret(const Game& g, const Digest& first, int32_t number, const Digest& secret) {
  return KeepDigest(SecretPath(g, first, number), secret);
}

std::optional<Digest> SentSecret(const Game& g, const Digest& first, int32_t number) {
  return ReadDigest(SecretPath(g, first, number));
}

bool KeepReceivedDigest(const Game& g, const Digest& first, int32_t number, const Digest& received) {
  return KeepDigest(ReceivedPath(g, first, number), received);
}

std::optional<Digest> ReceivedDigest(const Game& g, const Digest& first, int32_t number) {
  return ReadDigest(ReceivedPath(g, first, number));
}

}  // namespace ov
