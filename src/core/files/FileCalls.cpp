/*
 * Hands each call straight to its POSIX or C library counterpart and leaves the result and errno
 * untouched, so retries and cleanup stay with the caller.
 */
#include "files/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace ov {

namespace {

class PosixFileCalls final : public FileCalls {
 public:
  int CreateExclusive(const std::string& path) override {
    // O_EXCL makes a name in use fail with EEXIST, on which CreateTemporary tries another.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  int Sync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  // An existing file at to is replaced in one step.
  int Rename(const std::string& from, const std::string& to) override { return std::rename(from.c_str(), to.c_str()); }
  int Remove(const std::string& path) override { return ::unlink(path.c_str()); }
  int OpenFolder(const std::string& path) override {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
};

}  // namespace

FileCalls& SystemFileCalls() {
  static PosixFileCalls calls;
  return calls;
}

}  // namespace ov
