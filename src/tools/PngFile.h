#pragma once
// PNG files of textures, for previews of authored pictures.
#include <string>

#include "engine/Texture.h"

namespace hl {

// Throws std::runtime_error naming the path when it cannot be written.
void WritePng(const Texture& texture, const std::string& path);

}  // namespace hl
