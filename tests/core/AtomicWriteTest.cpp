// Writing a file in place: whatever step fails, the previous file stays whole and no
// temporary file is left behind; partial writes are carried on to the end.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "files/DiskFiles.h"
#include "files/FileCalls.h"

namespace ov {
namespace {

// OneByteAtATime, NameTaken and FolderSyncFails are troubles the write must get over; the other
// faults must make it report failure.
enum class StepFault { None, CreateFails, ShortWriteThenDiskFull, DiskFull, WritesNothing, SyncFails, CloseFails,
                   RenameFails, OneByteAtATime, NameTaken, FolderSyncFails };

// The real calls with one step made to fail as the fault says.
class FaultyCalls final : public FileCalls {
 public:
  explicit FaultyCalls(StepFault f) : F(f) {}
  int CreateExclusive(const std::string& path) override {
    if (F == StepFault::CreateFails) return Fail(EACCES);
    // The counter moves just under NameTaken, as the left side of && is tested first. Calls 0 and
    // 1 report a taken name and the third reaches the real call, so the writer has to try at least
    // three names.
    if (F == StepFault::NameTaken && Creates++ < 2) return Fail(EEXIST);
    return Real().CreateExclusive(path);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    const int call = Writes++;
    switch (F) {
      case StepFault::DiskFull: return Fail(ENOSPC);
      // Zero is no error by the rules of write, and errno stays as it was. A loop that watched for
      // -1 alone would go round forever here.
      case StepFault::WritesNothing: return 0;
      case StepFault::ShortWriteThenDiskFull:
        if (call > 0) return Fail(ENOSPC);
        // Half the data really reaches the disk and the true count is returned: 70000 bytes handed
        // over in one call would leave 35000 written before the next call finds the disk full.
        return Real().Write(fd, data, size / 2);
      case StepFault::OneByteAtATime: return Real().Write(fd, data, size > 0 ? 1 : 0);
      default: return Real().Write(fd, data, size);
    }
  }
  int Sync(int fd) override {
    if (F == StepFault::SyncFails) return Fail(EIO);
    // The first sync succeeds and later ones fail, which relies on the file being synced before
    // its folder.
    if (F == StepFault::FolderSyncFails && Syncs++ > 0) return Fail(EINVAL);
    return Real().Sync(fd);
  }
  int Close(int fd) override {
    // The descriptor is really closed before a failure is reported, so the faulty case does not
    // leak it.
    const int result = Real().Close(fd);
    return F == StepFault::CloseFails ? Fail(EIO) : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (F == StepFault::RenameFails) return Fail(EXDEV);
    return Real().Rename(from, to);
  }
  int Remove(const std::string& path) override { return Real().Remove(path); }
  int OpenFolder(const std::string& path) override { return Real().OpenFolder(path); }

 private:
  static FileCalls& Real() { return SystemFileCalls(); }
  // Reports failure as the system calls do, with the reason in errno and -1 as the result.
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  StepFault F;
  // The counters belong to one object, so each case needs a FaultyCalls of its own to start from
  // zero.
  int Creates = 0;
  int Writes = 0;
  int Syncs = 0;
};

std::vector<std::string> FolderNames(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path)) names.push_back(e.path().filename().string());
  return names;
}

TEST(AtomicWriteTest, AFailedStepLeavesThePreviousFileWholeAndNoTemporaryFile) {
  const std::vector<uint8_t> before(3000, 0x11);
  // The two contents differ in both length and byte value, so a truncated or mixed file equals
  // neither of them.
  const std::vector<uint8_t> after(70000, 0x22);
  struct Case {
    StepFault F;
    bool Ok;
    const char* Name;
  };
  const Case cases[] = {
      {StepFault::CreateFails, false, "the temporary file cannot be created"},
      {StepFault::ShortWriteThenDiskFull, false, "a short write, then a full disk"},
      {StepFault::DiskFull, false, "a full disk"},
      {StepFault::WritesNothing, false, "a write that writes nothing"},
      {StepFault::SyncFails, false, "a failed sync"},
      {StepFault::CloseFails, false, "a failed close"},
      {StepFault::RenameFails, false, "a failed rename"},
      {StepFault::OneByteAtATime, true, "every write is short"},
      {StepFault::NameTaken, true, "the first temporary names are taken"},
      {StepFault::FolderSyncFails, true, "the folder cannot be synced"},
      {StepFault::None, true, "nothing fails"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir / "game.ovg";
    // This write uses the default calls, so a whole previous file is in place before the fault
    // comes into play.
    ASSERT_TRUE(WriteFileAtomic(path, before));
    FaultyCalls calls(c.F);
    EXPECT_EQ(WriteFileAtomic(path, after, calls), c.Ok) << c.Name;
    EXPECT_EQ(*ReadWholeFile(path), c.Ok ? after : before) << c.Name;
    // The complete folder listing is compared, so a leftover temporary file shows up whatever its
    // name.
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"game.ovg"}) << c.Name;
  }
}

TEST(AtomicWriteTest, AFailedFirstWriteLeavesNoFileAtAll) {
  TempDir dir;
  FaultyCalls calls(StepFault::DiskFull);
  EXPECT_FALSE(WriteFileAtomic(dir / "new.ovg", std::vector<uint8_t>(10, 1), calls));
  EXPECT_TRUE(FolderNames(dir).empty());
}

TEST(AtomicWriteTest, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
  TempDir dir;
  const std::vector<uint8_t> elsewhere(5, 7);
  ASSERT_TRUE(WriteFileAtomic(dir / "elsewhere", elsewhere));
  std::filesystem::create_symlink(dir / "elsewhere", dir / "game.ovg");
  ASSERT_TRUE(WriteFileAtomic(dir / "game.ovg", std::vector<uint8_t>(9, 3)));
  // Had the write followed the link, this file would now hold nine bytes of 3 instead of its five
  // bytes of 7.
  EXPECT_EQ(*ReadWholeFile(dir / "elsewhere"), elsewhere);
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "game.ovg"));
  EXPECT_EQ(ReadWholeFile(dir / "game.ovg")->size(), 9u);
}

}  // namespace
}  // namespace ov
