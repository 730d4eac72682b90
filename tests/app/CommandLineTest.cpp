// A battle or saved game named on the command line opens at start; with "--save-game" it is
// saved into the player's saved games without the window.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "AppFixture.h"
#include "CommandLine.h"
#include "session/GameFiles.h"

namespace {

using apptest::TempAppDir;

// Only the arguments after the first are read for a file, since the first is the program's own
// name; given that name alone, File stays empty.
TEST(CommandLine, NamesAFileAndASaveName) {
  const app::StartRequest r = app::ParseCommandLine({"ordavin", "some/battle.scn", "--save-game", "first"});
  // A relative path comes back absolute, resolved against the current directory.
  EXPECT_EQ(r.File, QDir::current().absoluteFilePath("some/battle.scn"));
  EXPECT_EQ(r.SaveAs, "first");
  EXPECT_TRUE(app::ParseCommandLine({"ordavin"}).File.isEmpty());
}

TEST(CommandLine, TheProEditorOptionShowsTheEditorsMenus) {
  EXPECT_TRUE(app::ParseCommandLine({"ordavin", "--pro-editor"}).ProEditor);
  const app::StartRequest r = app::ParseCommandLine({"ordavin", "some/battle.scn"});
  EXPECT_FALSE(r.ProEditor);
}

TEST(CommandLine, ABattleIsStartedAndSavedAndTheSavedGameGoesOnFromThere) {
  TempAppDir dir;
  const std::string battle = apptest::WriteFixtureBattle(dir);
  auto w = apptest::MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  // The result tells how the request ended: 0 when the battle was started and saved, 1 when the
  // file could not be opened, and -1 when no save name was given and the game stays open in the
  // window.
  EXPECT_EQ(app::CarryOut(*w, {QString::fromStdString(battle), "first"}), 0);
  const QString saved = dir.Path() + "/Games/first.ovg";
  EXPECT_TRUE(QFile::exists(saved));

  auto next = apptest::MakeWindow(dir);
  apptest::ModalAnswerer answers(nullptr);
  EXPECT_EQ(app::CarryOut(*next, {saved, QString()}), -1);
  EXPECT_EQ(next->Game().Play.GameActive, 1);
  EXPECT_TRUE(next->Game().GameTitled);

  auto fresh = apptest::MakeWindow(dir);
  EXPECT_EQ(app::CarryOut(*fresh, {QString::fromStdString(battle), QString()}), -1);
  EXPECT_EQ(fresh->Game().Play.GameActive, 1);
  EXPECT_FALSE(fresh->Game().GameTitled) << "a battle started from the command line has no file yet";
}

TEST(CommandLine, AFileThatCannotBeOpenedIsNotSaved) {
  TempAppDir dir;
  auto w = apptest::MakeWindow(dir);
  EXPECT_EQ(app::CarryOut(*w, {dir.Path() + "/Battles/missing.scn", "x"}), 1);
  EXPECT_EQ(app::CarryOut(*w, {dir.Path() + "/missing.ovg", "x"}), 1);
  // A save made in spite of the failed opening would have left its file here, since the name x
  // becomes Games/x.ovg.
  EXPECT_FALSE(QFile::exists(dir.Path() + "/Games/x.ovg"));
}

}  // namespace
