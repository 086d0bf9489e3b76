#pragma once
// Text rasterising. The game's font is found at run time among the system's
// fonts (Comfortaa, else DejaVu Sans); text is drawn white on transparent so
// renderers can tint it without drawing it again. "<color=#RRGGBBAA>...</color>"
// (or #RRGGBB) colours a part of a one-line text; the tags never show.
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace hl {

// Where a text sits in its box.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right; 0 bottom, 0.5 middle, 1 top.
float AnchorX(TextAnchor a);
float AnchorY(TextAnchor a);

class Font {
 public:
  // Path of the font file used; empty when no font was found (text then draws nothing).
  static const std::string& Path();
  // Uses another font file from now on (tests, a game setting).
  static void SetPath(std::string path);

  // Text at a pixel size, white; lines wrap at wrapWidth pixels (0: only at
  // line breaks) and line up by the anchor's horizontal part. nullptr for
  // empty text or without a font.
  static TexturePtr Render(std::string_view text, int pixelSize, int wrapWidth = 0,
                           TextAnchor align = TextAnchor::MiddleCenter);
  // Size in pixels of the text on one line.
  static Vec2 Measure(std::string_view text, int pixelSize);
};

}  // namespace hl
