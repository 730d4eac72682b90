#include <gtest/gtest.h>

#include <QFile>

#include "AppFixture.h"
#include "SoundPlayer.h"
#include "files/DiskFiles.h"
#include "files/SoundLength.h"
#include "state/Game.h"

namespace {

using app::SoundPlayer;
using Outcome = SoundPlayer::Outcome;

TEST(SoundPlayer, NothingPlaysOrWaitsWithoutADeviceOrAPlayableFile) {
  ov::Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  g.View.SoundOn = 1;
  // No audio device: even the synchronous combat sound is skipped at once.
  SoundPlayer mute(g, false);
  for (ov::SoundMode mode : {ov::SoundMode::Async, ov::SoundMode::Sync}) {
    EXPECT_EQ(mute.Play(3, mode), Outcome::Silent) << "mode " << static_cast<int>(mode);
  }
  EXPECT_FALSE(mute.Playing());

  // A device, but the file is missing or no sound: nothing to wait for either.
  apptest::TempAppDir dir;
  g.AppDir = dir.PathStd();
  QFile broken(dir.Path() + "/wavs/" + SoundPlayer::FileName(5));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("RIFF....WAVEjunk");
  broken.close();
  SoundPlayer player(g, true);
  EXPECT_EQ(player.Play(4, ov::SoundMode::Sync), Outcome::Silent) << "missing file";
  EXPECT_EQ(player.Play(5, ov::SoundMode::Sync), Outcome::Silent) << "not a sound";

  // Sound off.
  g.View.SoundOn = 0;
  g.AppDir = ORDAVIN_RUN_DIR;
  EXPECT_EQ(player.Play(3, ov::SoundMode::Sync), Outcome::Silent);
}

TEST(SoundPlayer, EveryGameSoundHasALengthToWaitFor) {
  // A synchronous sound waits at most its own length, read from the file.
  for (int n = 1; n <= 26; ++n) {
    const std::string path = std::string(ORDAVIN_RUN_DIR) + "/wavs/" + SoundPlayer::FileName(n).toStdString();
    const auto bytes = ov::ReadWholeFile(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    const auto ms = ov::WavLengthMs(*bytes);
    ASSERT_TRUE(ms.has_value()) << path;
    EXPECT_GT(*ms, 0) << path;
    EXPECT_LT(*ms, 10000) << path;
  }
}

}  // namespace
