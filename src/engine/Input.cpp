/*
 * Keeps the state of the pointer, wheel and keys in static members shared by the whole program.
 * Apply turns each event into one Feed call, and the getters read what those calls left behind.
 * BeginFrame has to run before a frame's events are applied, or the edges, scroll steps and keys
 * of the frame before would still be seen.
 */
#include "engine/Input.h"

#include <algorithm>

namespace hl {
namespace {
struct NamedKey {
  int key;
  const char* name;
};
constexpr NamedKey kNamedKeys[] = {
    {KeyTab, "tab"},   {KeyReturn, "return"}, {KeyEscape, "escape"}, {KeySpace, "space"},
    {KeyBackspace, "backspace"}, {KeyLeft, "left"}, {KeyRight, "right"}, {KeyUp, "up"},
    {KeyDown, "down"},
};
// '#' starts a comment in scripts, so it has no name there.
bool Printable(int key) { return key > ' ' && key < 127 && key != '#' && !(key >= 'A' && key <= 'Z'); }
}  // namespace

bool Input::GetKeyDown(int key) { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

// Position and held buttons carry over, since a button stays down until its release event.
void Input::BeginFrame() {
  down_ = up_ = false;
  scroll_ = {};
  keys_.clear();
}

void Input::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown: FeedPointerDown(e.position); break;
    case InputEvent::Type::PointerMove: FeedPointerMove(e.position); break;
    case InputEvent::Type::PointerUp: FeedPointerUp(e.position); break;
    case InputEvent::Type::Key: FeedKey(e.key); break;
    case InputEvent::Type::Scroll: FeedScroll(e.position); break;
    case InputEvent::Type::SecondaryDown: FeedSecondary(e.position, true); break;
    case InputEvent::Type::SecondaryUp: FeedSecondary(e.position, false); break;
  }
}

void Input::FeedPointerDown(Vec2 screen) {
  position_ = screen;
  down_ = held_ = true;
}

void Input::FeedPointerMove(Vec2 screen) { position_ = screen; }

// A release with no press held moves the pointer but reports no edge. A press and release within
// one frame leave down_ and up_ both true and held_ false.
void Input::FeedPointerUp(Vec2 screen) {
  position_ = screen;
  if (held_) up_ = true;
  held_ = false;
}

void Input::FeedSecondary(Vec2 screen, bool held) {
  position_ = screen;
  secondaryHeld_ = held;
}

void Input::FeedKey(int key) { keys_.push_back(key); }

// Several wheel events in one frame add up: (0, 1) and (0, 2) read as (0, 3).
void Input::FeedScroll(Vec2 steps) { scroll_ += steps; }

void Input::Reset() {
  BeginFrame();
  held_ = secondaryHeld_ = false;
  position_ = {};
  multiTouch_ = true;
}

std::string Input::KeyName(int key) {
  for (const auto& k : kNamedKeys)
    if (k.key == key) return k.name;
  if (Printable(key)) return std::string(1, char(key));
  return {};
}

bool Input::ParseKey(std::string_view name, int& key) {
  for (const auto& k : kNamedKeys)
    if (name == k.name) {
      key = k.key;
      return true;
    }
  // Upper-case letters fail here, as KeyName never produces them. On failure key keeps its value.
  if (name.size() == 1 && Printable(name[0])) {
    key = name[0];
    return true;
  }
  return false;
}

}  // namespace hl
