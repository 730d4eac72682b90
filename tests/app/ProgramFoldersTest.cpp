// Where the program looks for its data and keeps the player's files, for a build and for an
// installed program, whatever the working directory.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ProgramFolders.h"

namespace {

// Points the user's folders at a test location for as long as it lives.
struct UserFoldersForTests {
  UserFoldersForTests() { QStandardPaths::setTestModeEnabled(true); }
  ~UserFoldersForTests() { QStandardPaths::setTestModeEnabled(false); }
};

TEST(ProgramFolders, ABuildKeepsEverythingInItsOwnFolderAnInstallWritesOnlyToTheUsersFolder) {
  UserFoldersForTests testMode;
  const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QTemporaryDir root;
  QDir(root.path()).mkpath("build/run/battles");
  QDir(root.path()).mkpath("prefix/bin");
  QDir(root.path()).mkpath("prefix/share/ordavin/Battles");
  QDir(root.path()).mkpath("elsewhere/bin");
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(root.path() + "/elsewhere");  // the working directory plays no part

  const app::ProgramFolders build = app::FoldersFor(root.path() + "/build/run");
  EXPECT_EQ(build.AppDir, root.path() + "/build/run");
  EXPECT_EQ(build.UserDir, build.AppDir);

  const app::ProgramFolders installed = app::FoldersFor(root.path() + "/prefix/bin");
  EXPECT_EQ(installed.AppDir, root.path() + "/prefix/share/ordavin");
  EXPECT_EQ(installed.UserDir, user) << "even a prefix that could be written is not";
  EXPECT_TRUE(QFileInfo(user).isDir());

  // A program without battles anywhere still gets its folder, and shows that no battle is there.
  const app::ProgramFolders bare = app::FoldersFor(root.path() + "/elsewhere/bin");
  EXPECT_EQ(bare.AppDir, root.path() + "/elsewhere/bin");
  EXPECT_EQ(bare.UserDir, user);
  QDir::setCurrent(cwd);
}

TEST(ProgramFolders, ABuildFolderThatCannotBeWrittenSendsThePlayersFilesToTheUsersFolder) {
  UserFoldersForTests testMode;
  QTemporaryDir root;
  QDir(root.path()).mkpath("run/Battles");
  const QString run = root.path() + "/run";
  QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (QFileInfo(run + "/Battles").isWritable() && QFileInfo(run).isWritable()) {
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    GTEST_SKIP() << "running as a user whom permissions do not stop";
  }
  const app::ProgramFolders f = app::FoldersFor(run);
  QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(f.AppDir, run);
  EXPECT_EQ(f.UserDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace
