#pragma once
// Sound effects and music loops through SDL2_mixer. The clips are WAV files
// of one folder, listed in its manifest: an effect is a name and a variant
// (a pitch step, a take), a music loop a name. Music loops play on two
// channels of their own, so a change of loop is a real crossfade.
//
// Every sound started goes to the sound log when one is open, with a device
// or without (headless, muted, a machine without sound), so a run shows what
// a player would have heard. A switched-off kind starts nothing and logs nothing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace hl {

struct AudioSettings {
  int frequency = 48000;
  // 512 samples at 48 kHz is 10.7 ms: an effect is heard within the frame
  // that started it.
  int bufferSamples = 512;
  int effectChannels = 16;  // effects at once; one more is dropped
  // Voices one effect may hold: a fast chain's notes hand over instead of piling up.
  int voicesPerEffect = 2;
  float effectsVolume = 0.7f;
  float musicVolume = 0.45f;
  float crossfadeSeconds = 1.5f;
};

class Audio {
 public:
  static constexpr std::string_view kManifest = "sounds.json";
  // The most samples a buffer may hold and still start an effect in a frame.
  static constexpr int kMaxBufferSamples = 1024;

  // Opens the default device and starts loading the folder's clips in the
  // background; an effect started before they are ready is not heard. False,
  // with the reason, when there is no device or the folder has no manifest.
  static bool Open(const std::filesystem::path& folder, const AudioSettings& settings, std::string& error);
  static void Close();
  static bool IsOpen();
  // Once a frame: takes over the clips when they are ready and starts the music chosen meanwhile.
  static void Update();
  // A fresh start: closed, no log, no music chosen, both kinds on.
  static void Reset();

  // One line per sound started: the frame, the name and the variant; music
  // as "music NAME". Closed by CloseLog or Close.
  static bool OpenLog(const std::filesystem::path& file, std::string& error);
  static void CloseLog();

  static void Play(std::string_view name, int variant = 0);
  // Crossfades to the loop `name`; the same loop again changes nothing.
  static void PlayMusic(std::string_view name);
  static const std::string& GetMusic();

  static void SetEffectsOn(bool on);
  static void SetMusicOn(bool on);
  static bool IsEffectsOn();
  static bool IsMusicOn();

  // What the device was opened with, and how long after Play the mixer had
  // the effect's first samples in a buffer (the buffer then plays out).
  struct Latency {
    int frequency = 0;
    int bufferSamples = 0;
    uint64_t measured = 0;
    double medianMs = 0, maxMs = 0;
  };
  static Latency GetLatency();
};

}  // namespace hl
