#pragma once
// The primary pointer (left mouse button or first touch) and the keys, as of
// this frame; the authoring tools also read the secondary (right) button. The window backend, a script or a bot feeds it; the game only
// reads it, so all of them go through the same path a player uses.
#include <cstdint>
#include <string>
#include <string_view>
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

// One thing the player did, as the frame loop hands it to Input.
struct InputEvent {
  enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, Key, Scroll, SecondaryDown, SecondaryUp };
  Type type = Type::PointerMove;
  Vec2 position;  // pointer: screen pixels, origin bottom-left; scroll: steps
  int key = KeyNone;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class Input {
 public:
  // Screen position in pixels of the game's view, origin at the bottom-left, y up.
  static Vec2 GetPointerPosition() { return position_; }
  static bool GetPointerDown() { return down_; }   // pressed this frame
  static bool GetPointer() { return held_; }       // held (also on the frame it was pressed)
  static bool GetPointerUp() { return up_; }       // released this frame
  // The secondary mouse button held; a finger never has one. It moves the
  // pointer position but is no press of the primary pointer.
  static bool GetSecondaryPointer() { return secondaryHeld_; }
  static bool GetKeyDown(int key);                 // pressed this frame
  // Horizontal and vertical scroll wheel steps this frame.
  static Vec2 GetScroll() { return scroll_; }

  // The primary pointer is the first finger down. With multi-touch on, when it
  // lifts while other fingers stay down, the next one takes over with a fresh
  // press; off, the other fingers are ignored until they lift.
  static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
  static bool IsMultiTouchEnabled() { return multiTouch_; }

  // Feeding side. BeginFrame clears the per-frame edges.
  static void BeginFrame();
  static void Apply(const InputEvent& e);
  static void FeedPointerDown(Vec2 screen);
  static void FeedPointerMove(Vec2 screen);
  static void FeedPointerUp(Vec2 screen);
  static void FeedSecondary(Vec2 screen, bool held);
  static void FeedKey(int key);
  static void FeedScroll(Vec2 steps);
  static void Reset();

  // Key names of scripts and replays: "escape", "left", or the character
  // itself. Empty for a key that has none (the game never sees those).
  static std::string KeyName(int key);
  static bool ParseKey(std::string_view name, int& key);

 private:
  static inline Vec2 position_;
  static inline bool down_ = false, held_ = false, up_ = false, secondaryHeld_ = false;
  static inline Vec2 scroll_;
  static inline std::vector<int> keys_;
  static inline bool multiTouch_ = true;
};

}  // namespace hl
