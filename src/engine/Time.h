#pragma once
// Frame time. In a window the loop feeds the real frame time; headless it feeds
// a fixed step, so a run is repeatable.
#include <cstdint>

namespace hl {

class Time {
 public:
  // Scaled by the time scale: what timed animation and waits use.
  static float DeltaTime() { return delta_ * scale_; }
  static float UnscaledDeltaTime() { return delta_; }
  // Scaled time since the start of the run.
  static double TimeSinceStart() { return sinceStart_; }
  static double UnscaledTimeSinceStart() { return unscaledSinceStart_; }
  static float TimeScale() { return scale_; }
  // 0 pauses timed animation; routines waiting for seconds wait with it.
  static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
  static uint64_t FrameCount() { return frame_; }

  // The frame loop calls this once at the start of every frame.
  static void BeginFrame(float unscaledDelta) {
    delta_ = unscaledDelta;
    sinceStart_ += double(unscaledDelta) * scale_;
    unscaledSinceStart_ += unscaledDelta;
    ++frame_;
  }
  static void Reset() {
    delta_ = 0;
    scale_ = 1;
    sinceStart_ = unscaledSinceStart_ = 0;
    frame_ = 0;
  }

 private:
  static inline float delta_ = 0;
  static inline float scale_ = 1;
  static inline double sinceStart_ = 0;
  static inline double unscaledSinceStart_ = 0;
  static inline uint64_t frame_ = 0;
};

}  // namespace hl
