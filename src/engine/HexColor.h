#pragma once
// Colours as authors write them: "#rrggbb", or "#rrggbbaa" with an alpha.
#include <optional>
#include <string>

#include "engine/Types.h"

namespace hl {

// nullopt for anything but '#' and six or eight hex digits.
std::optional<Color> HexColor(const std::string& text);
// The nearest such text; the alpha only when it is not 1.
std::string HexText(const Color& color);

}  // namespace hl
