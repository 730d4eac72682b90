#include "files/DiskFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "files/FileCalls.h"

namespace ov {

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

namespace {

// Writes all of bytes, going on after a partial write; false when the system writes nothing more.
bool WriteAll(FileCalls& calls, int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A fresh file beside path under a name nobody uses: never opened through an existing file or link.
int CreateTemporary(FileCalls& calls, const std::string& path, std::string& tmp) {
  std::random_device rd;
  for (int attempt = 0; attempt < 16; ++attempt) {
    tmp = path + ".tmp" + std::to_string(rd() % 1000000);
    const int fd = calls.CreateExclusive(tmp);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  return WriteFileAtomic(path, bytes, SystemFileCalls());
}

bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes, FileCalls& calls) {
  std::string tmp;
  const int fd = CreateTemporary(calls, path, tmp);
  if (fd < 0) return false;
  const bool written = WriteAll(calls, fd, bytes) && calls.Sync(fd) == 0;
  // A failed close can mean the data never reached the disk.
  const bool closed = calls.Close(fd) == 0;
  if (!written || !closed || calls.Rename(tmp, path) != 0) {
    calls.Remove(tmp);
    return false;
  }
  // The rename is durable only once the folder is synced. The new file is whole under its name
  // by now, so a folder that cannot be synced does not make the save a failure.
  const int folder = calls.OpenFolder(FolderPart(path));
  if (folder >= 0) {
    calls.Sync(folder);
    calls.Close(folder);
  }
  return true;
}

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string FindCaseInsensitive(const std::string& dir, const std::string& name) {
  const std::string exact = dir + "/" + name;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string found = it->path().filename().string();
    if (SameIgnoringCase(found, name)) return dir + "/" + found;
  }
  return exact;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string FileNamePart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace ov
