#include "tools/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/ContentError.h"

namespace hl {
namespace {

constexpr float kRate = float(SoundSynth::kRate);
constexpr float kPi = 3.14159265358979f;
constexpr float kEffectPeak = 0.4f;  // -8 dBFS: a few at once still fit
constexpr float kMusicPeak = 0.35f;

using Buffer = std::vector<float>;

// Our own noise, so every build draws the same.
struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1) {}
  float operator()() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return float(s) / 2147483648.0f - 1;
  }
};

float Hz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12); }

// Step n of C major pentatonic upward from G4: G A C D E, then the next octave.
float Pentatonic(int n) {
  static constexpr int kFromG[5] = {0, 2, 5, 7, 9};
  const int octave = n >= 0 ? n / 5 : (n - 4) / 5;
  return float(67 + 12 * octave + kFromG[n - octave * 5]);
}

size_t Samples(float seconds) { return size_t(std::max(0.0f, seconds) * kRate); }

void Fit(Buffer& b, size_t n) {
  if (b.size() < n) b.resize(n, 0);
}

// A soft plucked tone: a few partials, each fading at its own pace.
struct Timbre {
  float partials[4];  // frequency ratios
  float levels[4];
  float decays[4];    // seconds to fall to 1/e
  float attack;
};
constexpr Timbre kPluck{{1, 2, 3, 4.2f}, {1, 0.35f, 0.12f, 0.05f}, {0.28f, 0.12f, 0.07f, 0.04f}, 0.004f};
constexpr Timbre kBell{{1, 2.01f, 3.0f, 5.43f}, {1, 0.5f, 0.25f, 0.15f}, {0.9f, 0.5f, 0.3f, 0.15f}, 0.003f};
constexpr Timbre kMallet{{1, 3.98f, 9.1f, 2}, {1, 0.25f, 0.05f, 0.1f}, {0.35f, 0.08f, 0.03f, 0.2f}, 0.002f};

void Tone(Buffer& b, float at, float midi, float seconds, float amp, const Timbre& t, float glide = 0) {
  const size_t start = Samples(at), n = Samples(seconds);
  Fit(b, start + n);
  const float f0 = Hz(midi);
  float phase[4] = {};
  for (size_t i = 0; i < n; ++i) {
    const float s = float(i) / kRate;
    const float f = glide == 0 ? f0 : f0 * std::pow(2.0f, glide * s / seconds / 12);
    const float attack = std::min(1.0f, s / t.attack);
    const float release = std::min(1.0f, float(n - i) / (0.01f * kRate));
    float v = 0;
    for (int p = 0; p < 4; ++p) {
      phase[p] += 2 * kPi * f * t.partials[p] / kRate;
      if (f * t.partials[p] < kRate / 2) v += t.levels[p] * std::exp(-s / t.decays[p]) * std::sin(phase[p]);
    }
    b[start + i] += amp * attack * release * v;
  }
}

// A pad: detuned sines swelling in and out.
void Pad(Buffer& b, float at, float midi, float seconds, float amp) {
  const size_t start = Samples(at), n = Samples(seconds);
  Fit(b, start + n);
  const float f = Hz(midi);
  float p1 = 0, p2 = 0, p3 = 0;
  for (size_t i = 0; i < n; ++i) {
    const float x = float(i) / float(n);
    const float env = std::sin(kPi * x) * std::sin(kPi * x);
    p1 += 2 * kPi * f / kRate;
    p2 += 2 * kPi * f * 1.004f / kRate;
    p3 += 2 * kPi * f * 2.0f / kRate;
    b[start + i] += amp * env * (0.5f * std::sin(p1) + 0.4f * std::sin(p2) + 0.1f * std::sin(p3));
  }
}

// A sine gliding from one pitch to another, with a smooth swell.
void Sweep(Buffer& b, float at, float fromHz, float toHz, float seconds, float amp) {
  const size_t start = Samples(at), n = Samples(seconds);
  Fit(b, start + n);
  float phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const float x = float(i) / float(n);
    phase += 2 * kPi * fromHz * std::pow(toHz / fromHz, x) / kRate;
    b[start + i] += amp * std::sin(kPi * x) * std::sin(phase);
  }
}

// Noise through a one-pole band (low and high corners in Hz), shaped by env(x).
template <class Env>
void Hiss(Buffer& b, float at, float seconds, float amp, float lowHz, float highHz, uint32_t seed, Env env) {
  const size_t start = Samples(at), n = Samples(seconds);
  Fit(b, start + n);
  Noise noise(seed);
  const float a = 1 - std::exp(-2 * kPi * highHz / kRate);  // low-pass below highHz
  const float h = 1 - std::exp(-2 * kPi * lowHz / kRate);   // and its own low part taken out
  float lp = 0, slow = 0;
  for (size_t i = 0; i < n; ++i) {
    lp += a * (noise() - lp);
    slow += h * (lp - slow);
    b[start + i] += amp * env(float(i) / float(n)) * (lp - slow);
  }
}

float Swell(float x) { return std::sin(kPi * x); }
float Strike(float x) { return std::exp(-x * 6); }

// Echoes of the sound, each one softer.
void Echo(Buffer& b, float delay, float feedback) {
  const size_t d = Samples(delay);
  Fit(b, b.size() + d * 4);
  for (size_t i = d; i < b.size(); ++i) b[i] += feedback * b[i - d];
}

std::vector<int16_t> Finish(Buffer b, float peak) {
  // Trim the silent tail, fade the last 10 ms, scale to the peak.
  size_t end = b.size();
  while (end > 0 && std::abs(b[end - 1]) < 1e-4f) --end;
  b.resize(end);
  const size_t fade = std::min(b.size(), Samples(0.01f));
  for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= float(i) / float(fade);
  float top = 0;
  for (float v : b) top = std::max(top, std::abs(v));
  const float g = top > 0 ? peak / top : 0;
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = int16_t(std::lround(std::clamp(b[i] * g, -1.0f, 1.0f) * 32767));
  return out;
}

// A loop of `seconds`: what rings past the end is laid over the start.
std::vector<int16_t> FinishLoop(Buffer b, float seconds) {
  const size_t n = Samples(seconds);
  for (size_t i = n; i < b.size(); ++i) b[i % n] += b[i];
  b.resize(n);
  float top = 0;
  for (float v : b) top = std::max(top, std::abs(v));
  const float g = top > 0 ? kMusicPeak / top : 0;
  std::vector<int16_t> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = int16_t(std::lround(std::clamp(b[i] * g, -1.0f, 1.0f) * 32767));
  return out;
}

// --- The effects ---

// A dot joins: one pitch step of the chain, rising with its length.
Buffer Join(int step) {
  Buffer b;
  Tone(b, 0, Pentatonic(step), 0.35f, 1.0f - 0.025f * float(step), kPluck);
  Tone(b, 0, Pentatonic(step) + 12, 0.12f, 0.12f, kBell);
  return b;
}

// A dot taken back: the pitch the chain falls to, short and leaning down.
Buffer Unjoin(int step) {
  Buffer b;
  Tone(b, 0, Pentatonic(step), 0.18f, 0.7f, kPluck, -1);
  return b;
}

Buffer Loop() {
  Buffer b;
  const float chord[] = {72, 76, 79, 84, 86};  // C5 E5 G5 C6 D6
  for (int i = 0; i < 5; ++i) Tone(b, 0.03f * float(i), chord[i], 1.3f, 0.5f, kBell);
  Sweep(b, 0, 1200, 2400, 0.4f, 0.08f);
  return b;
}

Buffer Release() {
  Buffer b;
  Hiss(b, 0, 0.28f, 0.6f, 300, 3000, 11, Swell);
  Sweep(b, 0, 330, 660, 0.22f, 0.35f);
  return b;
}

// A dot lands in the picture: a small drop of paint.
Buffer Land(int take) {
  Buffer b;
  const float midi = Pentatonic(10 + take);
  Tone(b, 0, midi + 5, 0.14f, 0.8f, kMallet, -5);
  return b;
}

Buffer Fill() {
  Buffer b;
  const float notes[] = {88, 91, 96};  // E6 G6 C7
  for (int i = 0; i < 3; ++i) Tone(b, 0.07f * float(i), notes[i], 0.5f, 0.5f, kBell);
  return b;
}

Buffer Goal() {
  Buffer b;
  Tone(b, 0, 79, 0.6f, 0.7f, kBell);      // G5
  Tone(b, 0.12f, 84, 0.8f, 0.7f, kBell);  // C6
  Tone(b, 0.12f, 91, 0.6f, 0.25f, kBell); // G6
  return b;
}

Buffer Boost(int type) {
  Buffer b;
  switch (type) {
    case 0:  // shuffle: a swirl
      Hiss(b, 0, 0.5f, 0.5f, 500, 4000, 21, Swell);
      for (int i = 0; i < 6; ++i) Tone(b, 0.06f * float(i), Pentatonic(5 + (i * 3) % 7), 0.2f, 0.35f, kPluck);
      break;
    case 1:  // one dot: a pop
      Tone(b, 0, 72, 0.25f, 0.9f, kMallet, -7);
      Hiss(b, 0, 0.08f, 0.3f, 800, 5000, 22, Strike);
      break;
    case 2:  // one colour: a rising sweep and its chord
      Sweep(b, 0, 260, 1040, 0.35f, 0.4f);
      for (float m : {72.0f, 76.0f, 79.0f}) Tone(b, 0.3f, m, 0.5f, 0.4f, kBell);
      break;
    default:  // a row and a column: two zaps
      Sweep(b, 0, 1600, 400, 0.18f, 0.5f);
      Sweep(b, 0.16f, 1600, 400, 0.18f, 0.5f);
      Hiss(b, 0, 0.34f, 0.25f, 1000, 6000, 23, Swell);
      break;
  }
  return b;
}

Buffer Water() {
  Buffer b;
  Hiss(b, 0, 0.6f, 0.35f, 100, 900, 31, Swell);
  Noise n(32);
  for (int i = 0; i < 7; ++i) {
    const float f = 400 + 250 * (n() + 1);
    Sweep(b, 0.07f * float(i) + 0.02f * n(), f, f * 1.8f, 0.06f, 0.3f);
  }
  return b;
}

Buffer Crack() {
  Buffer b;
  Hiss(b, 0, 0.06f, 0.9f, 2000, 9000, 41, Strike);
  Tone(b, 0, 103, 0.12f, 0.3f, kBell);  // G7
  return b;
}

Buffer Break() {
  Buffer b;
  Hiss(b, 0, 0.3f, 0.8f, 1500, 9000, 42, Strike);
  Noise n(43);
  for (int i = 0; i < 6; ++i) Tone(b, 0.03f + 0.045f * float(i), Pentatonic(14 + int((n() + 1) * 2.4f)), 0.25f, 0.25f, kBell);
  return b;
}

Buffer Fire() {
  Buffer b;
  Hiss(b, 0, 0.6f, 0.5f, 80, 1200, 51, Swell);
  Noise n(52);
  for (int i = 0; i < 14; ++i) Hiss(b, 0.6f * (n() + 1) / 2 * 0.9f, 0.015f, 0.6f, 1500, 7000, 53 + uint32_t(i), Strike);
  return b;
}

Buffer Warning() {
  Buffer b;
  Tone(b, 0, 76, 0.3f, 0.7f, kMallet);     // E5
  Tone(b, 0.18f, 72, 0.4f, 0.7f, kMallet); // C5
  return b;
}

// A move left over turns into points: ticks climbing the scale.
Buffer Bonus(int step) {
  Buffer b;
  Tone(b, 0, Pentatonic(5 + step), 0.12f, 0.6f, kMallet);
  return b;
}

Buffer Star(int n) {
  Buffer b;
  const float root = Pentatonic(10 + 2 * n);
  Tone(b, 0, root, 0.9f, 0.6f, kBell);
  Tone(b, 0.02f, root + 7, 0.7f, 0.3f, kBell);
  Sweep(b, 0, 2000, 4000, 0.3f, 0.06f);
  return b;
}

Buffer Win() {
  Buffer b;
  const float run[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) Tone(b, 0.1f * float(i), run[i], 0.5f, 0.5f, kPluck);
  for (float m : {60.0f, 72.0f, 76.0f, 79.0f, 84.0f}) Tone(b, 0.55f, m, 1.5f, 0.35f, kBell);
  return b;
}

Buffer Lose() {
  Buffer b;
  const float run[] = {69, 67, 64, 62, 60};  // A4 G4 E4 D4 C4
  for (int i = 0; i < 5; ++i) Tone(b, 0.22f * float(i), run[i], 0.6f, 0.5f, kPluck);
  Pad(b, 0.9f, 48, 1.0f, 0.25f);
  return b;
}

Buffer Tap() {
  Buffer b;
  Tone(b, 0, 84, 0.06f, 0.6f, kMallet);
  return b;
}

// The map's pen writes: a scribble of soft scratches.
Buffer Pen() {
  Buffer b;
  Hiss(b, 0, 0.6f, 0.4f, 1500, 6000, 61, [](float x) { return std::sin(kPi * x) * (0.55f + 0.45f * std::sin(2 * kPi * 9 * x)); });
  return b;
}

Buffer StarPop() {
  Buffer b;
  Tone(b, 0, 84, 0.15f, 0.6f, kMallet, -7);
  Tone(b, 0.05f, 96, 0.35f, 0.35f, kBell);
  return b;
}

// --- The music ---

// The gallery: slow pads under a sparse melody, four bars at 60 bpm.
Buffer GalleryMusic(float& seconds) {
  constexpr float kBeat = 1.0f;
  seconds = 16 * kBeat;
  Buffer b;
  const float chords[4][3] = {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 59}};  // C Am F G
  for (int bar = 0; bar < 4; ++bar)
    for (float m : chords[bar]) Pad(b, float(bar) * 4 * kBeat, m + 12, 4.6f * kBeat, 0.3f);
  // A fixed tune of pentatonic steps (-1: rest), one per half beat.
  const int tune[32] = {5, -1, 7, -1, 9, -1, 7, -1, 6, -1, 5, -1, 4, -1, -1, -1,
                        5, -1, 4, -1, 2, -1, 4, -1, 5, -1, 6, -1, 4, -1, -1, -1};
  for (int i = 0; i < 32; ++i)
    if (tune[i] >= 0) Tone(b, float(i) * kBeat / 2, Pentatonic(tune[i]), 1.2f, 0.45f, kPluck);
  Echo(b, 0.75f * kBeat, 0.3f);
  return b;
}

// Play: a light pluck pattern over a soft bass, six bars at 90 bpm.
Buffer PlayMusic(float& seconds) {
  constexpr float kBeat = 60.0f / 90;
  seconds = 24 * kBeat;
  Buffer b;
  const float roots[6] = {48, 43, 45, 41, 48, 43};  // C G Am F C G
  const int arps[6][4] = {{0, 2, 4, 2}, {1, 4, 6, 4}, {2, 4, 5, 4}, {0, 3, 5, 3}, {2, 4, 7, 4}, {1, 3, 6, 3}};
  for (int bar = 0; bar < 6; ++bar) {
    const float at = float(bar) * 4 * kBeat;
    Tone(b, at, roots[bar], 1.6f, 0.5f, kPluck);
    Tone(b, at + 2 * kBeat, roots[bar] + 7, 1.2f, 0.35f, kPluck);
    Pad(b, at, roots[bar] + 24, 4.4f * kBeat, 0.12f);
    for (int e = 0; e < 8; ++e)
      Tone(b, at + float(e) * kBeat / 2, Pentatonic(arps[bar][e % 4] + (e >= 4 ? 1 : 0)), 0.5f, e % 2 ? 0.18f : 0.26f, kMallet);
  }
  Echo(b, 1.5f * kBeat, 0.22f);
  return b;
}

struct Effect {
  std::string name;
  int variants;
  Buffer (*make)(int);
};

const std::vector<Effect>& Effects() {
  static const std::vector<Effect> list = {
      {"join", 16, Join},
      {"unjoin", 16, Unjoin},
      {"loop", 1, [](int) { return Loop(); }},
      {"release", 1, [](int) { return Release(); }},
      {"land", 5, Land},
      {"fill", 1, [](int) { return Fill(); }},
      {"goal", 1, [](int) { return Goal(); }},
      {"boost", 4, Boost},
      {"water", 1, [](int) { return Water(); }},
      {"crack", 1, [](int) { return Crack(); }},
      {"break", 1, [](int) { return Break(); }},
      {"fire", 1, [](int) { return Fire(); }},
      {"warning", 1, [](int) { return Warning(); }},
      {"bonus", 16, Bonus},
      {"star", 3, Star},
      {"win", 1, [](int) { return Win(); }},
      {"lose", 1, [](int) { return Lose(); }},
      {"tap", 1, [](int) { return Tap(); }},
      {"pen", 1, [](int) { return Pen(); }},
      {"starpop", 1, [](int) { return StarPop(); }},
  };
  return list;
}

void Put16(std::string& s, uint32_t v) {
  s += char(v & 0xff);
  s += char(v >> 8 & 0xff);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xffff);
  Put16(s, v >> 16);
}

}  // namespace

std::vector<SoundSynth::Clip> SoundSynth::RenderAll() {
  std::vector<Clip> out;
  for (const Effect& e : Effects())
    for (int v = 0; v < e.variants; ++v) out.push_back({e.name + '-' + std::to_string(v) + ".wav", Finish(e.make(v), kEffectPeak)});
  float seconds = 0;
  Buffer gallery = GalleryMusic(seconds);
  out.push_back({"music-gallery.wav", FinishLoop(std::move(gallery), seconds)});
  Buffer play = PlayMusic(seconds);
  out.push_back({"music-play.wav", FinishLoop(std::move(play), seconds)});
  return out;
}

std::string SoundSynth::Wav(const std::vector<int16_t>& samples) {
  const uint32_t bytes = uint32_t(samples.size() * 2);
  std::string s = "RIFF";
  Put32(s, 36 + bytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, kRate);
  Put32(s, kRate * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, bytes);
  for (int16_t v : samples) Put16(s, uint16_t(v));
  return s;
}

void SoundSynth::WriteAll(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw ContentError((folder / name).string(), "", "cannot be written");
  };
  for (const Clip& clip : RenderAll()) write(clip.file, Wav(clip.samples));
  nlohmann::ordered_json manifest;
  for (const Effect& e : Effects()) manifest["effects"][e.name] = e.variants;
  manifest["music"] = {"gallery", "play"};
  write("sounds.json", manifest.dump(1) + '\n');
}

}  // namespace hl
