#pragma once
// The operating-system calls a safe write is made of, behind an interface so that tests can
// make any one of them fail. Each returns what the system call returns (-1 and errno on failure).

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace ov {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // Creates path for writing; fails when anything (a file, a link) already has that name.
  virtual int CreateExclusive(const std::string& path) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& path) = 0;
  virtual int OpenFolder(const std::string& path) = 0;
};

// The real calls.
FileCalls& SystemFileCalls();

}  // namespace ov
