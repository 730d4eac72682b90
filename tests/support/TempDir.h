/*
 * Makes an empty folder under the system's temporary path when constructed and deletes it when
 * destroyed.
 */
#pragma once
// A folder of its own for one test, removed afterwards.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace ov {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> serial{0};
    // The process id separates test processes, and the serial separates folders within one
    // process.
    Path = std::filesystem::temp_directory_path() /
           ("ov_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string operator/(const std::string& name) const { return (Path / name).string(); }
  std::string Str() const { return Path.string(); }

  std::filesystem::path Path;
};

}  // namespace ov
