#pragma once
// What a UI component does with the pointer. The canvas sends a press to the
// nearest handler above the topmost graphic under the pointer that takes
// presses, and a drag to the nearest that takes drags. Positions are screen
// pixels. Press and release over the same handler is a click, unless a drag
// started in between.
#include "engine/Types.h"

namespace hl::ui {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag() const { return false; }
  virtual void OnPointerDown(Vec2) {}
  // over: whether the pointer is still over the handler.
  virtual void OnPointerUp(Vec2, bool /*over*/) {}
  virtual void OnPointerClick(Vec2) {}
  // While pressed: the pointer went off (false) or back over (true) the handler.
  virtual void OnPointerOver(bool) {}
  virtual void OnBeginDrag(Vec2) {}
  virtual void OnDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void OnEndDrag(Vec2) {}
};

}  // namespace hl::ui
