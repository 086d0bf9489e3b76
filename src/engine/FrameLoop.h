#pragma once
// One frame, in the order the game relies on:
//   OS events and other input sources -> Input -> component updates, then the
//   Update callbacks (routines, loads) -> Tweens -> draw -> EndOfFrame
//   callbacks (they see the drawn frame) -> end-of-frame destruction.
// Engine services plug into the phases, so the loop knows none of them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Backend.h"
#include "engine/Fnv.h"
#include "engine/Input.h"
#include "engine/Texture.h"

namespace hl {

class Scene;
class ReplayRecorder;

enum class FramePhase { Update, Tweens, EndOfFrame };

struct RunSettings {
  // Stop after this many frames; 0: when the window closes or a source ends the run.
  uint64_t frames = 0;
  // The step of each frame by its number. Empty: the real frame time (clamped),
  // and a window is paced to the target frame rate.
  std::function<float(uint64_t frame)> step;
  // Draw and keep the last frame (GetLastFrame), also headless.
  bool captureLastFrame = false;
  // Draw every frame also headless (a headless frame is drawn only when read).
  bool drawAlways = false;
};

class FrameLoop {
 public:
  // The longest real frame time one frame may advance: a stall must not
  // fast-forward the game.
  static constexpr float kMaxRealStep = 0.1f;

  FrameLoop(Backend& backend, Scene& scene);

  // Callbacks run in the order they were added.
  void On(FramePhase phase, std::function<void()> fn);
  // Input besides the OS (a script, a replay, a bot): appends this frame's
  // events; returns false to end the run after this frame.
  using InputSource = std::function<bool(std::vector<InputEvent>& out)>;
  void AddInputSource(InputSource source) { sources_.push_back(std::move(source)); }
  void SetDrawHook(DrawHook hook) { draw_ = std::move(hook); }
  // Draw every frame also headless, as a window does (Run sets it from its settings).
  void SetDrawAlways(bool draw) { drawAlways_ = draw; }
  // Gets every frame's step and input event.
  void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

  // Runs frames until the settings, the window or a source end the run; a
  // window's frames are paced to the target frame rate.
  void Run(const RunSettings& settings);
  // The same a frame a call, for a host that owns the loop and paces it (a
  // browser's animation frames): Begin once, then Tick until it returns false.
  void Begin(const RunSettings& settings);
  bool Tick();
  // One frame of dt seconds; last marks it as the run's last. False when the
  // run should end after it.
  bool Step(float dt, bool last = false);

  // A hash of every input event the game was given and the frame it came in:
  // two runs that saw the same input have the same hash.
  uint64_t GetInputHash() const { return inputHash_.h; }
  // The run's last frame as drawn, when the run settings asked for it.
  const TexturePtr& GetLastFrame() const { return lastFrame_; }

 private:
  using Clock = std::chrono::steady_clock;
  void RunPhase(FramePhase phase);

  Backend& backend_;
  Scene& scene_;
  std::vector<std::function<void()>> phases_[int(FramePhase::EndOfFrame) + 1];
  std::vector<InputSource> sources_;
  DrawHook draw_;
  ReplayRecorder* recorder_ = nullptr;
  std::vector<InputEvent> events_;
  bool captureLast_ = false;
  bool drawAlways_ = false;
  TexturePtr lastFrame_;
  RunSettings run_;
  Clock::time_point frameStart_;
  float realStep_ = 0;
  uint64_t ticks_ = 0;
  Fnv inputHash_;
};

}  // namespace hl
