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
  // nullptr when the bytes are not a PNG we can read.
  static TexturePtr Decode(std::span<const uint8_t> bytes, std::string name = {});
  // Written through the store: all of it or, if anything fails, the old file
  // untouched. Creates the folder. False on failure.
  static bool Save(const std::string& path, const Texture& texture);
  static TexturePtr Load(const std::string& path);
};

}  // namespace hl
