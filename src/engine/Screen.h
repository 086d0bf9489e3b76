#pragma once
// The game's view on the display: its size in pixels and the safe area (the
// part no notch or rounded corner covers; the whole view on desktop). The
// backend sets them; everything else reads them.
#include "engine/Types.h"

namespace hl {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  // Pixels, origin at the bottom-left like pointer positions.
  static Rect SafeArea() { return hasSafeArea_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }

  // A new size resets the safe area to the whole view.
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    hasSafeArea_ = false;
  }
  static void SetSafeArea(Rect area) { safeArea_ = area; hasSafeArea_ = true; }
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

 private:
  static constexpr int kDefaultWidth = 1080, kDefaultHeight = 1920;
  static inline int width_ = kDefaultWidth, height_ = kDefaultHeight;
  static inline Rect safeArea_;
  static inline bool hasSafeArea_ = false;
};

}  // namespace hl
