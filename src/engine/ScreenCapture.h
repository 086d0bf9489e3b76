#pragma once
// Reading the screen after a frame has been drawn: ask for a rectangle, and
// once the next frame's drawing is done the callback gets its pixels. A
// headless loop that draws only on demand draws while a read is pending.
#include <functional>

#include "engine/Texture.h"

namespace hl {

class ScreenCapture {
 public:
  using Callback = std::function<void(TexturePtr)>;
  // x, y: the rectangle's bottom-left in screen pixels (origin bottom-left).
  // The callback gets nullptr when the rectangle holds no pixel of the screen;
  // a rectangle partly off the screen is cut to it.
  static void Request(int x, int y, int width, int height, Callback done);
  static bool HasPending() { return !pending_.empty(); }

  // Drawing side: serves every request with a reader of the drawn frame
  // (x, y, w, h in target pixels from the top-left).
  using Reader = std::function<TexturePtr(int x, int y, int w, int h)>;
  static void Serve(int screenWidth, int screenHeight, const Reader& read);
  static void Reset() { pending_.clear(); }

 private:
  struct Pending {
    int x, y, w, h;
    Callback done;
  };
  static inline std::vector<Pending> pending_;
};

}  // namespace hl
