#include "engine/Input.h"

#include <algorithm>

namespace hl {

bool Input::GetKeyDown(int key) { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::BeginFrame() {
  down_ = up_ = false;
  scroll_ = {};
  keys_.clear();
}

void Input::FeedPointerDown(Vec2 screen) {
  position_ = screen;
  down_ = held_ = true;
}

void Input::FeedPointerMove(Vec2 screen) { position_ = screen; }

void Input::FeedPointerUp(Vec2 screen) {
  position_ = screen;
  if (held_) up_ = true;
  held_ = false;
}

void Input::FeedKey(int key) { keys_.push_back(key); }

void Input::FeedScroll(Vec2 steps) { scroll_ += steps; }

void Input::Reset() {
  BeginFrame();
  held_ = false;
  position_ = {};
}

}  // namespace hl
