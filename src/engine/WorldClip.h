#pragma once
// Clips the drawing of everything under its node to the part of the world
// below `top`: dots falling into a board show only once they are in it.
#include "engine/Node.h"

namespace hl {

class WorldClip : public Component {
 public:
  explicit WorldClip(float top) : top_(top) {}
  float GetTop() const { return top_; }

 private:
  float top_;
};

}  // namespace hl
