#include "SoundPlayer.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "AppFiles.h"
#include "files/DiskFiles.h"
#include "state/Game.h"

namespace app {

namespace {
// A synchronous sound never holds the game longer than this, even when the device hangs.
constexpr int MaxSyncMs = 15000;
}  // namespace

SoundPlayer::SoundPlayer(const ov::Game& g, QObject* parent) : QObject(parent), G(g) {}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::FileName(int n) {
  return QStringLiteral("ov0%1%2.wav").arg(n >= 0 && n < 10 ? "0" : "").arg(n);
}

QSoundEffect* SoundPlayer::Effect(int n) {
  const auto it = Effects.find(n);
  if (it != Effects.end()) return it->second;
  QSoundEffect* effect = nullptr;
  const QString path = DataFile(G, WavsFolder, FileName(n));
  if (ov::FileExists(path.toStdString())) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
  }
  Effects[n] = effect;
  return effect;
}

bool SoundPlayer::Playing() const { return Current != nullptr && Current->isPlaying(); }

void SoundPlayer::Play(int n, int mode) {
  if (G.View.SoundOn == 0) return;
  if (mode != 1 && mode != 2 && Playing()) return;
  QSoundEffect* effect = Effect(n);
  if (effect == nullptr) return;
  if (Current != nullptr && Current != effect) Current->stop();
  Current = effect;
  effect->play();
  if (mode != 2) return;
  // Wait for the end of the sound while the window keeps painting.
  QEventLoop loop;
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
    if (!effect->isPlaying()) loop.quit();
  });
  connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
    if (effect->status() == QSoundEffect::Error) loop.quit();
  });
  guard.start(MaxSyncMs);
  if (effect->status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace app
