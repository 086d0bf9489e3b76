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
  // Written to a temporary file beside the target and renamed over it, so a
  // crash never leaves half a file. False on failure (the old file stays).
  static bool Save(const std::string& path, const Texture& texture);
  static TexturePtr Load(const std::string& path);
};

}  // namespace hl
