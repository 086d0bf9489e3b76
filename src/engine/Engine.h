#pragma once
// What the game may ask of the platform besides drawing and input: the
// frame-rate target a window aims for.
namespace hl {

class Engine {
 public:
  // Frames per second; 0 or less runs as fast as it can. Headless runs are
  // never paced.
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static int GetTargetFrameRate() { return targetFrameRate_; }

  static void Reset() { targetFrameRate_ = kDefaultFrameRate; }

  static constexpr int kDefaultFrameRate = 60;

 private:
  static inline int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace hl
