#pragma once
// The primary pointer (left mouse button or first touch) and the keys, as of
// this frame. The window backend, a script or a bot feeds it; the game only
// reads it, so all of them go through the same path a player uses.
#include <vector>

#include "engine/Types.h"

namespace hl {

// Printable keys use their lower-case character ('n', '1'); the rest:
enum Key : int {
  KeyNone = 0,
  KeyTab = 9,
  KeyReturn = 13,
  KeyEscape = 27,
  KeySpace = 32,
  KeyBackspace = 8,
  KeyLeft = 1000,
  KeyRight,
  KeyUp,
  KeyDown,
};

class Input {
 public:
  // Screen position in pixels of the game's view, origin at the bottom-left, y up.
  static Vec2 GetPointerPosition() { return position_; }
  static bool GetPointerDown() { return down_; }   // pressed this frame
  static bool GetPointer() { return held_; }       // held (also on the frame it was pressed)
  static bool GetPointerUp() { return up_; }       // released this frame
  static bool GetKeyDown(int key);                 // pressed this frame
  // Horizontal and vertical scroll wheel steps this frame.
  static Vec2 GetScroll() { return scroll_; }

  // Feeding side. BeginFrame clears the per-frame edges.
  static void BeginFrame();
  static void FeedPointerDown(Vec2 screen);
  static void FeedPointerMove(Vec2 screen);
  static void FeedPointerUp(Vec2 screen);
  static void FeedKey(int key);
  static void FeedScroll(Vec2 steps);
  static void Reset();

 private:
  static inline Vec2 position_;
  static inline bool down_ = false, held_ = false, up_ = false;
  static inline Vec2 scroll_;
  static inline std::vector<int> keys_;
};

}  // namespace hl
