#pragma once
// What the command line asks of a run.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace hl {

struct AppOptions {
  bool headless = false;
  uint64_t frames = 0;           // 0: until the window closes or the script ends
  std::optional<float> dt;       // the fixed step; 1/60 s unless a script sets it
  std::optional<uint64_t> seed;  // from the clock when not given
  std::string dataDir;           // empty: HUELOOP_DATA_DIR, then the XDG data folder
  std::string assets;            // empty: "assets" beside the executable
  std::string script;
  std::string record;
  std::string replay;
  std::string screenshot;
  std::string stateOut;
  LogLevel log = LogLevel::Warning;
  std::optional<int> level;      // --level N: start level N (0-based) at once, storing no progress
  bool analytics = true;  // --no-analytics: nothing is written for either analytics service
  bool autoplay = false;         // the bot plays
  std::optional<int> levels;     // levels the bot plays; none: until the content runs out
  std::string report;            // what became of every level played, as JSON
  int width = 0, height = 0;     // the headless screen; 0: the backend's own
  bool draw = false;             // headless: draw every frame, as a window does
  bool mute = false;             // no audio device: the sounds only go to the sound log
  std::string soundLog;          // one line per sound started
  // `hueloop verify`: the bot plays every level of the content at this many seeds.
  bool verify = false;
  int seeds = 5;
  int jobs = 0;  // levels played at once; 0: one per core
  // The levels to verify, counted from 0 like --level, both ends included.
  int firstLevel = 0, lastLevel = std::numeric_limits<int>::max();
  bool suggest = false;            // the move counts that put levels in their difficulty bands
  bool write = false;              // into the group files of this content folder
  std::string content = "content";
  std::string chart;               // the difficulty curve as PNG

  static constexpr float kDefaultStep = 1.0f / 60.0f;
};

}  // namespace hl
