#pragma once
// Runs an authoring scene in a window, or headless for scripted checks: the
// engine's backend and frame loop, a camera that frames the given area, and
// optionally a script and a screenshot of the last frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Node.h"

namespace CLI { class App; }

namespace hl {

class BenchWindow {
 public:
  struct Options {
    bool headless = false;
    uint64_t frames = 0;  // 0: until the window closes or the script ends
    std::optional<float> dt;  // headless step: else the script's, else 1/60 s
    std::string script, screenshot;
  };
  // --headless, --frames, --dt, --script, --screenshot on a verb.
  static void AddOptions(CLI::App& verb, Options& options);

  // Builds the scene under its root with build, frames `area` (world units)
  // and runs it. Throws with the reason when it cannot run or save the shot.
  static void Run(const Options& options, Rect area, const std::function<void(Node& root)>& build);
};

}  // namespace hl
