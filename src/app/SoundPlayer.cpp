#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "AppFiles.h"
#include "files/DiskFiles.h"
#include "files/SoundLength.h"
#include "state/Game.h"

namespace app {

SoundPlayer::SoundPlayer(const ov::Game& g, bool device, QObject* parent) : QObject(parent), G(g), Device(device) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::AudioDeviceFound() {
  // The audio backend has its own complaints when there is no sound server; the player hears
  // about it once, below.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool found = !QMediaDevices::defaultAudioOutput().isNull();
  qInstallMessageHandler(previous);
  if (found) return true;
  std::fputs("Ordavin: no audio device found; the game runs without sound.\n", stderr);
  return false;
}

QString SoundPlayer::FileName(int n) { return QStringLiteral("ov0%1%2.wav").arg(n >= 0 && n < 10 ? "0" : "").arg(n); }

const SoundPlayer::Sound& SoundPlayer::Load(int n) {
  const auto it = Sounds.find(n);
  if (it != Sounds.end()) return it->second;
  Sound sound;
  const QString path = DataFile(G, WavsFolder, FileName(n));
  if (ov::FileExists(path.toStdString())) {
    const auto bytes = ov::ReadWholeFile(path.toStdString());
    const auto length = bytes ? ov::WavLengthMs(*bytes) : std::nullopt;
    // A file that is no sound is skipped like a missing one.
    if (length) {
      sound.Effect = new QSoundEffect(this);
      sound.Effect->setSource(QUrl::fromLocalFile(path));
      sound.LengthMs = *length;
    }
  }
  return Sounds[n] = sound;
}

bool SoundPlayer::Playing() const { return Current != nullptr && Current->isPlaying(); }

SoundPlayer::Outcome SoundPlayer::Play(int n, ov::SoundMode mode) {
  if (G.View.SoundOn == 0 || !Device) return Outcome::Silent;
  const Sound& sound = Load(n);
  QSoundEffect* effect = sound.Effect;
  if (effect == nullptr || effect->status() == QSoundEffect::Error) return Outcome::Silent;
  if (Current != nullptr && Current != effect) Current->stop();
  Current = effect;
  effect->play();
  if (mode != ov::SoundMode::Sync) return Outcome::Started;
  WaitFor(effect, sound.LengthMs);
  return Outcome::Waited;
}

void SoundPlayer::WaitFor(QSoundEffect* effect, int lengthMs) {
  // Until the sound ends, it fails, or its own length has passed, whichever comes first;
  // the window keeps painting meanwhile.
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
  guard.start(lengthMs);
  if (effect->status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace app
