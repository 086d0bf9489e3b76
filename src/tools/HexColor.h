#pragma once
// Colours as authors write them: "#rrggbb".
#include <optional>
#include <string>

#include "engine/Types.h"

namespace hl {

// Opaque; nullopt for anything but '#' and six hex digits.
std::optional<Color> HexColor(const std::string& text);

}  // namespace hl
