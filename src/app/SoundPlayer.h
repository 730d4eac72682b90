#pragma once
// The game's sounds: "wavs/ov0NN.wav", played asynchronously or synchronously. A missing file is skipped without a word; without an audio
// device every sound is skipped, after one line at start-up.

#include <QObject>
#include <map>

#include "frontend/Frontend.h"

class QSoundEffect;

namespace ov {
struct Game;
}

namespace app {

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  // device: an audio output exists (AudioDeviceFound at start-up).
  SoundPlayer(const ov::Game& g, bool device, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Whether the system has an audio output; says so once on the error output when not.
  static bool AudioDeviceFound();

  // What a request to play came to.
  enum class Outcome {
    Silent,   // sound off, no device, no playable file, or a sound left playing
    Started,  // playing on its own
    Waited,   // played synchronously: the game waited, at most the sound's length
  };
  // mode 1 asynchronous, 2 waits until the sound ends, other values leave a playing sound alone.
  Outcome Play(int n, ov::SoundMode mode);
  bool Playing() const;

  // "ov001.wav" for sound 1.
  static QString FileName(int n);

 private:
  struct Sound {
    QSoundEffect* Effect = nullptr;  // owned by this object; null for a missing or unreadable file
    int LengthMs = 0;
  };
  const Sound& Load(int n);
  void WaitFor(QSoundEffect* effect, int lengthMs);

  const ov::Game& G;
  const bool Device;
  std::map<int, Sound> Sounds;
  QSoundEffect* Current = nullptr;
};

}  // namespace app
