#pragma once
// The game's sounds: "wavs/ov0NN.wav", played asynchronously, synchronously or only when
// nothing else is playing. A missing file is skipped without a word.

#include <QObject>
#include <map>
#include <memory>

class QSoundEffect;

namespace ov {
struct Game;
}

namespace app {

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(const ov::Game& g, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // mode 1 asynchronous, 2 waits until the sound ends, other values leave a playing sound alone.
  void Play(int n, int mode);
  bool Playing() const;

  // "ov001.wav" for sound 1.
  static QString FileName(int n);

 private:
  QSoundEffect* Effect(int n);

  const ov::Game& G;
  std::map<int, QSoundEffect*> Effects;  // owned by this object; null for missing files
  QSoundEffect* Current = nullptr;
};

}  // namespace app
