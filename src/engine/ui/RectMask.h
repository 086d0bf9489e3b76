#pragma once
// Clips the drawing and the pointer hits of everything under its node to its
// rectangle (the box around it on the screen).
#include "engine/Node.h"

namespace hl::ui {

class RectMask : public Component {};

}  // namespace hl::ui
