#pragma once
// Blending upright textured quads into 32-bit pixels on the CPU, for the
// software renderer: SDL's own blitters take three to five times as long for
// the same quad, and longer still when it is tinted or scaled, while a frame
// of the game is nearly all such quads. Texture pixels are read as they are
// (straight alpha, no upload); a quad 1:1 with its texture copies texels,
// a scaled one filters them bilinearly with premultiplied alpha, so clear
// texels leave no dark fringe. Blending is SDL's: colour = src x a + dst x
// (1 - a), alpha = a + dst alpha x (1 - a).
#include <cstdint>

#include "engine/DrawList.h"

namespace hl {

// Target pixels: bytes blue, green, red, alpha (SDL's ARGB8888), rows down.
struct PixelBuffer {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // pixels from a row to the next
};

class SoftwareCompositor {
 public:
  static void Fill(const PixelBuffer& target, Rgba8 color);
  // A quad as AddQuad takes it (corners bottom-left, bottom-right, top-right,
  // top-left; no texture: a plain colour), inside clip. False, drawing
  // nothing, unless its corners and its texture coordinates both make an
  // upright rectangle: the caller draws those another way.
  static bool DrawQuad(const PixelBuffer& target, const PixelRect& clip, const Texture* texture,
                       const DrawVertex corners[4]);
};

}  // namespace hl
