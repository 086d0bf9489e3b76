#pragma once
// The game's sounds, made here and nowhere else: a small additive synthesizer
// (soft plucks, bells, glides, filtered noise) renders every effect and the
// two music loops in one key, C major pentatonic, so a long chain plays a
// melody. Deterministic: the same build writes the same bytes.
//
//   OUT/sounds.json       {"effects": {NAME: VARIANTS, ...}, "music": [NAME, ...]}
//   OUT/NAME-V.wav        one effect variant (V from 0): mono 16-bit PCM
//   OUT/music-NAME.wav    a music loop, seamless end to start
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hl {

class SoundSynth {
 public:
  static constexpr int kRate = 22050;

  struct Clip {
    std::string file;  // the file name in the folder
    std::vector<int16_t> samples;
  };

  // Every effect variant and music loop, in the order of the manifest.
  static std::vector<Clip> RenderAll();
  // Writes RenderAll() and the manifest into folder (created if missing).
  // Throws ContentError when a file cannot be written.
  static void WriteAll(const std::filesystem::path& folder);
  // A WAV file's bytes for mono 16-bit samples.
  static std::string Wav(const std::vector<int16_t>& samples);
};

}  // namespace hl
