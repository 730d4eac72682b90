// Each sound fits where the game plays it: 1 a command accepted, 17 one refused, 10..14 moves
// on foot, horse, wheels, tracks and wings, 7 a train, 15 an attack, 18 and 21 explosions,
// 4 and 26 fanfares, 22..24 the slide show and the turn message, 25 repair work, 16 a message.

#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Art.h"
#include "Output.h"

namespace assetgen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A mixing buffer of fixed length. Tone and Hiss add to what is already there, so parts may
// overlap and be placed in any order; whatever runs past the end is dropped. Times are in seconds
// and frequencies in Hz. Done comes last and sets the final loudness.
class Track {
 public:
  // The generator has a fixed seed, so the noise does not change from run to run.
  explicit Track(double seconds) : S(static_cast<std::size_t>(seconds * SampleRate), 0.0f), Gen(1234) {}

  enum Shape { Sine, Square, Saw, Triangle };

  // A tone from f0 gliding to f1, with an attack and an exponential-ish release.
  void Tone(double at, double dur, double f0, double f1, double amp, Shape shape = Sine, double attack = 0.005,
            double release = 0.05, double vibrato = 0.0) {
    // Phase counts cycles and is summed sample by sample. Taking the sine of frequency times time
    // instead would overshoot a glide: 2200 to 2000 would end at 1800.
    double phase = 0;
    const std::size_t a = Index(at), n = Count(dur);
    for (std::size_t i = 0; i < n && a + i < S.size(); ++i) {
      const double t = static_cast<double>(i) / SampleRate;
      // Vibrato is a share of the pitch, swinging 5.5 times a second: 0.004 at 392 Hz is about 1.6
      // Hz up and down.
      const double f = (f0 + (f1 - f0) * t / dur) * (1 + vibrato * std::sin(2 * Pi * 5.5 * t));
      phase += f / SampleRate;
      const double x = phase - std::floor(phase);
      double v = 0;
      switch (shape) {
        case Sine: v = std::sin(2 * Pi * x); break;
        // At 0.7 the square wave carries about as much power as a full sine wave.
        case Square: v = x < 0.5 ? 0.7 : -0.7; break;
        case Saw: v = 2 * x - 1; break;
        case Triangle: v = 4 * std::abs(x - 0.5) - 1; break;
      }
      // The sum may exceed 1 here; nothing is clipped until Done has scaled the track.
      S[a + i] += static_cast<float>(v * amp * Envelope(t, dur, attack, release));
    }
  }

  // Noise through a low-pass filter, fading by `decay` (seconds to fall to a third).
  void Hiss(double at, double dur, double amp, double cutoff, double decay, double attack = 0.002) {
    // Weight of a one-pole low-pass filter: the share of the way y moves towards each new random
    // value. A cutoff of 900 gives about 0.23, a dull rumble; 6000 gives about 0.82, a sharp
    // click.
    const double k = 1 - std::exp(-2 * Pi * cutoff / SampleRate);
    double y = 0;
    const std::size_t a = Index(at), n = Count(dur);
    for (std::size_t i = 0; i < n && a + i < S.size(); ++i) {
      const double t = static_cast<double>(i) / SampleRate;
      y += k * (Gen.Range(-1, 1) - y);
      // Three factors: a linear rise, the exponential decay and a linear fade over the last 0.02
      // s, which brings the noise to zero instead of cutting it off with a click. In a burst of
      // only 0.02 s that fade runs from the start.
      const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * Envelope(t, dur, 0.0, 0.02);
      // Strong filtering makes noise quieter, so low cutoffs are raised by up to half: at 900 Hz
      // the factor is about 1.39.
      S[a + i] += static_cast<float>(y * amp * env * (1.0 + 0.5 * (1 - k)));
    }
  }

  // A dull blow: a low tone falling fast in pitch.
  void Thump(double at, double freq, double amp, double dur = 0.18) {
    // The pitch ends at 45% of its start, so 300 falls to 135. The release takes 80% of the
    // length, so the blow fades almost from the beginning.
    Tone(at, dur, freq, freq * 0.45, amp, Sine, 0.002, dur * 0.8);
  }

  // Size drives both loudness and length. At size 1 the thump lasts 0.7 s, the bright noise 1.5 s,
  // and the darker noise 1.2 s from 0.03 s on, so the rumble outlives the blow.
  void Explosion(double at, double size) {
    Thump(at, 60, 0.9 * size, 0.5 * size + 0.2);
    Hiss(at, 0.3 + 1.2 * size, 1.6 * size, 900, 0.25 + 0.35 * size);
    Hiss(at + 0.03, 0.2 + 1.0 * size, 1.2 * size, 240, 0.3 + 0.4 * size);
  }

  // Scales the loudest sample to 0.85, so amplitudes only set the balance within one sound:
  // doubling all of them changes nothing. A silent track is left alone, which avoids dividing by
  // zero.
  std::vector<float> Done() {
    float peak = 0;
    for (float v : S) peak = std::max(peak, std::abs(v));
    if (peak > 0)
      for (float& v : S) v = v / peak * 0.85f;
    return S;
  }

  // This is the generator Hiss uses, so each number taken from it also changes the noise that
  // follows.
  Rng& Random() { return Gen; }

 private:
  // Linear rise, level, linear fall, from 0 to 1. With a length of 0.18 and a release of 0.02, the
  // value at 0.17 is 0.5. Where rise and fall overlap, the smaller one counts; an attack or
  // release of 0 switches that part off.
  static double Envelope(double t, double dur, double attack, double release) {
    double e = 1;
    if (attack > 0 && t < attack) e = t / attack;
    if (release > 0 && t > dur - release) e = std::min(e, std::max(0.0, (dur - t) / release));
    return e;
  }
  // Negative times become 0 first, because converting a negative double to an unsigned type is
  // undefined.
  static std::size_t Index(double at) { return static_cast<std::size_t>(std::max(0.0, at) * SampleRate); }
  static std::size_t Count(double dur) { return static_cast<std::size_t>(std::max(0.0, dur) * SampleRate); }

  std::vector<float> S;
  Rng Gen;
};

// Plays pairs of frequency and length one after another, each with a quieter sine an octave
// higher. The start time is a copy, so two calls with the same start give two voices at once, as
// in the fanfare.
void Bugle(Track& t, double at, const std::vector<std::pair<double, double>>& notes, double amp) {
  for (const auto& [freq, len] : notes) {
    t.Tone(at, len, freq, freq, amp, Track::Saw, 0.02, 0.06, 0.004);
    t.Tone(at, len, freq * 2, freq * 2, amp * 0.3, Track::Sine, 0.02, 0.06, 0.004);
    at += len;
  }
}

// Each case sizes its own track and mixes into it. Number 26 has no case of its own: it takes the
// default, as would any number outside 1..25.
std::vector<float> Make(int n) {
  switch (n) {
    case 1: {  // command accepted: a crisp double click
      Track t(0.09);
      t.Hiss(0, 0.02, 0.9, 6000, 0.006);
      t.Tone(0, 0.03, 2200, 2000, 0.4, Track::Sine, 0.001, 0.02);
      t.Hiss(0.045, 0.02, 0.6, 5000, 0.005);
      return t.Done();
    }
    case 2: {  // a typewriter key
      Track t(0.08);
      t.Hiss(0, 0.05, 1.0, 4000, 0.01);
      t.Thump(0, 300, 0.3, 0.05);
      return t.Done();
    }
    case 3: {  // field telephone buzz
      Track t(0.5);
      t.Tone(0, 0.18, 420, 420, 0.5, Track::Square, 0.005, 0.02);
      t.Tone(0.26, 0.18, 420, 420, 0.5, Track::Square, 0.005, 0.02);
      return t.Done();
    }
    case 4: {  // fanfare
      Track t(2.2);
      Bugle(t, 0.0, {{392, 0.18}, {523, 0.18}, {659, 0.18}, {784, 0.5}, {659, 0.18}, {784, 0.9}}, 0.5);
      Bugle(t, 0.0, {{262, 0.72}, {330, 0.5}, {392, 0.95}}, 0.25);
      t.Hiss(1.2, 0.9, 0.15, 5000, 0.4);
      return t.Done();
    }
    case 5: {  // morse from a radio room
      Track t(1.0);
      double at = 0;
      // Lengths count dots of 0.07 s: a dash of 3 lasts 0.21 s, and one dot of silence follows
      // every sign.
      for (int len : {1, 3, 1, 1, 3, 3, 1}) {
        t.Tone(at, 0.07 * len, 760, 760, 0.6, Track::Sine, 0.004, 0.01);
        at += 0.07 * len + 0.07;
      }
      return t.Done();
    }
    case 6: {  // boarding the train: a steam whistle
      Track t(1.1);
      // Two voices a major third apart (655 / 520 is about 1.26), gliding down slightly, make the
      // chord of the whistle.
      t.Tone(0.02, 1.0, 520, 510, 0.35, Track::Saw, 0.06, 0.2, 0.01);
      t.Tone(0.02, 1.0, 655, 645, 0.3, Track::Saw, 0.06, 0.2, 0.01);
      t.Hiss(0.0, 1.05, 0.4, 3000, 2.0, 0.08);
      return t.Done();
    }
    case 7: {  // a train running
      Track t(1.6);
      // A strong puff every 0.2 s and a weaker one halfway between give the beat; the square tones
      // below fall on every second beat.
      for (int i = 0; i < 8; ++i) {
        t.Hiss(i * 0.2, 0.15, 0.9, 1800, 0.05);
        t.Hiss(i * 0.2 + 0.1, 0.08, 0.5, 1200, 0.03);
      }
      for (int i = 0; i < 4; ++i) t.Tone(i * 0.4 + 0.05, 0.05, 160, 160, 0.4, Track::Square, 0.002, 0.02);
      return t.Done();
    }
    case 8: {  // a telegraph key
      Track t(0.6);
      for (double at : {0.0, 0.09, 0.3, 0.38, 0.46}) t.Hiss(at, 0.03, 1.0, 3500, 0.008);
      return t.Done();
    }
    case 9:
    case 10: {  // marching boots
      Track t(1.3);
      for (int i = 0; i < 5; ++i) {
        t.Thump(i * 0.26, 110, 0.6, 0.1);
        t.Hiss(i * 0.26, 0.08, 0.6, 1500, 0.025);
        t.Hiss(i * 0.26 + 0.02, 0.06, 0.3, 2600, 0.02);
      }
      return t.Done();
    }
    case 11: {  // horses trotting
      Track t(1.3);
      // Each step is a pair of hoofbeats 0.08 s apart, the second a little lower and softer.
      for (int i = 0; i < 6; ++i) {
        t.Hiss(i * 0.2, 0.05, 0.8, 3000, 0.012);
        t.Tone(i * 0.2, 0.05, 900, 700, 0.25, Track::Sine, 0.001, 0.04);
        t.Hiss(i * 0.2 + 0.08, 0.05, 0.6, 2600, 0.012);
        t.Tone(i * 0.2 + 0.08, 0.05, 800, 650, 0.2, Track::Sine, 0.001, 0.04);
      }
      return t.Done();
    }
    case 12: {  // engines: lorries, staff cars, boats
      Track t(1.4);
      // The square wave stays an octave above the saw through the whole glide: 110 to 170 over 55
      // to 85.
      t.Tone(0, 1.4, 55, 85, 0.5, Track::Saw, 0.15, 0.3, 0.03);
      t.Tone(0, 1.4, 110, 170, 0.2, Track::Square, 0.15, 0.3, 0.02);
      t.Hiss(0, 1.4, 0.5, 500, 3.0, 0.15);
      return t.Done();
    }
    case 13: {  // tracks: engine roar and clanking links
      Track t(1.5);
      t.Tone(0, 1.5, 45, 60, 0.55, Track::Saw, 0.2, 0.3, 0.04);
      t.Hiss(0, 1.5, 0.6, 350, 3.0, 0.2);
      for (int i = 0; i < 18; ++i) t.Hiss(0.1 + i * 0.075, 0.03, 0.35, 4200, 0.01);
      return t.Done();
    }
    case 14: {  // aircraft passing over
      Track t(1.8);
      t.Tone(0, 1.8, 118, 92, 0.45, Track::Saw, 0.5, 0.6, 0.02);
      t.Tone(0, 1.8, 236, 184, 0.2, Track::Square, 0.5, 0.6, 0.02);
      t.Hiss(0, 1.8, 0.35, 1200, 4.0, 0.6);
      return t.Done();
    }
    case 15: {  // an attack: rifles, a machine gun, guns
      Track t(1.8);
      Rng& r = t.Random();
      // Six shots at random moments in the first half second, then ten evenly spaced ones. The
      // random times come from the track's seeded generator, so they repeat on each run.
      for (int i = 0; i < 6; ++i) t.Hiss(r.Range(0, 0.5), 0.12, 0.7, 5000, 0.03);
      for (int i = 0; i < 10; ++i) t.Hiss(0.55 + i * 0.06, 0.05, 0.6, 4000, 0.015);
      t.Explosion(0.25, 0.6);
      t.Explosion(1.05, 0.7);
      return t.Done();
    }
    case 16: {  // a message: a small bell
      Track t(0.7);
      // The release takes up nearly the whole note, which makes it ring out like a struck bell.
      // The overtone, an octave up, dies sooner.
      t.Tone(0, 0.7, 1318, 1318, 0.5, Track::Sine, 0.002, 0.6);
      t.Tone(0, 0.5, 2636, 2636, 0.15, Track::Sine, 0.002, 0.45);
      return t.Done();
    }
    case 17: {  // refused: a low double buzz
      Track t(0.3);
      t.Tone(0, 0.11, 140, 130, 0.6, Track::Square, 0.004, 0.02);
      t.Tone(0.15, 0.13, 120, 110, 0.6, Track::Square, 0.004, 0.03);
      return t.Done();
    }
    case 18: {  // demolition
      Track t(2.0);
      t.Explosion(0.05, 1.0);
      t.Hiss(0.4, 1.5, 0.4, 2500, 0.5);
      return t.Done();
    }
    case 19: {  // a new page: paper and a typewriter bell
      Track t(0.6);
      t.Hiss(0, 0.25, 0.5, 2500, 0.1, 0.05);
      t.Tone(0.25, 0.35, 1760, 1760, 0.4, Track::Sine, 0.002, 0.3);
      return t.Done();
    }
    case 20: {  // distant artillery
      Track t(1.6);
      for (double at : {0.0, 0.45, 0.7, 1.1}) {
        t.Thump(at, 50, 0.6, 0.45);
        t.Hiss(at, 0.5, 0.5, 200, 0.2);
      }
      return t.Done();
    }
    case 21: {  // bombing: the whistle of a falling bomb, then the blast
      Track t(2.2);
      t.Tone(0, 0.85, 1400, 500, 0.3, Track::Sine, 0.05, 0.05);
      t.Explosion(0.85, 1.0);
      return t.Done();
    }
    case 22: {  // drum roll and a cymbal
      Track t(1.4);
      // The strokes grow from 0.3 to 0.68, and the last starts at 0.855 s, just ahead of the final
      // blow and cymbal at 0.9 s.
      for (int i = 0; i < 20; ++i) t.Hiss(i * 0.045, 0.05, 0.3 + 0.02 * i, 3000, 0.02);
      t.Thump(0.9, 90, 0.7, 0.3);
      t.Hiss(0.9, 0.5, 0.6, 8000, 0.25);
      return t.Done();
    }
    case 23: {  // a bugle call
      Track t(1.2);
      Bugle(t, 0, {{392, 0.15}, {392, 0.1}, {523, 0.2}, {659, 0.6}}, 0.5);
      return t.Done();
    }
    case 24: {  // thunder of the guns far away
      Track t(1.7);
      t.Hiss(0, 1.7, 0.8, 120, 0.8, 0.15);
      for (double at : {0.1, 0.6, 0.9}) t.Thump(at, 45, 0.5, 0.5);
      return t.Done();
    }
    case 25: {  // engineers at work: hammer blows and a saw
      Track t(1.4);
      for (double at : {0.0, 0.3, 0.6}) {
        t.Hiss(at, 0.06, 0.8, 5000, 0.015);
        t.Tone(at, 0.12, 1900, 1800, 0.3, Track::Sine, 0.001, 0.1);
      }
      for (int i = 0; i < 4; ++i) t.Hiss(0.85 + i * 0.13, 0.11, 0.4, 2800, 0.2, 0.03);
      return t.Done();
    }
    default: {  // the start-up picture: a short brass call over a drum
      Track t(2.0);
      for (int i = 0; i < 8; ++i) t.Hiss(i * 0.05, 0.05, 0.3, 3000, 0.02);
      Bugle(t, 0.4, {{523, 0.2}, {523, 0.1}, {659, 0.2}, {784, 0.8}}, 0.5);
      Bugle(t, 0.4, {{262, 0.5}, {392, 0.8}}, 0.2);
      return t.Done();
    }
  }
}

// WAV numbers are little-endian. Writing the bytes by shifting gives that order on any machine:
// 22050 is 0x5622 and goes out as 22 56.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<float> SoundSamples(int number) { return Make(number); }

std::vector<uint8_t> WavBytes(const std::vector<float>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its own field: 36 header bytes plus the data. Half a
  // second has 11025 samples, so 22050 data bytes and a size of 22086.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, SampleRate);
  // Bytes per second, then bytes per sample frame (2), then bits per sample (16). The three must
  // change together with the format.
  Put32(out, SampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float v : samples) {
    // Clamping keeps louder input from wrapping round. The factor 32767 fits both ends of 16 bits;
    // a peak of 0.85 becomes 27852.
    const int s = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    // Going through 16 bits keeps the two's complement pattern of negative values: -1 is stored as
    // FF FF.
    Put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))));
  }
  return out;
}

bool WriteSounds(const std::string& dir) {
  bool ok = true;
  for (int n = 1; n <= SoundCount; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "ov0%02d.wav", n);
    // The write stands before "&& ok", so one failure does not stop the remaining sounds from
    // being written. The same number 7 gives "ov007.wav".
    ok = WriteOut(dir, name, WavBytes(SoundSamples(n))) && ok;
  }
  return ok;
}

}  // namespace assetgen
