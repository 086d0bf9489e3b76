#include "engine/Texture.h"

#include <algorithm>

namespace hl {

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)),
      pixels_(size_t(width_) * height_) {}

void Texture::Fill(Rgba8 c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  dirty_ = true;
}

}  // namespace hl
