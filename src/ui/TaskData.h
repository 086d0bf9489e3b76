#pragma once
// One goal of a level: deliver Count dots of Color.
#include "engine/Texture.h"
#include "engine/Types.h"
#include "ui/ColorType.h"

namespace hl {

struct TaskData {
  int Count = 0;
  ::hl::Color Color;
  ::hl::ColorType ColorType = ::hl::ColorType::Simple;
  SpritePtr Symbol;  // the symbol its dots carry, if any
};

}  // namespace hl
