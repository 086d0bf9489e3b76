/*
 * Plays effects and looping music through SDL_mixer, around one State that the functions here
 * share. Open starts the device and reads the manifest, then a loader thread reads the clips while
 * the game goes on; Adopt takes them over on the first later call that finds them ready. Until
 * then effects are dropped, while the music asked for is remembered and starts on adoption. A
 * callback on the audio thread rounds off loud peaks and measures how long effects wait to be
 * mixed.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"

namespace hl {
namespace {

constexpr int kMusicChannels = 2;  // the loop playing and the one fading out
constexpr size_t kMaxLatencySamples = 4096;
constexpr int kHandOverMs = 40;

// The transparent std::less<> lets Play look up a string_view without building a string.
struct Clips {
  std::map<std::string, std::vector<Mix_Chunk*>, std::less<>> effects;  // a null variant failed to load
  std::map<std::string, Mix_Chunk*, std::less<>> music;
  std::string error;  // the first clip that failed
};

struct State {
  bool open = false;
  AudioSettings settings;
  Clips clips;  // the loader's until adopted
  std::thread loader;
  std::atomic<bool> loaded{false};
  bool adopted = false;
  uint64_t loadStart = 0;
  std::map<std::string, std::deque<int>, std::less<>> voices;  // the channels each effect plays on, oldest first
  std::ofstream log;
  std::string currentMusic;
  int musicChannel = 0;     // the channel of the loop heard now
  bool musicPlaying = false;
  bool effectsOn = true, musicOn = true;
  Audio::Latency latency;
  // Filled on the audio thread.
  std::atomic<uint64_t> pendingSince{0};
  // Guards latencyMs, which the audio thread appends to and GetLatency copies.
  std::mutex latencyLock;
  std::vector<float> latencyMs;
};

State& S() {
  static State s;
  return s;
}

void LogLine(const std::string& line) {
  State& s = S();
  if (!s.log.is_open()) return;
  s.log << Time::FrameCount() << ' ' << line << '\n';
  s.log.flush();  // a crash keeps every sound up to it
}

// Above this the mix bends softly toward full scale instead of clipping.
constexpr float kKnee = 0.8f;

// The mixer has mixed a buffer: peaks of sounds that meet are rounded off,
// and an effect started since the last buffer is in this one.
void AfterMix(void*, Uint8* stream, int bytes) {
  auto* samples = reinterpret_cast<Sint16*>(stream);
  for (int i = 0; i < bytes / 2; ++i) {
    const float x = float(samples[i]) / 32768.0f, a = std::abs(x);
    if (a <= kKnee) continue;
    // The curve leaves the straight part with the same slope and stays below 1, so the result fits
    // 16 bits. A full-scale sample of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95.
    const float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    samples[i] = Sint16(std::lround(std::copysign(bent, x) * 32767.0f));
  }
  State& s = S();
  // Reading and clearing in one step means a start time is measured once, even if Play stores a
  // new one meanwhile.
  const uint64_t since = s.pendingSince.exchange(0);
  if (!since) return;
  const double ms = double(SDL_GetPerformanceCounter() - since) * 1000.0 / double(SDL_GetPerformanceFrequency());
  std::lock_guard lock(s.latencyLock);
  // When the list is full, further samples are dropped, so it can't grow without end.
  if (s.latencyMs.size() < kMaxLatencySamples) s.latencyMs.push_back(float(ms));
}

int FadeMs() { return int(S().settings.crossfadeSeconds * 1000); }

void StartMusic() {
  State& s = S();
  const auto it = s.clips.music.find(s.currentMusic);
  if (!s.open || !s.adopted || it == s.clips.music.end() || !it->second) return;
  if (s.musicPlaying) Mix_FadeOutChannel(s.musicChannel, FadeMs());
  // The channels take turns, 0, 1, 0, so the new loop fades in on one while the old fades out on
  // the other.
  s.musicChannel = (s.musicChannel + 1) % kMusicChannels;
  Mix_HaltChannel(s.musicChannel);  // still fading out from a quick change back
  Mix_Volume(s.musicChannel, int(s.settings.musicVolume * MIX_MAX_VOLUME));
  // -1 repeats the loop without end. If the channel can't start, musicPlaying is false and nothing
  // is faded out later.
  s.musicPlaying = Mix_FadeInChannel(s.musicChannel, it->second, -1, FadeMs()) >= 0;
}

// currentMusic is kept, so SetMusicOn can start the same loop again.
void StopMusic() {
  State& s = S();
  if (s.open && s.musicPlaying) Mix_FadeOutChannel(s.musicChannel, FadeMs());
  s.musicPlaying = false;
}

void FreeClips(Clips& clips) {
  for (auto& [name, variants] : clips.effects)
    for (Mix_Chunk* c : variants) Mix_FreeChunk(c);
  for (auto& [name, c] : clips.music) Mix_FreeChunk(c);
  // This also forgets the names and the first error, so the next Open starts from an empty list.
  clips = {};
}

// The clips the manifest lists, by name; files are read by the loader.
bool ReadManifest(const std::filesystem::path& folder, Clips& list, std::string& error) {
  std::ifstream in(folder / Audio::kManifest);
  if (!in) {
    error = (folder / Audio::kManifest).string() + ": cannot be read";
    return false;
  }
  // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
  // test below.
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  if (!manifest.is_object() || !manifest["effects"].is_object() || !manifest["music"].is_array()) {
    error = (folder / Audio::kManifest).string() + ": not a sound manifest";
    return false;
  }
  for (const auto& [name, count] : manifest["effects"].items()) {
    if (!count.is_number_integer() || count.get<int>() < 1 || count.get<int>() > 256) {
      error = (folder / Audio::kManifest).string() + ": effects." + name + ": not a count of variants";
      return false;
    }
    // The slots are made here, so the loader only fills in pointers and never changes the maps.
    list.effects[name].assign(size_t(count.get<int>()), nullptr);
  }
  for (const auto& name : manifest["music"])
    if (name.is_string()) list.music[name.get<std::string>()] = nullptr;
  return true;
}

// Off the main thread: converting the clips to the device's rate takes a
// good part of a second, which a launch must not wait for.
void LoadClips(std::filesystem::path folder, Clips* clips) {
  auto load = [&](const std::string& file) -> Mix_Chunk* {
    Mix_Chunk* c = Mix_LoadWAV((folder / file).string().c_str());
    if (!c && clips->error.empty()) clips->error = (folder / file).string() + ": " + Mix_GetError();
    return c;
  };
  // An effect named "pop" with 3 variants is read from pop-0.wav to pop-2.wav.
  for (auto& [name, variants] : clips->effects)
    for (size_t v = 0; v < variants.size(); ++v) variants[v] = load(name + '-' + std::to_string(v) + ".wav");
  for (auto& [name, chunk] : clips->music) chunk = load("music-" + name + ".wav");
  // Stored last, because Adopt takes it as the sign that the clips are complete.
  S().loaded = true;
}

// Takes over what the loader made, once it is done.
bool Adopt() {
  State& s = S();
  // While the loader is still busy this returns false without waiting; the join below comes after
  // its work is done and is short.
  if (s.adopted || !s.loaded) return s.adopted;
  if (s.loader.joinable()) s.loader.join();
  s.adopted = true;
  if (!s.clips.error.empty()) Log::Warning(s.clips.error + ": that sound stays silent");
  const double ms = double(SDL_GetPerformanceCounter() - s.loadStart) * 1000.0 / double(SDL_GetPerformanceFrequency());
  HL_LOG(Info, "audio: clips ready " << ms << " ms after the device opened");
  // Starts music that was asked for during loading, or that was still set when the device was
  // opened again.
  if (s.musicOn && !s.currentMusic.empty() && !s.musicPlaying) StartMusic();
  return true;
}

}  // namespace

bool Audio::Open(const std::filesystem::path& folder, const AudioSettings& settings, std::string& error) {
  // Closing first lets Open be called again with another folder or other settings.
  Close();
  State& s = S();
  s.settings = settings;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  const int samples = std::clamp(settings.bufferSamples, 64, kMaxBufferSamples);
  // No changes allowed: SDL converts to the device, and the buffer stays ours.
  if (Mix_OpenAudioDevice(settings.frequency, AUDIO_S16SYS, 2, samples, nullptr, 0) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Set before the manifest is read: Close does nothing unless open is true, and a bad manifest
  // would leave the device open.
  s.open = true;
  Mix_AllocateChannels(kMusicChannels + std::max(1, settings.effectChannels));
  // Reserved channels are skipped when Mix_PlayChannel picks a free one, so effects can't take the
  // music's place. With 8 effect channels, music has 0 and 1 and effects have 2 to 9.
  Mix_ReserveChannels(kMusicChannels);
  for (int c = kMusicChannels; c < kMusicChannels + settings.effectChannels; ++c)
    Mix_Volume(c, int(settings.effectsVolume * MIX_MAX_VOLUME));
  if (!ReadManifest(folder, s.clips, error)) {
    Close();
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  s.latency = {frequency, samples};
  {
    std::lock_guard lock(s.latencyLock);
    s.latencyMs.clear();
  }
  Mix_SetPostMix(AfterMix, nullptr);
  HL_LOG(Info, "audio: " << SDL_GetCurrentAudioDriver() << ", " << frequency << " Hz, buffer " << samples << " samples ("
                         << samples * 1000.0 / frequency << " ms)");
  // Both flags must be down before the loader starts, or Adopt could act on those of an earlier
  // device.
  s.loaded = false;
  s.adopted = false;
  s.loadStart = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  // A page has no threads: the clips load before the first frame.
  LoadClips(folder, &s.clips);
#else
  s.loader = std::thread(LoadClips, folder, &s.clips);
#endif
  return true;
}

void Audio::Close() {
  State& s = S();
  if (!s.open) return;
  // Read and logged while the figures of this device are still there; Open clears them.
  const Latency l = GetLatency();
  if (l.measured)
    HL_LOG(Info, "audio: " << l.measured << " effects mixed " << l.medianMs << " ms after they started (median), at most "
                           << l.maxMs << " ms");
  // The loader writes into s.clips, so it has to finish before they are freed. Closing during
  // loading waits for it.
  if (s.loader.joinable()) s.loader.join();
  s.adopted = false;
  Mix_SetPostMix(nullptr, nullptr);
  // All channels stop before their chunks are freed, so none plays from freed memory.
  Mix_HaltChannel(-1);
  FreeClips(s.clips);
  s.voices.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
  s.musicPlaying = false;
}

bool Audio::IsOpen() { return S().open; }

void Audio::Update() {
  if (S().open) Adopt();
}

// Close alone keeps the music's name and both switches; this puts them back to their starting
// values too.
void Audio::Reset() {
  Close();
  CloseLog();
  State& s = S();
  s.currentMusic.clear();
  s.effectsOn = s.musicOn = true;
}

bool Audio::OpenLog(const std::filesystem::path& file, std::string& error) {
  State& s = S();
  s.log.close();
  // Closing a file stream that wasn't open sets its fail bit, so the state is cleared before the
  // new file.
  s.log.clear();
  s.log.open(file, std::ios::binary | std::ios::trunc);
  if (!s.log) {
    error = file.string() + ": cannot be written";
    return false;
  }
  return true;
}

void Audio::CloseLog() { S().log.close(); }

void Audio::Play(std::string_view name, int variant) {
  State& s = S();
  if (!s.effectsOn) return;
  // Logged before the device and clips are checked, so the log also holds effects that could not
  // be heard. With effects off nothing is logged.
  LogLine(std::string(name) + ' ' + std::to_string(variant));
  if (!s.open || !Adopt()) return;
  const auto it = s.clips.effects.find(name);
  if (it == s.clips.effects.end()) {
    HL_LOG(Debug, "audio: no effect " << name);
    return;
  }
  const auto& variants = it->second;
  // Out-of-range variants go to the nearest one: of 3 variants, 7 plays the last and -1 the first.
  // The manifest check makes sure there is at least one.
  Mix_Chunk* clip = variants[size_t(std::clamp(variant, 0, int(variants.size()) - 1))];
  if (!clip) return;
  // The effect's oldest voice fades out quickly when it holds all it may.
  auto& voices = s.voices[it->first];
  // Forgets channels that have finished, and those the mixer has since given to another effect,
  // which must not be faded out for this one.
  std::erase_if(voices, [&](int c) {
    return !Mix_Playing(c) || std::find(variants.begin(), variants.end(), Mix_GetChunk(c)) == variants.end();
  });
  if (int(voices.size()) >= std::max(1, s.settings.voicesPerEffect)) {
    Mix_FadeOutChannel(voices.front(), kHandOverMs);
    voices.pop_front();
  }
  const int channel = Mix_PlayChannel(-1, clip, 0);
  if (channel < 0) return;  // every channel busy: this one is dropped
  voices.push_back(channel);
  uint64_t none = 0;
  // Stores the time only if none is waiting, so of several effects started before one buffer the
  // earliest is measured.
  s.pendingSince.compare_exchange_strong(none, SDL_GetPerformanceCounter());
}

void Audio::PlayMusic(std::string_view name) {
  State& s = S();
  if (name == s.currentMusic) return;
  // Remembered even with music off, so that SetMusicOn knows what to start.
  s.currentMusic = std::string(name);
  if (!s.musicOn) return;
  LogLine("music " + s.currentMusic);
  if (Adopt()) StartMusic();
}

const std::string& Audio::GetMusic() { return S().currentMusic; }

void Audio::SetEffectsOn(bool on) {
  State& s = S();
  s.effectsOn = on;
  // Effects already sounding are cut off at once; the two music channels play on.
  if (!on && s.open)
    for (int c = kMusicChannels; c < kMusicChannels + s.settings.effectChannels; ++c) Mix_HaltChannel(c);
}

void Audio::SetMusicOn(bool on) {
  State& s = S();
  // Setting the same value again must not restart a loop that is playing.
  if (on == s.musicOn) return;
  s.musicOn = on;
  if (!on) {
    StopMusic();
  } else if (!s.currentMusic.empty()) {
    LogLine("music " + s.currentMusic);
    if (Adopt()) StartMusic();
  }
}

bool Audio::IsEffectsOn() { return S().effectsOn; }
bool Audio::IsMusicOn() { return S().musicOn; }

Audio::Latency Audio::GetLatency() {
  State& s = S();
  Latency l = s.latency;
  std::vector<float> ms;
  {
    // Copies under the lock and sorts outside it, to hold up the audio thread as little as
    // possible.
    std::lock_guard lock(s.latencyLock);
    ms = s.latencyMs;
  }
  l.measured = ms.size();
  if (!ms.empty()) {
    std::sort(ms.begin(), ms.end());
    // With an even count this is the upper of the two middle values: of 4 samples, the third.
    l.medianMs = ms[ms.size() / 2];
    l.maxMs = ms.back();
  }
  return l;
}

}  // namespace hl
