#include "engine/ScreenCapture.h"

#include <algorithm>

namespace hl {

void ScreenCapture::Request(int x, int y, int width, int height, Callback done) {
  pending_.push_back({x, y, width, height, std::move(done)});
}

void ScreenCapture::Serve(int screenW, int screenH, const Reader& read) {
  auto pending = std::move(pending_);
  pending_.clear();
  for (Pending& p : pending) {
    const int x0 = std::max(p.x, 0), y0 = std::max(p.y, 0);
    const int x1 = std::min(p.x + p.w, screenW), y1 = std::min(p.y + p.h, screenH);
    TexturePtr tex;
    // Screen rows count up from the bottom, target rows down from the top.
    if (x1 > x0 && y1 > y0) tex = read(x0, screenH - y1, x1 - x0, y1 - y0);
    if (p.done) p.done(std::move(tex));
  }
}

}  // namespace hl
