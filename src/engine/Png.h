#pragma once
// PNG encoding and decoding of textures (RGBA, 8 bits a channel).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace hl {

class Png {
 public:

  // Empty on failure.
  static std::vector<uint8_t> Encode(const Texture& texture);
  // The widest and tallest image read: beyond any screen's screenshot or
  // picture the game makes.
  static constexpr uint32_t kMaxSide = 4096;
  // nullptr when the bytes are not a PNG we can read, or claim a larger image.
  static TexturePtr Decode(std::span<const uint8_t> bytes, std::string name = {});
  // Written through the store: all of it or, if anything fails, the old file
  // untouched. Creates the folder. False on failure.
  static bool Save(const std::string& path, const Texture& texture);
  static TexturePtr Load(const std::string& path);
};

}  // namespace hl
