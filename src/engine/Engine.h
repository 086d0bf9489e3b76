#pragma once
// What the game may ask of the platform: the frame-rate target, the size of
// the screen it is drawn on, and a copy of a drawn frame. The frame loop and
// the backend keep these up to date.
#include <memory>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class Engine {
 public:
  // Frames per second a window aims for; 0 or less runs as fast as it can.
  // Headless runs are never paced.
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static int GetTargetFrameRate() { return targetFrameRate_; }

  // Pixels of the game's view (the 9:16 area of the window, or the headless image).
  static Vec2 GetScreenSize() { return screenSize_; }
  static void SetScreenSize(Vec2 size) { screenSize_ = size; }

  // Asks for this frame to be drawn and copied (also headless, where frames
  // are otherwise not drawn). End-of-frame work then reads GetFrameCapture().
  static void RequestFrameCapture() { captureRequested_ = true; }
  static bool IsFrameCaptureRequested() { return captureRequested_; }
  // The last frame copied, RGBA rows from the top; null before the first.
  static std::shared_ptr<const Texture> GetFrameCapture() { return capture_; }
  static void SetFrameCapture(std::shared_ptr<const Texture> frame) {
    capture_ = std::move(frame);
    captureRequested_ = false;
  }

  static void Reset() {
    targetFrameRate_ = kDefaultFrameRate;
    screenSize_ = {};
    captureRequested_ = false;
    capture_.reset();
  }

  static constexpr int kDefaultFrameRate = 60;

 private:
  static inline int targetFrameRate_ = kDefaultFrameRate;
  static inline Vec2 screenSize_;
  static inline bool captureRequested_ = false;
  static inline std::shared_ptr<const Texture> capture_;
};

}  // namespace hl
